/*
 * Decides whether the line drawing is made and finds the atom pairs it joins. LineSearch groups
 * coinciding atoms of one kind into sites and keeps the site pairs near enough to matter; its
 * pairs method retests those at the current coordinates, or answers false when the sites no longer
 * hold, and a new search is then needed. fast_line_pairs runs both steps at once with no margin.
 */
#include "render/drawmol_fast_plan.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/cell_grid.h"
#include "core/globals.h"
#include "render/atom_style.h"
#include "render/dispatch.h"
#include "render/rigid_motion.h"

namespace vextal::render {

FastHandoff fast_handoff(const core::Globals& g, const DrawSettings& s) {
  if (g.Qribbon_mode) return FastHandoff::Ribbons;
  // Above 2046 atoms choose_renderer can pick the line renderer even with draw_fully, so handing
  // such a molecule back would go round in a circle.
  if (s.draw_fully && g.natoms <= kMaxBallAndStickAtoms) return FastHandoff::Dispatch;
  return FastHandoff::Lines;
}

bool fast_line_joins(double d2, bool a_hydrogen, bool b_hydrogen) {
  // 3.65 lies just above 1.9 squared: the root is only taken for pairs that may qualify.
  if (!(d2 < 3.65)) return false;
  const double r = std::sqrt(d2);
  // At 1.5 two heavy atoms join but a pair with a hydrogen does not; a d2 of 3.62 passes the first
  // test and fails here, its root being about 1.903.
  return a_hydrogen || b_hydrogen ? r < 1.4 : r < 1.9;
}

LineSearch::LineSearch(const core::Globals& g, double margin) : m_held(atoms_with_symbols(g)) {
  const int64_t n = m_held;
  if (n < 2) return;
  std::vector<core::GridPoint> points;
  points.reserve(static_cast<size_t>(n));
  for (int64_t i = 1; i <= n; ++i)
    points.push_back(
        {i, g.x[i], g.y[i], g.z[i], static_cast<uint8_t>(hydrogen_like(g.atom[i]) ? 1 : 0)});
  // A margin of 0.5 widens the reach to 2.4, so a pair 2.2 apart stays a candidate for later
  // frames.
  const double reach = 1.9 + std::max(margin, 0.0);
  const core::CellGrid grid(std::move(points), reach);
  const std::span<const core::CellGrid::Site> sites = grid.sites();
  m_kind.reserve(sites.size());
  m_start.reserve(sites.size() + 1);
  for (const core::CellGrid::Site& s : sites) {
    const std::span<const int64_t> members = grid.members(s);
    m_atoms.insert(m_atoms.end(), members.begin(), members.end());
    m_kind.push_back(s.kind);
    // Sites of 2 and 1 atoms give starts 0, 2, 3: the next start ends a site.
    m_start.push_back(static_cast<int32_t>(m_atoms.size()));
  }
  // 3.65 is fast_line_joins' own first test, just above 1.9 squared.
  const double search2 = margin > 0 ? reach * reach : 3.65;
  // Subtracting first turns a site's address into its index, which also serves m_kind and m_start.
  const core::CellGrid::Site* first = sites.data();
  // Each pair of sites once.
  grid.neighbour_pairs([&](const core::CellGrid::Site& s, const core::CellGrid::Site& t) {
    const double dx = s.x - t.x, dy = s.y - t.y, dz = s.z - t.z;
    if (dx * dx + dy * dy + dz * dz < search2)
      m_candidates.emplace_back(static_cast<int32_t>(&s - first), static_cast<int32_t>(&t - first));
  });
}

bool LineSearch::pairs(const core::Globals& g,
                       std::vector<std::pair<int64_t, int64_t>>& out) const {
  out.clear();
  if (atoms_with_symbols(g) != m_held || !sites_hold(g, m_start, m_atoms, m_kind, m_candidates))
    return false;
  out.reserve(m_atoms.size() * 2);
  // A heap's own point, then its lowest atom's lines stand for every atom of it.
  for (size_t k = 0; k < m_kind.size(); ++k)
    if (m_start[k + 1] - m_start[k] >= 2)
      out.emplace_back(m_atoms[static_cast<size_t>(m_start[k])],
                       m_atoms[static_cast<size_t>(m_start[k]) + 1]);
  for (const auto& [s, t] : m_candidates) {
    const int64_t a = m_atoms[static_cast<size_t>(m_start[static_cast<size_t>(s)])];
    const int64_t b = m_atoms[static_cast<size_t>(m_start[static_cast<size_t>(t)])];
    const double dx = g.x[a] - g.x[b], dy = g.y[a] - g.y[b], dz = g.z[a] - g.z[b];
    if (fast_line_joins(dx * dx + dy * dy + dz * dz, m_kind[static_cast<size_t>(s)] == 1,
                        m_kind[static_cast<size_t>(t)] == 1))
      out.emplace_back(std::min(a, b), std::max(a, b));
  }
  return true;
}

std::vector<std::pair<int64_t, int64_t>> fast_line_pairs(const core::Globals& g, bool sorted) {
  std::vector<std::pair<int64_t, int64_t>> out;
  LineSearch(g, 0).pairs(g, out);
  // Unsorted, the heaps' own pairs come first and the rest follow in the candidates' order.
  if (sorted) std::sort(out.begin(), out.end());
  return out;
}

}  // namespace vextal::render
