#pragma once
// The one number rule of every reader of outside text: a field is a finite number or the record
// is refused. A Fortran overflow field ("******"), "NaN", "Infinity" or 1e400 is never read as
// 0 or as an infinity.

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
const char* plain_decimal_at(const char* p, const char* end, double& value);

/// The word readers give for a file that is not text (see `looks_binary`).
inline constexpr std::string_view kNotTextFile = "not a text file";

/// True for bytes that are no text file: a NUL byte anywhere, or a UTF-16 or UTF-32 byte-order
/// mark at the start. (UTF-16 text without a mark holds NUL bytes for its ASCII characters.)
bool looks_binary(std::string_view bytes);

}  // namespace vextal::base
