#include "render/drawmol_fast_plan.h"

#include <algorithm>
#include <cmath>

#include "core/cell_grid.h"
#include "core/globals.h"
#include "render/atom_style.h"
#include "render/dispatch.h"

namespace vextal::render {

FastHandoff fast_handoff(const core::Globals& g, const DrawSettings& s) {
  if (g.Qribbon_mode) return FastHandoff::Ribbons;
  if (s.draw_fully && g.natoms <= kMaxBallAndStickAtoms) return FastHandoff::Dispatch;
  return FastHandoff::Lines;
}

bool fast_line_joins(double d2, bool a_hydrogen, bool b_hydrogen) {
  // 3.65 lies just above 1.9 squared: the root is only taken for pairs that may qualify.
  if (!(d2 < 3.65)) return false;
  const double r = std::sqrt(d2);
  return a_hydrogen || b_hydrogen ? r < 1.4 : r < 1.9;
}

std::vector<std::pair<int64_t, int64_t>> fast_line_pairs(const core::Globals& g, bool sorted) {
  std::vector<std::pair<int64_t, int64_t>> out;
  const int64_t n = std::min({g.natoms, g.x.ubound(), g.y.ubound(), g.z.ubound(), g.atom.ubound()});
  if (n < 2) return out;
  out.reserve(static_cast<size_t>(n) * 2);
  std::vector<core::GridPoint> points;
  points.reserve(static_cast<size_t>(n));
  for (int64_t i = 1; i <= n; ++i)
    points.push_back(
        {i, g.x[i], g.y[i], g.z[i], static_cast<uint8_t>(hydrogen_like(g.atom[i]) ? 1 : 0)});
  const core::CellGrid grid(std::move(points), 1.9);
  for (const core::CellGrid::Site& s : grid.sites())
    if (s.count >= 2) out.emplace_back(s.lowest, grid.members(s)[1]);
  // Each pair of sites once, as the lowest atoms of the two.
  grid.neighbour_pairs([&](const core::CellGrid::Site& s, const core::CellGrid::Site& t) {
    const double dx = s.x - t.x, dy = s.y - t.y, dz = s.z - t.z;
    if (fast_line_joins(dx * dx + dy * dy + dz * dz, s.kind == 1, t.kind == 1))
      out.emplace_back(std::min(s.lowest, t.lowest), std::max(s.lowest, t.lowest));
  });
  if (sorted) std::sort(out.begin(), out.end());
  return out;
}

}  // namespace vextal::render
