#include "protein/helix_guess.h"

#include <optional>

#include "base/text.h"
#include "protein/display_tags.h"
#include "protein/range_text.h"
#include "protein/residue_numbers.h"

namespace vextal::protein {

namespace {

constexpr double kDegree = 0.017453292519943295;

bool holds_blind(std::string_view s, std::string_view t) { return base::InStr(s, t) > 0; }

}  // namespace

HelixGuess guess_helices(const std::vector<std::string>& labels,
                         const std::vector<core::detail::Point>& positions, bool strands) {
  HelixGuess out;
  std::vector<core::detail::Point> calpha(1);
  std::vector<std::optional<core::detail::Point>> oxygen(1);
  out.residue_numbers.assign(1, 0);
  const size_t n = std::min(labels.size(), positions.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string& label = labels[i];
    if (holds_blind(label, "(O)")) {
      oxygen.back() = positions[i];
    } else if (holds_blind(label, "(CA)")) {
      calpha.push_back(positions[i]);
      oxygen.emplace_back();
      out.residue_numbers.push_back(residue_number(residue_part(label)));
    }
  }
  const size_t count = calpha.size() - 1;
  out.marks.assign(count + 1, kGuessNeither);
  for (size_t k = 4; k <= count; ++k) {
    const double r =
        core::dihed_of(calpha[k - 3], calpha[k - 2], calpha[k - 1], calpha[k]) / kDegree;
    if (r > 35 && r < 65) {
      for (size_t m = k - 3; m <= k; ++m) out.marks[m] = kGuessHelix;
      continue;
    }
    if (!strands || !oxygen[k - 1] || !oxygen[k]) continue;
    const double c =
        core::dihed_of(*oxygen[k - 1], calpha[k - 1], calpha[k], *oxygen[k]) / kDegree;
    if (c > 130 && c < 200) out.marks[k - 1] = out.marks[k] = kGuessStrand;
  }
  out.marks[count] = kGuessLastCalpha;
  std::vector<int64_t> helix, strand;
  for (size_t k = 1; k <= count; ++k) {
    if (out.marks[k] == kGuessHelix) helix.push_back(out.residue_numbers[k]);
    if (out.marks[k] == kGuessStrand) strand.push_back(out.residue_numbers[k]);
  }
  out.helices = range_text(helix);
  out.beta = range_text(strand);
  return out;
}

}  // namespace vextal::protein
