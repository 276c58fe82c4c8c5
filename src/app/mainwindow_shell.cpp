#include "app/mainwindow_shell.h"

#include "app/mainwindow.h"
#include "app/panel_layout.h"
#include "app/timer_logic.h"
#include "base/exceptions.h"

namespace vextal::app {

static_assert(kNotArrayMember == ui::kNoIndex);

MainWindow& MainWindowShell::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowShell::FileNew_Action() {
  ui::make_window<MainWindow>();
  return false;
}

void MainWindowShell::place_left_panel() {
  MainWindow& w = self();
  const double ratio = panel_ratio(w.TextField().Top());
  for (const PanelPlacement& p : panel_placements()) {
    ui::Control* c = w.findControl(p.control, p.index);
    if (!c) throw base::NilObjectException(std::string("no control named ") + p.control);
    const int64_t v = placed_value(p, ratio);
    if (p.property == PanelPlacement::Top)
      c->setTop(v);
    else
      c->setHeight(v);
  }
}

void MainWindowShell::lay_out_canvas() {
  MainWindow& w = self();
  const CanvasPlace place = canvas_place(w.Width(), w.Height(), w.state().Qmaxcanvas);
  ui::Canvas& c = w.Canvas1();
  c.setLeft(place.left);
  c.setWidth(place.width);
  c.setHeight(place.height);
}

void MainWindow::Event_Open() {
  // The program's defaults (colours, symbols, capacities, the directions text) join this when
  // the opening of a document window is built; here the controls take their opened state.
  ui::Canvas& palette = creation_canvas();
  palette.setLeft(1);
  palette.setTop(185);
  palette.setWidth(170);
  palette.setHeight(240);
  for (const auto& c : controls()) {
    if (c->kind() != ui::ControlKind::Timer && c.get() != &palette) c->setVisible(true);
  }
  Timer1().setPeriod(100);
  Timer1().setMode(0);
  state().irefresh = 0;
  // As the reset of the document defaults leaves them.
  clear_exclusions().setVisible(false);
  new_gaussian_timer().setMode(0);
  // Writing the opening text is no change of the user's.
  state().TextHasChanged = false;
}

void MainWindow::Event_Resized() {
  place_left_panel();
  core::MainWindowState& s = state();
  if (s.Qabout || !s.Qdata) {
    draw_splash_picture();
  } else {
    s.nresolution = kCoarsestGridStep;
    Timer1().setMode(2);
    lay_out_canvas();
  }
  s.irefresh = 0;
}

bool MainWindow::Event_CancelClose(bool app_quitting) {
  (void)app_quitting;  // the save question comes with closing a document
  Timer1().setMode(0);
  return false;
}

}  // namespace vextal::app
