#pragma once
// Finding one byte in a short text (a label, a field) eight bytes at a time: for such texts a
// call into the library's search costs more than its scan.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vextal::base {

/// Calls f(offset) for each `c` in `s`, in order, until f returns false.
template <class F>
void for_each_byte(std::string_view s, char c, F&& f) {
  size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kOnes = 0x0101010101010101ull, kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t pattern = kOnes * static_cast<unsigned char>(c);
    // The high bit of each byte of the eight at p that equals c, and of no other.
    const auto matches = [&](const char* p) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      const uint64_t x = w ^ pattern;
      return ~(((x & kLow7) + kLow7) | x | kLow7);
    };
    const auto each = [&](size_t base, uint64_t m) {
      for (; m != 0; m &= m - 1)
        if (!f(base + static_cast<size_t>(std::countr_zero(m) >> 3))) return false;
      return true;
    };
    for (; i + 8 <= s.size(); i += 8)
      if (!each(i, matches(s.data() + i))) return;
    if (i == s.size()) return;
    // The last few bytes: the eight that end the text, those before i masked off.
    if (s.size() >= 8) {
      const size_t start = s.size() - 8, skip = 8 * (i - start);
      each(start, matches(s.data() + start) >> skip << skip);
      return;
    }
  }
  for (; i < s.size(); ++i)
    if (s[i] == c && !f(i)) return;
}

}  // namespace vextal::base
