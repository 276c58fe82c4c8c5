/*
 * Cuts text into lines and lines into fields, and interprets single fields as elements, labels or
 * numbers. A line goes through normalise_into before fields_into, which treats each single blank
 * as a separator. Lines and fields are views into the caller's buffers, so the text and the
 * normalised string must outlive them. The element lookups share one table that is built on first
 * use and then only read.
 */
#include "io/reader_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"

namespace vextal::io {

namespace {

// The element table as loadelements writes it, taken once.
const std::array<std::string, 257>& table() {
  // Building the table takes a whole Globals, so it happens in the static's initialiser, which C++
  // runs once even with several threads.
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

}  // namespace

// Empty pieces are kept: "a,,b" cut at "," gives "a", "" and "b". An empty separator would match
// without advancing, hence the early return.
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
  const auto count = [text](char c) {
    size_t n = 0;
    for (size_t i = text.find(c); i != std::string_view::npos; i = text.find(c, i + 1)) ++n;
    return n;
  };
  // A tie goes to the carriage return, which covers CR LF text and text with no break at all;
  // split_lines decides the same way.
  return count('\n') > count('\r') ? "\n" : "\r";
}

TextLines split_lines(std::string_view text) {
  // The line-feed cut is made during the count, so text with more line feeds than carriage returns
  // needs one pass; otherwise these lines are discarded and cut again.
  TextLines out;
  size_t lf = 0, cr = 0, start = 0;
  bool form_feed = false;
  const auto cut = [&](size_t at) {
    out.lines.push_back(text.substr(start, at - start));
    start = at + 1;
    ++lf;
  };
  const auto other = [&](char c) {
    if (c == '\r')
      ++cr;
    else if (c == '\f')
      form_feed = true;
    else if (c == '\0')
      out.nul = true;
  };
  size_t i = 0;
#if defined(__SSE2__)
  // Sixteen characters a step: a bit for every line feed, another for every carriage return,
  // form feed or NUL (rare in a text, looked at one by one).
  const __m128i want_lf = _mm_set1_epi8('\n'), want_cr = _mm_set1_epi8('\r'),
                want_ff = _mm_set1_epi8('\f'), zero = _mm_setzero_si128();
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    auto lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, want_lf)));
    auto others = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, want_cr), _mm_cmpeq_epi8(chunk, want_ff)),
                     _mm_cmpeq_epi8(chunk, zero))));
    // The lowest set bit is taken first and then cleared, so cuts come in text order, as start
    // requires. The other characters only change a count and flags, so they may follow.
    for (; lfs != 0; lfs &= lfs - 1) cut(i + static_cast<size_t>(std::countr_zero(lfs)));
    for (; others != 0; others &= others - 1)
      other(text[i + static_cast<size_t>(std::countr_zero(others))]);
  }
#endif
  for (; i < text.size(); ++i) {
    if (text[i] == '\n')
      cut(i);
    else
      other(text[i]);
  }
  out.lines.push_back(text.substr(start));
  if (lf > cr) {
    out.eol = "\n";
    out.stray_breaks = form_feed || cr > 0;
  } else {
    // Carriage returns, or as many as line feeds (CR LF): cut at them instead.
    out.eol = "\r";
    // In CR LF text each line after the first now begins with its line feed, and stray_breaks is
    // set because lf is above 0.
    out.lines = split_at(text, "\r");
    out.stray_breaks = form_feed || lf > 0;
  }
  return out;
}

void normalise_into(std::string_view line, bool tabs_are_blanks, std::string& out) {
  out.clear();
  const std::string_view s = tabs_are_blanks ? trim_space(line) : trim_blanks(line);
  const auto separator = [&](char c) { return c == ' ' || (tabs_are_blanks && c == '\t'); };
  for (size_t i = 0; i < s.size();) {
    if (!separator(s[i])) {
      out += s[i++];
      continue;
    }
    // Five passes each turn every pair of blanks into one: a run of n blanks ends as
    // ceil(n / 32). Tabs turn into blanks after the first pass, so there a run ends as
    // ceil(m / 16), m counting each tab and each blank pair once.
    size_t weight = 0;
    while (i < s.size() && separator(s[i])) {
      if (s[i] == '\t') {
        ++weight;
        ++i;
        continue;
      }
      size_t blanks = 0;
      while (i < s.size() && s[i] == ' ') {
        ++blanks;
        ++i;
      }
      // With tabs as blanks, three blanks, a tab and a blank weigh 2 + 1 + 1 = 4 and come out as
      // one blank; 33 blanks weigh 17 and leave two.
      weight += tabs_are_blanks ? (blanks + 1) / 2 : blanks;
    }
    const size_t divisor = tabs_are_blanks ? 16 : 32;
    out.append((weight + divisor - 1) / divisor, ' ');
  }
}

std::string normalise_line(std::string_view line, bool tabs_are_blanks) {
  std::string out;
  normalise_into(line, tabs_are_blanks, out);
  return out;
}

// Two blanks in a row give an empty field between them, so a long run that normalise_into leaves
// as two shows up here. An empty line gives no fields at all.
void fields_into(std::string_view normalised, std::vector<std::string_view>& out) {
  out.clear();
  if (normalised.empty()) return;
  size_t start = 0;
  for (;;) {
    const size_t at = normalised.find(' ', start);
    if (at == std::string_view::npos) {
      out.push_back(normalised.substr(start));
      return;
    }
    out.push_back(normalised.substr(start, at - start));
    start = at + 1;
  }
}

std::vector<std::string_view> fields_of(std::string_view normalised) {
  std::vector<std::string_view> out;
  fields_into(normalised, out);
  return out;
}

int element_number(std::string_view symbol) {
  const std::string_view s = trim_blanks(symbol);
  if (s.empty() || s.size() > 2) return 0;
  // Atomic numbers by the two letters' lower-case form (second letter 0 for one-letter symbols).
  static const std::array<unsigned char, 27 * 27> by_letters = [] {
    std::array<unsigned char, 27 * 27> t{};
    // Running downwards lets the lower atomic number win where two entries share letters. Entries
    // 1 to 95 must each hold a symbol, since the first letter is read.
    for (int z = 95; z >= 1; --z) {
      const std::string_view e = trim_blanks(table()[static_cast<size_t>(z)]);
      const int a = (e[0] | 0x20) - 'a' + 1;
      const int b = e.size() > 1 ? (e[1] | 0x20) - 'a' + 1 : 0;
      t[static_cast<size_t>(a * 27 + b)] = static_cast<unsigned char>(z);
    }
    return t;
  }();
  const auto letter = [](char c) {
    const char l = static_cast<char>(c | 0x20);
    return l >= 'a' && l <= 'z' ? l - 'a' + 1 : -1;
  };
  const int a = letter(s[0]);
  const int b = s.size() > 1 ? letter(s[1]) : 0;
  if (a < 1 || b < 0) return 0;
  // C is 3 * 27 + 0 = 81 and Ca is 3 * 27 + 1 = 82; a pair that no element has still holds 0.
  return by_letters[static_cast<size_t>(a * 27 + b)];
}

std::string element_table_entry(int64_t z) {
  if (z < 1 || z > 256) return {};
  return table()[static_cast<size_t>(z)];
}

int64_t truncated(double v) {
  if (std::isnan(v)) return 0;
  constexpr double kLimit = 1e15;
  // The clamp keeps the cast defined: infinities become plus or minus 1e15, and -2.7 becomes -2.
  return static_cast<int64_t>(std::trunc(std::clamp(v, -kLimit, kLimit)));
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

// Judges by the first character after one optional sign, so "3abc" and "-.5" count while "+-5"
// does not; the words must match in full.
bool meant_as_number(std::string_view f) {
  if (!f.empty() && (f[0] == '+' || f[0] == '-')) f.remove_prefix(1);
  if (f.empty()) return false;
  if ((f[0] >= '0' && f[0] <= '9') || f[0] == '.' || f[0] == '*') return true;
  return base::equals_nocase(f, "nan") || base::equals_nocase(f, "inf") ||
         base::equals_nocase(f, "infinity");
}

std::string line_excerpt(std::string_view line) {
  // Cutting first bounds the work on a huge line. If 61 characters are left after trimming, they
  // become 57 plus three dots, 60 in all.
  std::string s(line.substr(0, 4096));
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  s = base::Trim(s);
  if (s.size() > 60) s = s.substr(0, 57) + "...";
  return s;
}

std::string named_line(int64_t number, std::string_view line) {
  return "line " + std::to_string(number) + " ('" + line_excerpt(line) + "')";
}

}  // namespace vextal::io
