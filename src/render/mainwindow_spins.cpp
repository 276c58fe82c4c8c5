// The view rotation commands of MainWindowDisplay.

#include <cmath>
#include <string>
#include <utility>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "core/geometry.h"
#include "render/mainwindow_display.h"
#include "ui/event_loop.h"

namespace vextal::render {

namespace {

constexpr const char* kStopTitle = "press mouse button to stop";

// One stop test shared by all windows, created on first use. While it is empty, stop_requested
// looks at the mouse button.
std::function<bool()>& animation_stop() {
  static std::function<bool()> stop;
  return stop;
}

bool stop_requested() {
  const auto& stop = animation_stop();
  return stop ? stop() : ui::mouse_button_down();
}

// UpdateNow brings the step to the screen before the next turn, and the yield gives the event loop
// its share of a loop that would otherwise hold it.
void show_step(app::MainWindow& w) {
  w.drawmolfancy();
  w.UpdateNow();
  ui::yield_point();
}

}  // namespace

void MainWindowDisplay::set_animation_stop(std::function<bool()> stop) {
  animation_stop() = std::move(stop);
}

void MainWindowDisplay::spin(int axis) {
  app::MainWindow& w = self();
  core::Globals& g = app::globals();
  core::MainWindowState& s = w.state();
  const std::string title = w.Title();
  w.Show_Contours().setChecked(false);
  w.setTitle(kStopTitle);
  // Text and undo state are saved before the first turn, while they still describe the old view.
  s.savecoords = w.TextField().Text();
  w.save_restore_undo_state(0);
  // The Y spin leaves fast drawing as it was, so it turns with the chosen renderer.
  if (axis != 1) s.Q_draw_faster = true;
  s.Q_rotation_in_progress = true;
  // A divider of zero or less is replaced by 2, which avoids dividing by zero. A divider of 2
  // gives 5 degrees, 4 gives 2.5.
  const double divider = s.resolutiondivider > 0 ? s.resolutiondivider : 2.0;
  const double step = 10.0 / divider;
  while (!stop_requested()) {
    g.rotate(axis == 0 ? step : 0.0, axis == 1 ? step : 0.0, axis == 2 ? step : 0.0, s);
    show_step(w);
  }
  // The flags are cleared before the last drawmolfancy, so the resting view is not drawn as a
  // rotation frame.
  if (axis != 1) s.Q_draw_faster = false;
  s.Q_rotation_in_progress = false;
  w.setTitle(title);
  // Every spin writes the turned coordinates back, so the text and the arrays agree.
  if (g.Qxyz) w.write_cartesian_deck();
  w.drawmolfancy();
}

bool MainWindowDisplay::rotate_x_axis_Action() {
  spin(0);
  return false;
}

bool MainWindowDisplay::rotate_y_axis_Action() {
  spin(1);
  return false;
}

bool MainWindowDisplay::rotate_z_axis_Action() {
  spin(2);
  return false;
}

bool MainWindowDisplay::wobble_XY_Action() {
  app::MainWindow& w = self();
  core::Globals& g = app::globals();
  const std::string title = w.Title();
  core::centerofmass(g);
  w.setTitle(kStopTitle);
  w.state().savecoords = w.TextField().Text();
  double d = 0;
  while (!stop_requested()) {
    // About a tenth of pi, so the tilt direction comes round in 20 steps, while Z advances 20 *
    // 0.4 = 8 degrees.
    d += 0.314159;
    g.rotate(3 * std::cos(d), 3 * std::sin(d), 0.4, w.state());
    show_step(w);
  }
  w.setTitle(title);
  return false;
}

}  // namespace vextal::render
