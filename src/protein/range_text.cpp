#include "protein/range_text.h"

#include "base/text.h"

namespace vextal::protein {

std::string four_digit(int64_t n) {
  std::string s = std::to_string(n);
  if (n >= 0 && s.size() < 4) s.insert(0, 4 - s.size(), '0');
  return s;
}

std::string finish_range_text(std::string t) {
  for (int k = 0; k < 2; ++k) {
    t = base::ReplaceAll(t, ",0", ",");
    t = base::ReplaceAll(t, "-0", "-");
  }
  std::erase(t, '*');
  t = base::ReplaceAll(t, "-,", ",");
  if (!t.empty() && t.back() == '-') t.pop_back();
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
