/*
 * Builds a set of contour levels spaced by the cube of their index, with a legend and a colour for
 * each. The request fixes the count per sign and the base value first; legend, values and colours
 * all derive from these two. The index, value and colour lists grow together, so one position
 * describes one level in all three.
 */
#include "fields/contour_levels.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"

namespace vextal::fields {

double three_digits(double v) { return base::val(base::format(v, "0.00E")); }

base::Color level_shade(int64_t k, int64_t n) {
  const double nd = static_cast<double>(n);
  const double kd = static_cast<double>(k);
  // n must be at least 1, as it divides here. For k = 10 of 20, c is 410, less 50 for an even k,
  // and folds to 512 - 360 = 152.
  auto c = static_cast<int64_t>(std::fabs(500.0 * kd) / nd + 160.0);
  auto g = static_cast<int64_t>(std::max(0.0, 255.0 - std::fabs(300.0 * kd) / nd));
  if (k % 2 == 0) {
    c -= 50;
    g = static_cast<int64_t>(static_cast<double>(g) / 1.5);
  }
  const int64_t h = c <= 255 ? c : 512 - c;
  return k > 0 ? base::rgb(h, 0, 0) : base::rgb(0, g, h);
}

ContourLevels contour_levels(const LevelRequest& r) {
  ContourLevels out;
  const double m = std::max(r.potential_max, -r.potential_min);
  if (!r.n3_checked) {
    out.level_count = 20;
    // 8000 is 20 cubed, which puts level 20 exactly at m.
    out.level_base = m / 8000.0;
  } else {
    // The clamp keeps the integer cast defined for huge input; a NaN passes through it and becomes
    // 0 on the next line.
    const double t = std::clamp(r.n3, -1.0e15, 1.0e15);
    out.t = std::isfinite(t) ? static_cast<int64_t>(t) : 0;
    if (out.t <= 0) {
      out.level_count = 20;
      out.level_base = std::fabs(static_cast<double>(out.t) / 200.0) / 10648.0;
    } else {
      // The half is truncated: t = 5 gives 2 levels per sign, with the base m / 8.
      out.level_count = static_cast<int64_t>(std::min(static_cast<double>(out.t) * 0.5, 20.0));
      const int64_t n = out.level_count;
      out.level_base = n > 0 ? m / static_cast<double>(n * n * n) : 0.0;
    }
  }
  if (!std::isfinite(out.level_base)) out.level_base = 0;

  const int64_t n = out.level_count;
  const double divisor = r.legend_divisor > 0 ? r.legend_divisor : 1.0;
  const double unit = out.level_base * kJoulePerMolPerUnit;
  std::string legend = out.t < 0 ? "Contours from Table " + base::str_integer(-out.t) : r.heading;
  legend += " {0, ";
  for (int k = 1; k <= 3; ++k)
    legend += r.pomsym + base::str(three_digits(unit * k * k * k / divisor)) + ", ";
  const double nd = static_cast<double>(n);
  legend += " ... , " + r.pomsym +
            base::format(three_digits(unit * nd * nd * nd / divisor), "###,###,###,#00") +
            " J/mol}";
  if (out.t < 0 || r.epsilon_in_legend)
    legend += " with epsilon = " + base::str_integer(std::max<int64_t>(1, r.epsilon));
  // Set before the early return, so a request that stores no levels still has its legend.
  out.legend = legend;

  if (n < 1 && !(r.with_zero && r.lone_zero)) return out;
  for (int64_t k = -n; k <= n; ++k) {
    if (k == 0 && !r.with_zero) continue;
    if (r.drop_inner && k >= -2 && k <= 2) continue;
    const double kd = static_cast<double>(k);
    out.k.push_back(k);
    out.values.push_back(out.level_base * kd * kd * kd);
    // A lone zero level has no n to scale by: it takes the zero level's colour of any n.
    out.shades.push_back(level_shade(k, std::max<int64_t>(1, n)));
  }
  return out;
}

}  // namespace vextal::fields
