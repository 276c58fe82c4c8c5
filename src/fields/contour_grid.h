#pragma once
// The potential grid of the contour overlays: its shape over the picture, and the screen-space
// potential of point charges at every grid point. One engine serves the normal overlays (the
// picture is the canvas, scale 1) and the high-resolution ones (a picture four times the
// canvas, scale 4); at either scale a grid point holds the same value for the same molecule.

#include <cstdint>
#include <functional>
#include <vector>

namespace vextal::fields {

/// Most columns and rows a grid holds.
inline constexpr int64_t kGridColumnsMax = 480;
inline constexpr int64_t kGridRowsMax = 320;

struct GridShape {
  int64_t step = 0;     ///< spacing in picture pixels, after any enlargement
  int64_t columns = 0;  ///< 0..480
  int64_t rows = 0;     ///< 0..320
  double width = 0;     ///< picture extent in pixels (scale x canvas width)
  double height = 0;
};

/// The grid over a canvas of canvas_width x canvas_height pixels drawn at scale (1 or 4).
/// The spacing is scale x resolution picture pixels, or 6 x scale for resolution 0; while the
/// grid would hold more than 480 x 320 points it is widened (by 1, 2, ... 6 pixels, then by one
/// pixel at a time) until both counts fit. A negative resolution counts as 0. With six_tries
/// the widening stops after the sixth pixel, fitting or not (the colour map, whose grid is
/// sized to its counts).
GridShape grid_shape(int64_t canvas_width, int64_t canvas_height, int64_t resolution, int scale,
                     bool six_tries = false);

/// Where grid point (c, r), both from 1, lies on the picture: (c x step, r x step). A point is
/// drawn where it was sampled, so the lines stay on the field whatever the size search did.
double grid_x(const GridShape& s, int64_t c);
double grid_y(const GridShape& s, int64_t r);

/// One charge seen on the screen: its projected position and depth in picture pixels.
struct ScreenCharge {
  double x = 0, y = 0;
  double depth = 0;  ///< counted in the distance only while PotentialSettings::use_depth
  double q = 0;      ///< charge in e
};

struct PotentialSettings {
  int scale = 1;           ///< 1 for the canvas, 4 for the supersampled picture
  int64_t epsilon = 1;     ///< dielectric constant, at least 1
  bool damping = false;    ///< potential faded to 0 near every charge ("external" contours)
  bool use_depth = false;  ///< the grid lies in the plane of an atom: the depth counts
};

/// The potential grid, column-major, values in e per canvas pixel.
struct ContourGrid {
  GridShape shape;
  std::vector<double> values;  ///< (c, r) at (c - 1) * rows + (r - 1)
  double potential_min = 0;    ///< smallest value, taken together with 0
  double potential_max = 0;    ///< largest value, taken together with 0

  double at(int64_t c, int64_t r) const {
    return values[static_cast<size_t>((c - 1) * shape.rows + (r - 1))];
  }
};

/// Value of the potential at picture point (x, y): at scale s the sum over charges of
/// q / (d + 20 s epsilon), times s, so scale 1 and scale 4 agree; with damping each charge also
/// multiplies it by 1 - exp(-max(0, t)), t = 0.02 D/s - 0.005 A/s - 1.5 with D = d + A,
/// A = 20 s epsilon, which is 0 within (60 - 12 epsilon) canvas pixels of the charge.
double potential_at(const std::vector<ScreenCharge>& charges, const PotentialSettings& p, double x,
                    double y);

/// Called on the calling thread before each block of columns with the first column of the
/// block (from 1); returning false stops the evaluation.
using ColumnGate = std::function<bool(int64_t column)>;

/// Fills column c (from 1) of the grid: out holds its rows 1..rows in order.
using ColumnFill = std::function<void(int64_t column, double* out)>;

/// Fills every column of the grid through fill, then its extremes (each taken together with 0).
/// Grids of at least 1.5 million terms (the work of the whole grid, as the caller counts it)
/// share their columns among worker threads (threads = 0 picks the hardware's count); gate is
/// asked on the calling thread before each column that thread takes. Returns false when gate
/// stopped it (the grid is then incomplete).
bool fill_grid(const GridShape& shape, ContourGrid& out, const ColumnFill& fill, double terms,
               const ColumnGate& gate = {}, unsigned threads = 0);

/// Fills the grid of shape with potential_at at every point. Large grids are shared among
/// worker threads by columns (threads = 0 picks the hardware's count); every value equals
/// potential_at's. Returns false when gate stopped it (the grid is then incomplete).
bool evaluate_grid(const std::vector<ScreenCharge>& charges, const PotentialSettings& p,
                   const GridShape& shape, ContourGrid& out, const ColumnGate& gate = {},
                   unsigned threads = 0);

}  // namespace vextal::fields
