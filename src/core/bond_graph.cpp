/*
 * Two routes answer whether a pair of atoms is bonded: real_bond works a single pair out afresh,
 * while BondGraph keeps a cell grid and past answers for many questions. Both ask the forced
 * matrices first, then drop pairs at or beyond kReach, and only then turn to bond_analysis.
 * BondGraph::neighbours takes candidates from the grid and passes each through bonded, which may
 * narrow the remembered distances, so even a query changes the object.
 */
#include "core/bond_graph.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/reference_search.h"

namespace vextal::core {

namespace {

// bond_analysis bonds nothing at 4 Angstrom or more.
constexpr double kReach = 4.0;

// A mark counts in either index order. Each order is checked against the bounds on its own, so an
// atom number beyond the matrix reads as not forced.
bool forced(const BitMatrix& m, int64_t i, int64_t j) {
  const auto inside = [&m](int64_t a, int64_t b) {
    return a >= 0 && b >= 0 && a <= m.ubound(1) && b <= m.ubound(2);
  };
  return (inside(i, j) && m.get(i, j)) || (inside(j, i) && m.get(j, i));
}

// The forced bonds' verdict: 1 bonded, 0 parted, -1 the distance decides.
int forced_verdict(const MainWindowState& w, int64_t i, int64_t j) {
  // Joined is tested before parted, so a pair marked both ways counts as bonded.
  if (forced(w.forced_singles, i, j) || forced(w.forced_doubles, i, j)) return 1;
  if (forced(w.forced_nobond, i, j)) return 0;
  return -1;
}

}  // namespace

bool real_bond(const Globals& g, const MainWindowState& w, int64_t i, int64_t j) {
  if (i == j) return false;
  if (const int v = forced_verdict(w, i, j); v >= 0) return v == 1;
  const double d2 = detail::d2(g, i, j);
  // Written as a negation so that a NaN distance is turned away too.
  if (!(d2 < kReach * kReach)) return false;
  return w.bond_analysis(g.atom[i], g.atom[j], std::sqrt(d2), 0) > 0;
}

int64_t nearest_other_atom(const CellGrid& grid, const Globals& g, int64_t k, double below2) {
  const double x = g.x[k], y = g.y[k], z = g.z[k];
  double best = below2;
  int64_t chosen = 0;
  // The search stops only when the bound exceeds best, not when it equals it: a ring at exactly
  // the best distance may still hold a lower-numbered atom.
  grid.rings(
      x, y, z, [&](double bound2) { return bound2 > best; },
      [&](const CellGrid::Site& s) {
        const auto members = grid.members(s);
        // Ids ascend within a site, so the first one that is not k is the lowest candidate there;
        // an atom lying exactly on k is found at distance 0.
        const int64_t j = members[0] != k ? members[0] : members.size() > 1 ? members[1] : 0;
        if (j == 0) return;
        const double dx = x - s.x, dy = y - s.y, dz = z - s.z;
        const double d2 = dx * dx + dy * dy + dz * dz;
        // While chosen is 0, best is still the caller's limit, and a distance equal to that limit
        // does not qualify.
        if (d2 < best || (d2 == best && chosen != 0 && j < chosen)) {
          best = d2;
          chosen = j;
        }
      });
  return chosen;
}

BondGraph::BondGraph(const Globals& g, const MainWindowState& w)
    : m_g(g), m_w(w), m_cells(atom_points(g), kReach) {
  m_has_forced_bonds = w.forced_singles.count() + w.forced_doubles.count() > 0;
}

bool BondGraph::decided_by_distance(int64_t i, int64_t j, double r) {
  // For every pair of symbols bond_analysis bonds below some distance and not beyond it, so
  // the nearest known answers on either side decide every distance outside the gap between
  // them; only distances inside the gap are asked.
  const std::string& a = m_g.atom[i];
  const std::string& b = m_g.atom[j];
  // The symbols are put in order so that both directions share one entry, and the newline keeps
  // joined names from running together. After C-C is found bonded at 1.5 and parted at 2.0, 1.4
  // and 2.1 need no call, but 1.6 does.
  Known& k = m_known[a < b ? a + '\n' + b : b + '\n' + a];
  if (r <= k.bonded_upto) return true;
  if (r >= k.parted_from) return false;
  const bool bond = m_w.bond_analysis(a, b, r, 0) > 0;
  if (bond)
    k.bonded_upto = r;
  else
    k.parted_from = r;
  return bond;
}

bool BondGraph::bonded(int64_t i, int64_t j) {
  if (i == j) return false;
  if (const int v = forced_verdict(m_w, i, j); v >= 0) return v == 1;
  const double d2 = detail::d2(m_g, i, j);
  if (!(d2 < kReach * kReach)) return false;
  return decided_by_distance(i, j, std::sqrt(d2));
}

std::vector<int64_t> BondGraph::neighbours(int64_t k) {
  std::vector<int64_t> out;
  // Cells are kReach wide, so the cell of k and its neighbours hold every atom that distance could
  // bond. Atom k turns up as well and is refused by bonded.
  m_cells.around(m_g.x[k], m_g.y[k], m_g.z[k], [&](const CellGrid::Site& site) {
    for (int64_t l : m_cells.members(site))
      if (bonded(k, l)) out.push_back(l);
  });
  // Forced bonds may join atoms of any distance.
  if (m_has_forced_bonds)
    for (int64_t l = 1; l <= m_g.natoms; ++l)
      if (l != k && (forced(m_w.forced_singles, k, l) || forced(m_w.forced_doubles, k, l)))
        out.push_back(l);
  // Atoms arrive in cell order, and a forced partner that is also near was added twice.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace vextal::core
