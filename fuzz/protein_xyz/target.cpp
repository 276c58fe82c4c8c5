// The protein XYZ reader, with residue labels known or not and charges kept or not: an accepted
// read stays within the capacity. The open's course: judged with neither flag, a refusal leaves
// the molecule as it was, an accepted read applied as it stands gives a molecule within the
// arrays with one residue label per atom.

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

  // The open: judge first, then apply.
  core::Globals opened = earlier_molecule().g;
  const MoleculeImage before(opened);
  io::ProteinXyzInput in;
  in.max_atoms = io::protein_xyz_room(opened);
  io::ProteinXyzResult r = io::read_protein_xyz(data, in);
  if (!r.ok) {
    check(MoleculeImage(opened) == before, "a refused open changed the molecule");
    check(!r.message.empty() || !r.reason.empty(), "a refusal without a message or reason");
    return;
  }
  const auto n = static_cast<int64_t>(r.atoms.size());
  io::apply_protein_xyz(opened, std::move(r));
  check(opened.natoms == n, "the applied read lost atoms");
  check_read_molecule(opened);
  check(opened.Qlistresidue, "an applied read without residue labels");
}

}  // namespace vextal::fuzz
