#pragma once
// The Z-matrix input deck written from the molecule's internal coordinates: per atom the
// symbol, bond length (Angstrom), angle and dihedral (degrees), each with its optimisation flag,
// the reference atoms n3 n2 n1, then the charge, label and residue columns; after the closing
// lines comes the trailer kept from the last Z-matrix deck read.

#include <cstdint>
#include <string>

namespace vextal::core {

struct Globals;

/// Internal_To_Text: the deck of atoms 1..natoms (any number the arrays hold). Sets the flags
/// atoms 1 to 3 do not use (all three of atom 1, angle and dihedral of atom 2, dihedral of
/// atom 3) to 0 in the molecule; with Qmopac2005 a title of at most one character becomes
/// "[No Title]" in Globals::secondline. The keyword line is written as stored.
std::string Internal_To_Text(Globals& g);

/// The atom line of atom i in the current form (Qmopac2005, Qcharges, Qlistresidue), without
/// its line end.
std::string zmatrix_atom_line(const Globals& g, int64_t i);

}  // namespace vextal::core
