// The generic atom-XYZ reader: a refusal says why and changes nothing; an accepted read puts a
// molecule within the capacity, with finite coordinates, into a window's molecule.

#include <string_view>

#include "io/xyz_readers.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  for (std::string_view eol : {"\n", "\r"}) {
    const io::GenericXyzResult r = io::read_generic_xyz(data, eol, 8000);
    if (r.ok)
      check(!r.atoms.empty() && r.atoms.size() <= 8000, "generic XYZ atom count");
    else
      check(!r.message.empty(), "generic XYZ refused without a message");
  }
  core::Globals g = earlier_molecule().g;
  g.rtrn = "\n";
  const MoleculeImage before(g);
  if (io::Collect_GenericXYZ(g, data).ok)
    check_read_molecule(g);
  else
    check(MoleculeImage(g) == before, "refused generic XYZ changed the molecule");
}

}  // namespace vextal::fuzz
