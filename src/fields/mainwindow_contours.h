#pragma once
// The main window's charge contour overlays: the potential of the atomic charges contoured
// into the window's frame picture, at the canvas size (plot_contour) or four times it
// (plot_contour_hr), with the legend in the lower canvas message and the levels kept in the
// window. The grid, levels and tracing are the pure engine of fields/contour_*.h.

#include <cstdint>

#include "base/array.h"

namespace vextal::ui {
class Picture;
}

namespace vextal::app {

class MainWindow;

class MainWindowContours {
 public:
  /// The normal-resolution overlay, drawn into g0 at the canvas size. resolution is the grid
  /// spacing in canvas pixels (0: 6); the potential is computed only when pass_mode is 1.
  void plot_contour(int64_t resolution, int64_t pass_mode);
  /// The same overlay into a g0 four times the canvas, with the same values and levels.
  void plot_contour_hr(int64_t resolution, int64_t pass_mode);

  /// Charges the overlays contour in place of the atoms' own while Contour_electrostatics is
  /// checked (atoms 1..natoms).
  base::Array<double> contour_replacement_charges;

 private:
  MainWindow& self();
  void contour_pass(int64_t resolution, int64_t pass_mode, int scale);
};

}  // namespace vextal::app
