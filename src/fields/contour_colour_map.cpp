/*
 * Turns a potential grid into red, white and blue in two stages: the values are first centred and
 * scaled in place, then each is coloured against a top value. That top comes from the values
 * themselves and falls back to 1, because the colouring divides by it.
 */
#include "fields/contour_colour_map.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace vextal::fields {

void scale_colour_field(ContourGrid& grid) {
  std::vector<double>& v = grid.values;
  if (v.empty()) return;
  // Values -1 and 3 have mean 1, so they become -2 and 2, and the division by 2 further down
  // leaves -1 and 1.
  if (std::fabs(std::fabs(grid.potential_min) - grid.potential_max) > 0.001) {
    double sum = 0;
    for (double x : v) sum += x;
    const double mean = sum / static_cast<double>(v.size());
    for (double& x : v) x -= mean;
    grid.potential_max = *std::max_element(v.begin(), v.end());
    grid.potential_min = *std::min_element(v.begin(), v.end());
  }
  const double scale = std::max(grid.potential_max, -grid.potential_min);
  if (!(scale > 0) || !std::isfinite(scale)) {
    std::fill(v.begin(), v.end(), 0.0);
    grid.potential_max = grid.potential_min = 0;
    return;
  }
  for (double& x : v) x /= scale;
  grid.potential_max /= scale;
  grid.potential_min /= scale;
}

double painter_top(const std::vector<double>& values) {
  double top = 0;
  for (double x : values) top = std::max(top, x);
  return top > 0 && std::isfinite(top) ? top : 1.0;
}

base::Color painter_colour(double v, double top, int64_t gain) {
  if (!std::isfinite(v)) return base::rgb(255, 255, 255);
  const int64_t k = base::itrunc(v * (255.0 * static_cast<double>(gain)) / top);
  if (k > 0) {
    const int64_t t = std::min<int64_t>(255, k);
    return base::rgb(255, 255 - t, 255 - t);
  }
  // k = 0 lands here too and gives white; v = -0.5 on a top of 1 gives k = -127 and (128, 128,
  // 255).
  const int64_t t = std::min<int64_t>(255, -k);
  return base::rgb(255 - t, 255 - t, 255);
}

}  // namespace vextal::fields
