#pragma once
// Trimming a view of text without copying it.

#include <string_view>

namespace vextal::base {

/// `s` without the characters of `blanks` at either end; empty when nothing else is there.
inline std::string_view trimmed(std::string_view s, std::string_view blanks = " ") {
  const size_t a = s.find_first_not_of(blanks);
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(blanks) - a + 1);
}

}  // namespace vextal::base
