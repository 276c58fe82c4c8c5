#pragma once
// Residue numbers read from residue labels, and the range lists the protein tools keep them in
// ("9-31,36-63,80-101").
//
// Two readings of a label's number exist on purpose. residue_number takes the longest of the
// label's last eight characters that reads as a number above 0 ("ASP85(CA)" 85, "GLU12A" 12,
// "ASP185(HD21)" 85: only the tail counts), as the ribbon model and its settings window do.
// interact::residue_label_number reads from the fourth character on, as the residue stepping
// and the fragment picking do ("ASP185(HD21)" 185).

#include <cstdint>
#include <string_view>

namespace vextal::protein {

/// The decimal number at the start of the text (white space before it skipped, a sign allowed,
/// digits with at most one point, no exponent), cut toward zero; 0 when the text does not begin
/// with one. Beyond the range of int64_t: the nearest end.
double leading_number(std::string_view text);
int64_t leading_whole(std::string_view text);

/// The residue number at the end of a residue label; 0 when there is none.
int64_t residue_number(std::string_view label);

/// True when n lies in the range list: comma-separated entries "a-b" (both ends in) or "a";
/// the upper end is read after the first "-", blanks around numbers are allowed, fractions
/// dropped. An empty list, and an empty entry, hold 0 alone; "5-" holds nothing.
bool check_in_list(int64_t n, std::string_view list);

}  // namespace vextal::protein
