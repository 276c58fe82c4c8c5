#pragma once
// The window's residue-name commands: the internal residue list written into the deck's third
// line from the atoms' labels, and the labels put back onto the atom lines from that list.

#include <string>

namespace vextal::app {

class MainWindow;

class MainWindowResidues {
 public:
  // Each answers false. Both work on the text area's text; an undo copy is pushed only when
  // the text changes.
  /// "Restore Residue Names from Internal List".
  bool pdb_restore_labels_Action();
  /// "Restore Internal List from Residue Names".
  bool pdb_restore_list_Action();

 private:
  MainWindow& self();
  void put_text(const std::string& before, const std::string& after);
};

}  // namespace vextal::app
