/*
 * Turns a canvas click into an atom and then into a selection change. pick_atom searches the drawn
 * slots, which stand for atoms directly or through a residue table, and selectnearest either hands
 * the atom over to the pi-system or fragment command or toggles it. In show-internals mode the
 * toggle also feeds the ordered list w.iq, from which the distance, angle and dihedral lines are
 * written. The list relies on the toggle having happened first, because the selection count gives
 * the position of the new entry.
 */
#include "interact/selection_pick.h"

#include <algorithm>
#include <string>

#include "base/convert.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/hover_search.h"
#include "interact/selection_flags.h"
#include "interact/selection_sets.h"

namespace vextal::interact {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

void clear_readout(core::MainWindowState& w) {
  for (int64_t k = 1; k <= 4; ++k) w.iq[k] = 0;
  for (int64_t k = 1; k <= 6; ++k) w.gtext[k] = "";
}

std::string num(int64_t v) { return base::str(v); }

std::string distance_text(const core::Globals& g, int64_t a, int64_t b) {
  return "r(" + num(a) + "," + num(b) + ")=" + base::format(g.rij(a, b), "##0.0000") + " " +
         g.angsym + " ";
}

std::string angle_text(const core::Globals& g, int64_t a, int64_t b, int64_t c) {
  return "theta(" + num(a) + "," + num(b) + "," + num(c) +
         ")=" + base::format(g.bangle(a, b, c) * kDegreesPerRadian, "-###0.0000") + g.degsym;
}

// Lines 1, 2 and 4 need the first three entries, lines 3, 5 and 6 all four.
void write_readout(const core::Globals& g, core::MainWindowState& w, int64_t n) {
  // The entries follow click order, not atom number, and that order decides which angle and
  // dihedral are measured.
  const int64_t a1 = w.iq[1], a2 = w.iq[2], a3 = w.iq[3], a4 = w.iq[4];
  w.gtext[1] = distance_text(g, a1, a2);
  // Lines for later picks need no clearing here: the first pick blanked all six.
  if (n < 3) return;
  w.gtext[2] = ", " + distance_text(g, a2, a3);
  w.gtext[4] = angle_text(g, a1, a2, a3);
  if (n < 4) return;
  w.gtext[3] = ", " + distance_text(g, a3, a4);
  w.gtext[5] = ", " + angle_text(g, a2, a3, a4);
  // The angle helper converts radians by itself, but the dihedral goes through shown_dihedral,
  // which also flips its sign and wraps it.
  w.gtext[6] = ", phi(" + num(a1) + "," + num(a2) + "," + num(a3) + "," + num(a4) +
               ")=" + base::format(shown_dihedral(g.dihed(a1, a2, a3, a4)), "-###0.0000") +
               g.degsym;
}

bool listed(const core::MainWindowState& w, int64_t atom) {
  for (int64_t k = 1; k <= 4; ++k)
    if (w.iq[k] == atom) return true;
  return false;
}

// The entries 1..count-1 of the list name atoms of the molecule (they may not after atoms were
// deleted or another molecule was read).
bool list_fits(const core::Globals& g, const core::MainWindowState& w, int64_t count) {
  // Entry count is left out because the new atom has not been stored there yet. The geometry calls
  // use these numbers as atom indices, so a stale one must be caught first.
  for (int64_t k = 1; k < count; ++k)
    if (w.iq[k] < 1 || w.iq[k] > g.natoms) return false;
  return true;
}

void update_pick_list(core::Globals& g, core::MainWindowState& w, int64_t d, PickOutcome& out) {
  // The count already includes this click. With atoms 7 and 12 listed, clicking 3 gives n = 3 and
  // puts 3 in entry 3.
  const int64_t n = count_selected(g);
  int64_t c = 0;
  if (n == 1 && g.selected[d]) {
    c = d;
  } else {
    // Looks for a selected atom the list does not know yet. Clicking a listed atom again unselects
    // it, so none is found, c stays 0 and the list restarts.
    for (int64_t i = g.natoms; i >= 1 && c == 0; --i)
      if (g.selected[i] && !listed(w, i)) c = i;
  }
  // A fifth atom, a removed atom or a list that no longer fits the molecule all end the same way,
  // with selection and readout emptied together so that they cannot disagree.
  if (n > 4 || c == 0 || (n > 1 && !list_fits(g, w, n))) {
    selectnone(g);
    clear_readout(w);
    return;
  }
  if (n == 1) {
    clear_readout(w);
    w.iq[1] = c;
    return;
  }
  w.iq[n] = c;
  write_readout(g, w, n);
  out.redraw = true;
}

// The table that names the atom of each drawn slot, nullptr when slots are atoms.
const base::Array<int64_t>* slot_table(const core::Globals& g, const core::MainWindowState& w,
                                       int64_t* count) {
  // Ribbon mode is tested first and so wins when both modes are on.
  if (g.Qribbon_mode) {
    *count = g.nselected_residue_atoms;
    return &g.residue_entry_atom;
  }
  if (w.Qprotein_mode) {
    *count = g.nresidueatoms;
    return &g.mgn;
  }
  *count = g.natoms;
  return nullptr;
}

}  // namespace

int64_t pick_slots(const core::Globals& g, const core::MainWindowState& w) {
  int64_t count = 0;
  const base::Array<int64_t>* table = slot_table(g, w, &count);
  if (table == nullptr) return count;
  // The count is limited by the table and by both coordinate arrays, since slot k indexes all of
  // them.
  return std::clamp<int64_t>(count, 0, std::min({table->ubound(), g.igx.ubound(), g.igy.ubound()}));
}

int64_t slot_atom(const core::Globals& g, const core::MainWindowState& w, int64_t k) {
  int64_t count = 0;
  const base::Array<int64_t>* table = slot_table(g, w, &count);
  if (table == nullptr) return k;
  // A slot outside the table, or one naming an atom the molecule does not have, gives 0, which
  // pick_atom skips.
  const int64_t a = k >= 0 && k <= table->ubound() ? (*table)[k] : 0;
  return a >= 1 && a <= g.natoms ? a : 0;
}

int64_t pick_atom(const core::Globals& g, const core::MainWindowState& w, int64_t x, int64_t y,
                  int64_t frame_scale) {
  const HoverPoint p{x, y, frame_scale};
  int64_t best = 0, best_d = frame_threshold(p, kPickRadius2);
  const int64_t slots = pick_slots(g, w);
  for (int64_t k = 1; k <= slots; ++k) {
    const int64_t a = slot_atom(g, w, k);
    if (a == 0 || is_hidden(w, a)) continue;
    // The distance is taken for slot k, while the hidden test and the result use atom a; the two
    // numbers differ in the table modes.
    const int64_t e = squared_distance(g, p, k);
    // A slot exactly at the threshold is accepted as long as nothing has been found. After that
    // only a strictly closer one replaces it, so of slots 3 and 8 at equal distance, 3 is kept.
    if (e < best_d || (best == 0 && e == best_d)) {
      best = a;
      best_d = e;
    }
  }
  return best;
}

PickOutcome selectnearest(core::Globals& g, core::MainWindowState& w, int64_t x, int64_t y,
                          bool pi_system_mode, int64_t frame_scale) {
  PickOutcome out;
  const int64_t d = pick_atom(g, w, x, y, frame_scale);
  out.atom = d;
  // A click on empty canvas is handled before the handoffs, so it clears the selection in those
  // modes too.
  if (d == 0) {
    selectnone(g);
    w.Qshowinternals = false;
    w.Qselectbymouse = false;
    out.radio = RadioChoice::rotate;
    return out;
  }
  // The pi-system test comes first and wins over fragment mode. Either handoff leaves the
  // selection untouched and passes the atom in out.atom.
  if (pi_system_mode) {
    out.handoff = PickHandoff::pi_system;
    return out;
  }
  if (w.Qselectfragment) {
    out.handoff = PickHandoff::fragment;
    return out;
  }
  g.selected[d] = !g.selected[d];
  out.run_enabling_pass = true;
  if (w.Qshowinternals) update_pick_list(g, w, d, out);
  // Comes last because update_pick_list may have emptied the selection again.
  update_Qselected(g);
  return out;
}

double shown_dihedral(double dihed_radians) {
  double a = -dihed_radians * kDegreesPerRadian;
  // Brings the angle into the range above -180 up to 180: an input of 3.5 radians becomes about
  // -200.5 and is shown as 159.5, and exactly -180 becomes 180.
  if (a <= -180) a += 360;
  if (a > 180) a -= 360;
  return a;
}

}  // namespace vextal::interact
