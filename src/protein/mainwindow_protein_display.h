#pragma once
// The window's protein display commands: a protein PDB file opened as the molecule for the
// ribbon display, the backbone atoms hidden or shown again, and the decks that keep the
// backbone fixed or mark fluorine atoms for optimisation.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowProteinDisplay {
 public:
  // Each answers false.
  /// 0 and 1: every atom record; 2: without hydrogens.
  bool open_protein_pdb_file_Action(int64_t index);
  /// A protein deck whose atom lines end in a residue label, judged before anything changes,
  /// then shown as ribbons with its deck rewritten.
  bool open_protein_xyz_file_Action();
  /// Toggles the hidden flags of the backbone atoms (N, C, O, HN, HA by label).
  bool hide_backbone_atoms_Action();
  /// 0: the backbone (N, CA, C, O) to the top with flags 0, every other atom 1; 1: with CB.
  bool pdb_move_backbone_to_top_Action(int64_t index);
  /// These two answer true when the fluorine atoms were moved.
  /// The fluorine atoms to the bottom, marked 1 1 1, all others 0; on a Z-matrix deck the
  /// internal flags are marked and the move is refused.
  bool pdb_optimize_only_flourine_Action();
  /// The fluorine atoms to the top, every flag 0.
  bool pdb_fluorine_to_top_Action();
  /// "Optimize All But CB-F atoms": does nothing.
  bool pdb_optimize_all_but_CF_Action();

  /// Switches the window's residue display mode on (after the label check; ribbons off, a
  /// Z-matrix deck turned Cartesian) or off.
  bool protein_display_mode_Action();

  /// Reads the text area as a protein deck, shows the protein display settings window, then
  /// rewrites the deck and draws the ribbons. A refused deck leaves Qxyz as it was.
  bool open_protein_assignment_window_Action();
  /// Flips the item's check mark (the ribbons' mutation display).
  bool show_mutations_Action();
  /// Open (2) or save (1) backbone relative internal coordinates: does nothing.
  bool save_open_backbone_internals_Action(int64_t index);
  /// After an automatic extraction that put its backbone carbonyl block last: 0 takes the
  /// block in (natoms_total atoms), 1 leaves it out (natoms_normal).
  bool expand_remove_backbone_Action(int64_t index);

 private:
  MainWindow& self();
  /// What every deck-changing protein command does first: the loaded text kept for Revert,
  /// renumbering by mouse ended.
  void begin_deck_command();
};

}  // namespace vextal::app
