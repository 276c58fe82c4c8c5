#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/convert.h"
#include "base/decimal.h"
#include "base/number_append.h"

namespace vextal::base {

namespace {

struct Mask {
  char sign = 0;       // '+', '-' or 0
  int int_zeros = 0;   // least number of integer digits
  bool group = false;  // "," among the integer placeholders
  bool point = false;
  int dec_zeros = 0;   // decimals always written
  int dec_hashes = 0;  // further decimals, dropped when they would be trailing zeros
  char exp = 0;        // 'E' or 'e' for scientific masks
  std::string_view suffix;

  int decimals() const { return dec_zeros + dec_hashes; }
};

Mask parse_mask(std::string_view s) {
  Mask m;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) m.sign = s[i++];
  for (; i < s.size() && (s[i] == '#' || s[i] == '0' || s[i] == ','); ++i) {
    if (s[i] == '0') ++m.int_zeros;
    if (s[i] == ',') m.group = true;
  }
  if (i < s.size() && s[i] == '.') {
    m.point = true;
    for (++i; i < s.size() && (s[i] == '0' || s[i] == '#'); ++i) {
      // Zeros after a "#" are still compulsory: the mask asks for that many decimals.
      if (s[i] == '0') {
        m.dec_zeros += m.dec_hashes + 1;
        m.dec_hashes = 0;
      } else {
        ++m.dec_hashes;
      }
    }
  }
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) m.exp = s[i++];
  m.suffix = s.substr(i);
  return m;
}

// Writes onto the end of a text grown beforehand by a bound of the result and cut to length at
// the end, so a number costs at most one allocation (none when the text has room).
class Out {
 public:
  Out(std::string& text, size_t bound) : m_text(text), m_start(text.size()) {
    m_text.resize(m_start + bound);
    m_p = m_text.data() + m_start;
  }
  void put(char c) { *m_p++ = c; }
  void put(std::string_view s) {
    for (char c : s) *m_p++ = c;
  }
  void put_sign(const Mask& m, bool negative) {
    if (negative)
      put('-');
    else if (m.sign == '+')
      put('+');
  }
  void done() { m_text.resize(static_cast<size_t>(m_p - m_text.data())); }

 private:
  std::string& m_text;
  size_t m_start;
  char* m_p;
};

// How many decimals from digit position `first` on are written: every compulsory one, and the
// optional ones up to the last that is not zero.
int decimal_count(const Mask& m, const detail::Decimal& x, int first) {
  if (!m.point) return 0;
  int count = m.decimals();
  while (count > m.dec_zeros && x.digit(first + count - 1) == '0') --count;
  return count;
}

// The point goes in front when a decimal is written or the mask asks for none that are optional
// ("0." writes "3.").
void put_decimals(Out& out, const Mask& m, const detail::Decimal& x, int first) {
  const int count = decimal_count(m, x, first);
  if (!m.point || (count == 0 && m.dec_hashes > 0)) return;
  out.put('.');
  for (int j = 0; j < count; ++j) out.put(x.digit(first + j));
}

void scientific(std::string& text, double value, const Mask& m) {
  detail::Decimal x = detail::shortest(std::fabs(value));
  detail::round_digits(x, m.decimals() + 1);
  Out out(text, static_cast<size_t>(m.decimals()) + m.suffix.size() + 10);
  out.put_sign(m, value < 0 && x.n > 0);
  out.put(x.digit(0));
  put_decimals(out, m, x, 1);
  const int exp10 = x.n > 0 ? x.point - 1 : 0;
  out.put(m.exp);
  out.put(exp10 < 0 ? '-' : '+');
  char digits[8];
  const auto res = std::to_chars(digits, digits + sizeof digits, exp10 < 0 ? -exp10 : exp10);
  out.put(std::string_view(digits, static_cast<size_t>(res.ptr - digits)));
  out.put(m.suffix);
  out.done();
}

constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr uint64_t kUnits[] = {1ULL,
                               10ULL,
                               100ULL,
                               1000ULL,
                               10000ULL,
                               100000ULL,
                               1000000ULL,
                               10000000ULL,
                               100000000ULL,
                               1000000000ULL,
                               10000000000ULL,
                               100000000000ULL,
                               1000000000000ULL,
                               10000000000000ULL,
                               100000000000000ULL,
                               1000000000000000ULL};

// The magnitude rounded at `decimals` decimals, in units of the last decimal, without its
// decimal digits: the product by the power of ten and the shortest digits each lie within half
// a unit in the last binary place of the exact value, so where the scaled product is farther
// than both from a tie, rounding it goes the way rounding the shortest digits goes. False near
// a tie and beyond the range whole numbers are exact in; the digits decide those.
bool rounded_units(double mag, int decimals, uint64_t& units) {
  const double scaled = mag * kPow10[decimals];
  if (!(scaled < 4e15)) return false;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) <= scaled * 1e-15) return false;
  units = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  return true;
}

// Masks with a fixed number of decimals and no grouping, the deck and report columns.
bool fixed_by_units(std::string& text, double value, const Mask& m) {
  if (m.group || !m.point || m.dec_hashes != 0 || m.dec_zeros < 1 || m.dec_zeros > 15)
    return false;
  uint64_t units = 0;
  if (!rounded_units(std::fabs(value), m.dec_zeros, units)) return false;
  const uint64_t whole = units / kUnits[m.dec_zeros], part = units % kUnits[m.dec_zeros];
  char digits[24];
  const char* digits_end = whole > 0 ? std::to_chars(digits, digits + sizeof digits, whole).ptr
                                     : digits;
  const int int_digits = static_cast<int>(digits_end - digits);
  const int width = int_digits > m.int_zeros ? int_digits : m.int_zeros;
  Out out(text, static_cast<size_t>(width + m.dec_zeros) + m.suffix.size() + 2);
  out.put_sign(m, value < 0 && units > 0);
  for (int i = int_digits; i < width; ++i) out.put('0');
  out.put(std::string_view(digits, static_cast<size_t>(int_digits)));
  out.put('.');
  char decimals[16];
  uint64_t rest = part;
  for (int i = m.dec_zeros - 1; i >= 0; --i) {
    decimals[i] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  out.put(std::string_view(decimals, static_cast<size_t>(m.dec_zeros)));
  out.put(m.suffix);
  out.done();
  return true;
}

void fixed(std::string& text, double value, const Mask& m) {
  if (fixed_by_units(text, value, m)) return;
  detail::Decimal x = detail::shortest(std::fabs(value));
  detail::round_digits(x, x.point + m.decimals());
  const bool negative = value < 0 && x.n > 0;
  const int int_digits = x.n > 0 && x.point > 0 ? x.point : 0;
  const int width = int_digits > m.int_zeros ? int_digits : m.int_zeros;

  if (width == 0 && decimal_count(m, x, x.point) == 0) {
    // No digit to write (a mask without a compulsory digit): an exact zero still shows as "0",
    // a value that only rounds to zero shows no digits and no point.
    Out out(text, m.suffix.size() + 2);
    out.put_sign(m, false);
    if (value == 0) out.put('0');
    out.put(m.suffix);
    out.done();
    return;
  }
  Out out(text, static_cast<size_t>(width + width / 3 + m.decimals()) + m.suffix.size() + 2);
  out.put_sign(m, negative);
  const int lead = width - int_digits;  // zeros the mask asks for in front of the digits
  for (int i = 0; i < width; ++i) {
    if (m.group && i > 0 && (width - i) % 3 == 0) out.put(',');
    out.put(i < lead ? '0' : x.digit(i - lead));
  }
  put_decimals(out, m, x, x.point);
  out.put(m.suffix);
  out.done();
}

}  // namespace

void format_to(std::string& text, double value, std::string_view mask) {
  const Mask m = parse_mask(mask);
  if (std::isnan(value)) {
    text += "NaN";
    text += m.suffix;
    return;
  }
  if (std::isinf(value)) {
    Out out(text, m.suffix.size() + 4);
    out.put_sign(m, value < 0);
    out.put("Inf");
    out.put(m.suffix);
    out.done();
    return;
  }
  if (m.exp)
    scientific(text, value, m);
  else
    fixed(text, value, m);
}

std::string format(double value, std::string_view mask) {
  std::string text;
  format_to(text, value, mask);
  return text;
}

}  // namespace vextal::base
