/*
 * Gives the application object its shared menu bar and, on the menu-enabling event, has one main
 * window poll its level arrows.
 */
#include "app/vextal.h"

#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "base/exceptions.h"

namespace vextal::app {

Vextal::Vextal(int& argc, char** argv) : ui::Application(argc, argv) { setMenuBar(&Menu()); }

Vextal::Vextal() { setMenuBar(&Menu()); }

Vextal::~Vextal() = default;

void Vextal::Event_EnableMenuItems() {
  for (ui::Window* w : ui::window_list()) {
    auto* m = dynamic_cast<MainWindow*>(w);
    // The cast gives null for other kinds of window; the first open, visible match ends the
    // search.
    if (m && !m->closed() && m->Visible()) {
      m->poll_level_arrows();
      return;
    }
  }
}

Vextal& App() {
  auto* app = dynamic_cast<Vextal*>(ui::App());
  if (!app) throw base::NilObjectException("there is no Vextal application object");
  return *app;
}

}  // namespace vextal::app
