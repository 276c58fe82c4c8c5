#pragma once
// The real bonds of the molecule as its window draws them: a forced single or double bond of
// the window joins two atoms, a forced no-bond parts them, and otherwise the bond decision
// MainWindowState::bond_analysis (mode 0) decides from the two symbols and the distance. Made
// for walking along bonds through large molecules: candidates come from a cell grid with cells
// as wide as the farthest distance bond_analysis bonds at, and the decision is remembered per
// pair of symbols.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/cell_grid.h"

namespace vextal::core {

struct Globals;
struct MainWindowState;

/// Atoms i and j (1..natoms) are bonded, decided on its own (for one or two questions).
bool real_bond(const Globals& g, const MainWindowState& w, int64_t i, int64_t j);

/// The atom nearest atom k (1..natoms) other than k itself, the lower number of equals, among
/// those closer than sqrt(below2) Angstrom; 0 when there is none. grid holds atom_points(g).
int64_t nearest_other_atom(const CellGrid& grid, const Globals& g, int64_t k, double below2);

class BondGraph {
 public:
  /// Reads the molecule and the window's forced bonds as they are now; both must outlive it and
  /// stay unchanged while it is used.
  BondGraph(const Globals& g, const MainWindowState& w);

  /// Atoms i and j (1..natoms) are bonded; the same answer as real_bond.
  bool bonded(int64_t i, int64_t j);

  /// The atoms bonded to atom k (1..natoms), ascending, each once.
  std::vector<int64_t> neighbours(int64_t k);

 private:
  struct Known {
    double bonded_upto = -1;   ///< the longest distance found bonded so far, Angstrom
    double parted_from = 1e9;  ///< the shortest distance found not bonded so far
  };
  bool decided_by_distance(int64_t i, int64_t j, double r);

  const Globals& m_g;
  const MainWindowState& m_w;
  bool m_has_forced_bonds = false;
  CellGrid m_cells;
  std::unordered_map<std::string, Known> m_known;
};

}  // namespace vextal::core
