#pragma once
// The main window's frame: further windows, and the places of the left panel and the molecule
// canvas when the window's size changes.

namespace vextal::app {

class MainWindow;

class MainWindowShell {
 public:
  /// File > New: a further main window, built and shown; every window shows the one molecule.
  bool FileNew_Action();

  /// Moves the left panel's controls to their design tops times (text area top / 454).
  void place_left_panel();
  /// Lays Canvas1 out beside the panel and above the text area, or over the whole window while
  /// the maximum canvas area is on; its top stays.
  void lay_out_canvas();

 private:
  MainWindow& self();
};

}  // namespace vextal::app
