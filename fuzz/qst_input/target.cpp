// The QST deck of three slot texts (the input cut at the byte 0x1E): a refusal with its
// message, or a deck whose every section, read after the route line by the Gaussian input
// reader, gives its slot's atom count.

#include <string>
#include <string_view>
#include <vector>

#include "base/line_endings.h"
#include "edit/qst_input.h"
#include "jobs/gaussian_deck.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  const test::Molecule& m = earlier_molecule();
  core::MainWindowState w = m.w;
  std::vector<std::string> texts;
  size_t from = 0;
  while (texts.size() < 2) {
    const size_t at = data.find('\x1e', from);
    if (at == std::string_view::npos) break;
    texts.emplace_back(data.substr(from, at - from));
    from = at + 1;
  }
  texts.emplace_back(data.substr(from));
  while (texts.size() < 3) texts.push_back(texts.back());
  for (int64_t k = 1; k <= 3; ++k) {
    w.window_text[k] = texts[static_cast<size_t>(k - 1)];
    w.Qwindow[k] = true;
  }
  for (int64_t index : {0, 1}) {
    const edit::QstDeck r = edit::qst_input(m.g, w, index, true);
    if (!r.ok) {
      check(!r.refusal.empty() && r.deck.empty(), "a QST deck refused without a message");
      continue;
    }
    const std::string route = std::string(index == 1 ? edit::kQst3Route : edit::kQst2Route);
    check(r.deck.rfind(route + "\n\n", 0) == 0, "the deck does not begin with its route");
    // Sections follow each other after the route; each ends with one empty line.
    std::string rest = r.deck.substr(route.size() + 2);
    for (int64_t k = 1; k <= (index == 1 ? 3 : 2); ++k) {
      core::Globals slot = m.g;
      check(jobs::Collect_Gaussian_XYZ(slot, base::replace_line_endings(w.window_text[k], "\n")).ok,
            "a slot taken does not read");
      // The section: title, empty line, charge line, atom lines, empty line.
      size_t end = 0;
      for (int lines = 0; lines < 3 + slot.natoms + 1; ++lines) {
        end = rest.find('\n', end);
        check(end != std::string::npos, "a section is cut short");
        ++end;
      }
      core::Globals back = m.g;
      check(jobs::Collect_Gaussian_XYZ(back, route + "\n\n" + rest.substr(0, end)).ok &&
                back.natoms == slot.natoms,
            "a section does not read back with its slot's atoms");
      rest = rest.substr(end);
    }
    check(rest.empty(), "the deck holds more than its sections");
  }
}

}  // namespace vextal::fuzz
