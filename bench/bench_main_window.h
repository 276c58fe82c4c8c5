#pragma once
// A hidden main window for the benchmarks of dialogs that work for one.

#include <benchmark/benchmark.h>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "bench_scene.h"
#include "core/globals.h"
#include "ui/window.h"

namespace vextal::bench {

/// Made once, on an empty molecule, and kept for the rest of the run.
inline app::MainWindow& hidden_main_window() {
  ensure_application();
  static app::MainWindow* w = [] {
    app::globals().natoms = 0;
    app::MainWindow& m = ui::make_window<app::MainWindow>();
    m.Hide();
    return &m;
  }();
  benchmark::DoNotOptimize(w);
  return *w;
}

}  // namespace vextal::bench
