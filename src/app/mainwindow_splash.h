#pragma once
// The main window's splash and About screens, and the Timer1 tick that puts them up or runs
// the deferred redraw.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowSplash {
 public:
  /// One tick: a pending splash, else the amino-acid chart, else one pass of the deferred
  /// redraw; with nothing pending the timer goes off.
  void Timer1_Action();
  /// The pointer is over the canvas: a final redraw becomes pending, and (unless the About
  /// screen is up) Timer1 waits until the pointer leaves.
  void Canvas1_MouseEnter();

  /// 5 puts up the About screen; any other value the splash beside the panel. Switches Timer1
  /// off first.
  void showsplash(int64_t mode);
  /// The splash picture stretched over Canvas1.
  void draw_splash_picture() {}  // filled in with the splash pictures

 private:
  MainWindow& self();
};

}  // namespace vextal::app
