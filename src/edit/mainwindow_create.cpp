#include "edit/mainwindow_create.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "core/geometry_zmatrix.h"
#include "core/globals.h"
#include "edit/creation_edits.h"
#include "edit/palette_grid.h"
#include "ui/services.h"

namespace vextal::app {

MainWindow& MainWindowCreate::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowCreate::creation_canvas_MouseDown(int64_t x, int64_t y) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  const edit::PaletteCell cell = edit::palette_cell(x, y, w.n1_input().Text(), s.arad);
  s.icreation_option = cell.code;
  s.atom_to_create = cell.atom;
  if (!cell.message.empty()) ui::MsgBox(cell.message);
  if (cell.action == edit::PaletteAction::ReturnAtOnce) return cell.result;
  s.creation_mode = edit::creation_description(cell.code, cell.atom);
  // The cells' own actions (clearing, removing, undoing, valence codes) and the redraw come
  // with creation mode.
  return cell.result;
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
  in.zmat = core::ZmatOptions::from_window(w.state(), w.internals_by_123ref().Checked(),
                                           w.n1_input().Text(), w.n2_input().Text());
  in.eol = g.rtrn.empty() ? std::string("\n") : g.rtrn;
  const edit::CreateOutcome out = edit::create_atom(g, w.state(), in);
  if (!out.status.empty()) w.state().gtext[1] = out.status;
  if (out.write_deck) w.write_cartesian_deck();
  if (out.removed) {
    w.put_deck_text(out.removal_text);
    w.TextField().Refresh(true);
    w.cleanup_input_file(0);
  }
  if (out.fragment > 0) w.selectfragment(out.fragment);
  w.drawmolfancy();
  if (!out.message.empty()) ui::MsgBox(out.message);
  if (out.enabling_pass) Menu().runEnablingPass();
}

void MainWindowCreate::undo_last_creation() {
  MainWindow& w = self();
  w.before_command();
  if (!edit::undo_last_creation(globals(), w.state())) {
    ui::MsgBox(edit::kNothingToUndoText);
    return;
  }
  w.write_cartesian_deck();
  w.drawmolfancy();
  Menu().runEnablingPass();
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
