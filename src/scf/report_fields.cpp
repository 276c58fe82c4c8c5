#include "scf/report_fields.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/convert.h"
#include "base/text.h"

namespace vextal::scf {

namespace {

std::string right_field(const std::string& text, int64_t width) {
  const auto w = static_cast<size_t>(width < 0 ? 0 : width);
  if (text.size() >= w) return text;
  return std::string(w - text.size(), ' ') + text;
}

// A plus sign in the mask writes "+" before positive values too.
std::string fixed_mask(int64_t decimals, char sign = '-') {
  if (decimals <= 0) return std::string(1, sign) + "#";
  return std::string(1, sign) + "#0." + std::string(static_cast<size_t>(decimals), '0');
}

// Integer digits of a fixed-point text ("-12.50" has 2, "0.5" and ".5" have 0).
int64_t integer_digits(const std::string& text) {
  int64_t digits = 0;
  bool leading = true;
  for (char ch : text) {
    if (ch == '.') break;
    if (ch < '0' || ch > '9') continue;
    if (leading && ch == '0') continue;
    leading = false;
    ++digits;
  }
  return digits;
}

}  // namespace

std::string aso(const std::string& text, int64_t width) {
  if (width > 12) return std::string(static_cast<size_t>(std::min<int64_t>(width, 29)), '*');
  if (width <= 0) return "";
  return base::Right(std::string(45, ' ') + text, width);
}

std::string iso(int64_t value, int64_t width) {
  if (width > 20) return std::string(16, '*');
  if (width <= 0) return "";
  return right_field(base::str_integer(value), width);
}

std::string rso(double value, int64_t width, int64_t decimals) {
  if (width < 0) return "";
  if (decimals > 12 || decimals < 0 || width > 18)
    return std::string(static_cast<size_t>(std::min<int64_t>(width + 1, 22)), '*');
  if (width == 0) return "";
  return right_field(base::format(value, fixed_mask(decimals)), width);
}

double log10_field(double x) { return std::log(x) * 0.4342944819032518; }

std::string format_field(double value, int64_t width, int64_t decimals) {
  // A negative count of decimals asks for its magnitude with a plus sign on positive values.
  const char sign = decimals < 0 ? '+' : '-';
  const bool counted = decimals >= 1;
  decimals = decimals < 0 ? -decimals : decimals;
  const bool negative = value < 0;
  const double lg = log10_field(std::fabs(value));
  const int64_t m =
      std::isfinite(lg) ? static_cast<int64_t>(lg) : std::numeric_limits<int64_t>::min();
  int64_t room = counted ? width - decimals - 1 : width;
  if (negative) --room;
  std::string fixed;
  bool exponent = m >= room;
  if (!exponent && std::isfinite(value) && decimals <= 22) {
    fixed = base::format(value, fixed_mask(decimals, sign));
    // The rounded value may carry one more integer digit than the magnitude told.
    if (integer_digits(fixed) > room) exponent = true;
  }
  if (exponent) {
    // Decimal exponent of the value as it will be written, for the width of its text.
    int64_t e = m;
    if (std::isfinite(value) && value != 0) {
      const std::string sci = base::format(value, "0E");
      e = static_cast<int64_t>(base::val(sci.substr(sci.find('E') + 1)));
    }
    int64_t nm = width - 3 - (e > 9 ? 1 : 0) - (e > 99 ? 1 : 0) - (negative ? 1 : 0);
    static const std::string proto = "-0.00000000000000000000000000000000000000";
    std::string mask =
        nm <= 0 ? "" : proto.substr(0, static_cast<size_t>(std::min<int64_t>(nm, 41)));
    if (mask.size() <= 3) mask = "-0";  // too narrow for a point: the bare mantissa digit
    const std::string text = base::format(value, mask + "E");
    return right_field(text, width + 1);
  }
  if (decimals > 22 || width > 32)
    return std::string(static_cast<size_t>(std::min<int64_t>(width + 1, 44)), '*');
  if (fixed.empty()) fixed = base::format(value, fixed_mask(decimals, sign));
  return right_field(fixed, width);
}

}  // namespace vextal::scf
