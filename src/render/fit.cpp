/*
 * Measures the box around the atoms, turns it into the rectangle of molecule space that the canvas
 * shows, and settles which atom sets the contour plane. The bounds found by measure_extents go to
 * adjust_size, which overwrites them in place, so a second call on the same bounds would apply the
 * zoom and pan twice. Both adjust_size and contour_reference_atom can write to the window state,
 * and those changes outlast the frame.
 */
#include "render/fit.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "base/numeric.h"
#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::render {

Extents measure_extents(const core::Globals& g, DepthStart depth) {
  Extents e;
  if (depth == DepthStart::Atoms) {
    e.zmin = 10000.0;
    e.zmax = -10000.0;
  }
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const double x = g.x[i], y = g.y[i], z = g.z[i];
    if (!std::isnan(x)) {
      e.xmin = std::min(e.xmin, x);
      e.xmax = std::max(e.xmax, x);
    }
    if (!std::isnan(y)) {
      e.ymin = std::min(e.ymin, y);
      e.ymax = std::max(e.ymax, y);
    }
    if (!std::isnan(z)) {
      e.zmin = std::min(e.zmin, z);
      e.zmax = std::max(e.zmax, z);
    }
  }
  return e;
}

void adjust_size(const core::Globals& g, core::MainWindowState& w, double& xmin, double& xmax,
                 double& ymin, double& ymax) {
  if (w.image_magnification == 1.0) {
    double s = std::abs(xmax - xmin) + std::abs(ymax - ymin);
    // A lone atom at x = 5 has a sum of 0, is rebuilt as 4 to 6 and so gets zoom 0.33. Without
    // atoms the reversed bounds sum to 40000 and no zoom is chosen.
    if (s == 0.0 && g.natoms >= 1) {
      xmin = g.x[1] - 1.0;
      xmax = g.x[1] + 1.0;
      ymin = ymax = g.y[1];
      for (int64_t k = 2; k <= g.natoms; ++k) {
        // Written so that a coordinate that is not a number changes nothing.
        if (g.x[k] > xmax) xmax = g.x[k];
        if (g.x[k] < xmin) xmin = g.x[k];
        if (g.y[k] > ymax) ymax = g.y[k];
        if (g.y[k] < ymin) ymin = g.y[k];
      }
      s = std::abs(xmax - xmin) + std::abs(ymax - ymin);
    }
    // The choice is stored, so later frames keep it until the magnification is exactly 1.0 again.
    if (s < 4.0) {
      w.image_magnification = 0.33;
    } else if (s < 8.0) {
      w.image_magnification = 0.5;
    } else if (s < 12.0) {
      w.image_magnification = 0.75;
    }
  }
  if (std::abs(xmax - xmin) < 1.0) xmax = xmin + 1.0;
  if (std::abs(ymax - ymin) < 1.0) ymax = ymin + 1.0;

  const double mag = w.image_magnification > 0 && std::isfinite(w.image_magnification)
                         ? w.image_magnification
                         : 1.0;
  const double f = 1.0 / mag;
  const double sx = static_cast<double>(w.image_x_shift) / 50.0;
  const double sy = static_cast<double>(w.image_y_shift) / 50.0;
  // About the rectangle's own centre, so a molecule far from the origin stays in view.
  const double cx = (xmin + xmax) * 0.5, cy = (ymin + ymax) * 0.5;
  const double hx = (xmax - xmin) * 0.5 * f, hy = (ymax - ymin) * 0.5 * f;
  // Bounds 0 to 10 at magnification 0.5 become -5 to 15; a shift of 50 then gives -6 to 14, which
  // puts the atoms further right.
  xmin = cx - hx - sx;
  xmax = cx + hx - sx;
  ymin = cy - hy + sy;
  ymax = cy + hy + sy;
}

ContourReference contour_reference_atom(const core::Globals& g, core::MainWindowState& w,
                                        const DrawSettings& s) {
  ContourReference r;
  if (w.Q_draw_faster || !w.Qcontour_n1_plane || !s.Show_Contours) return r;
  r.n1 = base::itrunc(base::val(s.n1_text));
  if (r.n1 < 1 || r.n1 > g.natoms) {
    // Off before the box opens: a frame drawn while it is up (Timer1 ticks on) asks no more.
    w.Qcontour_n1_plane = false;
    r.n1 = 0;
    r.cleared = true;
    base::msgbox(kImpossibleContourAtom);
  }
  return r;
}

}  // namespace vextal::render
