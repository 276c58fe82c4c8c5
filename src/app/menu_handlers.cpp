#include "app/menu_handlers.h"

#include "app/mainwindow.h"

namespace vextal::app {

// Each command arrives with its row here, so an item stays inert until its command is built.
std::span<const MenuHandlerRow> mainwindow_menu_handlers() {
  static const MenuHandlerRow rows[] = {
      {"FileNew", &MainWindow::FileNew_Action, nullptr},
  };
  return rows;
}

}  // namespace vextal::app
