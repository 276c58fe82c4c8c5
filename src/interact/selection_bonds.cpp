/*
 * Extends or replaces the atom selection by walking outward from chosen atoms. Three of the
 * functions judge contacts by squared distance, using a cell grid to find candidates: one adds a
 * single shell, the other two repeat until nothing more joins. The bond-side walk follows the bond
 * graph instead. The result is left in g.selected, and update_Qselected must follow each change so
 * that the summary flag agrees with it.
 */
#include "interact/selection_bonds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/bond_graph.h"
#include "core/cell_grid.h"
#include "core/closure_walk.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_flags.h"

namespace vextal::interact {

namespace {

constexpr double kShellWithH = 1.3;
constexpr double kFragmentWithH = 1.5;
constexpr double kHeavyPair = 3.6;

// The atoms within sqrt(kHeavyPair) of atom k, the farthest any join or shell reaches, from a
// cell grid, so growing through a large molecule costs in proportion to its contacts.
template <typename Visit>
void near_atoms(const core::CellGrid& grid, const core::Globals& g, int64_t k, Visit visit) {
  grid.around(g.x[k], g.y[k], g.z[k], [&](const core::CellGrid::Site& s) {
    // No distance is tested here, so the visitor has to compare each atom with its own limit.
    for (int64_t l : grid.members(s)) visit(l);
  });
}

core::CellGrid contact_grid(const core::Globals& g) {
  return core::CellGrid(core::atom_points(g), std::sqrt(kHeavyPair));
}

template <typename Joins>
void grow(core::Globals& g, std::vector<int64_t> queue, const Joins& joins) {
  core::grow_closure(g, contact_grid(g), std::move(queue), g.selected, joins);
}

std::vector<int64_t> selected_atoms(const core::Globals& g) {
  std::vector<int64_t> v;
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (g.selected[i]) v.push_back(i);
  return v;
}

std::vector<bool> hydrogens(const core::Globals& g) {
  // The extra element lets atom numbers from 1 to natoms serve as indices directly.
  std::vector<bool> h(static_cast<size_t>(g.natoms) + 1, false);
  for (int64_t i = 1; i <= g.natoms; ++i) h[static_cast<size_t>(i)] = is_hydrogen(g.atom[i]);
  return h;
}

}  // namespace

SelectionOutcome select_nearest_bonded(core::Globals& g) {
  SelectionOutcome out;
  // The centres are listed before anything is added, so one call adds one shell: in a chain 1-2-3
  // with only 1 selected, 2 joins and 3 does not.
  const std::vector<int64_t> centres = selected_atoms(g);
  if (centres.empty()) {
    out.refused = true;
    out.message = kNeighboursNeedSelection;
    update_Qselected(g);
    return out;
  }
  const std::vector<bool> h = hydrogens(g);
  std::vector<bool> pending(h.size(), false);
  const core::CellGrid grid = contact_grid(g);
  for (int64_t k : centres)
    near_atoms(grid, g, k, [&](int64_t l) {
      if (g.selected[l]) return;
      const double limit =
          h[static_cast<size_t>(k)] || h[static_cast<size_t>(l)] ? kShellWithH : kHeavyPair;
      if (distance2(g, k, l) < limit) pending[static_cast<size_t>(l)] = true;
    });
  for (int64_t l = 1; l <= g.natoms; ++l)
    if (pending[static_cast<size_t>(l)]) g.selected[l] = true;
  update_Qselected(g);
  out.redraw = true;
  return out;
}

void grow_fragment(core::Globals& g, int64_t atom, bool clear_first) {
  if (atom < 1 || atom > g.natoms) return;
  if (clear_first)
    for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = false;
  g.selected[atom] = true;
  // Every fragment that holds a selected atom becomes selected as a whole.
  const std::vector<bool> h = hydrogens(g);
  grow(g, selected_atoms(g), [&](int64_t k, int64_t l) {
    // Two heavy atoms 1.5 apart give 2.25, below 3.6, and join; if either were hydrogen, 2.25
    // would exceed 1.5 and they would not.
    const double limit =
        h[static_cast<size_t>(k)] || h[static_cast<size_t>(l)] ? kFragmentWithH : kHeavyPair;
    return distance2(g, k, l) < limit;
  });
  update_Qselected(g);
}

void select_contig_pi_system(core::Globals& g, int64_t atom, bool clear_first,
                             const PiTyping& pi_typing) {
  if (atom < 1 || atom > g.natoms) return;
  if (clear_first)
    for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = false;
  if (pi_typing) pi_typing(g);
  std::vector<bool> pi(static_cast<size_t>(g.natoms) + 1, false);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    // The candidates are read from g.selected after the typing has run, then the marks are wiped
    // so that the array can hold the result. Without a typing callback, the atoms still selected
    // serve as candidates.
    pi[static_cast<size_t>(i)] = g.selected[i] && !is_hydrogen(g.atom[i]);
    g.selected[i] = false;
  }
  g.selected[atom] = true;
  grow(g, {atom}, [&](int64_t k, int64_t m) {
    // Only the atom being reached must be a candidate, so the starting atom is selected even when
    // it is not one itself.
    return pi[static_cast<size_t>(m)] && distance2(g, k, m) < kHeavyPair;
  });
  update_Qselected(g);
}

void select_bond_side(core::Globals& g, const core::MainWindowState& w, int64_t anchor,
                      int64_t blocked) {
  // The old selection goes before the anchor is checked, so an anchor out of range leaves nothing
  // selected.
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = false;
  if (anchor < 1 || anchor > g.natoms) {
    update_Qselected(g);
    return;
  }
  core::BondGraph bonds(g, w);
  g.selected[anchor] = true;
  std::vector<int64_t> queue{anchor};
  // The queue grows during the walk, and push_back may move its storage, so it is read by index
  // rather than by iterator.
  for (size_t q = 0; q < queue.size(); ++q)
    for (int64_t l : bonds.neighbours(queue[q])) {
      // Skipping blocked keeps the walk from crossing that bond. In a ring it still goes round the
      // other way and selects every ring atom except blocked; the selected test stops it from
      // circling forever.
      if (l == blocked || g.selected[l]) continue;
      g.selected[l] = true;
      queue.push_back(l);
    }
  update_Qselected(g);
}

}  // namespace vextal::interact
