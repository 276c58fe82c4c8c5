#pragma once
// The main window's orbital energy-level diagram: drawn in place of the molecule in level
// mode, with the orbital window the arrow keys move.

#include <optional>

namespace vextal::app {

class MainWindow;

class MainWindowLevels {
 public:
  /// Draws the diagram onto Canvas1 through g0. False when the level data are refused (with a
  /// message), when the diagram was drawn after the order message, or when nothing could be
  /// drawn this time.
  bool drawlevels();
  /// The draw dispatch's frame in level mode: nothing when no drawing was made (one of the
  /// diagram's messages is open, or the canvas has no area), so Qlevels and the frame stay.
  std::optional<bool> draw_level_frame();
  /// The arrow keys held move the orbital window, each followed by a drawing (level mode only).
  void poll_level_arrows();

 private:
  MainWindow& self();
  bool m_level_box_open = false;
};

}  // namespace vextal::app
