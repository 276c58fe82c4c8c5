#include "edit/mainwindow_create.h"

#include "app/mainwindow.h"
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

}  // namespace vextal::app
