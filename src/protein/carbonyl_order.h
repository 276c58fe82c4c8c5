#pragma once
// The backbone carbonyl block of an automatic binding-site model kept last: hydrogens added
// behind it move in front of it, every per-atom record with its atom.

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::protein {

/// The molecule as site (atoms 1..natoms_normal), carbonyl block (..natoms_total) and atoms
/// added last (..natoms). The hydrogens (symbol "H" in any case) among the atoms after
/// natoms_total move to just after the site, in their order; the carbonyl block follows, then
/// any other atom added last. natoms_total becomes the atom count, natoms and natoms_normal the
/// site with its hydrogens. Nothing happens when no block is stored (natoms_total 0) or
/// nothing stands after it; a site boundary beyond the block counts as the block's end.
void reorder_atoms_to_place_carbonyls_at_end(core::Globals& g, core::MainWindowState& w);

}  // namespace vextal::protein
