#pragma once
// Numbers and flags as caption text.

#include <cstdint>
#include <string>

namespace vextal::render {

/// The value with `decimals` digits after the point (rounded), right-aligned with blanks in a
/// field of width + 1 characters: fformat(123.456, 7, 2) is "  123.46". A number wider than the
/// field is written in full, never cut (fformat(123456.789, 5, 2) is "123456.79"). Decimals
/// outside 0..8 or a width outside 0..18 show a message box and give "N/A" (the decimals are
/// checked first).
std::string fformat(double value, int64_t width, int64_t decimals);

/// "true" or "false".
std::string show_boolean(bool flag);

}  // namespace vextal::render
