#pragma once
// Results belong to the molecule they were computed for. When another molecule is loaded, the
// previous one's vibrational modes, molecular orbitals and energy levels, and its merged
// charges are dropped here, so that no overlay draws another molecule's data.

namespace vextal::core {

struct Globals;
struct MainWindowState;

/// Forgets the modes (none stored, none shown), the orbital vectors and levels (not valid) and
/// the merged charges of the molecule that was loaded before.
void drop_molecule_results(Globals& g, MainWindowState& w);

}  // namespace vextal::core
