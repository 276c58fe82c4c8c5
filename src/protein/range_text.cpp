/*
 * Turns residue numbers into range text in two stages: runs are first written with four-digit
 * padding, a dash after the first number and a star after a longer run's last one, then a cleanup
 * strips padding and the dashes left by single numbers.
 */
#include "protein/range_text.h"

#include <string>

namespace vextal::protein {

std::string four_digit(int64_t n) {
  std::string s = std::to_string(n);
  if (n >= 0 && s.size() < 4) s.insert(0, 4 - s.size(), '0');
  return s;
}

namespace {

// Each pair a, b replaced by r, left to right, pairs not overlapping (ReplaceAll of a text
// without letters), in place.
void replace_pairs(std::string& t, char a, char b, char r) {
  size_t out = 0;
  for (size_t i = 0; i < t.size(); ++out) {
    if (t[i] == a && i + 1 < t.size() && t[i + 1] == b) {
      t[out] = r;
      i += 2;
    } else {
      t[out] = t[i++];
    }
  }
  t.resize(out);
}

}  // namespace

std::string finish_range_text(std::string t) {
  // Two passes take up to two zeros per number: for 3, 4, 5, 12 the text "0003-0005*,0012-"
  // becomes "0003-05*,12-" here and "3-05,12" at the end.
  for (int k = 0; k < 2; ++k) {
    replace_pairs(t, ',', '0', ',');
    replace_pairs(t, '-', '0', '-');
  }
  std::erase(t, '*');
  replace_pairs(t, '-', ',', ',');
  if (!t.empty() && t.back() == '-') t.pop_back();
  // Stopping at three leaves "0" of a lone zero's "0000".
  for (int k = 0; k < 3 && !t.empty() && t[0] == '0'; ++k) t.erase(0, 1);
  return t;
}

std::string range_text(const std::vector<int64_t>& numbers) {
  if (numbers.empty()) return {};
  std::string merged;
  size_t i = 0;
  while (i < numbers.size()) {
    size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    if (i > 0) merged += ',';
    merged += four_digit(numbers[i]);
    merged += '-';
    if (j > i) {
      merged += four_digit(numbers[j]);
      merged += '*';
    }
    i = j + 1;
  }
  return finish_range_text(std::move(merged));
}

}  // namespace vextal::protein
