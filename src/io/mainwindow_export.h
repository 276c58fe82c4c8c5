#pragma once
// The main window's export commands of the File menu: the atoms' coordinates as Fortran and
// Basic assignment lines, the protein ribbon as Fortran records, the coordinates as Tabulor
// array script, and the canvas picture at 72 or 360 dpi. Each answers false.
//
// A cancelled dialog changes nothing and shows nothing; a file that cannot be written gets
// one message and leaves an old file of that name as it was.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowExport {
 public:
  /// 0: the Cartesian coordinates; any other index: the ribbon model.
  bool save_as_fortran_Action(int64_t index);
  bool save_as_tabulor_Action();
  /// Switches high resolution off first when it is on (redrawing), then exports the last
  /// drawing marked 72 dpi.
  bool save_graphics_72dpi_Action();
  /// Switches high resolution on first (redrawing) unless it or the protein-mode analysis
  /// display is on, then exports the last drawing marked 360 dpi.
  bool save_graphics_360dpi_Action();

 private:
  MainWindow& self();
  /// Marks the last drawing with dpi, hands it to the export dialog and tells the outcome.
  void export_picture(int dpi);
};

}  // namespace vextal::app
