#pragma once
// Fixed-width fields of the SCF report: right-aligned text, integers and reals. A number is
// never cut: one wider than its field is written in full and the line grows.

#include <cstdint>
#include <string>

namespace vextal::scf {

/// The text right-aligned in `width` characters; a longer text keeps its last characters.
/// Widths above 12 give asterisks (at most 29).
std::string aso(const std::string& text, int64_t width);
/// The integer right-aligned in `width`; widths above 20 give 16 asterisks.
std::string iso(int64_t value, int64_t width);
/// The value with `decimals` decimals right-aligned in `width` (no compulsory digit when
/// decimals is 0, so 0.2 gives blanks). Beyond width 18, 12 decimals or below 0 decimals:
/// width + 1 asterisks; a negative width gives "".
std::string rso(double value, int64_t width, int64_t decimals);
/// Fixed point right-aligned in `width`, or the exponent form (width + 1 characters) when the
/// integer digits do not fit. Beyond width 32 or 22 decimals: asterisks. Negative decimals
/// give as many decimals and a "+" on positive values (-6: "+1.200000").
std::string format_field(double value, int64_t width, int64_t decimals);
/// ln x times 0.4342944819032518.
double log10_field(double x);

}  // namespace vextal::scf
