#pragma once
// The main window's splash and About screens, and the Timer1 tick that puts them up or runs
// the deferred redraw.

#include <cstdint>
#include <memory>

namespace vextal::ui {
class Picture;
}

namespace vextal::app {

class MainWindow;

class MainWindowSplash {
 public:
  MainWindowSplash();
  ~MainWindowSplash();
  MainWindowSplash(const MainWindowSplash&) = delete;
  MainWindowSplash& operator=(const MainWindowSplash&) = delete;

  /// One tick: a pending splash, else the amino-acid chart, else one pass of the deferred
  /// redraw; with nothing pending the timer goes off.
  void Timer1_Action();
  /// The pointer is over the canvas: a final redraw becomes pending, and (unless the About
  /// screen is up) Timer1 waits until the pointer leaves.
  void Canvas1_MouseEnter();

  /// Switches Timer1 off, counts the splash (unless the About screen is up) and, for 5, only
  /// hides the control panel with the canvas at the window's origin. Any other value runs the
  /// whole splash: the canvas over the window, up to six shrinking passes (one when the mouse
  /// button is held), then the working layout and the picture over the restored canvas.
  void showsplash(int64_t mode);
  /// The splash picture stretched over Canvas1, no prompt.
  void draw_splash_picture();
  /// splash2 stretched into a rectangle of Canvas1 (nothing for an empty one). Scaled once per
  /// canvas size; smaller rectangles are drawn from that copy.
  void paint_splash(int64_t left, int64_t top, int64_t width, int64_t height);

  /// The About screen: every control but the canvases hidden, Canvas1 over the whole window,
  /// splash2 and its prompt drawn five times with a yield after each. Returns at once.
  void show_about();
  /// Help > About This Program; answers false.
  bool AboutThisProgram_Action(int64_t index);

  /// While the About screen or a splash has the panel hidden, brings the working layout back
  /// (a Help chart drawn then must not leave the panel hidden with no splash to click away).
  void restore_layout_under_splash();

 private:
  MainWindow& self();
  void hide_step();
  void full_window_step();
  void restore_step();
  /// Canvas1 unlocked at the origin, as large as its own window.
  void canvas_over_window();
  void draw_splash_prompt();
  /// The About screen's flags, layout and repaint before its passes.
  void prepare_about_screen();

  std::unique_ptr<ui::Picture> m_splash_scaled;
  bool m_panel_hidden = false;
};

}  // namespace vextal::app
