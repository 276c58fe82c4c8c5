#pragma once
// The application object: the event loop and the one menu bar every main window shows.

#include "ui/application.h"

namespace vextal::app {

class Vextal : public ui::Application {
 public:
  /// Makes the QApplication when there is none yet (argc must outlive the object) and builds the
  /// shared menu bar.
  Vextal(int& argc, char** argv);
  /// For an existing QApplication (the GUI tests').
  Vextal();
  ~Vextal() override;

  /// The arrow keys move the level diagram's orbital window on the frontmost main window.
  void Event_EnableMenuItems() override;
};

/// The application object as a Vextal; throws base::NilObjectException before one exists (or
/// when the application is of another class).
Vextal& App();

}  // namespace vextal::app
