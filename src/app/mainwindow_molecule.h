#pragma once
// The main window's share of the molecule's bookkeeping: its two undo stores, the usual course
// of a command over the molecule, and the commands of the charge column.

#include <cstdint>
#include <string>

namespace vextal::core {
struct CommandOutcome;
}  // namespace vextal::core

namespace vextal::app {

class MainWindow;

class MainWindowMolecule {
 public:
  /// mode 0 pushes the text area's text as an undo copy; any other mode pops the newest copy
  /// back into the text area (with none saved: "no more undo windows available"). Either way
  /// Edit > Undo shows the count, "Undo (n)".
  void save_restore_undo_state(int64_t mode);
  /// Pushes `text` (a deck the text area held before) as the newest undo copy.
  void push_undo_copy(const std::string& text);
  /// A file opened starts its own history: no copy is held and Edit > Undo says "Undo (0)".
  void start_undo_history();
  /// Takes the one-level copy of the atom count, coordinates and symbols.
  void load_undo();
  /// Unchecks renumber_n1_via_mouse, gives it its caption back and ends picking by mouse.
  void end_renumber_mode();
  /// Carries out what a command computed in pure code asks of the window, in order: undo
  /// copy, end of renumber mode, Show Contours unchecked, message, Cartesian deck, redraw.
  void carry_out(const core::CommandOutcome& outcome);

  // Menu commands; each answers false.
  /// Pops the newest undo copy, reads it back as a freshly loaded deck and redraws; does
  /// nothing while no copy is held. While the text area has the focus and holds typing to take
  /// back, the area's own undo takes back the typing instead.
  bool EditUndo_Action();
  /// Both items of the group do the same.
  bool add_charge_column_Action(int64_t index);
  bool calculate_total_charges_Action();
  bool clear_charges_on_visible_Action();
  bool merge_charges_Action();

 private:
  MainWindow& self();
};

}  // namespace vextal::app
