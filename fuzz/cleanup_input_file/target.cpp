// The whole deck cleanup as the text area runs it: a fresh load (mode 0), then a re-parse
// (mode 1) of the same text on what the load left (for texts up to 1 MB: a re-parse reads
// through the same readers, and on megabytes of text only doubles the time of one input). A
// refused text leaves the molecule as it was, keeps the text in the text area (at most with
// its line ends repaired) and gives a message; a taken one is written back from the molecule.

#include <string>
#include <string_view>

#include "core/deck_cleanup.h"
#include "core/deck_cleanup_support.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  test::Molecule m = earlier_molecule();
  const std::string repaired = core::repair_line_ends(data).text;
  for (int64_t mode : {0, 1}) {
    if (mode == 1 && data.size() > (1u << 20)) break;
    const MoleculeImage before(m.g);
    const core::DeckOutcome out =
        core::cleanup_input_file(m.g, m.w, test::cleanup_input(data, mode));
    check(out.text.has_value(), "cleanup left the text area without a text");
    if (out.cleanup == core::CleanupKind::refused) {
      check(MoleculeImage(m.g) == before, "refused deck changed the molecule");
      check(*out.text == data || *out.text == repaired,
            "refused deck changed the text area's text");
      check(!out.messages.empty(), "deck refused without a message");
      continue;
    }
    check(out.cleanup == core::CleanupKind::cartesian || out.cleanup == core::CleanupKind::zmatrix,
          "cleanup took the text for no kind of deck");
    check(out.text_matches_molecule, "taken deck not written back from the molecule");
    check_read_molecule(
        m.g, out.cleanup == core::CleanupKind::zmatrix ? Internals::read : Internals::derived);
  }
}

}  // namespace vextal::fuzz
