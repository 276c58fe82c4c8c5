// The Z-matrix deck reader, once plain and once in residue mode. A refused text leaves the
// molecule as it was and says why; a taken one holds finite internals and references that the
// conversion may follow.

#include <cmath>
#include <string_view>

#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  for (bool residues : {false, true}) {
    core::Globals g = earlier_molecule().g;
    g.Qlistresidue = residues;
    const MoleculeImage before(g);
    const core::DeckReadResult r = core::Collect_Internals(g, data);
    if (!r.ok) {
      check(MoleculeImage(g) == before, "refused Z-matrix deck changed the molecule");
      check(!r.message.empty(), "Z-matrix deck refused without a message");
      continue;
    }
    check_read_molecule(g, Internals::read);
    check(core::zmatrix_reference_error(g).empty(),
          "accepted Z-matrix deck holds a reference the conversion cannot follow");
    for (int64_t i = 1; i <= g.natoms; ++i)
      check(std::isfinite(g.r43[i]) && std::isfinite(g.a432[i]) && std::isfinite(g.t4321[i]),
            "accepted Z-matrix deck gives an internal coordinate that is no number");
    check(g.ntscan >= 0 && g.ntscan <= g.natoms, "scan atom out of range");
  }
}

}  // namespace vextal::fuzz
