// The protein settings window's tag work on any input: the text before the first byte 0x1E is
// residue labels, one a line; the pieces after it are the helix, strand and eight colour field
// texts. The labels are opened, updated from the fields (or from what the opening showed) and
// opened again: every label keeps its untagged part and carries at most one tag, the helix and
// strand ranges shown again hold exactly the residues tagged, the normal form of a list is
// stable when no comma run passes seven (and no tab or line end stands inside), and the finder
// and the guess stay within bounds.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "io/reader_text.h"
#include "protein/display_tags.h"
#include "protein/helix_guess.h"
#include "protein/protein_presets.h"
#include "protein/residue_names.h"
#include "protein/residue_numbers.h"
#include "support/entry.h"

namespace vextal::fuzz {

namespace {

bool known_tag(std::string_view tag) {
  if (tag.empty() || tag == protein::kHelixTag || tag == protein::kStrandTag) return true;
  for (const std::string_view t : protein::kColourTags)
    if (tag == t) return true;
  return false;
}

size_t longest_comma_run(std::string_view s) {
  size_t best = 0, run = 0;
  for (const char c : s) {
    if (c == ' ') continue;
    run = c == ',' ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

// The residue numbers whose labels carry the tag.
std::set<int64_t> tagged_numbers(const std::vector<std::string>& labels, std::string_view tag) {
  std::set<int64_t> out;
  for (const std::string& l : labels)
    if (l.find(tag) != std::string::npos)
      out.insert(protein::residue_number(protein::residue_part(l)));
  return out;
}

}  // namespace

void one_input(std::string_view data) {
  std::vector<std::string_view> pieces = io::split_at(data, "\x1e");
  if (pieces.empty()) pieces.emplace_back();
  std::vector<std::string> labels;
  for (std::string_view line : io::split_at(pieces[0], "\n")) labels.emplace_back(line);

  const protein::OpenedTags first = protein::open_from_labels(labels);
  check(first.untagged.size() == labels.size(), "an atom lost at opening");
  protein::DisplayFields fields = first.fields;
  if (pieces.size() > 1) {
    std::vector<std::string> texts(pieces.begin() + 1, pieces.end());
    texts.resize(10);
    fields.helices = texts[0];
    fields.beta = texts[1];
    for (int c = 0; c < protein::kColourClasses; ++c)
      fields.colours[static_cast<size_t>(c)] = texts[static_cast<size_t>(c) + 2];
  }
  for (const std::string& list : fields.colours) {
    const std::string once = protein::cleanup(list);
    // Tabs and line ends inside a list are no blanks: one that a comma run's removal brings to
    // the front is trimmed the next time.
    const bool plain = list.find_first_of("\t\r\n") == std::string::npos;
    if (plain && longest_comma_run(list) <= 7)
      check(protein::cleanup(once) == once, "cleanup not stable");
    check(once.empty() || once.back() == ',', "a normal list without its last comma");
  }

  const protein::UpdatedTags updated = protein::update_labels(first.untagged, fields);
  check(updated.labels.size() == labels.size(), "an atom lost at update");
  for (size_t i = 0; i < labels.size(); ++i) {
    const std::string& u = first.untagged[i];
    const std::string& l = updated.labels[i];
    check(l.compare(0, u.size(), u) == 0, "the untagged part changed");
    check(known_tag(std::string_view(l).substr(u.size())), "not one known tag");
  }

  const protein::OpenedTags second = protein::open_from_labels(updated.labels);
  check(second.untagged == first.untagged, "the untagged labels changed on the round trip");
  const struct {
    std::string_view tag;
    const std::string& shown;
  } kinds[] = {{protein::kHelixTag, second.fields.helices},
               {protein::kStrandTag, second.fields.beta}};
  for (const auto& k : kinds) {
    const std::set<int64_t> tagged = tagged_numbers(updated.labels, k.tag);
    for (const std::string& l : updated.labels) {
      const int64_t n = protein::residue_number(protein::residue_part(l));
      if (n > 0 && k.shown.size() < 100000)
        check(protein::check_in_list(n, k.shown) == tagged.contains(n), "ranges not read back");
    }
  }

  const protein::FinderCode code = protein::finder_code(pieces.size() > 1 ? pieces[1] : "");
  const std::string found = protein::residue_finder_list(first.untagged, code.code);
  check(found.empty() || found.back() == ',', "a finder list without its last comma");
  (void)protein::protein_preset(pieces.back());

  std::vector<core::detail::Point> at;
  for (size_t i = 0; i < labels.size(); ++i) {
    const double t = static_cast<double>(i);
    at.push_back({3.8 * t, static_cast<double>(labels[i].size() % 7), static_cast<double>(i % 5)});
  }
  const protein::HelixGuess guess = protein::guess_helices(labels, at, true);
  check(!guess.marks.empty() && guess.marks.back() == protein::kGuessLastCalpha,
        "the last C-alpha without its code");
  check(guess.marks.size() <= labels.size() + 1, "more C-alphas than labels");
}

}  // namespace vextal::fuzz
