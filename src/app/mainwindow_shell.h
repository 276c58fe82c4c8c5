#pragma once
// The main window's frame: further windows, and the place of the molecule canvas when the
// maximum canvas area is switched (a resize places it with the panel, lifecycle_resize.h).

namespace vextal::app {

class MainWindow;

class MainWindowShell {
 public:
  /// File > New: a further main window, built and shown; every window shows the one molecule.
  bool FileNew_Action();

  /// Lays Canvas1 out beside the panel and above the text area, or over the whole window while
  /// the maximum canvas area is on; its top stays.
  void lay_out_canvas();

 private:
  MainWindow& self();
};

}  // namespace vextal::app
