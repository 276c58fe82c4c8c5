// The selection menu commands of the main window: click modes, ranges, whole-set commands,
// hiding and renumber mode.

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "core/globals.h"
#include "interact/mainwindow_selection.h"
#include "interact/selection_bonds.h"
#include "interact/selection_flags.h"
#include "interact/selection_hide.h"
#include "interact/selection_modes.h"
#include "interact/selection_outcome.h"
#include "interact/selection_range.h"
#include "interact/selection_sets.h"
#include "ui/controls_text.h"
#include "ui/window.h"

namespace vextal::app {

bool MainWindowSelection::Selectbymouse_Action() {
  MainWindow& w = self();
  const interact::ClickModeOutcome outcome = interact::Selectbymouse_Action(globals(), w.state());
  // Captions are set first, because applying the outcome can open a message box or redraw, and the
  // menu should by then name the new mode.
  apply_click_mode_captions(outcome);
  apply_selection_outcome(outcome);
  return false;
}

// The index is passed through unchanged; the called function tells the fragment items apart, and
// its captions may rename either of them, not just the one chosen.
bool MainWindowSelection::select_fragment_Action(int64_t index) {
  MainWindow& w = self();
  const interact::ClickModeOutcome outcome =
      interact::select_fragment_Action(globals(), w.state(), index);
  apply_click_mode_captions(outcome);
  apply_selection_outcome(outcome);
  return false;
}

bool MainWindowSelection::mouse_click_show_internals_Action() {
  MainWindow& w = self();
  const interact::ShowInternalsOutcome outcome = interact::mouse_click_show_internals_Action(
      globals(), w.state(), w.Title(), w.TextField().Text());
  if (outcome.uncheck_high_resolution) w.high_resolution().setChecked(false);
  // Set unconditionally, so the outcome must carry the complete title even when it has not
  // changed; an empty one would blank the window's title.
  w.setTitle(outcome.title);
  apply_selection_outcome(outcome);
  return false;
}

bool MainWindowSelection::select_nearest_neighbors_Action() {
  apply_selection_outcome(interact::select_nearest_bonded(globals()));
  return false;
}

// Flips the check mark and nothing else: no atom is selected and no redraw follows. The mark
// itself is the setting, to be read where it matters.
bool MainWindowSelection::select_contiguous_pi_system_Action() {
  ui::MenuItem& item = self().select_contiguous_pi_system();
  item.setChecked(!item.Checked());
  return false;
}

// The index is ignored, so the menu items sharing this handler behave alike.
bool MainWindowSelection::select_pi_atoms_Action(int64_t) {
  MainWindow& w = self();
  // The pi-atom search is a method of the window, so it is passed in as a callback. The callback
  // ignores its Globals argument and uses a fixed 0 instead of the menu index.
  const interact::ClickModeOutcome outcome = interact::select_pi_atoms_Action(
      globals(), w.state(), [&w](core::Globals&) { w.select_piatoms(0); });
  apply_click_mode_captions(outcome);
  apply_selection_outcome(outcome);
  return false;
}

// The fields are passed as typed text; nothing is parsed or checked at this level. The same holds
// for the other commands here that use n1, n2 or n3.
bool MainWindowSelection::Selectn1n2_Action() {
  MainWindow& w = self();
  apply_selection_outcome(
      interact::select_n1_n2(globals(), w.n1_input().Text(), w.n2_input().Text()));
  return false;
}

bool MainWindowSelection::Selectn1n2n3_Action() {
  MainWindow& w = self();
  apply_selection_outcome(interact::select_n1_n2_n3(globals(), w.state(), w.n1_input().Text(),
                                                    w.n2_input().Text(), w.n3_input().Text()));
  return false;
}

// Takes the same two fields as Selectn1n2_Action but calls the plain variant, so a change to one
// command does not reach the other.
bool MainWindowSelection::select_n1_n2_Action() {
  MainWindow& w = self();
  apply_selection_outcome(
      interact::select_n1_n2_plain(globals(), w.n1_input().Text(), w.n2_input().Text()));
  return false;
}

bool MainWindowSelection::select_all_atoms_Action() {
  // The key is Ctrl+A: where the user types, it selects the text typed there.
  for (const auto& c : self().controls()) {
    // Controls without the focus are skipped, so text elsewhere in the window never captures the
    // command.
    if (!c->HasFocus()) continue;
    // The cast gives null for other kinds of control. A focused button, for example, fails both
    // casts and the loop goes on, ending at the atom selection below.
    if (auto* field = dynamic_cast<ui::TextField*>(c.get())) {
      field->SelectAll();
      return false;
    }
    if (auto* area = dynamic_cast<ui::TextArea*>(c.get())) {
      area->SelectAll();
      return false;
    }
  }
  // Reached only when no text field or text area has the focus.
  apply_selection_outcome(interact::select_all_atoms(globals()));
  return false;
}

bool MainWindowSelection::select_opposite_Action() {
  apply_selection_outcome(interact::select_opposite(globals()));
  return false;
}

bool MainWindowSelection::select_optimized_Action() {
  apply_selection_outcome(interact::select_optimized(globals()));
  return false;
}

// Both fields are read whatever the index is; the called function decides which variant runs and
// whether it needs them.
bool MainWindowSelection::select_atoms_Action(int64_t index) {
  MainWindow& w = self();
  apply_selection_outcome(
      interact::select_atoms(globals(), index, w.n1_input().Text(), w.n2_input().Text()));
  return false;
}

bool MainWindowSelection::deselect_atoms_Action(int64_t index) {
  MainWindow& w = self();
  apply_selection_outcome(
      interact::deselect_atoms(globals(), index, w.n1_input().Text(), w.n2_input().Text()));
  return false;
}

// Needs the window state as well as the globals, since hidden flags belong to the window while the
// selection belongs to the molecule.
bool MainWindowSelection::hide_selected_Action(int64_t index) {
  apply_selection_outcome(interact::hide_selected_Action(globals(), self().state(), index));
  return false;
}

bool MainWindowSelection::show_all_Action() {
  MainWindow& w = self();
  // One flag in the outcome governs both hydrogen marks, and they are cleared before the shared
  // part can redraw.
  const interact::ShowAllOutcome outcome = interact::show_all_Action(globals(), w.state());
  // With every atom shown again, neither hydrogen-hiding mark may stay.
  if (outcome.uncheck_hide_nonpolar_hydrogens) {
    w.hide_nonpolar_hydrogens().setChecked(false);
    w.hide_all_hydrogens().setChecked(false);
  }
  apply_selection_outcome(outcome);
  return false;
}

bool MainWindowSelection::hide_dangling_h_Action() {
  // Flags only: the change shows at the next redraw.
  interact::hide_dangling_hydrogens(globals(), self().state());
  return false;
}

// Only arms or disarms the mode; the numbering itself happens per click in renumberselected. An
// outcome with end_renumber_mode also clears the check mark set here.
bool MainWindowSelection::renumber_n1_via_mouse_Action() {
  MainWindow& w = self();
  ui::MenuItem& item = w.renumber_n1_via_mouse();
  const bool on = !item.Checked();
  item.setChecked(on);
  // Follows the check mark in both directions, so switching renumbering off also ends
  // select-by-mouse, even if that was on beforehand.
  w.state().Qselectbymouse = on;
  // A palette choice left in place would change what the mouse does: with 27 a drag stretches a
  // selection rectangle, and with 25 it does nothing. Switching the mode off leaves the option as
  // it is.
  if (on && w.state().Qcreation_mode) w.state().icreation_option = 0;
  return false;
}

}  // namespace vextal::app
