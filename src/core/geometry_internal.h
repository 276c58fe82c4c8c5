#pragma once
// Z-matrix to Cartesian coordinates: atom 1 at the origin, atom 2 on +X, atom 3 in the XY plane
// (positive y for a bond angle between 0 and 180 degrees), every later atom placed from its
// bond partner n3, angle reference n2 and torsion reference n1. Torsions follow the program's
// sign rule: looking from n3 to n2, the bond n3-atom is turned clockwise by t4321 to eclipse
// the bond n2-n1.

#include <cstdint>
#include <string>
#include <vector>

namespace vextal::core {

struct Globals;

struct InternalToXyzResult {
  /// False when the Z-matrix was refused (see zmatrix_reference_error); nothing was changed.
  bool ok = true;
  /// One report for the whole conversion, empty when there is nothing to say: the refusal, or
  /// the atoms whose references coincide or lie almost in a line (one line per atom). The
  /// caller shows it once.
  std::string message;
  std::vector<int64_t> coincident;  ///< atoms whose bond partner and angle reference coincide
  std::vector<int64_t> collinear;   ///< atoms with nearly collinear references (not in test mode)
};

/// Why the Z-matrix of g cannot be converted, or empty when it can: the atom count exceeds the
/// arrays, or a reference that the conversion reads (n3, n2, n1 of atoms 4 onward) is not an
/// earlier atom. Decks feed these numbers, so the deck reader checks them before converting.
std::string zmatrix_reference_error(const Globals& g);

/// Rebuilds x, y, z and the Cartesian flags oppx, oppy, oppz (all three 1 when oppr43 or
/// oppa432 is 1 or oppt4321 is not 0, else 0) of atoms 1..natoms from r43 (Angstrom), a432 and
/// t4321 (degrees). With Qlock_first_three atoms 1 to 3 keep their coordinates and flags.
///
/// test_mode is the coordinate self-test: nearly collinear references then add to
/// nbadinternals and coord_test_comment instead of being reported. An atom whose bond partner
/// and angle reference coincide is placed at its bond length from the partner as though the
/// angle reference lay along +X from it, so the later atoms still get finite coordinates.
[[nodiscard]] InternalToXyzResult internal_to_xyz(Globals& g, bool test_mode = false);

}  // namespace vextal::core
