#include "render/bonds.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "core/bit_matrix.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"

namespace vextal::render {

namespace {

bool flag_of(const core::BitMatrix& m, int64_t a, int64_t b) {
  if (a < 0 || b < 0 || a > m.ubound(1) || b > m.ubound(2)) return false;
  return m.get(a, b);
}

}  // namespace

BondPens bond_pens(double single_bond_base, double double_bond_base, double scale_multiplier) {
  return {base::itrunc(single_bond_base * 2.0 * scale_multiplier),
          base::itrunc(double_bond_base * 2.0 * scale_multiplier)};
}

BondLines bond_lines(double d2, std::string_view a, std::string_view b, bool forced_single,
                     bool forced_double, bool forced_nobond) {
  if (forced_single) return BondLines::Thin;
  if (forced_double) return BondLines::Thick;
  if (forced_nobond) return BondLines::None;
  const double r = std::sqrt(d2);
  const bool hydrogen = hydrogen_like(a) || hydrogen_like(b);
  if (hydrogen) return r < 1.3 ? BondLines::Thin : BondLines::None;
  if (r < 1.399) return BondLines::ThinThenThick;
  if (r < 1.9) return BondLines::Thin;
  return BondLines::None;
}

double distance2(const core::Globals& g, int64_t a, int64_t b) {
  const double dx = g.x[a] - g.x[b], dy = g.y[a] - g.y[b], dz = g.z[a] - g.z[b];
  return dx * dx + dy * dy + dz * dz;
}

bool forced_single(const core::MainWindowState& w, int64_t a, int64_t b) {
  return flag_of(w.forced_singles, a, b);
}
bool forced_double(const core::MainWindowState& w, int64_t a, int64_t b) {
  return flag_of(w.forced_doubles, a, b);
}
bool forced_nobond(const core::MainWindowState& w, int64_t a, int64_t b) {
  return flag_of(w.forced_nobond, a, b);
}

namespace {

// The drawn atoms with finite coordinates, by place; kind 1 for hydrogen-like atoms.
std::vector<core::GridPoint> drawn_places(const core::Globals& g, const base::Array<int64_t>& order,
                                          const base::Array<bool>& flags, bool split_kinds,
                                          std::vector<int64_t>& atom_at) {
  const int64_t n = g.natoms;
  atom_at.assign(static_cast<size_t>(std::max<int64_t>(n, 0) + 1), 0);
  std::vector<core::GridPoint> out;
  for (int64_t p = 1; p <= n; ++p) {
    const int64_t i = order[p];
    if (!flags[i] || !std::isfinite(g.x[i]) || !std::isfinite(g.y[i]) || !std::isfinite(g.z[i]))
      continue;
    atom_at[static_cast<size_t>(p)] = i;
    const uint8_t kind = split_kinds && hydrogen_like(g.atom[i]) ? 1 : 0;
    out.push_back({p, g.x[i], g.y[i], g.z[i], kind});
  }
  return out;
}

bool no_forced_bonds(const core::MainWindowState& w) {
  return w.forced_singles.count() + w.forced_doubles.count() + w.forced_nobond.count() == 0;
}

}  // namespace

ClosePairs::ClosePairs(const core::Globals& g, const core::MainWindowState& w,
                       const base::Array<int64_t>& order, const base::Array<bool>& flags,
                       double rij2test)
    : m_g(g),
      m_rij2test(rij2test),
      m_alike(no_forced_bonds(w)),
      // Cells as wide as the cut-off, so a partner lies in the same or a neighbouring cell. A
      // huge threshold gives one cell, which is the plain all-pairs test.
      m_grid(g.natoms >= 2 && rij2test > 0 ? drawn_places(g, order, flags, m_alike, m_atom)
                                           : std::vector<core::GridPoint>{},
             rij2test > 0 ? std::sqrt(rij2test) : 1) {
  m_atom.resize(static_cast<size_t>(std::max<int64_t>(g.natoms, 0) + 1), 0);
}

const std::vector<int64_t>& ClosePairs::later(int64_t place) {
  m_later.clear();
  const int64_t a = place >= 1 && place < static_cast<int64_t>(m_atom.size())
                        ? m_atom[static_cast<size_t>(place)]
                        : 0;
  if (a == 0) return m_later;
  const double ax = m_g.x[a], ay = m_g.y[a], az = m_g.z[a];
  m_grid.around(ax, ay, az, [&](const core::CellGrid::Site& s) {
    const auto places = m_grid.members(s);
    if (places.back() <= place) return;
    const double dx = ax - s.x, dy = ay - s.y, dz = az - s.z;
    if (!(dx * dx + dy * dy + dz * dz < m_rij2test)) return;
    if (m_alike) {
      m_later.push_back(places.back());
      return;
    }
    for (auto p = std::upper_bound(places.begin(), places.end(), place); p != places.end(); ++p)
      m_later.push_back(*p);
  });
  std::sort(m_later.begin(), m_later.end());
  return m_later;
}

}  // namespace vextal::render
