/*
 * Keeps per-atom data attached to its atom when atom numbers change. A click exchanges two atoms
 * through swap_atom_records, which covers both the molecule's arrays in Globals and the window's;
 * a reordering given as a list goes through carry_window_marks, which moves the window's marks
 * alone. A per-atom array added to either structure needs its line here, or its values stay with
 * the number and end up on another atom.
 */
#include "interact/selection_renumber.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/convert.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_flags.h"
#include "interact/selection_modes.h"
#include "interact/selection_sets.h"

namespace vextal::interact {

namespace {

// An array may be shorter than the atom count. When either slot lies past its end, neither is
// touched.
template <typename T>
void swap_in(base::Array<T>& a, int64_t i, int64_t j) {
  if (i > a.ubound() || j > a.ubound()) return;
  T t = a[i];
  a[i] = a[j];
  a[j] = t;
}

// The atom is the second index; the first (mode) and third run from 0 through their upper bounds.
void swap_modes(core::Array3<int64_t>& a, int64_t i, int64_t j) {
  if (i > a.ubound(2) || j > a.ubound(2)) return;
  for (int64_t mode = 0; mode <= a.ubound(1); ++mode)
    for (int64_t c = 0; c <= a.ubound(3); ++c) std::swap(a(mode, i, c), a(mode, j, c));
}

// Slot k takes old slot order[k - 1]; slots past the new count up to the old one are reset.
template <typename T>
void carry(base::Array<T>& a, const std::vector<int64_t>& order, int64_t old_n) {
  const int64_t top = std::min(old_n, a.ubound());
  if (top < 1) return;
  // The old values are copied first because order may name a slot that has already been
  // overwritten. With order {3, 1}, old_n = 3 and values p, q, r, the result is r, p and a default
  // value.
  std::vector<T> old(static_cast<size_t>(top) + 1);
  for (int64_t k = 1; k <= top; ++k) old[static_cast<size_t>(k)] = a[k];
  int64_t k = 0;
  for (int64_t from : order) {
    if (++k > top) break;
    a[k] = from >= 1 && from <= top ? old[static_cast<size_t>(from)] : T{};
  }
  // k stands at the last slot filled, so clearing starts one further on. After the break above k
  // is already past top and nothing is cleared.
  for (++k; k <= top; ++k) a[k] = T{};
}

// For the refusals that also leave renumber mode: the mode is ended in w at once, and the outcome
// tells the window about it.
RenumberOutcome ended(std::string_view message, core::MainWindowState& w) {
  RenumberOutcome out;
  out.refused = true;
  out.message = message;
  out.end_renumber_mode = true;
  end_renumber_mode(w);
  return out;
}

}  // namespace

void swap_atom_records(core::Globals& g, core::MainWindowState& w, int64_t i, int64_t j) {
  if (i < 1 || j < 1 || i > g.natoms || j > g.natoms || i == j) return;
  swap_in(g.atom, i, j);
  swap_in(g.x, i, j);
  swap_in(g.y, i, j);
  swap_in(g.z, i, j);
  swap_in(g.oppx, i, j);
  swap_in(g.oppy, i, j);
  swap_in(g.oppz, i, j);
  swap_in(g.Qoppatom, i, j);
  swap_in(g.atomcharge, i, j);
  swap_in(g.atomcharge_merged, i, j);
  swap_in(g.atomcharge_saved, i, j);
  swap_in(g.residue_atom_charge, i, j);
  swap_in(g.residuename, i, j);
  swap_in(g.residue_number_pointer, i, j);
  swap_in(g.residuedelta, i, j);
  swap_in(g.atom_valence, i, j);
  swap_in(g.atom_mass, i, j);
  swap_in(g.atom_rstar, i, j);
  swap_in(g.atom_eps, i, j);
  swap_in(g.atom_vdw, i, j);
  swap_in(g.atom_core, i, j);
  swap_in(g.verivu_pi_atoms, i, j);
  swap_in(g.Qoniom_high, i, j);
  swap_in(g.selected, i, j);
  swap_in(g.igx, i, j);
  swap_in(g.igy, i, j);
  swap_in(g.igz, i, j);
  swap_in(g.xmode, i, j);
  swap_in(g.ymode, i, j);
  swap_in(g.zmode, i, j);

  swap_in(w.Qhide, i, j);
  swap_in(w.local_selected, i, j);
  swap_in(w.Qdipole_include, i, j);
  swap_in(w.forced_numbers, i, j);
  swap_in(w.xvib, i, j);
  swap_in(w.yvib, i, j);
  swap_in(w.zvib, i, j);
  swap_modes(w.normal_coords, i, j);
  // The forced-bond tables are indexed by pairs of atoms, so they exchange indices where the
  // arrays above exchange single slots.
  w.forced_singles.swap_indices(i, j);
  w.forced_doubles.swap_indices(i, j);
  w.forced_nobond.swap_indices(i, j);
  w.forced_H_bond.swap_indices(i, j);
}

void carry_window_marks(core::MainWindowState& w, const std::vector<int64_t>& order,
                        int64_t old_natoms) {
  carry(w.Qhide, order, old_natoms);
  carry(w.local_selected, order, old_natoms);
  carry(w.Qdipole_include, order, old_natoms);
  carry(w.forced_numbers, order, old_natoms);
  carry(w.xvib, order, old_natoms);
  carry(w.yvib, order, old_natoms);
  carry(w.zvib, order, old_natoms);
  // The inverse of order, indexed by old number: order {3, 1} with three old atoms gives
  // new_number[3] = 1, new_number[1] = 2 and new_number[2] = 0, where 0 marks a removed atom.
  std::vector<int64_t> new_number(static_cast<size_t>(std::max<int64_t>(old_natoms, 0)) + 1, 0);
  int64_t k = 0;
  for (int64_t from : order)
    if (++k, from >= 1 && from <= old_natoms) new_number[static_cast<size_t>(from)] = k;
  for (core::BitMatrix* m :
       {&w.forced_singles, &w.forced_doubles, &w.forced_nobond, &w.forced_H_bond})
    m->renumber(new_number, old_natoms);
}

RenumberOutcome renumberselected(core::Globals& g, core::MainWindowState& w,
                                 std::string_view n1_text) {
  const int64_t n1 = field_number(n1_text);
  if (n1 < 1 || n1 > g.natoms) return ended(kRenumberRangeMessage, w);
  // The internal coordinates name atoms by number, so a Z-matrix cannot follow an exchange.
  if (!g.Qxyz) return ended(kRenumberCartesianMessage, w);

  // k keeps the last selected atom found, so it identifies the clicked atom only when count is 1.
  int64_t count = 0, k = 0;
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (g.selected[i]) {
      ++count;
      k = i;
    }
  RenumberOutcome out;
  if (count == 0) {
    out.refused = true;
    out.beep = true;
    return out;
  }
  if (count > 1) {
    selectnone(g);
    out.message = kRenumberOneAtomMessage;
    return out;
  }
  out.push_undo = true;
  swap_atom_records(g, w, k, n1);
  // The selected flag moved to slot n1 with its atom. Clearing it lets the next click leave
  // exactly one atom selected, as the count above requires.
  selectnone(g);
  // After the last atom this is natoms + 1: with 12 atoms the field becomes 13, and the next click
  // is refused by the range check, which ends the mode.
  out.n1_field = base::str(n1 + 1);
  out.rewrite_deck = true;
  out.redraw = true;
  return out;
}

}  // namespace vextal::interact
