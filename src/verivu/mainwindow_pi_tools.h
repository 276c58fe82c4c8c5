#pragma once
// The main window's pi-system tools: the pi-atom selection (full and quiet), the valence
// assignment, the contiguous pi-system pick, and the dihedral analysis window.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowPiTools {
 public:
  /// The pi-atom selection on the molecule with this window's group flags. quiet = 0 (full
  /// mode) also switches the valence column on and rewrites the Cartesian deck; any other value
  /// changes only codes, flags and selection. Refusals and the warning are shown here.
  void select_piatoms(int64_t quiet);
  /// The valence assignment; after typing the valence column is on and the Cartesian deck is
  /// rewritten.
  void assign_atom_valencies();
  /// The canvas pick while "Select contiguous pi system" is checked: the pi atoms connected to
  /// `atom` (1..natoms) become the selection, and the canvas is redrawn.
  void select_contig_pi_system(int64_t atom);

  /// "List dihedral distortions in pi system": shows the analysis window modally; answers false
  /// once it has closed.
  bool list_dihedral_pi_distortions_Action();

 private:
  MainWindow& self();
};

}  // namespace vextal::app
