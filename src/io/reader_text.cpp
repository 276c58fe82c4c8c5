#include "io/reader_text.h"

#include <array>
#include <cmath>

#include "base/convert.h"
#include "core/globals.h"
#include "core/symbols.h"

namespace vextal::io {

namespace {

// The element table as loadelements writes it, taken once.
const std::array<std::string, 257>& table() {
  static const std::array<std::string, 257> t = [] {
    std::array<std::string, 257> out;
    core::Globals g;
    g.loadelements();
    for (int64_t z = 1; z <= 256; ++z) out[static_cast<size_t>(z)] = g.elemnt[z];
    return out;
  }();
  return t;
}

std::string_view trim_blanks(std::string_view s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

std::string_view trim_space(std::string_view s) {
  constexpr std::string_view ws = " \t\r\n\f\v";
  const size_t a = s.find_first_not_of(ws);
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(ws);
  return s.substr(a, b - a + 1);
}

// One pass: every pair of blanks, left to right without overlap, becomes one blank.
void halve_blank_pairs(std::string& s) {
  if (s.find("  ") == std::string::npos) return;
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ' ' && i + 1 < s.size() && s[i + 1] == ' ') {
      out += ' ';
      ++i;
    } else {
      out += s[i];
    }
  }
  s.swap(out);
}

}  // namespace

std::vector<std::string_view> split_at(std::string_view text, std::string_view sep) {
  std::vector<std::string_view> out;
  if (sep.empty()) {
    out.push_back(text);
    return out;
  }
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, at - start));
    start = at + sep.size();
  }
}

std::string_view cr_or_lf(std::string_view text) {
  size_t cr = 0, lf = 0;
  for (char c : text) {
    if (c == '\r') ++cr;
    if (c == '\n') ++lf;
  }
  return lf > cr ? "\n" : "\r";
}

std::string normalise_line(std::string_view line, bool tabs_are_blanks) {
  std::string s(tabs_are_blanks ? trim_space(line) : trim_blanks(line));
  halve_blank_pairs(s);
  if (tabs_are_blanks)
    for (char& c : s)
      if (c == '\t') c = ' ';
  for (int pass = 0; pass < 4; ++pass) halve_blank_pairs(s);
  return s;
}

std::vector<std::string_view> fields_of(std::string_view normalised) {
  if (normalised.empty()) return {};
  return split_at(normalised, " ");
}

std::string_view columns(std::string_view line, size_t start, size_t end) {
  if (start < 1 || start > line.size() || end < start) return {};
  const size_t last = end < line.size() ? end : line.size();
  return line.substr(start - 1, last - start + 1);
}

int element_number(std::string_view symbol) {
  const std::string_view s = trim_blanks(symbol);
  if (s.empty() || s.size() > 2) return 0;
  const auto& t = table();
  for (int z = 1; z <= 95; ++z)
    if (core::same_symbol(s, trim_blanks(t[static_cast<size_t>(z)]))) return z;
  return 0;
}

std::string element_table_entry(int64_t z) {
  if (z < 1 || z > 256) return {};
  return table()[static_cast<size_t>(z)];
}

std::string label_or_element(std::string_view f) {
  const double v = base::val(f);
  if (v > 0) {
    const double whole = std::trunc(v);
    // A number below 1 or beyond the table has no symbol: the label stays as written.
    if (whole >= 1 && whole <= 256) return element_table_entry(static_cast<int64_t>(whole));
  }
  return std::string(f);
}

}  // namespace vextal::io
