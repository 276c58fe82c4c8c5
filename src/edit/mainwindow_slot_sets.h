#pragma once
// The main window's slot sets: slots 1 to 4 saved to and loaded from a window-set file, two
// slots exchanged, the slots named in their dialog, and the Gaussian transition-state deck
// built from the slots.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowSlotSets {
 public:
  /// 0 saves slots 1-4 to a file the user names; any other index loads slots from a file. The
  /// whole file is read before any slot changes. Answers false.
  bool save_load_all_windows_to_disk_Action(int64_t index);
  /// Exchanges the slots named in the n1 and n2 fields (1..4), text, name and flag, and their
  /// captions; true after a swap.
  bool flip_windows_n1_n2_Action();
  /// 0 the QST2 deck of slots 1 and 2, 1 the QST3 deck of slots 1, 2 and 3, shown in the text
  /// area (the deck it replaces goes on the undo store), then the save-as dialog. Answers false.
  bool QST23_generate_Action(int64_t index);
  /// Both items: the default window's title becomes name 0, the naming dialog edits names 0-4,
  /// then the title follows name 0 and each slot named (two characters or more) or renamed
  /// gets its caption. Answers false.
  bool change_window_name_Action(int64_t index);

 private:
  MainWindow& self();
};

}  // namespace vextal::app
