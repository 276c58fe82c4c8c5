#pragma once
// A bonded fragment of the molecule and what it is made of: the atoms reachable from one atom
// (squared distance strictly below 1.3 square Angstrom when a hydrogen takes part, else below
// 3.5), its composition (C, H, O, N, S, F, Cl, Br, I first, then by atomic number), its charge
// and, while recognition is on, the amino-acid side chain its element counts name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/cell_grid.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::protein {

/// The residue code of a fragment's counts: the carbon field (the carbons less one, unless two
/// or more fluorines mark the fragment), nitrogens, oxygens and sulfurs, each at least two
/// digits ("03000200"; -1 carbons give "-01").
std::string residue_code(int64_t carbons, int64_t nitrogens, int64_t oxygens, int64_t sulfurs,
                         int64_t fluorines);
/// The code through the 19-row side-chain table (each row replaces its code where it first
/// stands): "03000200" gives "GLU", "04000000" "LEU or ILE"; an unknown code stays as it is.
std::string residue_of_code(std::string_view code);

struct FragmentReport {
  std::vector<int64_t> atoms;  ///< ascending; empty for an atom outside 1..natoms
  std::string composition;     ///< "C3H7O2N1"
  double charge = 0;           ///< the atoms' charges while Qcharges, else 0
  std::string residue = "?";   ///< with recognition: the table's name, or the code itself
};

/// Answers for one molecule as it stands (positions, symbols, count): one cell grid and one
/// symbol table serve every fragment asked of it.
class FragmentFinder {
 public:
  explicit FragmentFinder(const core::Globals& g);
  /// The fragment of atom k; `recognise` forms the residue code. A fragment without carbon (and
  /// with fewer than two fluorines) names no residue: the residue is its code.
  FragmentReport analyze(int64_t k, bool recognise) const;

 private:
  const core::Globals& m_g;
  core::CellGrid m_grid;
  std::vector<bool> m_hydrogen;   // per atom
  std::vector<int> m_element;     // per atom: atomic number 1..102, 0 for none
};

/// analyze_fragment(k): the window's local_selected marks the fragment of atom k (every other
/// atom 1..natoms unmarked), Sfrag its composition, Qfrag its charge, Rfrag "?" or (with
/// Qassignresidue) its residue. k outside 1..natoms changes nothing; the element tables are
/// loaded when missing.
void analyze_fragment(core::Globals& g, core::MainWindowState& w, int64_t k);
/// The same with a finder made for the molecule, for a command that asks many fragments.
void analyze_fragment(const FragmentFinder& finder, core::Globals& g, core::MainWindowState& w,
                      int64_t k);

}  // namespace vextal::protein
