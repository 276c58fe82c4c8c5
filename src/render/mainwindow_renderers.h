#pragma once
// The main window's renderers besides the default one: which are built, and the building view
// of creation mode with the window's hooks (contours, repulsions, charge verdict, waste bin).

#include "render/dispatch.h"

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

 private:
  app::MainWindow& self();
};

}  // namespace vextal::render
