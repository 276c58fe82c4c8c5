#pragma once
// Valence codes from the geometry: each atom's code follows from how many atoms are bonded to
// it and from its bond angles ("1(sp)" for a terminal oxygen, "2B" for a bent two-coordinate
// atom, "3P(sp2)" for a trigonal carbon ...). Only the neutral codes are given.

#include <string>

#include "verivu/valence_typing.h"  // the messages of the refusal and the warning

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::verivu {

enum class ValenceTyping {
  typed,          ///< every atom with 1, 2, 3, 4 or 6 bonded neighbours has its code
  few_hydrogens,  ///< typed, but fewer than a quarter of the atoms are hydrogens
  no_hydrogens,   ///< nothing typed: the molecule has no hydrogen (or no atom)
};

/// The code of one atom from its symbol, its bonded count and the angle measure of that count
/// (theta for 2, the mean angle for 3, the mean smallest angle for 4; ignored otherwise).
/// Empty for a count of 0 or 5 (the atom keeps its code).
std::string valence_code(const std::string& symbol, int count, double angle);

/// Types atoms 1..natoms of `g` from their Cartesian coordinates x, y, z into atom_valence
/// (hydrogens included). Writes nothing else: the caller shows the deck's code column.
ValenceTyping assign_valence_codes(core::Globals& g);

}  // namespace vextal::verivu
