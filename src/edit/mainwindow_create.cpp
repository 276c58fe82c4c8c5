/*
 * Turns a click on the atom palette into window state and runs the edits that read it.
 * creation_canvas_MouseDown stores an operation code and an element in MainWindowState;
 * create_atom later hands that state to edit::create_atom and acts on the outcome it returns. The
 * edit functions change the molecule in the shared Globals, while the methods here do what needs
 * the window: the deck text, redraws and messages. The deck is a second copy of the molecule, so a
 * changed molecule needs it rewritten; move_many_atoms alone only redraws.
 */
#include "edit/mainwindow_create.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "core/globals.h"
#include "edit/creation_edits.h"
#include "edit/hydrogen_completion.h"
#include "edit/palette_grid.h"
#include "interact/selection_flags.h"
#include "interact/selection_outcome.h"
#include "ui/services.h"

namespace vextal::app {

// Valid only because the object is the base part of a MainWindow; on a MainWindowCreate built by
// itself the downcast would be undefined.
MainWindow& MainWindowCreate::self() { return static_cast<MainWindow&>(*this); }

namespace {

// Clears Qselectbymouse as well as the check mark, so a caller that wants selection by mouse must
// set the flag after this call.
void end_renumber_by_mouse(MainWindow& w) {
  w.renumber_n1_via_mouse().setChecked(false);
  w.state().Qselectbymouse = false;
  w.renumber_n1_via_mouse().setText(std::string(interact::kRenumberCaption));
}

// Row 11 (band 10) marks the valence column for a carbon hybrid only, row 12 for every atom.
void write_valence(MainWindow& w, const edit::PaletteCell& cell) {
  core::Globals& g = globals();
  for (int64_t j = 1; j <= g.natoms; ++j) {
    if (!g.selected[j]) continue;
    const std::string label = edit::valence_label(cell.valence, g.atom[j]);
    g.atom_valence[j] = label;
    // Band 11 shows the column for any selected atom. In band 10 it takes an atom whose label came
    // back different from the cell's own valence; one such atom is enough.
    if (cell.band == 11 || label != cell.valence) w.set_show_valence(true);
    g.selected[j] = false;
  }
  // The loop cleared entries of g.selected directly, so the summary is renewed before the deck is
  // written.
  interact::update_Qselected(g);
  w.write_deck_by_mode();
}

}  // namespace

bool MainWindowCreate::creation_canvas_MouseDown(int64_t x, int64_t y) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  core::Globals& g = globals();
  w.before_command();
  const std::string where = std::to_string(x) + "," + std::to_string(y);
  w.hof().setText(where);
  s.Qselectbymouse = true;
  w.select_button().setValue(true);
  s.atom_to_create = "C";
  end_renumber_by_mouse(w);
  g.iatom3 = 0;
  w.select_button().setValue(true);
  // Set again because end_renumber_by_mouse has just cleared it.
  s.Qselectbymouse = true;
  s.icreation_option = 1;

  const edit::PaletteCell cell = edit::palette_cell(x, y, w.n1_input().Text(), s.arad);
  // Replaces the defaults 1 and "C" for every cell, including one that returns at once below.
  s.icreation_option = cell.code;
  s.atom_to_create = cell.atom;
  if (!cell.message.empty()) ui::MsgBox(cell.message);
  // Leaves before the status line and the redraw; the cell's message has already been shown.
  if (cell.action == edit::PaletteAction::ReturnAtOnce) return cell.result;
  switch (cell.action) {
    case edit::PaletteAction::ChooseRotateDeselect:
      w.rotate_button().setValue(true);
      w.selectnone();
      break;
    case edit::PaletteAction::Deselect:
      w.selectnone();
      break;
    case edit::PaletteAction::UndoCreation:
      undo_last_creation();
      break;
    case edit::PaletteAction::WriteValence:
      write_valence(w, cell);
      break;
    case edit::PaletteAction::ClearMolecule:
      // Set before the question is asked, so the code is 0 even when the user cancels the
      // clearing.
      s.icreation_option = 0;
      clear_molecule(false);
      break;
    // No step of their own here; the code stored above still decides below whether create_atom
    // runs.
    case edit::PaletteAction::RemoveSelection:
    case edit::PaletteAction::None:
    case edit::PaletteAction::ReturnAtOnce:
      break;
  }
  s.creation_mode = edit::creation_description(s.icreation_option, s.atom_to_create);
  // A click at 40,112 on a cell with code 3 gives "40,112 {3}".
  const std::string hof = where + " {" + std::to_string(s.icreation_option) + "}";
  w.hof().setText(hof);
  s.gtext[1] = s.creation_mode + " [ " + hof + " ]";
  // Code 8 acts on the palette click itself. create_atom redraws, so the redraw below is skipped.
  if (s.icreation_option == 8) {
    create_atom();
    return false;
  }
  w.drawmolfancy();
  return false;
}

void MainWindowCreate::leave_creation_mode() {
  MainWindow& w = self();
  w.state().Qcreation_mode = false;
  w.creation_canvas().setVisible(false);
}

void MainWindowCreate::create_atom() {
  MainWindow& w = self();
  core::Globals& g = globals();
  edit::CreateInput in;
  in.deck_text = w.TextField().Text();
  in.eol = g.rtrn.empty() ? std::string("\n") : g.rtrn;
  const edit::CreateOutcome out = edit::create_atom(g, w.state(), in);
  if (!out.status.empty()) w.state().gtext[1] = out.status;
  if (out.write_deck) w.write_cartesian_deck();
  // Comes after the Cartesian deck is written, so with both flags set the removal text is what
  // remains.
  if (out.removed) {
    w.put_deck_text(out.removal_text);
    w.TextField().Refresh(true);
    w.cleanup_input_file(0);
  }
  // The fragment is selected before the redraw so that the drawing shows it.
  if (out.fragment > 0) w.selectfragment(out.fragment);
  w.drawmolfancy();
  if (!out.message.empty()) ui::MsgBox(out.message);
  if (out.enabling_pass) Menu().runEnablingPass();
}

void MainWindowCreate::undo_last_creation() {
  MainWindow& w = self();
  w.before_command();
  // False means there was no stored step: no deck is written and nothing is redrawn.
  if (!edit::undo_last_creation(globals(), w.state())) {
    ui::MsgBox(edit::kNothingToUndoText);
    return;
  }
  w.write_cartesian_deck();
  w.drawmolfancy();
  Menu().runEnablingPass();
}

void MainWindowCreate::rectifyatoms_with_carbonyls_present(int64_t selected_only) {
  MainWindow& w = self();
  w.before_command();
  const edit::CompletionResult r =
      edit::rectifyatoms_with_carbonyls_present(globals(), w.state(), selected_only != 0);
  if (r.ok) w.put_deck_text(r.deck_text);
  // Redrawn on a refusal too, because natoms has changed even then.
  w.drawmolfancy();
  if (!r.message.empty()) ui::MsgBox(r.message);
}

bool MainWindowCreate::undo_creation_Action() {
  undo_last_creation();
  return true;
}

void MainWindowCreate::move_the_atom(int64_t x, int64_t y) {
  MainWindow& w = self();
  if (!edit::move_the_atom(globals(), w.state(), x, y)) return;
  w.write_cartesian_deck();
  w.drawmolfancy();
}

void MainWindowCreate::move_many_atoms(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  MainWindow& w = self();
  if (!edit::move_many_atoms(globals(), w.state(), x0, y0, x1, y1)) return;
  w.drawmol_creation();
}

}  // namespace vextal::app
