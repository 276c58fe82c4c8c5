// The PDB reader, with and without hydrogens and charges, and the one-line parser on every line:
// an accepted read stays within the capacity, and the molecule reader changes nothing on a
// refusal but the PDB flag; the open's judged read applies as it stands.

#include <string_view>

#include "io/file_kind.h"
#include "io/pdb_reader.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  for (bool drop : {false, true}) {
    io::PdbReadOptions options;
    options.drop_hydrogens = drop;
    options.with_charges = !drop;
    const io::PdbReadResult r = io::read_pdb(data, options);
    if (r.ok())
      check(static_cast<int64_t>(r.atoms.size()) <= options.max_atoms, "PDB over capacity");
    if (r.status == io::PdbStatus::capacity)
      check(!r.message.empty(), "capacity without a message");
  }
  for (std::string_view line : io::text_lines(data)) (void)io::analyze_pdb_line(line);

  // The open's course: judged, then the accepted read applied as it stands (ribbons or not).
  for (bool drop : {false, true}) {
    core::Globals g = earlier_molecule().g;
    io::PdbReadOptions options;
    options.drop_hydrogens = drop;
    options.max_atoms = io::pdb_atom_room(g);
    options.max_residues = g.maxresidues;
    const io::PdbReadResult r = io::read_pdb(data, options);
    if (!r.ok()) continue;
    check(io::apply_pdb_read(g, r, false, drop).ok, "an accepted read that does not apply");
    check(g.natoms == static_cast<int64_t>(r.atoms.size()), "the applied read lost atoms");
    check_read_molecule(g);
  }

  core::Globals g = earlier_molecule().g;
  const MoleculeImage before(g);
  if (!io::Collect_PDB(g, data).ok) {
    g.Qpdb = earlier_molecule().g.Qpdb;
    check(MoleculeImage(g) == before, "refused PDB text changed the molecule");
  } else {
    check_read_molecule(g);
    for (int64_t i = 1; i <= g.natoms; ++i)
      check(g.residue_number_pointer[i] >= 0 && g.residue_number_pointer[i] <= g.maxresidues,
            "an atom points past the residue list");
  }
}

}  // namespace vextal::fuzz
