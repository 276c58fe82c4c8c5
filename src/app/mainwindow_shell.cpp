/*
 * Opens further main windows and fits the canvas to the window's size and the maximum-canvas flag.
 */
#include "app/mainwindow_shell.h"

#include "app/lifecycle_resize.h"
#include "app/mainwindow.h"
#include "app/timer_logic.h"
#include "base/exceptions.h"

namespace vextal::app {

MainWindow& MainWindowShell::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowShell::FileNew_Action() {
  ui::make_window<MainWindow>();
  return false;
}

void MainWindowShell::lay_out_canvas() {
  MainWindow& w = self();
  // The flag is read afresh on each call, so it must be switched before this runs.
  const CanvasPlace place = canvas_place(w.Width(), w.Height(), w.state().Qmaxcanvas);
  ui::Canvas& c = w.Canvas1();
  c.setLeft(place.left);
  c.setWidth(place.width);
  c.setHeight(place.height);
}

}  // namespace vextal::app
