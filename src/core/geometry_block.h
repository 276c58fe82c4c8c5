#pragma once
// The Z-matrix that lets one flagged dihedral (oppt4321 = -1) turn a whole fragment rigidly:
// the fragment on the scan atom's side of the blocked bond is found and selected, and every
// atom's references are chosen anew with a heavy penalty for a reference across that bond.

#include <cstdint>
#include <string>

namespace vextal::core {

struct Globals;
struct MainWindowState;
struct ZmatOptions;

struct BlockDihedralResult {
  bool ok = false;
  /// On success the notice about the marked fragments; on failure the failure message. The
  /// caller redraws (the marked fragment shows as the selection) and then shows it.
  std::string message;
};

/// Atoms bond_atom1 and bond_atom2 (either order) form the blocked bond; scan_atom lies on the
/// side to be marked, and the nearer bond atom must lie within 1.5811 Angstrom of it (squared
/// distance at most 2.5), else the run fails: every selection mark is cleared and nothing else
/// changes. Atom numbers outside 1..natoms fail the same way.
///
/// On success `selected` marks the fragment: the near bond atom, the scan atom and every atom
/// reached from them over bonds without stepping onto either bond atom. A bond is a pair
/// closer than 1.6432 Angstrom or one that w.bond_analysis counts as bonded. Then every atom
/// except the highest-numbered one with a negative oppt4321 gets new references (creation mode
/// and the n1-n2 sequence option from options act as in xyzint), the references atoms 1 to 3
/// cannot have are cleared and xyzgeo recomputes the values.
BlockDihedralResult xyzint_block_dihedral(Globals& g, int64_t bond_atom1, int64_t bond_atom2,
                                          int64_t scan_atom, const ZmatOptions& options,
                                          const MainWindowState& w);

}  // namespace vextal::core
