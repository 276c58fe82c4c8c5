/*
 * Maps a depth to a factor, and that factor to a fogged colour or a bond's grey.
 */
#include "render/fog.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace vextal::render {

double depth_factor(double z, double zmin, double zmax, double foglevel) {
  const double fog = std::isnan(foglevel) ? 0.0 : std::clamp(foglevel, 0.0, 1.0);
  if (std::isnan(z)) z = 0.0;
  const double range = zmax - zmin;
  const double t = range > 0 && std::isfinite(range) ? (z - zmin) / range : 1.0;
  // At fog level 0 the farthest atom still gets 0.5; at level 1 it gets 0.
  return (t + 1.0 - fog) / (2.0 - fog);
}

base::Color fogup(base::Color c, double x, bool high_resolution) {
  // Without high resolution, a channel of 200 becomes 181 at x = 1 and stops at 255 at x = 0.
  const double d = x + (high_resolution ? 1.5 : 1.2);
  auto channel = [d](int v) { return std::min<int64_t>(255, base::itrunc(2.0 * v / d)); };
  return base::rgb(channel(c.red()), channel(c.green()), channel(c.blue()));
}

int fog_gray(double zrat) {
  const double q = std::sqrt(std::clamp(std::isnan(zrat) ? 1.0 : zrat, 0.0, 1.0));
  return static_cast<int>(base::itrunc(255.0 - 255.0 * q));
}

}  // namespace vextal::render
