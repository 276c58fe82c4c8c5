/*
 * Counts and lists marked atoms and nitrogen or oxygen atoms by walking parallel arrays indexed
 * from 1, each walk stopping at the shortest array it reads. The surveys change nothing;
 * build_practice_pi_system instead writes those same arrays for a fixed set of twelve atoms.
 */
#include "verivu/pi_survey.h"

#include <algorithm>

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"

namespace vextal::verivu {

namespace {

int64_t last_atom(const core::Globals& g) {
  return std::min({g.natoms, g.atom.ubound(), g.atom_valence.ubound()});
}

}  // namespace

int64_t count_pi_atoms(const core::Globals& g) {
  int64_t n = 0;
  const int64_t last = std::min(g.natoms, g.verivu_pi_atoms.ubound());
  for (int64_t i = 1; i <= last; ++i) n += g.verivu_pi_atoms[i];
  return n;
}

HeteroCount count_hetero_atoms(const core::Globals& g) {
  HeteroCount c;
  for (int64_t k = 1; k <= last_atom(g); ++k) {
    if (!base::equals_nocase(g.atom[k], "O") && !base::equals_nocase(g.atom[k], "N")) continue;
    ++c.atoms;
    // The raw length counts here, blanks included, unlike the trimmed comparison in
    // lone_pair_candidates.
    if (g.atom_valence[k].size() > 1) ++c.coded;
  }
  return c;
}

std::vector<LonePairCandidate> lone_pair_candidates(const core::Globals& g) {
  std::vector<LonePairCandidate> found;
  const int64_t last = last_atom(g);
  // Two passes over the atoms put the oxygens ahead of the nitrogens, whatever their numbers.
  for (const bool oxygen : {true, false}) {
    const char* symbol = oxygen ? "O" : "N";
    const char* code = oxygen ? "1(sp)" : "2B";
    for (int64_t a = 1; a <= last; ++a)
      if (base::equals_nocase(g.atom[a], symbol) &&
          base::equals_nocase(base::Trim(g.atom_valence[a]), code))
        found.push_back({a, oxygen});
  }
  return found;
}

std::string lone_pair_caption(const std::string& symbol, int64_t atom) {
  std::string digits = base::str_integer(atom);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return (symbol.size() == 1 ? " " : "") + symbol + digits;
}

void build_practice_pi_system(core::Globals& g) {
  constexpr int64_t kAtoms = 12;
  // Arrays already long enough are not resized, which is what keeps their entries beyond atom 12.
  if (g.atom.ubound() < kAtoms) g.atom.redim(kAtoms);
  if (g.atom_valence.ubound() < kAtoms) g.atom_valence.redim(kAtoms);
  if (g.verivu_pi_atoms.ubound() < kAtoms) g.verivu_pi_atoms.redim(kAtoms);
  g.natoms = kAtoms;
  g.verivu_pilist = "pi={";
  for (int64_t k = 1; k <= kAtoms; ++k) {
    g.verivu_pi_atoms[k] = true;
    g.atom[k] = k == 1 ? "O" : "C";
    g.atom_valence[k] = k == 1 ? "1(sp)" : "3P(sp2)";
    // The comma follows each number but the twelfth, so the list closes without a trailing one.
    g.verivu_pilist += base::str_integer(k) + (k < kAtoms ? "," : "");
  }
  g.verivu_pilist += "}";
}

}  // namespace vextal::verivu
