/*
 * Gives the framework what it needs to build a main window: a layout record, the controls and the
 * menu handlers. Controls and handlers come from tables applied to the window passed in, so each
 * new window gets its own set while the menu bar is shared.
 */
#include "app/mainwindow.h"

#include "app/menu_bar.h"
#include "app/menu_handlers.h"
#include "ui/controls_text.h"
#include "ui/application.h"
#include "ui/menu.h"

namespace vextal::app {

MainWindow::MainWindow() = default;
MainWindow::~MainWindow() = default;

ui::LayoutRecord MainWindow::layout() {
  // Every main window shows the one bar; the accessor builds it on first use.
  setMenuBar(&Menu());
  // The control rows are placed for this size: Canvas1 ends at 176 + 550 = 726 across and the text
  // area at 454 + 122 = 576 down, 3 short of each edge.
  return {{"Width", 729},
          {"Height", 579},
          {"MinWidth", 301},
          {"MinHeight", 64},
          {"MaxWidth", 32000},
          {"MaxHeight", 32000},
          {"Frame", 0},
          {"Title", "Vextal"},
          {"CloseButton", true},
          {"MinimizeButton", true},
          {"MaximizeButton", true},
          {"FullScreenButton", false},
          {"FullScreen", false},
          {"Resizeable", true},
          {"LiveResize", true},
          {"Placement", 0},
          {"Composite", false},
          {"MacProcID", 0},
          {"Visible", true},
          {"HasBackColor", false},
          {"BackColor", base::Color(0xFFFFFF)},
          {"MenuBarVisible", true}};
}

void MainWindow::CreateControls() {
  CreateControls0();
  CreateControls1();
}

void MainWindow::CreateControls0() { create_controls(*this, first_control_set()); }
void MainWindow::CreateControls1() { create_controls(*this, second_control_set()); }

void MainWindow::addMenuHandlers() {
  register_menu_handlers(*this, mainwindow_menu_handlers(), menuHandlers());
}

// Event_EnableMenuItems: mainwindow_enabling.cpp.
// Event_Open, the resize and close events and default_mainwindow: mainwindow_life.cpp.

}  // namespace vextal::app
