#pragma once
// The main window's atom-number fields n1, n2, n3, the multipurpose slider and its value
// field, and the selection they work on.

#include <cstdint>
#include <string>

namespace vextal::app {

class MainWindow;

class MainWindowSelection {
 public:
  /// False lets the field take the key.
  bool n1_input_KeyDown(const std::string& key);
  void n1_input_MouseEnter() {}  // filled in with the protein residue stepping
  void n2_input_MouseEnter() {}  // filled in with the protein residue stepping
  void n3_input_MouseEnter() {}  // filled in with the protein residue stepping
  void n1_input_GotFocus() {}
  /// n1 reads "1".
  void n1_input_Open();
  /// n2 reads the number of lines of the text area's text, at least 1.
  void n2_input_Open();
  void sym_slider_ValueChanged() {}  // filled in with the multipurpose slider's roles
  void sym_slider_MouseExit() {}     // filled in with the vibrational modes
  /// Never consumes the click.
  bool SymLevel_MouseDown(int64_t x, int64_t y);
  /// SymLevel reads the slider's value plus 1.
  void SymLevel_Open();

  /// Deselects every atom.
  void selectnone();

 private:
  MainWindow& self();
};

}  // namespace vextal::app
