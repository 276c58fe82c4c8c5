#pragma once
// The application object: the event loop, the one shared menu bar, quitting, and the
// application-level menu-enabling hook. Every dispatch (event, menu, timer) catches what escapes a
// handler, shows it in a message box and keeps the program running.

#include <memory>

namespace vextal::ui {

class MenuBar;

class Application {
 public:
  /// Expects the QApplication (or the one of the GUI test main) to exist; installs ui's platform
  /// services into base::platform(). Throws when another Application exists.
  Application();
  /// The same, making the QApplication first when there is none (argc must outlive the object).
  Application(int& argc, char** argv);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// Runs the event loop until Quit; returns the exit code.
  int run();
  void Quit(int code = 0);

  /// The shared menu bar (set once by the program, shown on every main window).
  MenuBar* menuBar() const { return m_menubar; }
  void setMenuBar(MenuBar* bar) { m_menubar = bar; }

  /// Runs after the frontmost window's enabling pass, before a menu opens or a shortcut is
  /// matched, and on key presses.
  virtual void Event_EnableMenuItems() {}

  /// Handles pending events once from inside a running routine.
  void DoEvents(int ms = 0);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  MenuBar* m_menubar = nullptr;
};

/// The application object, nullptr before one exists.
Application* App();

}  // namespace vextal::ui
