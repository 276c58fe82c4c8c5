// The colour chooser: the default renderer's 8000-atom frame with chosen colours for C, N, O and
// S beside the same frame in the standard colours (at most 1.03 x); both strips (under 0.5 ms)
// and one brightness repaint (under 0.2 ms), so a drag stays fluid; and building, opening and
// closing the chooser beside the save-changes question of bench_small_dialogs (under 30 ms).

#include <benchmark/benchmark.h>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "bench_main_window.h"
#include "bench_scene.h"
#include "dialogs/choose_color.h"
#include "render/drawmolfancy_default.h"
#include "render/frame_picture.h"
#include "ui/event_loop.h"
#include "ui/window.h"

namespace {

using namespace vextal;

void draw_default(benchmark::State& state, bool chosen) {
  bench::ensure_application();
  bench::Scene scene(bench::protein_atoms(static_cast<int>(state.range(0))));
  if (chosen)
    for (int64_t z : {6, 7, 8, 16}) {
      scene.g.elemnt_color[z] = base::rgb(255, 255, 0);
      scene.g.elemnt_color_chosen[z] = true;
    }
  render::FramePicture frame;
  for (auto _ : state) {
    render::drawmolfancy_default(scene.g, scene.w, scene.s, frame);
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
}

void BM_DefaultFrameStandardColours(benchmark::State& state) { draw_default(state, false); }
BENCHMARK(BM_DefaultFrameStandardColours)->Arg(4)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_DefaultFrameChosenColours(benchmark::State& state) { draw_default(state, true); }
BENCHMARK(BM_DefaultFrameChosenColours)->Arg(4)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ColourChooserOpenClose(benchmark::State& state) {
  // The chooser reads the main window's modes when it opens: one hidden window serves every row.
  bench::hidden_main_window();
  for (auto _ : state) {
    dialogs::choose_color& d = dialogs::choose_color::instance();
    benchmark::DoNotOptimize(&d);
    d.Close();
  }
  // The closed choosers are destroyed by the event loop: without it they pile up and every
  // yield point of a later row pays for them.
  ui::do_events();
}
BENCHMARK(BM_ColourChooserOpenClose)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ColourChooserStrips(benchmark::State& state) {
  bench::hidden_main_window();
  dialogs::choose_color& d = dialogs::choose_color::instance();
  for (auto _ : state) {
    d.gen_line_buffers();
    benchmark::DoNotOptimize(d.hue_canvas().picture().Pixel(0, 0));
  }
  d.Close();
}
BENCHMARK(BM_ColourChooserStrips)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_ColourChooserBrightness(benchmark::State& state) {
  bench::hidden_main_window();
  dialogs::choose_color& d = dialogs::choose_color::instance();
  int64_t v = 0;
  for (auto _ : state) {
    v = (v + 1) % 101;
    d.value_slider().setValue(v);  // raises the brightness repaint
    benchmark::DoNotOptimize(d.hue_canvas().picture().Pixel(0, 0));
  }
  d.Close();
}
BENCHMARK(BM_ColourChooserBrightness)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
