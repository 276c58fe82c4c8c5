#pragma once
// The Cache structure file (.csh): the atom rows after the " dflag anum sym chrg" header give
// each atom's symbol, Cartesian coordinates (Angstrom) and partial charge.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::core {
struct Globals;
}

namespace vextal::jobs {

struct CacheAtom {
  std::string atom;
  double x = 0, y = 0, z = 0;
  double charge = 0;
};

struct CacheRead {
  /// 0 a structure file; 1 Gaussian, 2 MOPAC, 3 MNDO-CI output (refused).
  int kind = 0;
  /// The refusal for kind 1 to 3, for bytes that are no text, and for an atom row of the last
  /// block whose coordinates or charge are not finite numbers (the line named); "" otherwise.
  std::string refusal;
  /// A header line was read.
  bool header = false;
  /// The atoms of the last block, in row order.
  std::vector<CacheAtom> atoms;
};

CacheRead read_cache_csh(std::string_view text);

/// The atoms as a Cartesian molecule with charges, every coordinate fixed.
void apply_cache_atoms(core::Globals& g, const CacheRead& r);

}  // namespace vextal::jobs
