#pragma once
// A molecule and a window record sized as an opened main window sizes them, for the window
// life-cycle tests.

#include <string>

#include "base/symbols.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/sizing.h"

namespace vextal::test {

struct LifecycleWindow {
  core::Globals g;
  core::MainWindowState w;

  LifecycleWindow() {
    core::setmemory(4, g, w, {});
    g.chksym = std::string(base::bullet);
    g.rtrn = "\n";
  }
};

}  // namespace vextal::test
