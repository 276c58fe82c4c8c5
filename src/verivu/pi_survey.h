#pragma once
// What the MNDO-CI set-up window reads of the molecule when it opens: the marked pi atoms, the
// nitrogen and oxygen atoms and their valence codes, and the atoms whose lone pair can join
// the CI (oxygen coded "1(sp)", nitrogen coded "2B").

#include <cstdint>
#include <string>
#include <vector>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::verivu {

/// Marked pi atoms among atoms 1..natoms (marks beyond natoms are not counted).
int64_t count_pi_atoms(const core::Globals& g);

struct HeteroCount {
  int64_t atoms = 0;  ///< atoms whose whole symbol is "N" or "O", any case
  int64_t coded = 0;  ///< of them, those with a valence code longer than one character
};
HeteroCount count_hetero_atoms(const core::Globals& g);

struct LonePairCandidate {
  int64_t atom = 0;
  bool oxygen = false;
};
/// The oxygen atoms coded "1(sp)", then the nitrogen atoms coded "2B", each in atom order
/// (symbols and trimmed codes compared case-blind).
std::vector<LonePairCandidate> lone_pair_candidates(const core::Globals& g);

/// A box caption: the symbol as stored (one blank before a one-letter symbol) and the atom
/// number with at least three digits (" O005", " N012", " O1234").
std::string lone_pair_caption(const std::string& symbol, int64_t atom);

/// The practice pi system an empty molecule is given: a carbonyl oxygen "1(sp)" and eleven
/// sp2 carbons, all marked, with their pi list. Atoms beyond 12 and every other array keep what
/// they held.
void build_practice_pi_system(core::Globals& g);

}  // namespace vextal::verivu
