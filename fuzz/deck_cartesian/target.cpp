// The Cartesian deck reader, once plain and once with valence codes and residue names read.
// A refused text leaves the molecule as it was (only the archive hint may change) and says
// why; a taken one holds finite coordinates.

#include <cmath>
#include <string_view>

#include "core/deck_cartesian_read.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  for (bool annotated : {false, true}) {
    core::Globals g = earlier_molecule().g;
    g.Qshow_valence = annotated;
    g.Qlistresidue = annotated;
    const MoleculeImage before(g);
    const core::DeckReadResult r = core::Collect_Cartesian(g, data);
    if (!r.ok) {
      check(MoleculeImage(g) == before, "refused Cartesian deck changed the molecule");
      check(!r.message.empty(), "Cartesian deck refused without a message");
      continue;
    }
    check_read_molecule(g);
    check(r.atom_lines == g.natoms, "atom count differs from the atom lines read");
    for (int64_t i = 1; i <= g.natoms; ++i)
      check(std::isfinite(g.x[i]) && std::isfinite(g.y[i]) && std::isfinite(g.z[i]),
            "accepted Cartesian deck gives a coordinate that is no number");
  }
}

}  // namespace vextal::fuzz
