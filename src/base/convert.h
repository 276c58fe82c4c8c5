#pragma once
// Number <-> text conversion. Every conversion is locale-free: the decimal point is always
// ".", the group separator always ",".

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace vextal::base {

/// The plain text of an integer: digits, "-" before a negative value, no grouping or blanks.
std::string str_integer(int64_t v);
std::string str_unsigned(uint64_t v);

/// The one short form of a real number: up to seven significant digits (rounded half away from
/// zero on the shortest decimal form of the value), trailing zeros and a trailing point dropped,
/// so 2.0 gives "2", 0.6000000000000001 gives "0.6" and 662 / 1000.0 gives "0.662". Magnitudes
/// from 1E-5 up to below 1E+15 are written as plain decimals; others as "1.5E-7" or
/// "1.234568E+20". Negative zero gives "0"; NaN gives "NaN", infinities "Inf" and "-Inf".
/// `val` reads every result back (infinities and NaN read as 0).
std::string str(double v);
/// As `str(double)`, from the shortest decimal form of the float itself (0.1f gives "0.1").
std::string str(float v);

template <std::integral T>
std::string str(T v) {
  if constexpr (std::is_signed_v<T>)
    return str_integer(static_cast<int64_t>(v));
  else
    return str_unsigned(static_cast<uint64_t>(v));
}

/// The leading decimal number of a text: white space (blanks, tabs, line ends) is skipped, then
/// an optional sign, digits with at most one point, and an optional exponent ("e" or "E", an
/// optional sign, digits) are read up to the first character that cannot continue the number.
/// Text that does not begin with a number gives 0 ("" and "C" give 0, "6x" gives 6, "+2" gives 2,
/// "1e" gives 1). A magnitude beyond the range of double gives an infinity of its sign; one
/// below the smallest gives 0.
double val(std::string_view s);

/// The value written by a mask.
///
/// Leading "+": "+" before values of zero or more, "-" before negative ones; leading "-" (or no
/// sign character): "-" before negative values only. A negative value that rounds to zero is
/// zero and gets no "-".
/// Before the point: "#" a digit written only where significant, "0" one always written (the
/// count of "0"s is the least number of integer digits), "," groups the integer part by threes.
/// The integer part is never cut. A point followed by k placeholders writes the point and k
/// decimals, the value rounded to k decimals; decimal "#"s are dropped when they would be
/// trailing zeros. A mask with no "0" at all and no decimals written: an exact zero writes "0",
/// any other value that rounds to zero writes no digits.
/// Exponent masks ("0.00E", "+0.0E", "0.000e"): one digit, the point and the mask's decimals,
/// then the mask's letter and the exponent with its sign and no leading zeros ("1.235E+5").
/// Characters after the number part of the mask are copied as they stand.
/// Rounding goes to the nearest, ties away from zero, decided on the shortest decimal form
/// of the value (2.675 with "0.00" gives "2.68"); decimals beyond a double's precision are zeros.
/// NaN writes "NaN"; infinities "Inf" with the mask's sign rule ("-Inf", "+Inf").
std::string format(double value, std::string_view mask);

}  // namespace vextal::base
