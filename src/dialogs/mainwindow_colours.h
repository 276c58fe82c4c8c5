#pragma once
// The colour chooser's two commands: Gaussian > "Set vibrational arrow color" and Draw/Select >
// "Use Colored Background".

namespace vextal::app {

class MainWindow;

class MainWindowColours {
 public:
  /// Opens the chooser for the mode arrows (while vibrational modes are loaded), else for the
  /// element colours. Answers false.
  bool set_mode_color_Action();
  /// Turns the check mark over; when it is now on, opens the chooser for the background.
  /// Answers false.
  bool use_colored_background_Action();

 private:
  MainWindow& self();
  // Once the chooser has closed: the molecule on show is drawn in the colours it left.
  void redraw();
};

}  // namespace vextal::app
