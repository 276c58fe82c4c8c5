/*
 * Turns the residue classes of a chain into half-widths in successive passes: a capped mean of
 * seven classes, a copy floored at 0.2, then a second mean of seven scaled by the user's factor.
 */
#include "protein/ribbon_widths.h"

#include <algorithm>

namespace vextal::protein {

base::Array<double> ribbon_widths(const base::Array<int64_t>& inca, int64_t nstart_chrom,
                                  double ribbon_width) {
  const int64_t n = std::max<int64_t>(nstart_chrom, 0);
  base::Array<double> w(n);
  if (n < 4) {
    for (int64_t i = 1; i <= n; ++i) w[i] = 0.2;
    return w;
  }
  const auto code = [&](int64_t i) { return i >= 0 && i <= inca.ubound() ? inca[i] : 0; };
  for (int64_t i = 1; i <= 4; ++i) w[i] = 0.0;
  // Raw widths: the mean class of seven entries, capped by the centre's kind.
  for (int64_t l = 4; l <= n - 3; ++l) {
    int64_t s = 0;
    for (int64_t k = l - 3; k <= l + 3; ++k) s += code(k);
    // Seven codes of 1 average 1.0, which the cap cuts to 0.98; seven codes of 2 average 2.0 and
    // become 1.01.
    const double cap = code(l) <= 1 ? 0.98 : 1.01;
    w[l] = std::min(cap, static_cast<double>(s) / 7.0);
  }
  for (int64_t i = n - 3; i <= n; ++i) w[i] = 0.0;
  // The smoothing reads this copy because it overwrites w as it goes.
  base::Array<double> floor(n);
  for (int64_t k = 1; k <= n; ++k) floor[k] = std::max(0.2, w[k]);
  const auto at = [&](int64_t k) { return k >= 1 && k <= n ? floor[k] : 0.0; };
  for (int64_t i = 1; i <= n; ++i) {
    double sum = 0;
    if (i <= 3) {
      for (int64_t k = i; k <= i + 6; ++k) sum += at(k);
    } else if (i <= n - 4) {
      for (int64_t k = i - 3; k <= i + 3; ++k) sum += at(k);
    } else {
      for (int64_t k = i; k >= i - 6; --k) sum += at(k);
    }
    w[i] = sum / 7.0 * ribbon_width;
  }
  // Set after the scaling, so ribbon_width does not widen the thin end.
  for (int64_t i = n - 3; i <= n; ++i) w[i] = 0.2;
  w[0] = 0.0;
  return w;
}

}  // namespace vextal::protein
