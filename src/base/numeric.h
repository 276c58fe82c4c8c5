#pragma once
// Double to Integer the way the program converts everywhere: toward zero, with a defined
// result where C++ leaves it undefined.

#include <cmath>
#include <cstdint>
#include <limits>

namespace vextal::base {

/// Truncates toward zero (-238.59 gives -238). NaN gives 0; values beyond the range of int64_t,
/// infinities included, give the nearest end of the range.
inline int64_t itrunc(double v) {
  if (std::isnan(v)) return 0;
  constexpr double lo = -9223372036854775808.0;  // -2^63, exact in a double
  if (v <= lo) return std::numeric_limits<int64_t>::min();
  if (v >= -lo) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(v);
}

}  // namespace vextal::base
