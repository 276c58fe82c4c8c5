/*
 * Flips the HOMO and LUMO contour items and sets the state the plot reads later. Each command
 * takes its item's mark as it was before the click, returns the menu edits, and changes the window
 * state directly. Switching on clears the atom flags and then marks the pi atoms; switching off
 * leaves those flags alone.
 */
#include "fields/orbital_commands.h"

#include <algorithm>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "fields/orbital_contour.h"

namespace vextal::fields {

namespace {

void clear_repulsion_items(app::WindowEdits& e) {
  e.check("contour_repulsion", false, 0);
  e.check("contour_repulsion", false, 1);
}

// Only sets flags, so clear_orbital_flags has to run first or atoms of an earlier selection stay
// marked. The row count is capped by the mo_atoms table.
void flag_pi_atoms(const core::Globals& g, core::MainWindowState& s) {
  const int64_t atoms = std::min(g.natoms, s.Qatom.ubound());
  const int64_t rows = std::min(s.mo_number_pi_atoms, s.mo_atoms.ubound());
  for (int64_t q = 1; q <= rows; ++q) {
    const int64_t a = s.mo_atoms(q);
    if (a >= 1 && a <= atoms) s.Qatom(a) = true;
  }
}

void switch_off(core::MainWindowState& s, app::WindowEdits& e) {
  s.Qcontour_mos = false;
  e.check("Show_Contours", false);
}

}  // namespace

ContourToggle contour_homo_minus_n1(const core::Globals& g, core::MainWindowState& s,
                                    bool checked) {
  ContourToggle t;
  app::WindowEdits& e = t.edits;
  const bool on = !checked;
  e.check("contour_homo_minus_n1", on);
  clear_repulsion_items(e);
  s.important_message(2).clear();
  if (!on) {
    switch_off(s, e);
    return t;
  }
  s.Qcontour_mos = true;
  e.check("Show_Contours", true);
  e.check("contour_lumo_plus_n1", false);
  e.text("n1_input", "0");
  // False keeps the mo_contour weights and drops only the atom flags.
  clear_orbital_flags(g, s, false);
  flag_pi_atoms(g, s);
  return t;
}

ContourToggle contour_lumo_plus_n1(const core::Globals& g, core::MainWindowState& s, bool checked) {
  ContourToggle t;
  app::WindowEdits& e = t.edits;
  const bool on = !checked;
  e.check("contour_lumo_plus_n1", on);
  clear_repulsion_items(e);
  e.check("contour_homo_minus_n1", false);
  if (!on) {
    switch_off(s, e);
    return t;
  }
  e.check("Show_Contours", true);
  s.Qcontour_mos = true;
  e.text("n1_input", "0");
  clear_orbital_flags(g, s, false);
  // The message does not end the command: the marks and Qcontour_mos are already set, and the
  // flagging still runs.
  if (s.mo_number_of_vecs < 1) t.message = orbital_range_message(s.mo_number_of_vecs, false);
  flag_pi_atoms(g, s);
  return t;
}

}  // namespace vextal::fields
