#pragma once
// The main window's structure-cleanup commands: renumbering by connectivity, standard
// geometry, the clearing of the forced-bond tables and the removal of dangling hydrogens. Other window parts (creation mode, the
// SCF optimisation, the symmetry commands) call the three public commands directly.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowCleanup {
 public:
  /// Renumbers the molecule (start_mode 2: from the n1 field; else from atom 1), writes the
  /// Cartesian deck and redraws; a refusal only shows its message.
  void optimize_atom_numbers(int64_t start_mode);
  /// Renumbers from atom 1 and rebuilds the molecule with standard lengths, angles and
  /// dihedrals, after an undo copy of the deck.
  void force_standard_geometry();
  /// Forgets the forced bonds and forced numbers of the molecule's atoms; does not redraw.
  void clear_forced_matrices();

  bool optimize_numbers_Action(int64_t index);
  bool cleanup_structure_Action(int64_t index);
  bool clear_bonds_Action();
  /// Index 0 removes the hydrogens with no atom within bonding distance; index 1 is not there.
  bool remove_danglers_Action(int64_t index);
  /// Index 0: mirror plane z = 0; 1: twofold axis along X. A deck that is not Cartesian and a
  /// molecule the operation refuses change nothing; otherwise after an undo copy the deck is
  /// rewritten and read back as freshly loaded.
  bool force_symmetry_Action(int64_t index);
  bool remove_identical_Action();
  /// Adds three dummy atoms as atoms 1-3, clear of the molecule; the deck is read back.
  void add_dummy_atoms();
  /// Dihedrals of atoms 4..n2 made planar; the deck keeps its kind and is read back.
  bool force_atoms_into_plane_Action();
  /// Checking it flattens the molecule into the XY plane (a Cartesian deck); unchecking only
  /// removes the mark.
  bool assume_xy_plane_Action();
  /// Turns the molecule flat along z and long along x, rewrites the Cartesian deck and redraws.
  bool orient_to_optimize_viewing_Action();
  /// A single, double or no bond forced between the two selected atoms, then a redraw.
  bool select_single_bond_Action();
  bool select_double_bond_Action();
  bool select_no_bond_Action();
  /// Turns atoms n1..n2 as flat as they go into a plane parallel to XY.
  bool n1_n2_XY_plane_Action();
  /// Index 0: centre and snap to n1/100 Angstrom; 1: turn n2, n3 along X first.
  bool hyper_symmetrize_Action(int64_t index);
  /// Rewrites the Z-matrix deck with rounded values in the fixed layout, after an undo copy.
  bool Standardize_Action();
  /// Fixes every dihedral; a Z-matrix deck is rewritten after an undo copy.
  bool dont_opt_dihedrals_Action();
  /// Index 0: selected hydrogens become deuterium; 1: every deuterium becomes hydrogen.
  bool replace_H_D_Action(int64_t index);

 private:
  MainWindow& self();
  void flatten(int64_t last, bool make_cartesian);
  bool force_selected_bond(int kind);
};

}  // namespace vextal::app
