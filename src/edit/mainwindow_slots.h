#pragma once
// The main window's molecule slots: storing the deck in a slot, loading a slot back and undoing
// that load, the averages of slots, the charge-difference comparison of two slots (compare
// mode), leaving compare mode and the switch that hides the compared atoms.
//
// Every command that replaces the text area's text pushes it on the five-deep undo store
// first; slot 0 is the one-level copy that "Undo last window load/average" gives back.

#include <cstdint>
#include <string>

namespace vextal::app {

class MainWindow;

class MainWindowSlots {
 public:
  /// Writes slot n (1..5) together: its text, its name, the caption of its load item
  /// ("load window(n)=" + name) and its flag (`filled`).
  void fill_slot(int64_t n, const std::string& text, const std::string& name,
                 bool filled = true);

  // Windows menu commands.
  /// Stores the text area's text in slot n (1..5), named after the default window's title.
  bool save_window_state_Action(int64_t n);
  /// 0 puts slot 0 back; 1..4 load a slot's deck (parsed and drawn); 5 shows the Calculation
  /// Storage's text as a report. The title follows the slot's name.
  bool restore_window_Action(int64_t n);
  /// 0 the Cartesian average of slots 1-4 (true when done); 1, 2, 3 the internal-coordinate
  /// average of slots n and n+1; 11 slot 2 on slot 1's reference atoms.
  bool load_average_Action(int64_t index);
  /// 0 slots 1 minus 2, 1 slots 3 minus 4, joined in compare mode.
  bool delQ_windows_1_minus_2_Action(int64_t index);
  /// Keeps the first structure, writes its deck and redraws, high resolution off.
  bool exit_compare_structures_Action();
  /// Flips the check mark; the compare renderer reads it at the next drawing.
  bool hide_atoms_during_compare_Action();

 private:
  MainWindow& self();
  /// A deck from a slot into the text area as File Open puts one: read and drawn. Compare mode
  /// ends unless the deck's line 3 carries the compare marker.
  void load_slot_deck(const std::string& deck);
  /// Slot 0 takes the text area's text and the default window's title.
  void keep_undo_slot();
};

}  // namespace vextal::app
