// The About screen and the dismissing click on an offscreen 729 x 579 main window, beside one
// scaled drawing of the 2100 x 1500 splash picture into the first pass's 716 x 578 rectangle:
// the About command should cost at most 1.5 such drawings, the click at most 5.

#include <benchmark/benchmark.h>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/stand_in_pictures.h"
#include "bench_scene.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/window.h"

namespace {

using namespace vextal;

app::MainWindow& bench_window() {
  bench::ensure_application();
  static app::MainWindow* w = [] {
    app::globals().natoms = 0;
    app::MainWindow& m = ui::make_window<app::MainWindow>();
    m.setWidth(729);
    m.setHeight(579);
    return &m;
  }();
  return *w;
}

void BM_SplashScaledDrawing(benchmark::State& state) {
  bench::ensure_application();
  const ui::Picture& splash = app::splash2();
  ui::Picture canvas(729, 579);
  for (auto _ : state) {
    canvas.graphics().DrawPicture(splash, 6, 0, 716, 578, 0, 0, 2100, 1500);
    benchmark::DoNotOptimize(canvas.Pixel(300, 300));
  }
}
BENCHMARK(BM_SplashScaledDrawing)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_AboutCommand(benchmark::State& state) {
  app::MainWindow& w = bench_window();
  for (auto _ : state) w.show_about();
}
BENCHMARK(BM_AboutCommand)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SplashDismissingClick(benchmark::State& state) {
  app::MainWindow& w = bench_window();
  for (auto _ : state) {
    state.PauseTiming();
    w.show_about();
    core::MainWindowState& s = w.state();
    s.Qabout = false;
    s.Qsplash = false;
    s.itime = 100;
    state.ResumeTiming();
    w.showsplash(1);
  }
}
BENCHMARK(BM_SplashDismissingClick)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
