#pragma once
// The main window's drawing entry, the canvas clearing, the paint handler and the window's
// periodic refresh.

#include "render/draw_settings.h"
#include "render/drawmolfancy_default.h"
#include "render/refresh_window.h"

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
  /// The window's full refresh (render::redraw_everything, the one refresh of the window): the
  /// keyword lines, the left panel repainted under the busy marker in hof, then a checked help
  /// chart, or the molecule (the splash without one) and the deck text unless typed since;
  /// nothing while the pointer is over the canvas. Run by the redraw timer and by Update &
  /// CleanUp. The window's hooks into it are refresh_services().
  void redraw_everything();
  /// What the refresh calls back into this window for (draw_chart among them).
  render::RefreshServices refresh_services();

  /// With a molecule on show, the last frame drawn: a repaint never blanks the molecule (before
  /// the first frame, the cleared canvas). Without one, nothing.
  /// A larger frame (a high-resolution picture) is shown reduced to the canvas.
  void Canvas1_Paint(ui::Graphics& g);
  /// One ball-and-stick frame with the window's overlays, shown on Canvas1.
  void drawmolfancy_default_frame(const render::DrawSettings& s);
  /// The overlays of a frame at canvas size: the charge contour map into g0, the dipole arrow
  /// and the mode arrows.
  render::FrameHooks canvas_hooks();
  void redraw_timer_Action();
  void keydown_timer_Action() {}

 private:
  MainWindow& self();
  void draw_frame(bool hover);
};

}  // namespace vextal::app
