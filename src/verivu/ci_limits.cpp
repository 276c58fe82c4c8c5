/*
 * Stateless arithmetic and text rules behind a set-up window's CI controls. ci_limits() works out
 * the full counts; the slider helpers then turn a full count into a value and a maximum. The field
 * helpers judge a number as displayed, so a mark agrees with the digits beside it.
 */
#include "verivu/ci_limits.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "base/convert.h"
#include "base/text.h"

namespace vextal::verivu {

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// An overflow gives kMax instead of wrapping round to a negative count.
int64_t mul(int64_t a, int64_t b) {
  int64_t r = 0;
  return __builtin_mul_overflow(a, b, &r) ? kMax : r;
}
int64_t add(int64_t a, int64_t b) {
  int64_t r = 0;
  return __builtin_add_overflow(a, b, &r) ? kMax : r;
}
// x(x+1)/2 and x(x-1)/2, the pairs with and without repetition.
// (x + 1) / 2 for odd x, written so that the largest count does not overflow on the way.
int64_t pairs_with(int64_t x) {
  // The even one of x and x + 1 is halved before multiplying: x = 4 gives 2 * 5 = 10, x = 5 gives
  // 5 * 3 = 15.
  return x % 2 == 0 ? mul(x / 2, add(x, 1)) : mul(x, x > 0 ? x / 2 + 1 : x / 2);
}
int64_t pairs_without(int64_t x) { return x <= 0 ? 0 : pairs_with(x - 1); }

}  // namespace

CiLimits ci_limits(const CiSpace& s) {
  CiLimits l;
  l.occupied = add(add(s.k, s.orbital_atoms), s.extra_occupied);
  l.unoccupied = add(s.k, s.extra_unoccupied);
  l.singles = mul(l.occupied, l.unoccupied);
  const std::string option = base::Trim(s.ci_option);
  if (base::equals_nocase(option, "SCI")) {
    l.doubles = 0;
  } else if (base::equals_nocase(option, "CISD")) {
    l.doubles = mul(pairs_with(l.occupied), pairs_with(l.unoccupied));
    if (!s.nct)
      l.doubles = add(l.doubles, mul(pairs_without(l.occupied), pairs_without(l.unoccupied)));
  } else {
    // An empty pi space counts as k = 1 and so still allows one double. k = 2 gives pairs_with(4)
    // = 10, or 3 * 3 = 9 with nct.
    const int64_t k = std::max<int64_t>(1, s.k);
    l.doubles = s.nct ? mul(pairs_with(k), pairs_with(k)) : pairs_with(mul(k, k));
  }
  return l;
}

int64_t singles_value(int64_t full, bool auto_checked) {
  return auto_checked ? full : std::min<int64_t>(1000, full);
}
int64_t doubles_value(int64_t full, bool auto_checked) {
  return auto_checked ? full : std::min<int64_t>(2080, full);
}
int64_t ci_slider_maximum(int64_t full, int64_t cap) {
  // The cap is applied last and wins over the floor of 10; a full count of 4 under a larger cap
  // gives 10.
  return std::min(cap, std::max<int64_t>(10, full));
}

bool auto_after_move(bool checked, int64_t value, int64_t maximum, bool other_at_maximum) {
  // Tested first: a slider below its maximum clears the box even when the other one is at its
  // maximum.
  if (value < maximum) return false;
  if (other_at_maximum) return true;
  return checked;
}

std::string normalise_help_text(std::string_view text) {
  // Pairs of blanks shrink first, so a period already followed by two blanks ends with two again,
  // not three.
  std::string t = base::ReplaceAll(base::Trim(text), "  ", " ");
  return base::ReplaceAll(t, ". ", ".  ");
}

int64_t fade_step(int64_t level, bool new_text) {
  return new_text ? 255 : std::max<int64_t>(0, level - 25);
}

int64_t slider_hundredths(double option) { return std::llround(option * 100); }

double to_hundredths(double value) {
  if (!std::isfinite(value)) return value;
  return static_cast<double>(std::llround(value * 100)) / 100;
}

std::string ddmult_caution(double value, bool low) {
  // Reading the formatted text back makes 1.2004, shown as 1.200, count as 1.2 and go without a
  // caution.
  const double shown = base::val(base::format(value, "0.000"));
  if (shown > 1.2)
    return " Caution-  choosing values for this parameter above 1.2 is not recommended, since "
           "they tend to over-correlate the low-lying covalent excited states.";
  if (low && shown < 0.8)
    return " Caution-  choosing values for this parameter below 0.8 is not recommended, since "
           "they tend to under-correlate the excited singlet states.";
  return {};
}

std::string ddmult_text(double value, bool low) {
  std::string text = base::format(value, "0.000");
  if (!ddmult_caution(value, low).empty()) text += " (caution!)";
  return text;
}

std::string rijm_text(double value) {
  std::string text = base::format(value, "0.000");
  const double shown = base::val(text);
  if (shown < 1.25) text += " (Ohno-like)";
  if (shown > 1.75) text += " (Mataga-like)";
  return text;
}

int64_t typed_count(std::string_view text) {
  const double v = std::trunc(base::val(text));
  // 2^63 is the first double beyond int64_t.
  if (!std::isfinite(v) || v < 0 || v >= 9223372036854775808.0) return 0;
  return static_cast<int64_t>(v);
}

int64_t charge_of_row(int64_t row) { return row < 0 ? 0 : row - 4; }

int64_t caption_atom_number(std::string_view caption) {
  size_t i = 0;
  while (i < caption.size() && caption[i] == ' ') ++i;
  while (i < caption.size() && std::isalpha(static_cast<unsigned char>(caption[i]))) ++i;
  // In " O002" the digits start at index 2 and "002" reads 2. Digits that do not directly follow
  // the letters, as in "O 2", give 0.
  const size_t start = i;
  while (i < caption.size() && std::isdigit(static_cast<unsigned char>(caption[i]))) ++i;
  if (i == start) return 0;
  return typed_count(caption.substr(start, i - start));
}

}  // namespace vextal::verivu
