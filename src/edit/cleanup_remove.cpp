/*
 * Deletes, relabels and inserts atoms while keeping the per-atom records in step. The deleting
 * commands first build a vector of marks indexed by atom number, then hand it to remove_atoms,
 * which moves the kept atoms forward with apply_order, clears the tail and lowers natoms. Overlaps
 * are found through a cell grid, where atoms at one exact place form a single site and only
 * neighbouring cells are compared. The commands return an outcome saying what the caller has to do
 * next, such as redraw or rewrite the deck.
 */
#include "edit/cleanup_remove.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/cell_grid.h"
#include "core/geometry.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "edit/cleanup_order.h"

namespace vextal::edit {

namespace {

bool is_hydrogen(const std::string& s) { return s == "H" || s == "h"; }

// Clears the atom's row and column in one walk. The two bounds are checked separately, so the
// table need not be square or reach as far as the atom number.
void clear_marks(core::BitMatrix& m, int64_t atom) {
  if (atom > m.ubound(1)) return;
  for (int64_t j = 0; j <= m.ubound(2); ++j) {
    m.set(atom, j, false);
    if (j <= m.ubound(1) && atom <= m.ubound(2)) m.set(j, atom, false);
  }
}

// Atom p as a new atom: no data, no marks.
void clear_atom(core::Globals& g, core::MainWindowState& w, int64_t p) {
  for (core::BitMatrix* m :
       {&w.forced_singles, &w.forced_doubles, &w.forced_nobond, &w.forced_H_bond})
    clear_marks(*m, p);
  // The window's flag arrays may be shorter than the atom count, hence the bounds checks. The
  // symbol in g.atom is left alone; add_dummy_atoms sets it afterwards.
  if (p <= w.forced_numbers.ubound()) w.forced_numbers[p] = false;
  if (p <= w.Qhide.ubound()) w.Qhide[p] = false;
  g.selected[p] = false;
  g.x[p] = g.y[p] = g.z[p] = 0;
  g.oppx[p] = g.oppy[p] = g.oppz[p] = 0;
  g.Qoppatom[p] = false;
  g.atomcharge[p] = 0;
  g.residuename[p].clear();
  g.atom_valence[p].clear();
}

}  // namespace

int64_t remove_atoms(core::Globals& g, core::MainWindowState& w, const std::vector<bool>& removed) {
  // The removed atoms end up behind the kept ones, in whatever order, and are cleared there.
  std::vector<int64_t> order;
  order.reserve(static_cast<size_t>(g.natoms));
  // With five atoms and atom 2 removed, the order is 1, 3, 4, 5. The exchanges push atom 2 to
  // place 5, which is then cleared, and natoms becomes 4.
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (!removed[static_cast<size_t>(i)]) order.push_back(i);
  apply_order(g, w, order);
  const int64_t kept = static_cast<int64_t>(order.size());
  // Clearing the places left behind walks a row and a column of every forced-bond table that
  // holds a mark, and of no other.
  const ParkEmptyForcedTables parked(w);
  for (int64_t p = kept + 1; p <= g.natoms; ++p) clear_atom(g, w, p);
  const int64_t gone = g.natoms - kept;
  // Lowered last, because apply_order sizes its tables from natoms and the clearing loop runs up
  // to the old count.
  g.natoms = kept;
  return gone;
}

core::CommandOutcome remove_dangling_hydrogens(core::Globals& g, core::MainWindowState& w) {
  core::CommandOutcome out;
  if (g.Qint && !g.Qxyz) {
    out.refused = true;
    out.message = std::string(kDanglersNeedCartesian);
    return out;
  }
  std::vector<bool> removed(static_cast<size_t>(g.natoms) + 1, false);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (!is_hydrogen(g.atom[i])) continue;
    // A start value far above the limit, so a hydrogen with no other atom in the molecule is
    // marked too.
    double c = 123456;
    for (int64_t j = 1; j <= g.natoms; ++j) {
      if (j == i) continue;
      const double dx = g.x[i] - g.x[j], dy = g.y[i] - g.y[j], dz = g.z[i] - g.z[j];
      c = std::min(c, dx * dx + dy * dy + dz * dz);
    }
    // c is a squared distance: a neighbour at 1.09 Angstrom gives 1.19 and the hydrogen stays, one
    // at 1.2 gives 1.44 and it goes.
    removed[static_cast<size_t>(i)] = c > 1.2 && c > 1.4;
    base::platform().yield_point();
  }
  remove_atoms(g, w, removed);
  out.push_undo = true;
  out.rewrite_deck = true;
  out.redraw = true;
  return out;
}

namespace {

constexpr double kSame = 0.0001;
// Cells wide enough that a protein's thousands of atoms fill a compact grid.
constexpr double kEdge = 2.0;

// Sums the offsets instead of taking the straight distance: 0.00004 along each axis adds up to
// 0.00012 and is not the same place. A coordinate that is not a number fails the comparison.
bool same_place(const core::CellGrid::Site& a, const core::CellGrid::Site& b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) < kSame;
}

// The atoms 1..natoms in a grid with cells of `edge` Angstrom, so every two atoms near enough to
// matter lie in neighbouring cells: visit(a, b) gets every two sites of neighbouring cells. The
// marks returned are of the atoms at the exact place of a lower-numbered one (its site's members
// after the first).
template <typename Visit>
std::vector<bool> close_sites(const core::Globals& g, double edge, Visit visit) {
  std::vector<bool> same(static_cast<size_t>(std::max<int64_t>(g.natoms, 0)) + 1, false);
  const core::CellGrid grid(core::atom_points(g), edge);
  // Atoms sharing a site are not seen by visit, which compares different sites, so they are marked
  // here and the callers merge the two results.
  for (const core::CellGrid::Site& s : grid.sites())
    for (const int64_t id : grid.members(s).subspan(1)) same[static_cast<size_t>(id)] = true;
  grid.neighbour_pairs(visit);
  base::platform().yield_point();
  return same;
}

void add_marks(std::vector<bool>& to, const std::vector<bool>& from) {
  for (size_t i = 0; i < to.size(); ++i) to[i] = to[i] || from[i];
}

}  // namespace

std::vector<bool> mark_identical_atoms(const core::Globals& g) {
  std::vector<bool> marks(static_cast<size_t>(std::max<int64_t>(g.natoms, 0)) + 1, false);
  // Say atoms 2 and 7 share one site, 4 and 9 another, and the sites nearly touch. The visit marks
  // 4, the shared places mark 7 and 9, and only 2 remains.
  add_marks(marks, close_sites(g, kEdge,
                               [&](const core::CellGrid::Site& a, const core::CellGrid::Site& b) {
                                 if (same_place(a, b))
                                   marks[static_cast<size_t>(std::max(a.lowest, b.lowest))] = true;
                               }));
  return marks;
}

NearAtoms near_atoms(const core::Globals& g, double below_d2, size_t max_pairs) {
  NearAtoms out;
  const size_t size = static_cast<size_t>(std::max<int64_t>(g.natoms, 0)) + 1;
  out.identical.assign(size, false);
  out.coincident.assign(size, false);
  // A cell must be at least as wide as the search distance, or a close pair could lie beyond
  // neighbouring cells. The tiny factor covers rounding of the root; a limit of 9 gives cells just
  // over 3 wide, a limit of 1 keeps 2.
  const double edge = std::max(kEdge, std::sqrt(std::max(below_d2, 0.0)) * (1 + 1e-9));
  const std::vector<bool> same =
      close_sites(g, edge, [&](const core::CellGrid::Site& a, const core::CellGrid::Site& b) {
        const auto [first, later] = std::minmax(a.lowest, b.lowest);
        if (same_place(a, b)) out.identical[static_cast<size_t>(later)] = true;
        const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        // Written as a negation so that a distance that is not a number also leaves here.
        if (!(dx * dx + dy * dy + dz * dz < below_d2)) return;
        out.coincident[static_cast<size_t>(later)] = true;
        // A full list stops only the collecting of pairs; the marks above go on. That is why
        // mark_coincident_atoms can pass 0.
        if (out.pairs.size() < max_pairs)
          out.pairs.emplace_back(first, later);
        else
          out.pairs_complete = false;
      });
  add_marks(out.identical, same);
  // Atoms at one exact place have a squared distance of 0, which is below the limit only when the
  // limit is positive.
  if (below_d2 > 0) add_marks(out.coincident, same);
  return out;
}

std::vector<bool> mark_coincident_atoms(const core::Globals& g, double below_d2) {
  return near_atoms(g, below_d2, 0).coincident;
}

int64_t remove_identical_atoms(core::Globals& g, core::MainWindowState& w) {
  return remove_identical_atoms(g, w, mark_identical_atoms(g));
}

int64_t remove_identical_atoms(core::Globals& g, core::MainWindowState& w,
                               std::vector<bool> removed) {
  // A short vector is padded with unmarked atoms, which keeps the indexing in remove_atoms within
  // bounds.
  removed.resize(std::max(removed.size(), static_cast<size_t>(std::max<int64_t>(g.natoms, 0)) + 1),
                 false);
  if (std::find(removed.begin(), removed.end(), true) == removed.end()) return 0;
  const int64_t n = g.natoms, normal = g.natoms_normal, total = g.natoms_total;
  // The carbonyl block at normal + 1..total, out of view (n = normal) or in view (n = total).
  const bool block = total > 0 && normal >= 0 && normal <= total && total <= g.atom.ubound() &&
                     (n == normal || n == total);
  if (!block) return remove_atoms(g, w, removed);
  // The stored atoms take part in the moves, never in the marking.
  const int64_t from_model =
      std::count(removed.begin(), removed.begin() + std::min(n, normal) + 1, true);
  removed.resize(static_cast<size_t>(std::max(n, total)) + 1, false);
  // natoms is raised for the move so the stored block shifts too. With normal 100, total 120 and
  // three marked model atoms, out of view the counts become natoms 97, normal 97, total 117. In
  // view with two stored atoms marked as well, they become 115, 97 and 115.
  g.natoms = std::max(n, total);
  const int64_t gone = remove_atoms(g, w, removed);
  g.natoms = n - gone;
  g.natoms_normal = normal - from_model;
  g.natoms_total = total - gone;
  return gone;
}

core::CommandOutcome remove_identical(core::Globals& g, core::MainWindowState& w) {
  core::CommandOutcome out;
  if (!g.Qxyz) {
    out.refused = true;
    out.message = std::string(kIdenticalNeedsCartesian);
    return out;
  }
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = false;
  g.Qselected = false;
  const int64_t gone = remove_identical_atoms(g, w);
  out.message = gone == 0 ? std::string(kNoIdenticalAtoms)
                          : base::str(static_cast<double>(gone)) +
                                " atoms were found on top of a previously defined atom and were "
                                "removed.";
  out.push_undo = true;
  out.rewrite_deck = true;
  return out;
}

void replace_H_D(core::Globals& g, int64_t index) {
  const char from = index == 0 ? 'H' : 'D';
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const std::string s = base::Trim(g.atom[i]);
    // The arithmetic yields the lower-case letter, so " h " trims to "h" and matches 'H'. The
    // selection counts only in the direction from H to D.
    if (s.size() != 1 || (s[0] != from && s[0] != from - 'A' + 'a')) continue;
    if (index == 0 && !g.selected[i]) continue;
    g.atom[i] = index == 0 ? "D" : "H";
  }
}

core::CommandOutcome add_dummy_atoms(core::Globals& g, core::MainWindowState& w) {
  core::CommandOutcome out;
  auto refuse = [&](std::string_view why) {
    out.refused = true;
    out.message = std::string(why);
    return out;
  };
  if (!g.Qxyz) return refuse(kDummiesNeedCartesian);
  if (g.natoms + 3 > g.maxatoms) return refuse(kDummiesNoRoom);
  // Taken after both refusals and before the first change, so the copy holds the molecule before
  // centring.
  w.load_undo(g);
  core::centerofmass(g);
  const int64_t n = g.natoms;
  // Smallest squared distance from any atom to the three frame points, capped at 100. A result
  // above 4.0 therefore means more than 2 Angstrom, and an empty molecule accepts the origin at
  // once.
  auto clearance = [&](double px, double py, double pz) {
    double c = 100.0;
    for (int64_t k = 1; k <= n; ++k)
      for (const auto& [ox, oy] : {std::pair{0.0, 0.0}, {0.5, 0.0}, {0.5, 0.5}}) {
        const double dx = g.x[k] - px - ox, dy = g.y[k] - py - oy, dz = g.z[k] - pz;
        c = std::min(c, dx * dx + dy * dy + dz * dz);
      }
    return c;
  };
  double px = 0, py = 0, pz = 0;
  bool found = clearance(px, py, pz) > 4.0;
  for (int trial = 1; !found && trial < 10000; ++trial) {
    base::Platform& p = base::platform();
    px = 1 - 2 * p.random01();
    py = 1 - 2 * p.random01();
    pz = 3 - 6 * p.random01();
    found = clearance(px, py, pz) > 4.0;
  }
  if (!found) {
    // Above the molecule, clear of every atom.
    double zmax = 0;
    // Starting from 0 puts the frame at least 2.5 above the highest atom, a squared gap of 6.25.
    for (int64_t k = 1; k <= n; ++k) zmax = std::max(zmax, g.z[k]);
    px = py = 0;
    pz = zmax + 2.5;
  }
  // The atoms are shifted and the frame stays at the origin, so the fixed coordinates below fit.
  for (int64_t k = 1; k <= n; ++k) g.x[k] -= px, g.y[k] -= py, g.z[k] -= pz;
  // Three fresh atoms at the end, then moved to the front with every record following its atom.
  g.natoms = n + 3;
  for (int64_t p = n + 1; p <= n + 3; ++p) {
    clear_atom(g, w, p);
    g.atom[p] = "X";
  }
  // clear_atom has zeroed all three positions, so only the coordinates that differ from 0 are set.
  g.x[n + 2] = 0.5;
  g.x[n + 3] = 0.5;
  g.y[n + 3] = 0.5;
  std::vector<int64_t> order{n + 1, n + 2, n + 3};
  for (int64_t k = 1; k <= n; ++k) order.push_back(k);
  apply_order(g, w, order);
  core::centerofmass(g);
  out.push_undo = true;
  out.end_renumber_mode = true;
  out.rewrite_deck = true;
  out.redraw = true;
  return out;
}

void dont_opt_dihedrals(core::Globals& g) {
  // Settled over all atoms before anything changes; otherwise the 1s written below would count as
  // marks.
  bool any_marked = false;
  for (int64_t i = 1; i <= g.natoms; ++i) any_marked |= g.oppr43[i] == 1 || g.oppa432[i] == 1;
  for (int64_t j = 1; j <= g.natoms; ++j) {
    g.oppt4321[j] = 0;
    if (any_marked) continue;
    if (g.oppr43[j] == 0) g.oppr43[j] = 1;
    if (g.oppa432[j] == 0) g.oppa432[j] = 1;
  }
}

}  // namespace vextal::edit
