#pragma once
// The main window's Orient menu: centring, aligning atoms n1, n2, n3 with a plane or an axis,
// the animated fixed turns; and the coordinate-conversion self-test of the Run menu.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowOrient {
 public:
  // Menu commands; each answers false.
  bool COM_coordinates_Action();
  /// The alignments read n1, n2, n3 from their fields; a refusal shows why and pushes no undo
  /// copy.
  bool n1n2n3_XY_plane_Action();
  bool n1n2_Xaxis_Action();
  bool n1n2_Yaxis_Action();
  bool n1n2_Zaxis_Action();
  /// The fixed turns redraw after every 5-degree step.
  bool Rotate_90_CW_Action();
  bool Rotate_90_CCW_Action();
  bool Rotate_180_Action();
  bool Rotate_X_axis_90_Action();
  bool Rotate_X_axis_m90_Action();
  bool Rotate_X_axis_180_Action();
  bool Rotate_Y_axis_90_Action();
  bool Rotate_Y_axis_m90_Action();
  bool Rotate_Y_axis_180_Action();
  /// "Test Internal Coordinate System": runs until a trial fails, or Esc or the mouse button
  /// stops it. The user's molecule and deck text are kept.
  bool run_coordinate_test_Action();

  /// The self-test with at most max_trials trials (>= 1).
  void coordinate_test_run(int64_t max_trials);

 private:
  MainWindow& self();
};

}  // namespace vextal::app
