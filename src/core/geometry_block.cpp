// The dihedral-blocking Z-matrix: fragment marking by a flood fill over bonds, then the
// reference choice with a fragment penalty.

#include "core/geometry_block.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/platform.h"
#include "core/cell_grid.h"
#include "core/geometry_zmatrix.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/reference_search.h"

namespace vextal::core {

namespace {

// Closer than this (square Angstrom) counts as bonded whatever the elements.
constexpr double kContact2 = 2.7;
// A reference across the blocked bond costs this much (square Angstrom).
constexpr double kFragmentPenalty = 4000;

bool bonded(const Globals& g, const MainWindowState& w, int64_t i, int64_t j) {
  const double s = detail::d2(g, i, j);
  if (s < kContact2) return true;
  if (!(s < 16)) return false;  // bond_analysis finds no bond at 4 Angstrom or more
  return w.bond_analysis(g.atom[i], g.atom[j], std::sqrt(s), 0) > 0;
}

// Marks the fragment reached from the seeds over bonds, never stepping onto the bond atoms,
// so the far end of the blocked bond and everything only reached through it stay unmarked.
void mark_fragment(Globals& g, const MainWindowState& w, int64_t near_end, int64_t scan_atom,
                   int64_t bond_atom1, int64_t bond_atom2) {
  std::vector<int64_t> todo;
  for (int64_t seed : {near_end, scan_atom}) {
    if (!g.selected[seed]) {
      g.selected[seed] = true;
      todo.push_back(seed);
    }
  }
  // Bonds reach less than 4 Angstrom, so the cells around an atom hold every atom it bonds to.
  const CellGrid grid(atom_points(g), 4.0);
  while (!todo.empty()) {
    const int64_t from = todo.back();
    todo.pop_back();
    grid.around(g.x[from], g.y[from], g.z[from], [&](const CellGrid::Site& site) {
      for (int64_t l : grid.members(site)) {
        if (g.selected[l] || l == bond_atom1 || l == bond_atom2) continue;
        if (bonded(g, w, from, l)) {
          g.selected[l] = true;
          todo.push_back(l);
        }
      }
    });
    base::platform().yield_point();
  }
}

std::string notice(int64_t flagged) {
  return "All atoms, except for atom" + std::to_string(flagged) +
         ", will now be referenced to avoid crossing the dihedral angle separating the "
         "fragments shown.  However, if one fragment is very small, this may not be possible.  "
         "Check to see that you can rotate the dihedral without complications.  If not, you may "
         "need to use symmetry, or do the scan in small angles to avoid problems.";
}

}  // namespace

BlockDihedralResult xyzint_block_dihedral(Globals& g, int64_t bond_atom1, int64_t bond_atom2,
                                          int64_t scan_atom, const ZmatOptions& options,
                                          const MainWindowState& w) {
  const int64_t n = g.natoms;
  const int64_t first = options.range_first(), last = options.range_last();
  const auto is_atom = [n](int64_t i) { return i >= 1 && i <= n; };

  int64_t flagged = 0;
  for (int64_t i = 1; i <= n; ++i)
    if (g.oppt4321[i] < 0) flagged = i;

  int64_t near_end = 0;
  double best = 1e30;
  for (int64_t j = 1; j <= n; ++j) {
    g.selected[j] = false;
    if ((j == bond_atom1 || j == bond_atom2) && is_atom(scan_atom) &&
        detail::d2(g, scan_atom, j) < best) {
      near_end = j;
      best = detail::d2(g, scan_atom, j);
    }
  }
  if (!(best <= 2.5)) {
    return {false, "failure to block dihedral, please send this molecule to the developers: n1=" +
                       std::to_string(bond_atom1) + ", n2=" + std::to_string(bond_atom2) +
                       ", n3=" + std::to_string(scan_atom)};
  }
  mark_fragment(g, w, near_end, scan_atom, bond_atom1, bond_atom2);
  const detail::ReferenceGrid refs(g, &g.selected);

  for (int64_t i = 1; i <= n; ++i) {
    if (i == flagged) continue;
    g.n4[i] = i;
    if (i < 2) continue;
    const auto across = [&](const CellGrid::Site& s) {
      return ((s.kind & detail::ReferenceGrid::kMarked) != 0) != g.selected[i] ? kFragmentPenalty
                                                                               : 0.0;
    };
    const int64_t b = options.creation_mode && i == n && g.iatom3 >= 1 && g.iatom3 < i
                          ? g.iatom3
                          : refs.nearest(i, i, 0, 0, across);
    const int64_t a = i >= 3 ? refs.nearest(i, b, b, 0, across) : 0;
    int64_t d = 0;
    if (i >= 4) {
      const detail::Point pb = detail::point_of(g, b), pa = detail::point_of(g, a);
      d = refs.nearest(i, a, b, a, [&](const CellGrid::Site& s) {
        return across(s) + (detail::straight_at(pb, pa, {s.x, s.y, s.z}) ? 1000.0 : 0.0);
      });
    }
    g.n3[i] = b;
    g.n2[i] = a;
    g.n1[i] = d;
    if (i >= 4 && detail::near_straight(g.bangle(b, a, d))) {
      g.n2[i] = d;
      g.n1[i] = a;
    }
    if (options.sequential && i >= first && i <= last) {
      g.n3[i] = i - 1;
      g.n2[i] = i - 2;
      g.n1[i] = i - 3;
    }
    base::platform().yield_point();
  }
  detail::clear_leading_references(g);
  g.xyzgeo(options);
  return {true, notice(flagged)};
}

}  // namespace vextal::core
