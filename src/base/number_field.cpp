/*
 * Reads text fields as doubles and spots binary bytes, keeping no state. The short path accepts a
 * field only if plain_decimal_at consumes all of it. The full path trims blanks, checks the shape
 * by hand, and only then lets from_chars compute the value. A refused field comes back as nullopt.
 */
#include "base/number_field.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace vextal::base {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> plain_decimal(std::string_view f) {
  double v = 0;
  const char* const end = f.data() + f.size();
  const char* const stop = plain_decimal_at(f.data(), end, v);
  if (stop == nullptr || stop != end) return std::nullopt;
  return v;
}

std::optional<double> finite_number(std::string_view f) {
  while (!f.empty() && blank(f.front())) f.remove_prefix(1);
  while (!f.empty() && blank(f.back())) f.remove_suffix(1);
  // Check the shape by hand: from_chars also takes "inf", "nan" and hexadecimal forms.
  size_t i = 0;
  const size_t n = f.size();
  if (i < n && (f[i] == '+' || f[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && digit(f[i])) ++i, ++digits;
  if (i < n && f[i] == '.') {
    ++i;
    while (i < n && digit(f[i])) ++i, ++digits;
  }
  // "5." and ".5" pass; a lone sign or point stops here.
  if (digits == 0) return std::nullopt;
  size_t exponent_at = n;
  if (i < n && (f[i] == 'e' || f[i] == 'E' || f[i] == 'd' || f[i] == 'D')) {
    exponent_at = i++;
    if (i < n && (f[i] == '+' || f[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < n && digit(f[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;

  std::string_view text = f;
  std::string copy;
  // from_chars accepts a leading minus but no plus.
  if (text.front() == '+') text.remove_prefix(1);
  if (exponent_at < n && (f[exponent_at] == 'd' || f[exponent_at] == 'D')) {
    copy.assign(text);
    // A dropped plus shifts the index: in "+1D5" the letter is at 2, in the copy at 2 - (4 - 3) =
    // 1.
    copy[exponent_at - (f.size() - text.size())] = 'E';
    text = copy;
  }
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars reports too large and too small alike, so the exponent's minus decides. Searching
  // from the exponent skips the number's own sign: "-1e400" is refused, "-1e-400" gives -0.0.
  if (ec == std::errc::result_out_of_range && exponent_at < n && f.find('-', exponent_at) != f.npos)
    return f.front() == '-' ? -0.0 : 0.0;  // below the smallest double: zero, as printed
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

bool looks_binary(std::string_view b) {
  // The length is passed because the UTF-32 marks contain NUL bytes.
  auto starts = [&](const char* mark, size_t len) {
    return b.size() >= len && std::memcmp(b.data(), mark, len) == 0;
  };
  if (starts("\x00\x00\xFE\xFF", 4) || starts("\xFF\xFE\x00\x00", 4)) return true;  // UTF-32
  if (starts("\xFE\xFF", 2) || starts("\xFF\xFE", 2)) return true;                  // UTF-16
  return b.find('\0') != std::string_view::npos;
}

}  // namespace vextal::base
