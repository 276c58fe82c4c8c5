/*
 * Computes the picture geometry of the dipole arrow and draws nothing itself. dipole_centre
 * averages the projected positions of the atoms flagged as part of the dipole, and dipole_shift
 * reads an optional offset from two text fields. dipole_arrow takes a centre, a slider value and a
 * vector and produces the ends, the pen size, the coloured shaft lines and the head triangle. The
 * flags and the atom range must be set in the window state before the centre is asked for.
 */
#include "fields/dipole_arrow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/convert.h"
#include "base/numeric.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::fields {

using base::itrunc;

std::array<int64_t, 2> dipole_shift(bool shift_checked, std::string_view n1_text,
                                    std::string_view n2_text) {
  if (!shift_checked) return {0, 0};
  return {itrunc(base::val(n1_text)), itrunc(base::val(n2_text))};
}

std::optional<std::array<double, 2>> dipole_centre(const core::Globals& g,
                                                   const core::MainWindowState& w) {
  const int64_t first = std::max<int64_t>(w.n1_dipole, 1);
  // The upper end is cut to the bound of each table indexed below, so stored numbers that no
  // longer fit the molecule cannot read past them. An empty range falls through to the nullopt
  // return.
  const int64_t last =
      std::min({w.n2_dipole, g.natoms, w.Qdipole_include.ubound(), g.igx.ubound(), g.igy.ubound()});
  int64_t n = 0;
  double sx = 0, sy = 0;
  for (int64_t i = first; i <= last; ++i) {
    if (!w.Qdipole_include[i]) continue;
    ++n;
    sx += static_cast<double>(g.igx[i]);
    sy += static_cast<double>(g.igy[i]);
  }
  if (n == 0) return std::nullopt;
  return std::array<double, 2>{sx / static_cast<double>(n), sy / static_cast<double>(n)};
}

std::optional<DipoleArrow> dipole_arrow(double cx, double cy, int64_t t, double mx, double my,
                                        const DipoleArrowStyle& style) {
  if (!std::isfinite(mx) || !std::isfinite(my)) return std::nullopt;
  DipoleArrow a;
  // All sizes follow from s. With scale 3 and slider 30, s is 90, so pen = 90 / 25 + 2 = 5.6,
  // truncated to 5, and half = 2.
  const double s = static_cast<double>(style.scale * t);
  a.pen = itrunc(std::abs(s) / 25 + 2);
  a.half = itrunc(static_cast<double>(a.pen) * 0.5);
  // (mx s, -my s) from the centre is the positive end on the canvas, whose y grows downward.
  const int64_t px = itrunc(mx * s + cx), py = itrunc(cy - my * s);
  const int64_t nx = itrunc(cx - mx * s), ny = itrunc(my * s + cy);
  if (style.iupac) {
    a.tail_x = nx, a.tail_y = ny, a.tip_x = px, a.tip_y = py;
  } else {
    a.tail_x = px, a.tail_y = py, a.tip_x = nx, a.tip_y = ny;
  }
  const double dx = static_cast<double>(a.tip_x - a.tail_x);
  const double dy = static_cast<double>(a.tip_y - a.tail_y);
  const double xt = static_cast<double>(a.tail_x), yt = static_cast<double>(a.tail_y);
  const double h = static_cast<double>(a.half), D = style.divisor;
  // The shaft stops short of the tip: with divisor 100 it ends 95 percent of the way along.
  a.end_x = itrunc(dx * 95 / D + xt - h);
  a.end_y = itrunc(95 * dy / D + yt - h);
  for (int64_t k = 0; k <= 90; ++k) {
    // Red at the positive end, blue at the negative end, whichever end the head marks.
    const double u = static_cast<double>(style.iupac ? k : 90 - k);
    const double kd = static_cast<double>(k);
    a.shaft[static_cast<size_t>(k)] = {itrunc(dx * kd / D + xt - h), itrunc(kd * dy / D + yt - h),
                                       base::rgb(itrunc(u * 2.2), 0, itrunc(u * (-1.55) + 155))};
  }
  a.head_color = style.head;
  const double L = std::sqrt(dy * dy + dx * dx);
  // Without this test a zero length would divide by zero; the head then stays empty.
  if (L > 0) {
    const double ux = dx / L, uy = dy / L;
    const double e = static_cast<double>(itrunc(0.25 * s));
    const double c = static_cast<double>(itrunc(s / 12));
    // (bx, by) is the middle of the head's base, e behind the tip, and the other two corners lie c
    // to either side along the perpendicular (-uy, ux). For s = 90, e is 22 and c is 7.
    const double bx = static_cast<double>(a.tip_x) - e * ux;
    const double by = static_cast<double>(a.tip_y) - e * uy;
    a.head = std::array<int64_t, 6>{a.tip_x,
                                    a.tip_y,
                                    itrunc(bx - c * uy),
                                    itrunc(c * ux + by),
                                    itrunc(c * uy + bx),
                                    itrunc(by - c * ux)};
  }
  return a;
}

}  // namespace vextal::fields
