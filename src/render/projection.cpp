/*
 * Maps molecule coordinates to frame pixels and derives the drawing scale from the same mapping.
 * project_atoms first has project_points fit the box, place the points and centre them, then uses
 * the resulting Projection for mode vectors, depths, the scale and the bond widths. to_pixels
 * later repeats that mapping for single points, so it needs a Projection that is already filled
 * in.
 */
#include "render/projection.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::render {

namespace {

double usable_magnification(const core::MainWindowState& w) {
  const double m = w.image_magnification;
  return m > 0 && std::isfinite(m) ? m : 1.0;
}

// Far outside any picture; keeps the centring shift from overflowing for junk coordinates.
constexpr double kFarPixels = 1e9;

// Clamps before the conversion to an integer, so a huge coordinate ends at the limit.
int64_t pixel(double v) { return base::itrunc(std::clamp(v, -kFarPixels, kFarPixels)); }

// Takes a quarter of the width, truncated: 30 gives 7. A width below 0 or above the limit gives
// the fallback instead.
double bond_base(int64_t width, int64_t limit, double fallback) {
  if (width < 0 || width > limit) return fallback;
  return static_cast<double>(base::itrunc(static_cast<double>(width) * 0.25));
}

}  // namespace

// Needs dy above 0, which project_points ensures beforehand. With dx = 4, dy = 2 and a 300 x 300
// frame, the ratio 2 exceeds the aspect 1, so the width is filled and the box is 300 x 150.
void fit_box(Projection& p) {
  const double ratio = p.dx / p.dy;
  const double aspect = static_cast<double>(p.width) / static_cast<double>(p.height);
  if (aspect > ratio) {
    p.box_width = base::itrunc(ratio * static_cast<double>(p.height));
    p.box_height = p.height;
  } else {
    p.box_width = p.width;
    p.box_height = base::itrunc(static_cast<double>(p.width) / ratio);
  }
}

double scale_finder(core::MainWindowState& w, double pixels_per_angstrom) {
  w.scale_multiplier = pixels_per_angstrom * 0.015 / usable_magnification(w);
  return w.scale_multiplier;
}

void set_drawing_scale(core::MainWindowState& w, const Projection& p, int64_t picture_scale) {
  // The box has the rectangle's proportions, so either side gives the scale; the longer one
  // loses less to truncation.
  const double sxw = p.xyscale * static_cast<double>(p.box_width);
  const double syh = p.xyscale * static_cast<double>(p.box_height);
  const double span = p.box_width >= p.box_height ? sxw : syh;
  const double extent = p.box_width >= p.box_height ? p.dx : p.dy;
  // An extent of 10 over a box side of 800 at xyscale 0.8 spans 640 pixels: 0.015625 Angstrom per
  // pixel, or 64 pixels per Angstrom at magnification 1.
  w.angstromperpixel = extent / (span > 0 ? span : 1.0) / usable_magnification(w);
  w.pixelsperangstrom = 1.0 / w.angstromperpixel;
  scale_finder(w, w.pixelsperangstrom);
  // Has to follow scale_finder, which overwrites scale_multiplier.
  if (picture_scale > 1) w.scale_multiplier /= static_cast<double>(picture_scale);
}

Projection project_points(const base::Array<double>& xs, const base::Array<double>& ys, int64_t n,
                          const Extents& r, int64_t width, int64_t height, int64_t edge,
                          double xyscale, base::Array<int64_t>& igx, base::Array<int64_t>& igy) {
  Projection p;
  p.xmin = r.xmin;
  p.xmax = r.xmax;
  p.ymin = r.ymin;
  p.ymax = r.ymax;
  p.dx = r.xmax - r.xmin;
  p.dy = r.ymax - r.ymin;
  // adjust_size leaves both above 0; a caller that did not run it gets a 1 Angstrom span.
  if (!(p.dx > 0) || !std::isfinite(p.dx)) p.dx = 1.0;
  if (!(p.dy > 0) || !std::isfinite(p.dy)) p.dy = 1.0;
  p.width = width;
  p.height = height;
  p.edge = edge;
  p.xyscale = xyscale;

  fit_box(p);

  const double sxw = p.xyscale * static_cast<double>(p.box_width);
  const double syh = p.xyscale * static_cast<double>(p.box_height);
  // Pixel rows grow downwards while y grows upwards, so ymin is placed at this row and larger y
  // values are subtracted from it.
  const int64_t bottom = height - p.edge;
  if (igx.ubound() < n) igx.redim(n);
  if (igy.ubound() < n) igy.redim(n);
  int64_t ixmax = 0, iymin = 12345;
  for (int64_t i = 1; i <= n; ++i) {
    igx[i] = pixel(static_cast<double>(p.edge) + sxw * (xs[i] - p.xmin) / p.dx);
    igy[i] = pixel(static_cast<double>(bottom) - syh * (ys[i] - p.ymin) / p.dy);
    // A point that is not finite has no place of its own and does not move the others.
    if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) continue;
    ixmax = std::max(ixmax, igx[i]);
    iymin = std::min(iymin, igy[i]);
  }
  // With width 500 and the rightmost point at 440, every point moves 30 to the right.
  p.x_offset = base::itrunc(static_cast<double>(width - ixmax) * 0.5);
  p.y_offset = base::itrunc(static_cast<double>(iymin) * 0.5);
  // A second pass is needed because the shift depends on the extremes of all the points.
  for (int64_t i = 1; i <= n; ++i) {
    igx[i] += p.x_offset;
    igy[i] -= p.y_offset;
  }
  return p;
}

Projection project_atoms(core::Globals& g, core::MainWindowState& w, const Extents& r,
                         int64_t width, int64_t height, int64_t n1, int64_t picture_scale) {
  Projection p =
      project_points(g.x, g.y, g.natoms, r, width, height, g.edge, g.xyscale, g.igx, g.igy);
  const double sxw = p.xyscale * static_cast<double>(p.box_width);
  const double syh = p.xyscale * static_cast<double>(p.box_height);
  const bool modes = w.Qshowvibrations;
  // An n1 outside 1..natoms means no reference plane, and igz is then left untouched.
  const bool plane = n1 >= 1 && n1 <= g.natoms;
  if (modes) {
    if (g.mgx.ubound() < g.natoms) g.mgx.redim(g.natoms);
    if (g.mgy.ubound() < g.natoms) g.mgy.redim(g.natoms);
  }
  if (modes || plane) {
    const double zref = plane ? g.z[n1] : 0.0;
    for (int64_t i = 1; i <= g.natoms; ++i) {
      if (modes) {
        // Atoms beyond the end of the mode arrays get a zero vector.
        const double mx = i <= g.xmode.ubound() ? g.xmode[i] : 0.0;
        const double my = i <= g.ymode.ubound() ? g.ymode[i] : 0.0;
        g.mgx[i] = sxw * mx / p.dx;
        // Negated because the pixel y axis points down. A vector is a difference, so edge and the
        // centring shift do not enter.
        g.mgy[i] = -(syh * my) / p.dy;
      }
      // The absolute value makes atoms in front of and behind the plane at equal distance get the
      // same depth.
      if (plane) g.igz[i] = pixel(sxw * std::abs(g.z[i] - zref) / p.dx);
    }
  }

  // Reads the fitted box, so it can only run after project_points.
  set_drawing_scale(w, p, picture_scale);

  // Grows with the square: atomsize 50 gives 1 and 100 gives 4.
  p.ball_factor = std::pow(static_cast<double>(g.atomsize) / 50.0, 2.0);
  p.single_bond_base = bond_base(g.single_bond_width, 50, 12.0);
  p.double_bond_base = bond_base(g.double_bond_width, 100, 25.0);
  return p;
}

PixelPoint to_pixels(const Projection& p, double x, double y) {
  const double sxw = p.xyscale * static_cast<double>(p.box_width);
  const double syh = p.xyscale * static_cast<double>(p.box_height);
  const int64_t bottom = p.height - p.edge;
  // The result can differ by a pixel from igx where the unshifted position is negative: -0.5 with
  // shift 3 gives 2 here, but 0 + 3 = 3 in project_points.
  return {base::itrunc(static_cast<double>(p.edge) + sxw * (x - p.xmin) / p.dx +
                       static_cast<double>(p.x_offset)),
          base::itrunc(static_cast<double>(bottom) - syh * (y - p.ymin) / p.dy -
                       static_cast<double>(p.y_offset))};
}

}  // namespace vextal::render
