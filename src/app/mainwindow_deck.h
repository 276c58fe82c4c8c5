#pragma once
// The main window's deck text area: its focus, open and change handlers, and the window's side
// of the deck cleanup.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowDeck {
 public:
  void TextField_MouseEnter();
  /// Edit > Copy and Paste act on the selected atoms again.
  void TextField_LostFocus();
  /// Edit > Copy and Paste act on the text area's text.
  void TextField_GotFocus();
  /// Keeps the text the area opened with in Globals.originaltext.
  void TextField_Open();
  /// Any change of the text, typed or written by a command, marks the document as changed.
  void TextField_TextChange();

  /// Parses the text area's deck into the molecule (mode 0: a freshly loaded deck).
  void cleanup_input_file(int64_t mode);

 private:
  MainWindow& self();
};

}  // namespace vextal::app
