#pragma once
// The main window's Cut, Copy and Paste: on the deck's text while the text area has the focus,
// else on the selected atoms through the window's atom buffer.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowClipboard {
 public:
  // Menu commands: true when they worked on atoms, false when the text area took them.
  bool EditCopy_Action();
  bool EditCut_Action();
  bool EditPaste_Action();
  /// 1: copy the selected atoms; 2: paste them; 3: paste relative to atoms 1, 2, 3.
  bool copy_paste_selected_Action(int64_t index);

 private:
  MainWindow& self();
  bool copy_atoms();
  bool paste(bool relative);
};

}  // namespace vextal::app
