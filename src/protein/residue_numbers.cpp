#include "protein/residue_numbers.h"

#include <algorithm>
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
  // The usual label ends in letters and then digits within its last eight characters ("ASP85"):
  // every longer tail begins with a letter, so the number is the digits themselves.
  const std::string_view tail = label.substr(label.size() - std::min<size_t>(label.size(), 8));
  size_t digits = tail.size();
  while (digits > 0 && tail[digits - 1] >= '0' && tail[digits - 1] <= '9') --digits;
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (digits < tail.size() && std::all_of(tail.begin(), tail.begin() + static_cast<long>(digits), letter)) {
    int64_t v = 0;
    for (size_t k = digits; k < tail.size(); ++k) v = v * 10 + (tail[k] - '0');
    return v;
  }
  int64_t result = 0;
  for (int64_t k = 1; k <= 8; ++k) {
    const int64_t v = leading_whole(base::Trim(base::Right(label, k)));
    if (v > 0) result = v;
  }
  return result;
}

bool check_in_list(int64_t n, std::string_view list) {
  const std::string t = base::Trim(list);
  // One pass over the entries: a pasted list may hold a million of them. The empty list is one
  // empty entry.
  const std::string_view all(t);
  size_t from = 0;
  for (;;) {
    const size_t comma = all.find(',', from);
    const std::string_view f = all.substr(from, comma == std::string_view::npos ? all.npos : comma - from);
    const int64_t low = leading_whole(f);
    const size_t dash = f.find('-');
    const int64_t high = dash == std::string_view::npos ? low : leading_whole(f.substr(dash + 1));
    if (low <= n && n <= high) return true;
    if (comma == std::string_view::npos) return false;
    from = comma + 1;
  }
}

}  // namespace vextal::protein
