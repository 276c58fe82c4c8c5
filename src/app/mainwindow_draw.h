#pragma once
// The main window's drawing entry, the canvas clearing, the paint handler and the window's
// periodic refresh.

#include "render/draw_settings.h"

namespace vextal::ui {
class Graphics;
}  // namespace vextal::ui

namespace vextal::app {

class MainWindow;

class MainWindowDraw {
 public:
  /// Draws the next frame into g0 with the renderer the display settings choose (ball-and-stick
  /// for every choice while the other renderers are missing) and shows it on Canvas1. Without
  /// atoms the canvas is cleared to its background; a hover frame that would show the same
  /// selection again is skipped.
  void drawmolfancy();
  /// The redraw of a pointer moving over the canvas: as drawmolfancy, but skipped when it would
  /// show the same selection as the last hover frame.
  void draw_hover_frame();
  /// The menu check marks, the n1 field and the canvas and window sizes, read for one frame.
  render::DrawSettings draw_settings();
  /// With a molecule on show: the whole canvas in its background with the blue grid, 5 pixels
  /// apart over the window's width and height. Does nothing otherwise.
  void cleargraphics();
  /// Repaints every control of the window now, the canvases excepted (they keep their picture),
  /// then draws the molecule again while one is shown, no splash picture is up and the pointer
  /// is not over the canvas.
  void redraw_everything();

  /// With a molecule on show, the last frame drawn: a repaint never blanks the molecule (before
  /// the first frame, the cleared canvas). Without one, nothing.
  void Canvas1_Paint(ui::Graphics& g);
  void redraw_timer_Action();
  void keydown_timer_Action() {}

 private:
  MainWindow& self();
  void draw_frame(bool hover);
};

}  // namespace vextal::app
