#pragma once
// Internal to the conversions: a finite magnitude as its shortest decimal digits, and rounding
// on those digits. Rounding the digits a user would read (not the binary value behind them)
// makes 2.675 round to 2.68 and 0.15 to 0.2, as a person rounding the printed number would.

#include <charconv>
#include <type_traits>

namespace vextal::base::detail {

/// value = 0.d[0] d[1] ... d[n-1] x 10^point; no trailing zeros; n == 0 for zero.
struct Decimal {
  char d[40];
  int n = 0;
  int point = 0;

  /// Digit i counted from the first significant one; '0' outside the digits held.
  char digit(int i) const { return i >= 0 && i < n ? d[i] : '0'; }
};

/// The shortest digits that read back as `mag` (finite, not negative).
template <typename F>
Decimal shortest(F mag) {
  static_assert(std::is_floating_point_v<F>);
  Decimal r;
  if (!(mag > 0)) return r;
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific);
  const char* p = buf;
  r.d[r.n++] = *p++;
  if (*p == '.')
    for (++p; *p != 'e'; ++p) r.d[r.n++] = *p;
  ++p;  // the 'e'; to_chars always writes the exponent's sign
  const bool neg = *p++ == '-';
  int e = 0;
  for (; p < res.ptr; ++p) e = e * 10 + (*p - '0');
  r.point = (neg ? -e : e) + 1;
  while (r.n > 1 && r.d[r.n - 1] == '0') --r.n;
  return r;
}

/// Keeps the first `kept` digits, rounding half away from zero; `kept` <= 0 rounds at or above
/// the first digit (to zero, or to one unit in the place just above it).
inline void round_digits(Decimal& x, int kept) {
  if (kept >= x.n) return;
  if (kept < 0) {
    x.n = 0;
    x.point = 0;
    return;
  }
  const bool up = x.d[kept] >= '5';
  x.n = kept;
  if (up) {
    int i = kept - 1;
    while (i >= 0 && x.d[i] == '9') --i;
    if (i < 0) {
      x.d[0] = '1';
      x.n = 1;
      ++x.point;
    } else {
      ++x.d[i];
      x.n = i + 1;
    }
  }
  while (x.n > 0 && x.d[x.n - 1] == '0') --x.n;
  if (x.n == 0) x.point = 0;
}

}  // namespace vextal::base::detail
