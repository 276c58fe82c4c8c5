/*
 * Routes Cut, Copy and Paste either to the text area, when Qcopy_from_textfield is set, or to the
 * selected atoms. Atoms travel through a buffer that copy_selected_atoms fills and paste_atoms
 * reads. Changes to the molecule are followed by a new Cartesian deck and a redraw.
 */
#include "edit/mainwindow_clipboard.h"

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "core/deck_lines.h"
#include "core/geometry_internal.h"
#include "edit/clipboard.h"
#include "interact/selection_renumber.h"
#include "ui/services.h"

namespace vextal::app {

MainWindow& MainWindowClipboard::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowClipboard::copy_atoms() {
  MainWindow& w = self();
  const std::string refusal = edit::copy_selected_atoms(globals(), w.state());
  if (!refusal.empty()) ui::MsgBox(refusal);
  // True even after a refusal: it tells the caller that the command went to the atoms, not that it
  // succeeded.
  return true;
}

bool MainWindowClipboard::paste(bool relative) {
  MainWindow& w = self();
  // A relative paste needs a copy made with its reference to atoms 1, 2 and 3; otherwise it ends
  // without a message.
  if (relative && !w.state().Q123_relative_copy) return false;
  const std::string refusal = edit::paste_atoms(globals(), w.state(), relative);
  if (!refusal.empty()) {
    ui::MsgBox(refusal);
    return true;
  }
  w.save_restore_undo_state(0);
  w.write_cartesian_deck();
  w.drawmolfancy();
  return true;
}

bool MainWindowClipboard::EditCopy_Action() {
  MainWindow& w = self();
  if (globals().Qcopy_from_textfield) {
    w.TextField().Copy();
    return false;
  }
  return copy_atoms();
}

bool MainWindowClipboard::EditCut_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  // Cmd+X in the deck cuts text, never atoms.
  if (g.Qcopy_from_textfield) {
    w.TextField().Cut();
    return false;
  }
  if (w.gaussian_mode().Checked()) {
    ui::MsgBox(std::string(edit::kCutNeedsMopacMode));
    return false;
  }
  // Copying comes before any change, so a refusal here leaves the molecule and deck untouched.
  const std::string refusal = edit::copy_selected_atoms(g, w.state(), edit::kCutNeedsSelection);
  if (!refusal.empty()) {
    ui::MsgBox(refusal);
    return true;
  }
  // The undo copy is the user's own deck, taken before a Z-matrix turns Cartesian.
  w.save_restore_undo_state(0);
  // remove_selected works on the deck text together with the arrays, so both must be Cartesian
  // before it runs.
  if (!g.Qxyz) {
    (void)core::internal_to_xyz(g);
    g.Qxyz = true;
    g.Qint = false;
    w.write_cartesian_deck();
    Menu().runEnablingPass();
  }
  // Taken now because the removal lowers g.natoms, and carry_window_marks needs the old count to
  // move the window's per-atom marks to the new numbers.
  const int64_t old_natoms = g.natoms;
  const core::DeckToolResult r =
      core::remove_selected(g, w.TextField().Text(), w.state().Qcreation_mode, "\n");
  if (!r.refused) interact::carry_window_marks(w.state(), r.order, old_natoms);
  if (!r.message.empty()) ui::MsgBox(r.message);
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = false;
  g.Qselected = false;
  w.write_cartesian_deck();
  w.drawmolfancy();
  return true;
}

bool MainWindowClipboard::EditPaste_Action() {
  MainWindow& w = self();
  if (globals().Qcopy_from_textfield) {
    w.TextField().Paste();
    return false;
  }
  return paste(false);
}

bool MainWindowClipboard::copy_paste_selected_Action(int64_t index) {
  if (index == 1) return copy_atoms();
  if (index == 2) return paste(false);
  if (index == 3) return paste(true);
  return false;
}

}  // namespace vextal::app
