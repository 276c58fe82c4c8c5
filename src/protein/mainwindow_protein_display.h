#pragma once
// The window's protein display commands: a protein PDB file opened as the molecule for the
// ribbon display, and the backbone atoms hidden or shown again.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowProteinDisplay {
 public:
  // Each answers false.
  /// 0 and 1: every atom record; 2: without hydrogens.
  bool open_protein_pdb_file_Action(int64_t index);
  /// Toggles the hidden flags of the backbone atoms (N, C, O, HN, HA by label).
  bool hide_backbone_atoms_Action();

 private:
  MainWindow& self();
};

}  // namespace vextal::app
