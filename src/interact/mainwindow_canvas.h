#pragma once
// The main window's canvas mouse and keys, the tool wells, the rotation sliders, the mouse-mode
// radio buttons and the two Reset buttons beside them.

#include <cstdint>
#include <string>

namespace vextal::app {

class MainWindow;

class MainWindowCanvas {
 public:
  /// True: the press is followed by MouseDrag and MouseUp.
  bool Canvas1_MouseDown(int64_t x, int64_t y);
  void Canvas1_MouseUp(int64_t, int64_t) {}    // filled in with the canvas commands
  void Canvas1_MouseDrag(int64_t, int64_t) {}  // filled in with the canvas commands
  /// Remembers the pointer's last place (for the exit), unless a help chart is shown.
  void Canvas1_MouseMove(int64_t x, int64_t y);
  /// The pointer has left: the picture is brought up to date, at once or through Timer1.
  void Canvas1_MouseExit();
  /// Never consumes the key.
  bool Canvas1_KeyDown(const std::string& key);

  /// A press on tool well `index` (0 zoom out, 1 zoom in, 2 pan, 3 z-rotation, 4 arrow): ends
  /// pan and z-rotation, centres the view, shows the tool in force in the wells and writes the
  /// magnification on the canvas. Never takes over the mouse.
  bool imagewellset_MouseDown(int64_t index, int64_t x, int64_t y);

  /// Rotation Reset: the sliders to 0, no selection, and the deck saved by the last cleanup put
  /// back and read (the text it replaces goes on the undo stack first). Acts on this window.
  void resetrot_Action();
  /// Selection Reset: no atom selected, no hover read-out, the status texts emptied; redraws.
  void reset_selected_button_Action();

  /// Canvas drags rotate: the slider labels read "Xrot:", "Yrot:", "Zrot:" and the sliders 0.
  void rotate_button_Action();
  /// Canvas drags select: the sliders set the atom size and the two bond widths.
  void select_button_Action();
  void xrot_ValueChanged() {}  // filled in with the view rotation
  void yrot_ValueChanged() {}  // filled in with the view rotation
  void zrot_ValueChanged() {}  // filled in with the view rotation
  void xrot_MouseExit() {}     // filled in with the view rotation
  void yrot_MouseExit() {}     // filled in with the view rotation
  void zrot_MouseExit() {}     // filled in with the view rotation

 private:
  MainWindow& self();
};

}  // namespace vextal::app
