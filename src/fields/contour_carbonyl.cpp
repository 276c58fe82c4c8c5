/*
 * Computes the map from molecule coordinates to screen pixels and applies it to a range of atoms.
 * The fit uses the molecule's own atoms only, so appended atoms placed afterwards with the same
 * map do not shift or rescale the picture.
 */
#include "fields/contour_carbonyl.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "core/globals.h"

namespace vextal::fields {

render::Projection carbonyl_fit(const core::Globals& g, int64_t width, int64_t height) {
  render::Projection p;
  double xmin = 10000.0, ymin = 10000.0, xmax = -10000.0, ymax = -10000.0;
  const int64_t n = std::min({g.natoms, g.x.ubound(), g.y.ubound()});
  for (int64_t i = 1; i <= n; ++i) {
    // With the running value as first argument, std::min and std::max keep it when a coordinate is
    // NaN, so such an atom does not spoil the box.
    xmin = std::min(xmin, g.x[i]);
    ymin = std::min(ymin, g.y[i]);
    xmax = std::max(xmax, g.x[i]);
    ymax = std::max(ymax, g.y[i]);
  }
  p.xmin = xmin;
  p.ymin = ymin;
  p.xmax = xmax;
  p.ymax = ymax;
  p.dx = xmax - xmin;
  p.dy = ymax - ymin;
  // One atom, or atoms on a line: the flat side counts as 1 Angstrom. No atom leaves the
  // start box, whose ratio is 1.
  if (p.dx == 0 || !std::isfinite(p.dx)) p.dx = 1.0;
  if (p.dy == 0 || !std::isfinite(p.dy)) p.dy = 1.0;
  p.width = width;
  p.height = height;
  p.edge = g.edge;
  p.xyscale = g.xyscale;
  render::fit_box(p);
  const double sxw = p.xyscale * static_cast<double>(p.box_width);
  const double syh = p.xyscale * static_cast<double>(p.box_height);
  // Pixel y grows downwards, so the smallest y is the topmost atom.
  int64_t ixmax = 0, iymin = 12345;
  for (int64_t i = 1; i <= n; ++i) {
    ixmax = std::max(ixmax, p.edge + base::itrunc(sxw * (g.x[i] - p.xmin) / p.dx));
    iymin = std::min(
        iymin, base::itrunc(static_cast<double>(height - p.edge) - syh * (g.y[i] - p.ymin) / p.dy));
  }
  // Half the space left over goes to each offset: with width 800 and the rightmost atom at 700,
  // x_offset is 50; a topmost atom at 61 gives y_offset 30.
  p.x_offset = base::itrunc(static_cast<double>(width - ixmax) * 0.5);
  p.y_offset = base::itrunc(static_cast<double>(iymin) * 0.5);
  return p;
}

void place_atoms(core::Globals& g, const render::Projection& p, int64_t from, int64_t to,
                 bool plane, int64_t n1, bool from_origin) {
  const int64_t last = std::min({to, g.igx.ubound(), g.igy.ubound(), g.x.ubound(), g.y.ubound()});
  // A valid n1 takes precedence over from_origin, which matters only when there is no reference
  // atom.
  const bool reference = n1 >= 1 && n1 <= std::min(g.natoms_total, g.z.ubound());
  const double zref = reference ? g.z[n1] : 0.0;
  const double sxw = p.xyscale * static_cast<double>(p.box_width);
  for (int64_t i = std::max<int64_t>(1, from); i <= last; ++i) {
    const render::PixelPoint px = render::to_pixels(p, g.x[i], g.y[i]);
    g.igx[i] = px.x;
    g.igy[i] = px.y;
    // Depth uses the x scale, so it compares directly with igx distances: sxw 400, dx 10 and a z
    // difference of 1.5 give 60. p.dx must not be 0. Without plane, igz keeps its old values.
    if (plane && i <= g.igz.ubound() && i <= g.z.ubound())
      g.igz[i] = reference || from_origin ? base::itrunc(sxw * std::fabs(g.z[i] - zref) / p.dx) : 0;
  }
}

}  // namespace vextal::fields
