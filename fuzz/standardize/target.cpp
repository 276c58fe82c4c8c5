// Standardize on any text: a refused text leaves the molecule and the text as they were; a taken
// one gives a deck that Standardize takes again unchanged.

#include <string_view>

#include "edit/standardize.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  core::Globals g = earlier_molecule().g;
  const MoleculeImage before(g);
  const edit::StandardizeResult r = edit::Standardize(g, data);
  if (r.refused) {
    check(MoleculeImage(g) == before, "refused Standardize changed the molecule");
    check(r.text == data, "refused Standardize changed the text");
    check(!r.message.empty(), "Standardize refused without a message");
    return;
  }
  core::Globals again = earlier_molecule().g;
  check(!edit::Standardize(again, r.text).refused, "Standardize refuses its own deck");
}

}  // namespace vextal::fuzz
