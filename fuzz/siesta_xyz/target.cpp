// The Siesta coordinate reader: an accepted read holds at least one atom within the capacity
// and gives a window's molecule finite coordinates; a refusal says why and changes nothing.

#include <string_view>

#include "io/xyz_readers.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  for (std::string_view eol : {"\n", "\r"}) {
    const io::SiestaXyzResult r = io::read_siesta_xyz(data, eol, 8000);
    if (r.ok)
      check(!r.atoms.empty() && r.atoms.size() <= 8000, "Siesta atom count");
    else
      check(!r.message.empty() || !r.reason.empty(), "Siesta text refused without a reason");
  }
  core::Globals g = earlier_molecule().g;
  g.rtrn = "\n";
  const MoleculeImage before(g);
  if (io::Collect_SiestaXYZ(g, data).ok)
    check_read_molecule(g);
  else
    check(MoleculeImage(g) == before, "refused Siesta text changed the molecule");
}

}  // namespace vextal::fuzz
