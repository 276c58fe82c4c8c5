#pragma once
// The main window's creation mode: the atom palette and leaving the mode.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowCreate {
 public:
  /// A click on the palette chooses the element and the operation of the next edit click on
  /// the molecule canvas. True only for the cell that hands the press over to the palette.
  bool creation_canvas_MouseDown(int64_t x, int64_t y);

  /// Ends creation mode; the palette is hidden on every way out of the mode.
  void leave_creation_mode();

 private:
  MainWindow& self();
};

}  // namespace vextal::app
