/*
 * Turns numbers into short decimal text and reads the leading number of a text back. A real is
 * reduced to its shortest decimal digits, rounded, then laid out as a plain decimal or with an
 * exponent. Reading first marks off the span that its own grammar accepts and only then hands it
 * to std::from_chars.
 */
#include "base/convert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "base/decimal.h"

namespace vextal::base {

namespace {

constexpr int kShortDigits = 7;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string short_form(detail::Decimal x, bool negative) {
  // Rounding must precede any use of point, because a carry can move it: 99999999 rounds up to
  // 100000000, one digit longer.
  detail::round_digits(x, kShortDigits);
  // Returning before the sign is written keeps negative zero from giving "-0".
  if (x.n == 0) return "0";
  std::string out;
  if (negative) out += '-';
  const int exp10 = x.point - 1;
  if (exp10 >= -5 && exp10 < 15) {
    if (x.point <= 0) {
      out += "0.";
      // For 0.00123 the digits are 123 and point is -2, so two zeros go between "0." and the
      // digits.
      out.append(static_cast<size_t>(-x.point), '0');
      out.append(x.d, static_cast<size_t>(x.n));
    } else {
      // The loop can run past the stored digits: 1200 has digits 12 and point 4, so the last two
      // places are filled with zeros.
      for (int i = 0; i < x.point; ++i) out += x.digit(i);
      if (x.n > x.point) {
        out += '.';
        out.append(x.d + x.point, static_cast<size_t>(x.n - x.point));
      }
    }
  } else {
    out += x.d[0];
    if (x.n > 1) {
      out += '.';
      out.append(x.d + 1, static_cast<size_t>(x.n - 1));
    }
    out += exp10 < 0 ? "E-" : "E+";
    out += str_integer(exp10 < 0 ? -exp10 : exp10);
  }
  return out;
}

template <typename F>
std::string str_real(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
  return short_form(detail::shortest(std::fabs(v)), v < 0);
}

// Decimal exponent of the first significant digit of a number text that from_chars found out of
// range; only its sign matters (overflow or underflow).
int64_t leading_exponent(std::string_view mantissa, std::string_view exponent) {
  int64_t lead = 0;
  bool seen_point = false, found = false;
  int64_t int_digits = 0, frac_zeros = 0;
  for (char c : mantissa) {
    if (c == '.') {
      seen_point = true;
    } else if (!seen_point) {
      if (found || c != '0') found = true, ++int_digits;
    } else if (!found) {
      if (c == '0')
        ++frac_zeros;
      else
        found = true;
    }
  }
  // For "0.001e400" two zeros follow the point, so lead is -3 and the sum 397 means overflow;
  // "12e-400" gives 1 - 400 = -399, an underflow.
  lead = int_digits > 0 ? int_digits - 1 : -(frac_zeros + 1);
  int64_t e = 0;
  bool neg = false;
  for (char c : exponent) {
    if (c == '-') neg = true;
    // The cap stops a very long exponent from overflowing e while leaving it huge.
    if (is_digit(c) && e < 1'000'000'000) e = e * 10 + (c - '0');
  }
  return lead + (neg ? -e : e);
}

}  // namespace

std::string str_integer(int64_t v) {
  // The longest 64-bit values take 20 characters, so the conversion always fits. std::to_chars
  // writes no terminator, hence the string is built from the end pointer.
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string str_unsigned(uint64_t v) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string str(double v) { return str_real(v); }
std::string str(float v) { return str_real(v); }

double val(std::string_view s) {
  const size_t n = s.size();
  size_t i = 0;
  while (i < n && is_space(s[i])) ++i;
  bool negative = false;
  // The sign is taken off here and applied at the end, since std::from_chars does not accept a
  // leading "+".
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const size_t start = i;
  size_t digits = 0;
  for (; i < n && is_digit(s[i]); ++i) ++digits;
  if (i < n && s[i] == '.')
    for (++i; i < n && is_digit(s[i]); ++i) ++digits;
  if (digits == 0) return 0.0;
  const size_t mantissa_end = i;
  size_t end = i;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
    // The exponent counts only if a digit follows; otherwise end stays after the mantissa and
    // "1e+" reads as 1.
    if (j < n && is_digit(s[j])) {
      while (j < n && is_digit(s[j])) ++j;
      end = j;
    }
  }
  // The span holds only what the grammar above accepted, so from_chars cannot read "inf",
  // "nan" or hexadecimal forms that val does not take.
  double v = 0.0;
  const auto res = std::from_chars(s.data() + start, s.data() + end, v, std::chars_format::general);
  // The error code does not tell too large from too small, so the text itself is examined to
  // choose infinity or zero.
  if (res.ec == std::errc::result_out_of_range) {
    const auto mant = s.substr(start, mantissa_end - start);
    const auto expo = s.substr(mantissa_end, end - mantissa_end);
    v = leading_exponent(mant, expo) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  if (v == 0.0) return 0.0;  // no negative zero
  return negative ? -v : v;
}

}  // namespace vextal::base
