#pragma once
// A tidied Z-matrix for the structure cleanup: reference atoms chosen among earlier atoms by
// penalised nearest distance, values measured from the Cartesian coordinates and then snapped
// to standard ones (C-H 1.09 and the C-C lengths of single, aromatic, double and triple bonds,
// bond angles 109 and 120, dihedrals 0 and 180). The Cartesian coordinates are not changed;
// the caller rebuilds them with internal_to_xyz.

namespace vextal::core {

struct Globals;

/// Runs xyzint_standard. creation_mode is the default window's Qcreation_mode: the last atom
/// then takes iatom3 as its bond reference when that is an earlier atom.
void XYZ_to_standard_internal(Globals& g, bool creation_mode);

/// Chooses n3, n2, n1 (and n4 = i) of atoms 1..natoms, sets every internal optimisation flag
/// to 1, clears the references atoms 1 to 3 cannot have, then runs xyzgeo_standard.
void xyzint_standard(Globals& g, bool creation_mode);

/// Measures and snaps r43 (Angstrom), a432 and t4321 (degrees; -180 included to 180
/// included) from the references, first replacing a dihedral reference that lies almost in
/// line with the other two. An angle or dihedral that cannot be measured (two of its atoms at
/// one place) is stored as 0.
void xyzgeo_standard(Globals& g);

}  // namespace vextal::core
