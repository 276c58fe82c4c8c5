/*
 * Sorts the labels into C-alphas and carbonyl oxygens, measures dihedrals along the chain of
 * C-alphas and turns the marked ones into range texts. The vectors calpha, oxygen and calpha_label
 * grow together and share one index from 1, with element 0 as a spare, so a push to one needs a
 * push to the others.
 */
#include "protein/helix_guess.h"

#include <optional>

#include "base/byte_search.h"
#include "protein/display_tags.h"
#include "protein/range_text.h"
#include "protein/residue_numbers.h"

namespace vextal::protein {

namespace {

constexpr double kDegree = 0.017453292519943295;

enum class AtomKind { other, oxygen, calpha };

// "(O)" anywhere in the label makes an oxygen, else "(CA)" a C-alpha; letters of either case.
// One look at each "(" and no copy of the label.
AtomKind atom_kind(std::string_view label) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  AtomKind kind = AtomKind::other;
  base::for_each_byte(label, '(', [&](size_t at) {
    const std::string_view rest = label.substr(at + 1);
    if (rest.size() >= 2 && upper(rest[0]) == 'O' && rest[1] == ')') {
      kind = AtomKind::oxygen;
      // An oxygen settles the kind and ends the search; a C-alpha does not, because "(O)" may
      // still follow in the label.
      return false;
    }
    if (rest.size() >= 3 && upper(rest[0]) == 'C' && upper(rest[1]) == 'A' && rest[2] == ')')
      kind = AtomKind::calpha;
    return true;
  });
  return kind;
}

}  // namespace

HelixGuess guess_helices(const std::vector<std::string>& labels,
                         const std::vector<core::detail::Point>& positions, bool strands) {
  HelixGuess out;
  std::vector<core::detail::Point> calpha(1);
  std::vector<std::optional<core::detail::Point>> oxygen(1);
  std::vector<size_t> calpha_label(1);
  const size_t n = std::min(labels.size(), positions.size());
  // A residue has a few atoms at least: room for the usual protein's C-alphas at once.
  const size_t room = n / 4 + 8;
  calpha.reserve(room);
  oxygen.reserve(room);
  calpha_label.reserve(room);
  for (size_t i = 0; i < n; ++i) {
    const AtomKind kind = atom_kind(labels[i]);
    if (kind == AtomKind::oxygen) {
      // The oxygen goes to the latest C-alpha. A second one replaces the first, and one that comes
      // before any C-alpha lands in the spare element 0.
      oxygen.back() = positions[i];
    } else if (kind == AtomKind::calpha) {
      calpha.push_back(positions[i]);
      oxygen.emplace_back();
      calpha_label.push_back(i);
    }
  }
  const size_t count = calpha.size() - 1;
  out.marks.assign(count + 1, kGuessNeither);
  // With fewer than four C-alphas the loop does not run, so the strand test is skipped as well.
  for (size_t k = 4; k <= count; ++k) {
    const double r =
        core::dihed_of(calpha[k - 3], calpha[k - 2], calpha[k - 1], calpha[k]) / kDegree;
    // A dihedral of 50 degrees at k = 5 marks C-alphas 2 to 5, and the strand test is passed over
    // for this k.
    if (r > 35 && r < 65) {
      for (size_t m = k - 3; m <= k; ++m) out.marks[m] = kGuessHelix;
      continue;
    }
    if (!strands || !oxygen[k - 1] || !oxygen[k]) continue;
    const double c =
        core::dihed_of(*oxygen[k - 1], calpha[k - 1], calpha[k], *oxygen[k]) / kDegree;
    if (c > 130 && c < 200) out.marks[k - 1] = out.marks[k] = kGuessStrand;
  }
  // This overwrites any mark on the last C-alpha, which therefore enters neither range text.
  // Without C-alphas it writes the spare element 0.
  out.marks[count] = kGuessLastCalpha;
  std::vector<int64_t> helix, strand;
  helix.reserve(count);
  for (size_t k = 1; k <= count; ++k) {
    const int mark = out.marks[k];
    if (mark != kGuessHelix && mark != kGuessStrand) continue;
    (mark == kGuessHelix ? helix : strand)
        .push_back(residue_number(residue_part(labels[calpha_label[k]])));
  }
  out.helices = range_text(helix);
  out.beta = range_text(strand);
  return out;
}

}  // namespace vextal::protein
