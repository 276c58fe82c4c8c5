#pragma once
// The main window's renderers besides the default one: which are built, and the building view
// of creation mode with the window's hooks (contours, repulsions, charge verdict, waste bin).

#include "render/dispatch.h"
#include "render/drawmolfancy_default.h"

namespace vextal::app {
class MainWindow;
}  // namespace vextal::app

namespace vextal::render {

class MainWindowRenderers {
 public:
  /// The renderers this window can draw with.
  static BuiltRenderers built_renderers();
  /// One frame of the building view onto Canvas1 (the residue, gray-line and high-resolution
  /// views take the frame over once they exist); also for an empty molecule.
  void drawmol_creation();
  /// One high-resolution frame: shaded spheres at four times the canvas size in g0, its
  /// averaged quarter on Canvas1. A picture that size cannot be made draws the ball-and-stick
  /// frame instead.
  void drawmolfancy_hq();
  /// The overlays of a four-times picture: contour map, dipole arrow and mode arrows.
  FrameHooks four_times_hooks();

 private:
  app::MainWindow& self();
};

}  // namespace vextal::render
