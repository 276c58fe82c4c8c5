#pragma once
// The main window's atom-number fields n1, n2, n3, the multipurpose slider and its value
// field, the selection they work on, and the menu commands that select, hide, renumber and set
// the canvas click modes.

#include <cstdint>
#include <string>

namespace vextal::interact {
struct SelectionOutcome;
struct ClickModeOutcome;
}  // namespace vextal::interact

namespace vextal::app {

class MainWindow;

class MainWindowSelection {
 public:
  /// False lets the field take the key.
  bool n1_input_KeyDown(const std::string& key);
  // In protein mode the pointer entering n1, n2 or n3 steps the residue inset: to the residue
  // below n1, above n1, or ten numbers past n1; the three fields show its number.
  void n1_input_MouseEnter();
  void n2_input_MouseEnter();
  void n3_input_MouseEnter();
  void n1_input_GotFocus() {}
  /// n1 reads "1".
  void n1_input_Open();
  /// n2 reads the number of lines of the text area's text, at least 1.
  void n2_input_Open();
  /// The multipurpose slider's roles (the canvas part carries them out).
  void sym_slider_ValueChanged();
  void sym_slider_MouseExit();
  /// Never consumes the click.
  bool SymLevel_MouseDown(int64_t x, int64_t y);
  /// SymLevel reads the slider's value plus 1.
  void SymLevel_Open();

  /// Deselects every atom.
  void selectnone();

  /// Carries out what a selection command asks of this window, in order: undo copy, end of
  /// renumber mode, message or beep, deck text, radio buttons, enabling pass, redraw.
  void apply_selection_outcome(const interact::SelectionOutcome& outcome);

  // The canvas click's steps beyond the outcome (the canvas release applies the pick, area and
  // renumber outcomes through apply_selection_outcome).
  /// Gives the one selected atom the number in n1 and advances n1.
  void renumberselected();
  /// Selects the bonded fragment of atom 1..natoms (fragment click mode); while labelling, asks
  /// for its residue label in the assign_residues dialog and gives it to the fragment's atoms.
  void selectfragment(int64_t atom);

  // Menu commands; each answers false.
  bool Selectbymouse_Action();
  bool select_fragment_Action(int64_t index);
  bool mouse_click_show_internals_Action();
  bool select_nearest_neighbors_Action();
  bool select_contiguous_pi_system_Action();
  /// "Select Pi Atoms" (0) and "Auto Select Pi Atoms" (2): the pi-atom selection in full mode,
  /// then select-by-mouse mode.
  bool select_pi_atoms_Action(int64_t index);
  bool Selectn1n2_Action();
  bool Selectn1n2n3_Action();
  bool select_n1_n2_Action();
  bool select_all_atoms_Action();
  bool select_opposite_Action();
  bool select_optimized_Action();
  bool select_atoms_Action(int64_t index);
  bool deselect_atoms_Action(int64_t index);
  bool hide_selected_Action(int64_t index);
  bool show_all_Action();
  bool hide_dangling_h_Action();
  bool renumber_n1_via_mouse_Action();

 private:
  MainWindow& self();
  void apply_click_mode_captions(const interact::ClickModeOutcome& outcome);
  /// n1, n2 and n3 show the stepped residue's number; the inset is redrawn.
  void show_residue_step(const std::string& number);
};

}  // namespace vextal::app
