#include "app/vextal.h"

#include "app/menu_bar.h"

namespace vextal::app {

Vextal::Vextal(int& argc, char** argv) : ui::Application(argc, argv) { setMenuBar(&Menu()); }

Vextal::Vextal() { setMenuBar(&Menu()); }

Vextal::~Vextal() = default;

}  // namespace vextal::app
