// The protein XYZ reader, with residue labels known or not and charges kept or not: an accepted
// read stays within the capacity.

#include <string_view>

#include "io/xyz_readers.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  for (int k = 0; k < 4; ++k) {
    io::ProteinXyzInput in;
    in.Qlistresidue = k & 1;
    in.Qkeepcharges = k & 2;
    const io::ProteinXyzResult r = io::read_protein_xyz(data, in);
    if (r.ok)
      check(static_cast<int64_t>(r.atoms.size()) <= in.max_atoms, "protein XYZ over capacity");
  }
  core::Globals g = earlier_molecule().g;
  g.Qlistresidue = true;
  if (io::collect_protein_XYZ(g, data).ok) check_read_molecule(g);
}

}  // namespace vextal::fuzz
