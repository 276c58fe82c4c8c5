// Mode arrows of 2000 atoms at the display's switch-on settings: canvas size (thickness 1, 9
// copies) and the 4x picture of a 729 x 579 canvas (thickness 3, 49 copies), drawn at once
// against their copies drawn one by one, which must give the same pixels.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/main_window_state.h"
#include "fields/mainwindow_modes.h"
#include "fields/mode_display.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace {

using vextal::app::draw_mode_arrow;
using vextal::app::draw_mode_arrow_copies;

struct Arrow {
  int64_t x, y;
  double mgx, mgy;
};

// Vectors of up to 40 canvas pixels once lengthened by L = 5.5 (times 4 on the big picture).
std::vector<Arrow> arrows(int64_t width, int64_t height, double scale) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int64_t> x(0, width - 1), y(0, height - 1);
  std::uniform_real_distribution<double> v(-40.0 / 2.75, 40.0 / 2.75);
  std::vector<Arrow> out;
  for (int i = 0; i < 2000; ++i) out.push_back({x(rng), y(rng), scale * v(rng), scale * v(rng)});
  return out;
}

template <bool AtOnce>
void run(benchmark::State& state, bool hr) {
  const int64_t w = hr ? 4 * 729 : 729, h = hr ? 4 * 579 : 579;
  vextal::core::MainWindowState s;
  vextal::fields::mode_display_defaults(s, hr);
  const std::vector<Arrow> list = arrows(w, h, hr ? 4 : 1);
  vextal::ui::Picture picture(w, h, 16);
  vextal::ui::Graphics& g = picture.graphics();
  for (auto _ : state) {
    for (const Arrow& a : list) {
      if constexpr (AtOnce)
        draw_mode_arrow(g, a.x, a.y, a.mgx, a.mgy, 1, s, hr);
      else
        draw_mode_arrow_copies(g, a.x, a.y, a.mgx, a.mgy, 1, s, hr);
    }
    benchmark::ClobberMemory();
  }
}

void BM_ModeArrowsNormal(benchmark::State& state) { run<true>(state, false); }
void BM_ModeArrowsNormalOneByOne(benchmark::State& state) { run<false>(state, false); }
void BM_ModeArrowsHighResolution(benchmark::State& state) { run<true>(state, true); }
void BM_ModeArrowsHighResolutionOneByOne(benchmark::State& state) { run<false>(state, true); }

BENCHMARK(BM_ModeArrowsNormal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModeArrowsNormalOneByOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModeArrowsHighResolution)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModeArrowsHighResolutionOneByOne)->Unit(benchmark::kMillisecond);

}  // namespace
