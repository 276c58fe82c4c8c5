#pragma once
// The main window's canvas mouse and keys, the tool wells, the rotation sliders, the mouse-mode
// radio buttons and the two Reset buttons beside them, the arrow-key modes of the menu, the
// element colours and the window's full refresh. Each handler gathers the controls' values,
// runs the pure gesture or tool code and applies what it asks for, in its documented order.

#include <cstdint>
#include <string>

#include "interact/mouse_state.h"
#include "interact/tools_state.h"

namespace vextal::interact {
struct CanvasOutcome;
struct CanvasServices;
enum class RotationSlider;
}  // namespace vextal::interact

namespace vextal::app {

class MainWindow;

class MainWindowCanvas {
 public:
  /// True: the press is followed by MouseDrag and MouseUp.
  bool Canvas1_MouseDown(int64_t x, int64_t y);
  void Canvas1_MouseDrag(int64_t x, int64_t y);
  void Canvas1_MouseUp(int64_t x, int64_t y);
  /// The hover: read-outs, highlight and the throttled redraw.
  void Canvas1_MouseMove(int64_t x, int64_t y);
  /// The pointer has left: the picture is brought up to date, at once or through Timer1.
  void Canvas1_MouseExit();
  /// The level diagram's arrow keys; never consumes the key.
  bool Canvas1_KeyDown(const std::string& key);

  /// A press on tool well `index` (0 zoom out, 1 zoom in, 2 pan, 3 z-rotation, 4 arrow): the
  /// view changes, the coordinates do not. Never takes over the mouse.
  bool imagewellset_MouseDown(int64_t index, int64_t x, int64_t y);

  /// Rotation Reset: back to the deck saved by the last cleanup (after an undo copy); refused
  /// with a message while nothing was saved.
  void resetrot_Action();
  /// Selection Reset: no atom selected, no hover read-out, the status texts emptied; redraws.
  void reset_selected_button_Action();

  void rotate_button_Action();
  void select_button_Action();
  void xrot_ValueChanged();
  void yrot_ValueChanged();
  void zrot_ValueChanged();
  void xrot_MouseExit();
  void yrot_MouseExit();
  void zrot_MouseExit();

  bool allow_arrow_keys_Action();
  /// Items 1..3 of "Rotate ... using ... arrows".
  bool rotate_using_arrows_Action(int64_t index);
  /// Items 1..3 of "Rotate Molecule during Monitoring": at most one stays checked.
  bool rotate_monitored_molecule_Action(int64_t index);
  /// Flips between colour and gray drawing and redraws.
  bool gray_scale_Action();

  /// The element colours of the window's colour or gray set.
  void set_atom_colors();
  /// The per-molecule display options back to their defaults (hidden atoms, forced bonds).
  void reset_display_options();
  /// The quarter turn chosen under "Rotate Molecule during Monitoring", then one redraw.
  void auto_rotate(int64_t mode);

  // What n1_input's KeyDown and sym_slider's ValueChanged and MouseExit do: the arrow keys and
  // the slider's roles. The handlers bound to those controls belong to the selection part.
  /// True: the key turned the molecule or moved atoms, and the box must not take it. `key` as
  /// the framework gives it (arrows are the characters 28 left, 29 right, 30 up, 31 down).
  bool n1_arrow_keys(const std::string& key);
  void multipurpose_slider_changed();
  void multipurpose_slider_exit();

  /// Text area = the Cartesian deck (the Gaussian one in Gaussian mode), written from the arrays.
  void rewrite_cartesian_deck();

  interact::MouseState& mouse_state() { return m_mouse; }

 private:
  MainWindow& self();
  interact::CanvasServices canvas_services();
  void apply_canvas_outcome(const interact::CanvasOutcome& out);
  void rotation_slider_ValueChanged(interact::RotationSlider slider);
  void rotation_slider_MouseExit();

  interact::MouseState m_mouse;
  interact::ToolsState m_tools;
};

}  // namespace vextal::app
