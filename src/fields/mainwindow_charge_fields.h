#pragma once
// The main window's charge-field colour map: the potential of the atom charges sampled on a
// grid of the frame, centred and scaled into -1..1, painted red-white-blue under the molecule,
// at the canvas size and at four times it.

#include <cstdint>
#include <vector>

namespace vextal::app {

class MainWindow;

class MainWindowChargeFields {
 public:
  /// The colour map into g0 at the canvas size; resolution is the sample step in canvas pixels
  /// (0: 6). Draws nothing without charges or while the mouse button is down.
  void plot_field_colors(int64_t resolution, int64_t pass_mode);
  /// The same on a g0 four times the canvas (step 4 x resolution, 24 for 0).
  void plot_field_colors_hq(int64_t resolution, int64_t pass_mode);
  /// Paints values (column-major: cell (c, r), both from 1, at (c - 1) x nrows + r - 1) as an
  /// ncolumns x nrows picture stretched over all of g0: red above zero, blue below, on the
  /// scale of the largest value taken with 0 (1 when that is 0). scheme 500 and zero_based
  /// false are the only forms the program uses. No columns or rows: g0 keeps what it holds.
  void plot_2d_array(const std::vector<double>& values, int64_t ncolumns, int64_t nrows,
                     int64_t scheme, int64_t gain, bool zero_based);

 private:
  MainWindow& self();
  void colour_pass(int64_t resolution, int scale);
};

}  // namespace vextal::app
