/*
 * Splits the text at its commas, folds runs of consecutive numbers into ranges, joins the fields
 * again and, if the result is long, swaps some commas for line breaks.
 */
#include "protein/clean_list.h"

#include <cstdint>
#include <vector>

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"

namespace vextal::protein {

std::string clean_list(std::string_view text, std::string_view eol) {
  std::string s = base::Trim(text);
  if (!s.empty() && s.back() == ',') s.pop_back();
  if (s.empty()) return s;
  std::vector<std::string> items;
  size_t start = 0;
  while (start <= s.size()) {
    size_t at = s.find(',', start);
    if (at == std::string::npos) at = s.size();
    items.push_back(s.substr(start, at - start));
    start = at + 1;
  }
  // Only fields that are plain whole numbers take part in a run.
  auto whole = [](const std::string& f, int64_t& v) {
    // The length cap keeps v + 1 far below the int64_t limit.
    if (f.empty() || f.size() > 15) return false;
    for (char c : f)
      if (c < '0' || c > '9') return false;
    v = base::itrunc(base::val(f));
    return true;
  };
  std::vector<std::string> out;
  for (size_t i = 0; i < items.size();) {
    int64_t first = 0;
    size_t j = i;
    if (whole(items[i], first)) {
      int64_t v = first, next = 0;
      while (j + 1 < items.size() && whole(items[j + 1], next) && next == v + 1) {
        ++j;
        v = next;
      }
      // A distance of 2 means three fields: "4,5,6,9" becomes "4-6,9", while "4,5" stays as it is.
      if (j - i >= 2) {
        out.push_back(items[i] + "-" + items[j]);
        i = j + 1;
        continue;
      }
    }
    out.push_back(items[i]);
    ++i;
  }
  std::string r;
  for (size_t k = 0; k < out.size(); ++k) r += (k ? "," : "") + out[k];
  if (r.size() <= 72) return r;
  const int64_t L = static_cast<int64_t>(r.size());
  const int64_t F = static_cast<int64_t>(out.size());
  const int64_t k = L / 72;
  // With 150 characters and 40 fields, k is 2 and step is 40 / 4 + 2 = 12. The first break
  // replaces comma 12; that comma no longer counts in the second pass, so (with no comma in eol)
  // its 24th comma is the original 25th.
  const int64_t step = F / (k + 2) + 2;
  // The comma behind field m * step, fields counted anew after each break.
  for (int64_t m = 1; m <= k; ++m) {
    int64_t field = 1;
    for (size_t at = 0; at < r.size(); ++at) {
      if (r[at] != ',') continue;
      if (field == m * step) {
        r.replace(at, 1, eol);
        break;
      }
      ++field;
    }
  }
  return r;
}

}  // namespace vextal::protein
