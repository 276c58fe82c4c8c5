#pragma once
// The main window's drawing entry, the canvas clearing, the paint handler and the window's
// periodic refresh.

namespace vextal::ui {
class Graphics;
}  // namespace vextal::ui

namespace vextal::app {

class MainWindow;

class MainWindowDraw {
 public:
  /// Draws the next frame into g0 and shows it on Canvas1. For now the frame is the canvas's
  /// background (white, or the background colour while "Use Colored Background" is checked);
  /// like every refining renderer it ends one pass of the progressive redraw.
  void drawmolfancy();
  /// With a molecule on show: the whole canvas in its background with the blue grid, 5 pixels
  /// apart over the window's width and height. Does nothing otherwise.
  void cleargraphics();
  /// Repaints every control of the window now, the canvases excepted (they keep their picture).
  void redraw_everything();

  /// With a molecule on show, the last frame drawn: a repaint never blanks the molecule (before
  /// the first frame, the cleared canvas). Without one, nothing.
  void Canvas1_Paint(ui::Graphics& g);
  void redraw_timer_Action();
  void keydown_timer_Action() {}

 private:
  MainWindow& self();
};

}  // namespace vextal::app
