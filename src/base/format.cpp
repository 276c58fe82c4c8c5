#include <charconv>
#include <cmath>
#include <string>

#include "base/convert.h"
#include "base/decimal.h"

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

// Writes into a text sized beforehand to a bound of the result and cut to length at the end,
// so a number costs at most one allocation (none for short results).
class Out {
 public:
  explicit Out(size_t bound) : m_text(bound, '\0'), m_p(m_text.data()) {}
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
  std::string done() {
    m_text.resize(static_cast<size_t>(m_p - m_text.data()));
    return std::move(m_text);
  }

 private:
  std::string m_text;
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

std::string scientific(double value, const Mask& m) {
  detail::Decimal x = detail::shortest(std::fabs(value));
  detail::round_digits(x, m.decimals() + 1);
  Out out(static_cast<size_t>(m.decimals()) + m.suffix.size() + 10);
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
  return out.done();
}

std::string fixed(double value, const Mask& m) {
  detail::Decimal x = detail::shortest(std::fabs(value));
  detail::round_digits(x, x.point + m.decimals());
  const bool negative = value < 0 && x.n > 0;
  const int int_digits = x.n > 0 && x.point > 0 ? x.point : 0;
  const int width = int_digits > m.int_zeros ? int_digits : m.int_zeros;

  if (width == 0 && decimal_count(m, x, x.point) == 0) {
    // No digit to write (a mask without a compulsory digit): an exact zero still shows as "0",
    // a value that only rounds to zero shows no digits and no point.
    Out out(m.suffix.size() + 2);
    out.put_sign(m, false);
    if (value == 0) out.put('0');
    out.put(m.suffix);
    return out.done();
  }
  Out out(static_cast<size_t>(width + width / 3 + m.decimals()) + m.suffix.size() + 2);
  out.put_sign(m, negative);
  const int lead = width - int_digits;  // zeros the mask asks for in front of the digits
  for (int i = 0; i < width; ++i) {
    if (m.group && i > 0 && (width - i) % 3 == 0) out.put(',');
    out.put(i < lead ? '0' : x.digit(i - lead));
  }
  put_decimals(out, m, x, x.point);
  out.put(m.suffix);
  return out.done();
}

}  // namespace

std::string format(double value, std::string_view mask) {
  const Mask m = parse_mask(mask);
  if (std::isnan(value)) return "NaN" + std::string(m.suffix);
  if (std::isinf(value)) {
    Out out(m.suffix.size() + 4);
    out.put_sign(m, value < 0);
    out.put("Inf");
    out.put(m.suffix);
    return out.done();
  }
  return m.exp ? scientific(value, m) : fixed(value, m);
}

}  // namespace vextal::base
