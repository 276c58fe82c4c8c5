#include "app/vextal.h"

#include "app/menu_bar.h"
#include "base/exceptions.h"

namespace vextal::app {

Vextal::Vextal(int& argc, char** argv) : ui::Application(argc, argv) { setMenuBar(&Menu()); }

Vextal::Vextal() { setMenuBar(&Menu()); }

Vextal::~Vextal() = default;

Vextal& App() {
  auto* app = dynamic_cast<Vextal*>(ui::App());
  if (!app) throw base::NilObjectException("there is no Vextal application object");
  return *app;
}

}  // namespace vextal::app
