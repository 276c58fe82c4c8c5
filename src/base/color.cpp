/*
 * Converts hue, saturation and value to a packed colour by cutting the hue circle into six
 * sectors, each with its own assignment of channels.
 */
#include "base/color.h"

#include <algorithm>
#include <cmath>

namespace vextal::base {

namespace {
// NaN is tested first because std::clamp would not turn it into a number.
double unit(double x) { return std::isnan(x) ? 0.0 : std::clamp(x, 0.0, 1.0); }

uint32_t to_channel(double x) { return static_cast<uint32_t>(std::lround(unit(x) * 255.0)); }
}  // namespace

Color hsv(double h, double s, double v) {
  if (!std::isfinite(h)) h = 0.0;
  h -= std::floor(h);  // wrap onto [0, 1)
  s = unit(s);
  v = unit(v);
  const double sector = h * 6.0;
  // A tiny negative hue can round to exactly 1 when wrapped, making sector 6; held at 5, f is 1
  // and the result is still red.
  const int i = std::min(static_cast<int>(sector), 5);
  const double f = sector - i;
  const double p = v * (1.0 - s), q = v * (1.0 - s * f), t = v * (1.0 - s * (1.0 - f));
  double r = v, g = t, b = p;
  switch (i) {
    case 0:
      r = v, g = t, b = p;
      break;
    case 1:
      r = q, g = v, b = p;
      break;
    case 2:
      r = p, g = v, b = t;
      break;
    case 3:
      r = p, g = q, b = v;
      break;
    case 4:
      r = t, g = p, b = v;
      break;
    default:
      r = v, g = p, b = q;
      break;
  }
  return Color((to_channel(r) << 16) | (to_channel(g) << 8) | to_channel(b));
}

}  // namespace vextal::base
