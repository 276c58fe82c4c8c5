// Start-up only: everything else lives in the application object and its windows.

#include <cstdio>
#include <exception>

#include "app/mainwindow.h"
#include "app/vextal.h"

int main(int argc, char** argv) {
  try {
    vextal::app::Vextal app(argc, argv);
    vextal::app::default_mainwindow();
    return app.run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Vextal could not start: %s\n", e.what());
    return 1;
  }
}
