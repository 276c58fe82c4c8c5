#pragma once
// The tidy text form of a list of whole numbers: runs of three or more consecutive numbers as
// "first-last", and breaks in place of some commas when the text grows past 72 characters.

#include <string>
#include <string_view>

namespace vextal::protein {

/// clean_list: `text` holds whole numbers each followed by "," (blanks at the ends and one
/// trailing comma are dropped). Every run of three or more numbers rising by one becomes
/// first-last; a result longer than 72 characters gets `eol` in place of the comma behind
/// every s-th field (s from the length and the field count).
std::string clean_list(std::string_view text, std::string_view eol);

}  // namespace vextal::protein
