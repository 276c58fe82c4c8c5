#pragma once
// The one number rule of every reader of outside text: a field is a finite number or the record
// is refused. A Fortran overflow field ("******"), "NaN", "Infinity" or 1e400 is never read as
// 0 or as an infinity.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vextal::base {

/// A whole field as a finite number: blanks and tabs around it are ignored; inside, an optional
/// sign, digits with at most one point (at least one digit), and an optional exponent written with
/// E, e, D or d (Fortran's double-precision letter), its own optional sign and digits. Anything
/// else in the field, an empty field, or a magnitude beyond the range of double gives nullopt.
std::optional<double> finite_number(std::string_view field);

/// The common short field read fast: an optional sign and at most 15 digits with at most one
/// point (at least one digit), and nothing else, gives its value as `finite_number` and `val`
/// read it (an exact integer over an exact power of ten, divided once, rounds correctly). Any
/// other field gives nullopt and is left to those.
std::optional<double> plain_decimal(std::string_view field);

/// The plain decimal that starts at `p` (before `end`), read as `plain_decimal` reads a field
/// of it alone: its value goes to `value` and the byte after it is returned. nullptr when none
/// starts there or it has more than 15 digits; what follows it is the caller's to judge.
/// (Inline: the geometry rows of a long log read some million of them.)
inline const char* plain_decimal_at(const char* p, const char* end, double& value) {
  static constexpr double kTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  // Unsigned: a run past 15 digits wraps harmlessly before it is refused.
  uint64_t mantissa = 0;
  const char* q = p;
  for (; q < end && static_cast<unsigned char>(*q - '0') < 10; ++q)
    mantissa = mantissa * 10 + static_cast<uint64_t>(*q - '0');
  ptrdiff_t digits = q - p, decimals = 0;
  if (q < end && *q == '.') {
    const char* const fraction = ++q;
    for (; q < end && static_cast<unsigned char>(*q - '0') < 10; ++q)
      mantissa = mantissa * 10 + static_cast<uint64_t>(*q - '0');
    decimals = q - fraction;
    digits += decimals;
  }
  if (digits == 0 || digits > 15) return nullptr;
  // A whole number needs no division (by one: the same double).
  const double v = decimals == 0 ? static_cast<double>(mantissa) : static_cast<double>(mantissa) / kTen[decimals];
  value = negative ? -v : v;
  return q;
}

/// The word readers give for a file that is not text (see `looks_binary`).
inline constexpr std::string_view kNotTextFile = "not a text file";

/// True for bytes that are no text file: a NUL byte anywhere, or a UTF-16 or UTF-32 byte-order
/// mark at the start. (UTF-16 text without a mark holds NUL bytes for its ASCII characters.)
bool looks_binary(std::string_view bytes);

}  // namespace vextal::base
