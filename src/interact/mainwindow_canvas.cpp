#include "interact/mainwindow_canvas.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/project_pictures.h"
#include "app/timer_logic.h"
#include "app/tool_wells.h"
#include "base/convert.h"
#include "base/numeric.h"
#include "interact/hover_handler.h"
#include "ui/graphics.h"

namespace vextal::app {

namespace {

bool help_chart_shown(const MainWindow& w) {
  return w.pdb_show_amino().Checked() || w.show_periodic_table().Checked() ||
         w.show_basis_sets().Checked();
}

}  // namespace

MainWindow& MainWindowCanvas::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowCanvas::Canvas1_MouseDown(int64_t x, int64_t y) {
  (void)x;
  (void)y;
  return true;  // the tools' presses come with the canvas commands
}

void MainWindowCanvas::Canvas1_MouseMove(int64_t x, int64_t y) {
  MainWindow& w = self();
  if (help_chart_shown(w)) return;
  w.state().X_last_canvas = x;
  w.state().Y_last_canvas = y;
}

void MainWindowCanvas::Canvas1_MouseExit() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  core::Globals& g = globals();
  s.Qmouse_inside = false;
  // A shown help chart is drawn again over the canvas (with the help pictures).
  if (help_chart_shown(w)) return;
  if (s.Q_none_selected) w.selectnone();
  CanvasExitInput in;
  in.position_test = interact::hover_pointer_exit(s, w.Canvas1().Width());
  in.Qshow_levels = s.Qshow_levels;
  in.ribbon_mode = w.ribbon_mode().Checked();
  in.natoms = g.natoms;
  in.Qabout = s.Qabout;
  in.Qdrawmolecule = s.Qdrawmolecule;
  in.Qcreation_mode = s.Qcreation_mode;
  switch (canvas_exit_redraw(in)) {
    case ExitRedraw::Levels:
    case ExitRedraw::Ribbons:
      w.drawmolfancy();
      break;
    case ExitRedraw::Timer1: {
      const Timer1Start start = canvas_exit_timer1(w.stepped_resolution_contours().Checked());
      s.nresolution = start.nresolution;
      w.Timer1().setMode(start.mode);
      break;
    }
    case ExitRedraw::None:
      break;
  }
}

bool MainWindowCanvas::Canvas1_KeyDown(const std::string& key) {
  (void)key;  // the level diagram's arrow keys come with the orbital levels
  return false;
}

bool MainWindowCanvas::imagewellset_MouseDown(int64_t index, int64_t x, int64_t y) {
  (void)x;
  (void)y;
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  const WellPress press = well_press(index);
  s.Qhand = false;
  s.Qzonly = false;
  // The view is centred on the molecule; its coordinates stay as they are, so the arrays and
  // the deck text keep agreeing.
  s.image_x_shift = 0;
  s.image_y_shift = 0;
  for (int64_t i = 0; i < kToolWells; ++i) {
    w.imagewellset(i).setImage(&tool_well_picture(i, false));
    w.imagewellset(i).Refresh(true);
  }
  if (press.zoom != 1) {
    // The pressed zoom well lights up while the zoomed molecule is drawn.
    s.image_magnification *= press.zoom;
    w.imagewellset(index).setImage(&tool_well_picture(index, true));
    w.imagewellset(index).Refresh(true);
    w.drawmolfancy();
    w.imagewellset(index).setImage(&tool_well_picture(index, false));
  }
  s.Qhand = press.Qhand;
  s.Qzonly = press.Qzonly;
  w.imagewellset(press.highlighted).setImage(&tool_well_picture(press.highlighted, true));
  ui::Canvas& canvas = w.Canvas1();
  canvas.graphics().DrawString("mag = " + base::str(s.image_magnification), 20,
                               static_cast<double>(canvas.Height() - 40));
  return false;
}

void MainWindowCanvas::resetrot_Action() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  w.xrot().setValue(0);
  w.yrot().setValue(0);
  w.zrot().setValue(0);
  w.selectnone();
  // Nothing was saved yet: there is no deck to go back to, and the text stays.
  if (!s.savecoords.empty()) {
    const core::UndoStep step = s.save_restore_undo_state(0, w.TextField().Text());
    if (!step.caption.empty()) w.EditUndo().setText(step.caption);
    w.TextField().setText(s.savecoords);
    w.cleanup_input_file(0);
  }
  w.drawmolfancy();
  if (!s.savewindowname.empty()) w.setTitle(s.savewindowname);
}

void MainWindowCanvas::reset_selected_button_Action() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  w.selectnone();
  s.Qshowonthefly = false;
  for (int64_t i = 1; i <= 6 && i <= s.gtext.ubound(); ++i) s.gtext[i].clear();
  w.drawmolfancy();
}

void MainWindowCanvas::rotate_button_Action() {
  MainWindow& w = self();
  w.state().Qselectbymouse = false;
  w.StaticText4().setText("Xrot:");
  w.StaticText5().setText("Yrot:");
  w.StaticText6().setText("Zrot:");
  w.xrot().setValue(0);
  w.yrot().setValue(0);
  w.zrot().setValue(0);
}

void MainWindowCanvas::select_button_Action() {
  MainWindow& w = self();
  const core::Globals& g = globals();
  w.state().Qselectbymouse = true;
  const bool cylinders = w.Draw_cylindrical_bonds().Checked();
  w.StaticText4().setText("atom:");
  w.StaticText5().setText(cylinders ? "width" : "C-C:");
  w.StaticText6().setText(cylinders ? "ratio" : "C=C:");
  const auto slider_value = [](int64_t size, double full) {
    return base::itrunc(static_cast<double>(size) * 360 / full - 180);
  };
  w.xrot().setValue(slider_value(g.atomsize, 100));
  w.yrot().setValue(slider_value(g.single_bond_width, 50));
  w.zrot().setValue(slider_value(g.double_bond_width, 100));
}

}  // namespace vextal::app
