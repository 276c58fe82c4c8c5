/*
 * Works out how a displacement arrow is drawn at canvas size or in a four-times picture. The
 * settings are copied from the window state once, the plan gives the pen and the offsets, and
 * mode_arrow_copy yields one shaft and head per offset pair. mode_arrow_shown is meant to be asked
 * first, since a zero vector has no direction to stretch.
 */
#include "fields/mode_arrows.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "core/main_window_state.h"

namespace vextal::fields {

using base::itrunc;

// Larger steps can stop short of t: in high resolution t = 5 gives offsets -5, -1, 3 with pen 4,
// while t = 3 gives -3 to 3 by ones with pen 2.
ModeArrowPlan mode_arrow_plan(int64_t t, bool high_resolution) {
  ModeArrowPlan p;
  int64_t step = 1;
  if (high_resolution) {
    const bool wide = t >= 4;
    p.pen = wide ? 4 : 2;
    step = wide ? 4 : 1;
  }
  for (int64_t o = -t; o <= t; o += step) p.offsets.push_back(o);
  return p;
}

ModeArrowSettings mode_arrow_settings(const core::MainWindowState& w, bool high_resolution) {
  ModeArrowSettings s;
  s.karrowlength = w.karrowlength;
  s.karrowwidth = w.karrowwidth;
  s.rmodelength = static_cast<double>(w.rmodelength);
  s.kthreshold = w.kthreshold;
  s.min_mode_length = w.min_mode_length;
  s.scale = high_resolution ? 4 : 1;
  s.head_scale = high_resolution ? 3 : 1;
  return s;
}

double mode_mass_factor(bool weighted, double mass) {
  return weighted ? (2 * std::sqrt(mass) + 1) / 3 : 1.0;
}

// The scale multiplies a squared length: threshold 3 passes vectors longer than about 1.73 pixels
// at canvas size and 3.46 in the large picture.
bool mode_arrow_shown(double mgx, double mgy, const ModeArrowSettings& s) {
  return mgx * mgx + mgy * mgy > static_cast<double>(s.scale * s.kthreshold);
}

ModeArrowCopy mode_arrow_copy(int64_t x, int64_t y, double mgx, double mgy, double mass_factor,
                              const ModeArrowSettings& s, int64_t ox, int64_t oy) {
  const double ix = static_cast<double>(x), iy = static_cast<double>(y);
  const double M = std::max(std::abs(mgx), std::abs(mgy));
  // Length of the longer screen component, not of the whole shaft. With rmodelength 5.5, factor 1
  // and M = 4 it is 11, so a minimum of 16 takes over; M = 8 gives 22 and stands.
  const double sl = s.rmodelength * mass_factor * M * 0.5;
  const auto minimum = static_cast<double>(s.scale * s.min_mode_length);
  double ex = 0, ey = 0;
  if (minimum > sl) {
    // Stretched until the longer screen component has the minimum length; mass plays no part.
    ex = ix + minimum * mgx / M;
    ey = iy + minimum * mgy / M;
  } else {
    ex = ix + s.rmodelength * mass_factor * mgx * 0.5;
    ey = iy + s.rmodelength * mass_factor * mgy * 0.5;
  }
  ModeArrowCopy c;
  c.x1 = x + ox;
  c.y1 = y + oy;
  c.x2 = itrunc(ex + static_cast<double>(ox));
  c.y2 = itrunc(ey + static_cast<double>(oy));
  const auto dx = static_cast<double>(c.x2 - c.x1), dy = static_cast<double>(c.y2 - c.y1);
  const double L = std::sqrt(dx * dx + dy * dy);
  if (L == 0) return c;  // no direction for a head
  const double k = static_cast<double>(s.head_scale);
  const double ux = k * dx / L, uy = k * dy / L;
  const auto len = static_cast<double>(s.karrowlength), half = static_cast<double>(s.karrowwidth);
  // The head's base lies len back from the tip, with a corner half to each side. A shaft from (0,
  // 0) to (30, 0) with len 10, half 2 and k = 1 has corners (20, 2) and (20, -2).
  const double bx = static_cast<double>(c.x2) - ux * len, by = static_cast<double>(c.y2) - uy * len;
  c.head = std::array<int64_t, 6>{c.x2,
                                  c.y2,
                                  itrunc(bx - uy * half),
                                  itrunc(by + ux * half),
                                  itrunc(bx + uy * half),
                                  itrunc(by - ux * half)};
  return c;
}

}  // namespace vextal::fields
