#pragma once
// The automatic binding-site model's hydrogens (option "add hydrogens (nominal)"): the model
// completed with the stored backbone carbonyl atoms as neighbours, the count reported, and the
// new hydrogens put in front of the carbonyl block.

namespace vextal::app {

class MainWindow;

/// The deck written with residue labels, the hydrogens of the model atoms 1..natoms completed
/// (partners among every stored atom; the completion's undo snapshot), "Rectification added N
/// hydrogen atoms to system." when N > 0, then the carbonyl block moved behind them. Without
/// stored carbonyl atoms the whole model is completed and natoms_normal = natoms_total = natoms
/// afterwards.
void auto_extraction_hydrogens(MainWindow& w, bool carbonyls_stored);

}  // namespace vextal::app
