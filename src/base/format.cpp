#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/convert.h"
#include "base/decimal.h"
#include "base/number_append.h"

namespace vextal::base {

namespace {

using Mask = NumberFormat::Mask;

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
  m.suffix_at = i;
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

void scientific(std::string& text, double value, const Mask& m, std::string_view suffix) {
  detail::Decimal x = detail::shortest(std::fabs(value));
  detail::round_digits(x, m.decimals() + 1);
  Out out(text, static_cast<size_t>(m.decimals()) + suffix.size() + 10);
  out.put_sign(m, value < 0 && x.n > 0);
  out.put(x.digit(0));
  put_decimals(out, m, x, 1);
  const int exp10 = x.n > 0 ? x.point - 1 : 0;
  out.put(m.exp);
  out.put(exp10 < 0 ? '-' : '+');
  char digits[8];
  const auto res = std::to_chars(digits, digits + sizeof digits, exp10 < 0 ? -exp10 : exp10);
  out.put(std::string_view(digits, static_cast<size_t>(res.ptr - digits)));
  out.put(suffix);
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
bool by_units(const Mask& m) {
  return !m.exp && !m.group && m.point && m.dec_hashes == 0 && m.dec_zeros >= 1 &&
         m.dec_zeros <= 15;
}

// Such a mask's value (the suffix left out) written backwards to end just before `end`, with
// room for units_bound(m) characters: where it begins, or nullptr when the digits decide the
// rounding (near a tie, or too large). Backwards, the decimals come off the units by tens and
// hundreds, with no division by a power of ten that is not known beforehand.
constexpr size_t kUnitsRoom = 64;
size_t units_bound(const Mask& m) {
  return 2 + static_cast<size_t>(std::max(16, m.int_zeros) + m.dec_zeros);
}
// "00" to "99", two digits a step.
constexpr char kPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546"
    "4748495051525354555657585960616263646566676869707172737475767778798081828384858687888990919293"
    "949596979899";

char* units_before(char* end, double value, const Mask& m) {
  uint64_t units = 0;
  if (!rounded_units(std::fabs(value), m.dec_zeros, units)) return nullptr;
  char* p = end;
  uint64_t v = units;
  auto pair = [&p, &v] {
    const char* two = kPairs + 2 * (v % 100);
    v /= 100;
    *--p = two[1];
    *--p = two[0];
  };
  int count = m.dec_zeros;
  for (; count >= 2; count -= 2) pair();
  if (count == 1) {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  *--p = '.';
  // What is left is the whole part: its digits, then the zeros the mask asks for in front.
  int int_digits = 0;
  for (; v >= 10; int_digits += 2) pair();
  if (v > 0) {
    *--p = static_cast<char>('0' + v);
    ++int_digits;
  }
  for (int i = int_digits; i < m.int_zeros; ++i) *--p = '0';
  if (value < 0 && units > 0)
    *--p = '-';
  else if (m.sign == '+')
    *--p = '+';
  return p;
}

void fixed(std::string& text, double value, const Mask& m, std::string_view suffix) {
  detail::Decimal x = detail::shortest(std::fabs(value));
  detail::round_digits(x, x.point + m.decimals());
  const bool negative = value < 0 && x.n > 0;
  const int int_digits = x.n > 0 && x.point > 0 ? x.point : 0;
  const int width = int_digits > m.int_zeros ? int_digits : m.int_zeros;

  if (width == 0 && decimal_count(m, x, x.point) == 0) {
    // No digit to write (a mask without a compulsory digit): an exact zero still shows as "0",
    // a value that only rounds to zero shows no digits and no point.
    Out out(text, suffix.size() + 2);
    out.put_sign(m, false);
    if (value == 0) out.put('0');
    out.put(suffix);
    out.done();
    return;
  }
  Out out(text, static_cast<size_t>(width + width / 3 + m.decimals()) + suffix.size() + 2);
  out.put_sign(m, negative);
  const int lead = width - int_digits;  // zeros the mask asks for in front of the digits
  for (int i = 0; i < width; ++i) {
    if (m.group && i > 0 && (width - i) % 3 == 0) out.put(',');
    out.put(i < lead ? '0' : x.digit(i - lead));
  }
  put_decimals(out, m, x, x.point);
  out.put(suffix);
  out.done();
}

// Every mask the units do not write: exponents, grouping, optional decimals, numbers that are
// not finite, and values the digits round.
void general(std::string& text, double value, const Mask& m, std::string_view suffix) {
  if (std::isnan(value)) {
    text += "NaN";
    text += suffix;
    return;
  }
  if (std::isinf(value)) {
    Out out(text, suffix.size() + 4);
    out.put_sign(m, value < 0);
    out.put("Inf");
    out.put(suffix);
    out.done();
    return;
  }
  if (m.exp)
    scientific(text, value, m, suffix);
  else
    fixed(text, value, m, suffix);
}

}  // namespace

NumberFormat::NumberFormat(std::string_view mask)
    : m_mask(parse_mask(mask)), m_suffix(mask.substr(m_mask.suffix_at)) {
  m_units = by_units(m_mask) && units_bound(m_mask) <= kUnitsRoom;
}

void NumberFormat::append(std::string& text, double value) const {
  if (m_units) {
    char buf[kUnitsRoom];
    char* const end = buf + sizeof buf;
    if (const char* p = units_before(end, value, m_mask)) {
      text.append(p, static_cast<size_t>(end - p));
      text += m_suffix;
      return;
    }
  }
  general(text, value, m_mask, m_suffix);
}

void NumberFormat::append_padded(std::string& text, std::string_view lead, double value,
                                 size_t width) const {
  if (m_units) {
    // The whole field put together backwards from its end and added in one step.
    char field[2 * kUnitsRoom];
    char* const end = field + sizeof field;
    if (char* p = units_before(end, value, m_mask)) {
      const std::string_view number(p, static_cast<size_t>(end - p));
      const size_t length = lead.size() + number.size() + m_suffix.size();
      const size_t pad = length < width ? width - length : 0;
      if (pad + lead.size() > static_cast<size_t>(p - field)) {
        text.append(pad, ' ');
        text += lead;
        text += number;
        text += m_suffix;
        return;
      }
      p -= lead.size();
      std::memcpy(p, lead.data(), lead.size());
      p -= pad;
      std::memset(p, ' ', pad);
      text.append(p, static_cast<size_t>(end - p));
      if (!m_suffix.empty()) text += m_suffix;
      return;
    }
  }
  const size_t start = text.size();
  text += lead;
  general(text, value, m_mask, m_suffix);
  const size_t length = text.size() - start;
  if (length < width) text.insert(start, width - length, ' ');
}

std::string NumberFormat::operator()(double value) const {
  std::string text;
  append(text, value);
  return text;
}

void format_to(std::string& text, double value, std::string_view mask) {
  NumberFormat(mask).append(text, value);
}

std::string format(double value, std::string_view mask) {
  std::string text;
  format_to(text, value, mask);
  return text;
}

}  // namespace vextal::base
