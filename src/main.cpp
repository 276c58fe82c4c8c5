// Start-up only: the file types, the application object with the shared menu bar, the first
// main window; then the event loop runs until the program quits.

#include <cstdio>
#include <exception>

#include "app/file_types.h"
#include "app/mainwindow.h"
#include "app/vextal.h"

int main(int argc, char** argv) {
  try {
    vextal::app::FileTypes::Initialize();
    vextal::app::Vextal app(argc, argv);
    vextal::app::default_mainwindow();
    return app.run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Vextal could not start: %s\n", e.what());
    return 1;
  }
}
