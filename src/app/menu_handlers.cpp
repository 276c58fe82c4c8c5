#include "app/menu_handlers.h"

namespace vextal::app {

// No command exists yet; each arrives with its row here ({"FileNew", &MainWindow::FileNew_Action,
// nullptr}), so an item stays inert until its command is built.
std::span<const MenuHandlerRow> mainwindow_menu_handlers() { return {}; }

}  // namespace vextal::app
