/*
 * Applies to the window what the core functions compute: undo copies, charge totals and the
 * effects listed in a CommandOutcome. The core call comes first and returns its result; the code
 * here then sets captions, check marks and texts, shows messages and redraws. The text undo copies
 * and their count belong to the window's state, and a push or pop that returns a caption also
 * renews the Edit > Undo item.
 */
#include "app/mainwindow_molecule.h"

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "core/charge_commands.h"
#include "core/commands.h"
#include "core/deck_cleanup_outcome.h"
#include "core/deck_cleanup_state.h"
#include "core/undo.h"

namespace vextal::app {

MainWindow& MainWindowMolecule::self() { return static_cast<MainWindow&>(*this); }

void MainWindowMolecule::push_undo_copy(const std::string& text) {
  MainWindow& w = self();
  const core::UndoStep step = w.state().save_restore_undo_state(0, text);
  if (!step.caption.empty()) w.EditUndo().setText(step.caption);
}

void MainWindowMolecule::save_restore_undo_state(int64_t mode) {
  MainWindow& w = self();
  // The early return keeps a push from running on into the pop below.
  if (mode == 0) return push_undo_copy(w.TextField().Text());
  const core::UndoStep step = w.state().save_restore_undo_state(mode);
  if (!step.message.empty()) base::msgbox(step.message);
  if (step.restored) {
    // The copy is the program's own text, not typed.
    w.deck_record().wrote(*step.restored);
    w.TextField().setText(*step.restored);
  }
  if (!step.caption.empty()) w.EditUndo().setText(step.caption);
}

void MainWindowMolecule::start_undo_history() {
  MainWindow& w = self();
  // EditUndo_Action looks at this count before it pops, so at zero it leaves the text area alone.
  w.state().undo_windows_available = 0;
  w.EditUndo().setText(core::TextUndoStore::undo_caption(0));
}

void MainWindowMolecule::load_undo() { self().state().load_undo(globals()); }

void MainWindowMolecule::end_renumber_mode() {
  MainWindow& w = self();
  w.renumber_n1_via_mouse().setChecked(false);
  w.renumber_n1_via_mouse().setText(std::string(core::kRenumberModeCaption));
  w.state().Qselectbymouse = false;
}

void MainWindowMolecule::carry_out(const core::CommandOutcome& o) {
  MainWindow& w = self();
  // This comes first because the copy is taken from the text area as it stands, before the deck is
  // rewritten below.
  if (o.push_undo) save_restore_undo_state(0);
  if (o.end_renumber_mode) end_renumber_mode();
  if (o.uncheck_show_contours) w.Show_Contours().setChecked(false);
  if (!o.message.empty()) base::msgbox(o.message);
  if (o.rewrite_deck) w.write_cartesian_deck();
  // The redraw is last, so it finds the contours already unchecked and the message closed.
  if (o.redraw) w.drawmolfancy();
}

bool MainWindowMolecule::EditUndo_Action() {
  MainWindow& w = self();
  if (w.TextField().HasFocus() && w.TextField().CanUndo()) {
    w.TextField().Undo();
    return false;
  }
  if (w.state().undo_windows_available < 1) return false;
  // The older deck must be back in the text area before it is read in and drawn.
  save_restore_undo_state(1);
  w.cleanup_input_file(0);
  end_renumber_mode();
  w.drawmolfancy();
  return false;
}

bool MainWindowMolecule::add_charge_column_Action(int64_t index) {
  (void)index;  // both items add the column
  carry_out(core::add_charge_column(globals()));
  return false;
}

// Label and value are set together because the same label is renamed elsewhere, for instance by
// the coordinate test.
static void show_total(MainWindow& w, const core::ChargeTotal& t) {
  w.statictexthof().setText(t.label);
  w.hof().setText(t.text);
}

bool MainWindowMolecule::calculate_total_charges_Action() {
  show_total(self(), core::calculate_total_charges(globals()));
  return false;
}

bool MainWindowMolecule::clear_charges_on_visible_Action() {
  MainWindow& w = self();
  show_total(w, core::clear_charges_on_visible(globals(), w.state()));
  return false;
}

bool MainWindowMolecule::merge_charges_Action() {
  MainWindow& w = self();
  // The check mark itself holds the setting, so the new value is worked out from it and then
  // handed to the core.
  const bool now = !w.merge_charges().Checked();
  w.merge_charges().setChecked(now);
  const std::string message = core::merge_charges(globals(), now);
  if (!message.empty()) base::msgbox(message);
  return false;
}

}  // namespace vextal::app
