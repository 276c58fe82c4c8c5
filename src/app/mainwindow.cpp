#include "app/mainwindow.h"

#include "app/menu_bar.h"
#include "app/menu_handlers.h"
#include "ui/application.h"

namespace vextal::app {

MainWindow::MainWindow() = default;
MainWindow::~MainWindow() = default;

ui::LayoutRecord MainWindow::layout() {
  ui::Application* app = ui::App();
  setMenuBar(app && app->menuBar() ? app->menuBar() : &Menu());
  return {{"Title", "Vextal"}, {"Width", 729},        {"Height", 579},      {"MinWidth", 301},
          {"MinHeight", 64},   {"MaxWidth", 32000},   {"MaxHeight", 32000}, {"Resizeable", true},
          {"Frame", 0},        {"CloseButton", true}, {"Placement", 0},     {"Visible", true}};
}

void MainWindow::addMenuHandlers() {
  register_menu_handlers(*this, mainwindow_menu_handlers(), menuHandlers());
}

void MainWindow::Event_Close() {
  if (ui::Application* app = ui::App()) app->Quit(0);
}

MainWindow& default_mainwindow() {
  for (ui::Window* w : ui::window_list()) {
    if (auto* m = dynamic_cast<MainWindow*>(w)) return *m;
  }
  return ui::implicit_instance<MainWindow>();
}

}  // namespace vextal::app
