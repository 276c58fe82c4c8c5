#pragma once
// The main window's line renderer and compare renderer: each reads the window's settings, draws
// through its pure renderer, and shows the frame on the window's own Canvas1.

#include "render/frame_picture.h"

namespace vextal::app {
class MainWindow;
}  // namespace vextal::app

namespace vextal::render {

class MainWindowFastCompare {
 public:
  /// Thin black bond lines at canvas size (molecules above 2046 atoms, drag frames, the zoom
  /// wells). Ribbon mode, and draw_fully with at most 2046 atoms, go to drawmolfancy instead.
  void drawmol_fast();
  /// The two structures of a comparison deck over each other, drawn at four times the canvas
  /// size and shown at a quarter.
  void drawmol_compare();

 private:
  app::MainWindow& self();
  FramePicture m_compare_picture;  // the four-times picture, kept while the size stays
};

}  // namespace vextal::render
