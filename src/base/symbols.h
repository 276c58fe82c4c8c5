#pragma once
// The four symbol characters of captions and reports, as UTF-8, and the classic Mac character
// codes older texts and settings name them by.

#include <string>
#include <string_view>

namespace vextal::base {

inline constexpr std::string_view degree_sign = "\xC2\xB0";    // U+00B0, Mac code 161
inline constexpr std::string_view angstrom_sign = "\xC3\x85";  // U+00C5, Mac code 129
inline constexpr std::string_view bullet = "\xE2\x80\xA2";     // U+2022, Mac code 165
inline constexpr std::string_view plus_minus = "\xC2\xB1";     // U+00B1, Mac code 177

/// The UTF-8 text of a character of the classic Mac character set: codes 0..127 are ASCII,
/// 128..255 the Mac Roman glyphs (161 the degree sign, 129 the Angstrom sign, 165 the bullet,
/// 177 plus-minus). "" for a code outside 0..255.
std::string mac_char(int code);

}  // namespace vextal::base
