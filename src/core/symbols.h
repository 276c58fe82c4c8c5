#pragma once
// Comparing element symbols and atom labels the way the tables do: the whole text, without
// regard to case ("c" is C, "CL" is Cl; "C12" and " C" are no element).

#include <string_view>

namespace vextal::core {

/// ASCII case-blind equality of two symbols, compared whole.
constexpr bool same_symbol(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char p = a[i], q = b[i];
    if (p >= 'A' && p <= 'Z') p = static_cast<char>(p - 'A' + 'a');
    if (q >= 'A' && q <= 'Z') q = static_cast<char>(q - 'A' + 'a');
    if (p != q) return false;
  }
  return true;
}

/// The label is hydrogen or deuterium ("h", "D"; "H1" is not).
constexpr bool is_h_or_d(std::string_view s) { return same_symbol(s, "h") || same_symbol(s, "d"); }

}  // namespace vextal::core
