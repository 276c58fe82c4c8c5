#pragma once
// The range text of the settings window's helix and strand fields ("3-09,12-15,30"): the
// residue numbers of the tagged atoms, in atom order, as runs of consecutive numbers.

#include <cstdint>
#include <string>
#include <vector>

namespace vextal::protein {

/// The range text of residue numbers (each 0 or more) in the order met: a number one above the
/// one before continues a run, anything else starts an item. A number after "," or "-" keeps
/// up to two of the zeros of its four-digit form ("1,05-06", "5,00"); the first has none. Read
/// back with check_in_list, it holds exactly the numbers given. Empty for no numbers.
std::string range_text(const std::vector<int64_t>& numbers);

/// The running form of a residue number: four digits at least ("0012"; "12345" stays whole).
std::string four_digit(int64_t n);

/// The last steps of the range text, on runs already merged ("0003-0009*,0012-",
/// each run "first-" and, when longer than one, "last*"): leading zeros after "," and "-"
/// dropped twice, "*" removed, "-" before "," and at the end removed, up to three leading zeros
/// of the text removed.
std::string finish_range_text(std::string merged);

}  // namespace vextal::protein
