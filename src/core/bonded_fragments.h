#pragma once
// The molecule split into bonded fragments: groups of atoms joined directly or through other
// atoms, a pair being bonded when it lies closer than a distance that depends only on whether
// one of the two is a hydrogen. Candidates come from a cell grid and the groups from a
// union-find, so a split costs in proportion to the atoms' contacts.

#include <cstdint>
#include <vector>

namespace vextal::core {

struct Globals;

/// Squared cut-offs in square Angstrom; a pair is bonded when its squared distance is strictly
/// below the one that applies. A hydrogen pair is one where either trimmed label is "H" in any
/// case ("D" and "H1" are not hydrogens here).
struct FragmentRule {
  double heavy2 = 3.7;
  double hydrogen2 = 1.9;
};

/// Atoms 1..natoms of g (natoms held within the coordinate and label arrays) in fragments,
/// numbered by their lowest atom, each one's atoms ascending. Atoms at one place are always
/// bonded; an atom whose coordinates are not all finite is a fragment of its own.
std::vector<std::vector<int64_t>> bonded_fragments(const Globals& g, int64_t natoms,
                                                   const FragmentRule& rule);

}  // namespace vextal::core
