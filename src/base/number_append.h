#pragma once
// Numbers written onto the end of a text, for writers that build one long text (a deck of
// thousands of atom lines) without a string per field.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace vextal::base {

/// `format(value, mask)` (base/convert.h) written onto the end of `text`.
void format_to(std::string& text, double value, std::string_view mask);

/// `str_integer(v)` written onto the end of `text`.
inline void append_integer(std::string& text, int64_t v) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  text.append(buf, static_cast<size_t>(res.ptr - buf));
}

}  // namespace vextal::base
