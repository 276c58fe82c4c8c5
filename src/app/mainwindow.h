#pragma once
// The main window: the molecule's document window, showing the shared menu bar. Closing any main
// window ends the program.

#include "app/menu_accessors.h"
#include "ui/window.h"

namespace vextal::app {

class MainWindow : public ui::Window, public MainWindowMenus {
 public:
  MainWindow();
  ~MainWindow() override;

  void Event_Close() override;

 protected:
  ui::LayoutRecord layout() override;
  void addMenuHandlers() override;
};

/// The window commands act on: the frontmost main window (hidden ones count), else a new one,
/// built and shown now.
MainWindow& default_mainwindow();

}  // namespace vextal::app
