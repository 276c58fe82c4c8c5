#include "protein/residue_numbers.h"

#include <cctype>
#include <cmath>
#include <string>

#include "base/numeric.h"
#include "base/text.h"

namespace vextal::protein {

double leading_number(std::string_view text) {
  size_t k = 0;
  while (k < text.size() && (text[k] == ' ' || text[k] == '\t' || text[k] == '\r' || text[k] == '\n'))
    ++k;
  double sign = 1;
  if (k < text.size() && (text[k] == '+' || text[k] == '-')) sign = text[k++] == '-' ? -1 : 1;
  double v = 0, scale = 0;
  bool point = false;
  for (; k < text.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    if (std::isdigit(c)) {
      if (point) {
        scale /= 10;
        v += (c - '0') * scale;
      } else {
        v = v * 10 + (c - '0');
      }
    } else if (c == '.' && !point) {
      point = true;
      scale = 1;
    } else {
      break;
    }
  }
  return std::isfinite(v) ? sign * v : sign * HUGE_VAL;
}

int64_t leading_whole(std::string_view text) { return base::itrunc(leading_number(text)); }

int64_t residue_number(std::string_view label) {
  int64_t result = 0;
  for (int64_t k = 1; k <= 8; ++k) {
    const int64_t v = leading_whole(base::Trim(base::Right(label, k)));
    if (v > 0) result = v;
  }
  return result;
}

bool check_in_list(int64_t n, std::string_view list) {
  const std::string t = base::Trim(list);
  const int64_t fields = t.empty() ? 1 : base::CountFields(t, ",");
  for (int64_t i = 1; i <= fields; ++i) {
    const std::string f = base::NthField(t, ",", i);
    const int64_t low = leading_whole(f);
    const size_t dash = f.find('-');
    const int64_t high = dash == std::string::npos ? low : leading_whole(std::string_view(f).substr(dash + 1));
    if (low <= n && n <= high) return true;
  }
  return false;
}

}  // namespace vextal::protein
