/*
 * Supplies the line-level rules for reading a deck: how a line falls into fields, what a field can
 * be, and which lines give away program output. Lines and fields are handed around as views into
 * the caller's text, so that text must outlive them; clean_line is the one that builds a new
 * string. clean_line followed by split_fields gives the same fields as line_fields, which skips
 * the string in between, so a change to the blank rule must be made in both. The remaining
 * functions judge charges and find how many atoms the arrays can hold.
 */
#include "core/deck_text.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "base/convert.h"
#include "base/line_endings.h"
#include "base/number_field.h"
#include "base/text.h"
#include "core/globals.h"

namespace vextal::core::deck {

namespace {

bool is_blank(char c) { return c == ' '; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim_view(std::string_view s) {
  auto white = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && white(s.front())) s.remove_prefix(1);
  while (!s.empty() && white(s.back())) s.remove_suffix(1);
  return s;
}

// "SUMMARY OF  PM7 CALCULATION": one word (the method) between the two.
bool summary_header(std::string_view line) {
  // The 11 is the length of "SUMMARY OF " with its blank. One word is then skipped as the method,
  // so "SUMMARY OF CALCULATION" does not match: CALCULATION itself is taken for the method and
  // nothing follows it.
  const size_t at = line.find("SUMMARY OF ");
  if (at == std::string_view::npos) return false;
  std::string_view rest = line.substr(at + 11);
  while (!rest.empty() && is_blank(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && !is_blank(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && is_blank(rest.front())) rest.remove_prefix(1);
  return rest.starts_with("CALCULATION");
}

// "PM7 CALCULATION RESULTS" standing alone on its line.
bool results_header(std::string_view trimmed) {
  // The leading blank in the tail forces something to stand before it. "PM7 CALCULATION RESULTS"
  // leaves "PM7" and matches; "THE PM7 CALCULATION RESULTS" leaves two words and does not.
  constexpr std::string_view tail = " CALCULATION RESULTS";
  if (!trimmed.ends_with(tail)) return false;
  std::string_view method = trim_view(trimmed.substr(0, trimmed.size() - tail.size()));
  return !method.empty() && method.find(' ') == std::string_view::npos;
}

}  // namespace

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  base::for_each_line(text, [&lines](std::string_view piece, std::string_view) {
    lines.push_back(piece);
  });
  return lines;
}

// Trims the line and shrinks its inner runs of blanks. A run of 32 goes 16, 8, 4, 2, 1, while 33
// goes 17, 9, 5, 3, 2 and so keeps a second blank, which split_fields turns into an empty field.
// Tabs inside the line are not blanks here and stay part of their field.
std::string clean_line(std::string_view line) {
  const std::string_view t = trim_view(line);
  std::string out;
  out.reserve(t.size());
  for (size_t i = 0; i < t.size();) {
    if (!is_blank(t[i])) {
      const size_t end = std::min(t.find(' ', i), t.size());
      out.append(t.substr(i, end - i));
      i = end;
      continue;
    }
    size_t run = 0;
    while (i < t.size() && is_blank(t[i])) ++run, ++i;
    // Each pass halves a run, rounding up: five passes leave ceil(run / 32) blanks.
    for (int pass = 0; pass < 5; ++pass) run = (run + 1) / 2;
    out.append(run, ' ');
  }
  return out;
}

// Each single blank separates, so two in a row yield an empty field between them. An empty line
// yields no fields, not one empty field.
std::vector<std::string_view> split_fields(std::string_view cleaned) {
  std::vector<std::string_view> f;
  if (cleaned.empty()) return f;
  // One allocation, also for a pasted line of millions of fields.
  f.reserve(static_cast<size_t>(std::count(cleaned.begin(), cleaned.end(), ' ')) + 1);
  size_t start = 0;
  for (size_t i = 0; i <= cleaned.size(); ++i) {
    if (i == cleaned.size() || cleaned[i] == ' ') {
      f.push_back(cleaned.substr(start, i - start));
      start = i + 1;
    }
  }
  return f;
}

// Refills the caller's vector, so one vector can serve line after line without a new allocation
// each time. For a gap of 33 blanks, (33 + 31) / 32 is 2, which adds one empty field; a gap of 1
// to 32 adds none.
void line_fields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  const std::string_view t = trim_view(line);
  // t starts and ends with a character that is no blank.
  for (size_t i = 0; i < t.size();) {
    const size_t end = std::min(t.find(' ', i), t.size());
    fields.push_back(t.substr(i, end - i));
    if (end == t.size()) break;
    size_t next = end + 1;
    while (next < t.size() && is_blank(t[next])) ++next;
    // clean_line leaves ceil(run / 32) blanks, one between two fields and an empty field
    // after each further one.
    for (size_t kept = (next - end + 31) / 32; kept > 1; --kept) fields.emplace_back();
    i = next;
  }
}

bool is_archive_marker(std::string_view line) {
  const std::string_view t = trim_view(line);
  if (t.starts_with("**") && t.find("MOPAC") != std::string_view::npos) return true;
  for (std::string_view m : {"FINAL GEOMETRY OBTAINED", "JOB ENDED NORMALLY", "CALCULATION DONE:"})
    if (t.find(m) != std::string_view::npos) return true;
  return summary_header(t) || results_header(t);
}

// Looks at the start alone: an optional sign, an optional point, then a digit. "-.5" passes and so
// does "1abc", while "." and "+-1" fail, so passing does not mean the field converts to a number.
bool is_number_field(std::string_view f) {
  if (!f.empty() && (f[0] == '+' || f[0] == '-')) f.remove_prefix(1);
  if (!f.empty() && f[0] == '.') f.remove_prefix(1);
  return !f.empty() && is_digit(f[0]);
}

// Here the whole field must be digits after the sign, so "-1" passes while "1." and a lone "-"
// fail.
bool is_integer_field(std::string_view f) {
  if (!f.empty() && (f[0] == '+' || f[0] == '-')) f.remove_prefix(1);
  return !f.empty() && std::all_of(f.begin(), f.end(), is_digit);
}

AtomTail split_tail(const std::vector<std::string_view>& f, size_t first) {
  AtomTail t;
  // `first` counts fields from 1, hence the k - 1 in each access. A charge is optional: "-0.25 C1
  // x" gives charge, label and extra, while "C1 x" gives label C1 and extra x, because k moves on
  // just when a field is used.
  size_t k = first;
  if (k <= f.size() && is_number_field(f[k - 1])) {
    t.has_charge = true;
    // A charge that is no finite number is NaN here, which the readers refuse.
    t.charge = base::finite_number(f[k - 1]).value_or(std::numeric_limits<double>::quiet_NaN());
    ++k;
  }
  if (k <= f.size()) {
    t.has_label = true;
    t.label = f[k - 1];
    ++k;
  }
  if (k <= f.size()) {
    t.has_extra = true;
    t.extra = f[k - 1];
  }
  return t;
}

bool is_valence_code(std::string_view f) {
  // The field must begin with a code and hold no other code anywhere.
  int at_start = 0, elsewhere = 0;
  for (std::string_view code : {"2B", "2L", "3P", "4T", "4P"}) {
    // InStr counts positions from 1. "2B3P" is turned down because 3P is found at position 3, and
    // "A2B" because its code does not stand at the start.
    const int64_t pos = base::InStr(f, code);
    if (pos == 1)
      ++at_start;
    else if (pos > 1)
      ++elsewhere;
  }
  return at_start == 1 && elsewhere == 0;
}

bool charges_accepted(double total, bool keep) {
  if (keep) return true;
  // The windows around neighbouring whole numbers overlap, as 0.8 is more than half a step, so
  // together they cover totals from about -4.8 to 4.8: 4.7 is accepted and 4.9 is not. A NaN total
  // fails each comparison and is accepted only with `keep`.
  for (int m = -4; m <= 4; ++m)
    if (std::fabs(total - m) < 0.8) return true;
  return false;
}

bool has_three_points(std::string_view line) {
  return std::count(line.begin(), line.end(), '.') >= 3;
}

// The smallest upper bound among maxatoms and the arrays listed, so atom numbers up to the result
// fit them all. An array added to what the readers fill belongs in this list. A negative bound is
// raised to 0, meaning no room for atoms.
int64_t capacity(const Globals& g) {
  int64_t cap = g.maxatoms;
  for (int64_t b : {g.atom.ubound(),
                    g.x.ubound(),
                    g.y.ubound(),
                    g.z.ubound(),
                    g.oppx.ubound(),
                    g.oppy.ubound(),
                    g.oppz.ubound(),
                    g.r43.ubound(),
                    g.a432.ubound(),
                    g.t4321.ubound(),
                    g.oppr43.ubound(),
                    g.oppa432.ubound(),
                    g.oppt4321.ubound(),
                    g.n1.ubound(),
                    g.n2.ubound(),
                    g.n3.ubound(),
                    g.n4.ubound(),
                    g.atomcharge.ubound(),
                    g.atom_valence.ubound(),
                    g.residuename.ubound(),
                    g.Qoppatom.ubound(),
                    g.selected.ubound(),
                    g.atom_rstar.ubound(),
                    g.atom_eps.ubound(),
                    g.atom_vdw.ubound(),
                    g.atom_core.ubound()})
    cap = std::min(cap, b);
  return std::max<int64_t>(cap, 0);
}

}  // namespace vextal::core::deck
