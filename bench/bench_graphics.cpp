// Drawing at the size of the high-resolution renderers: a 4x picture of a 729 x 579 canvas.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "base/color.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace {

using vextal::base::rgb;
using vextal::ui::Graphics;
using vextal::ui::Picture;

constexpr int64_t kWidth = 2916, kHeight = 2316;

struct Stroke {
  double x1, y1, x2, y2;
};

std::vector<Stroke> bonds(int n) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> x(0, kWidth), y(0, kHeight), d(-400, 400);
  std::vector<Stroke> out;
  for (int i = 0; i < n; ++i) {
    const double a = x(rng), b = y(rng);
    out.push_back({a, b, a + d(rng), b + d(rng)});
  }
  return out;
}

// 5000 bonds with the 8-pixel pen of the 4x pictures, then 2000 atoms as filled ovals.
void BM_LinesAndOvals(benchmark::State& state) {
  Picture picture(kWidth, kHeight, 16);
  Graphics& g = picture.graphics();
  const std::vector<Stroke> lines = bonds(5000);
  const std::vector<Stroke> atoms = bonds(2000);
  for (auto _ : state) {
    g.setPenWidth(8);
    g.setPenHeight(8);
    for (size_t i = 0; i < lines.size(); ++i) {
      g.setForeColor(rgb(static_cast<int>(i % 256), 80, 160));
      g.DrawLine(lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2);
    }
    for (size_t i = 0; i < atoms.size(); ++i) {
      const double size = 20 + static_cast<double>(i % 100);
      g.setForeColor(rgb(200, static_cast<int>(i % 256), 40));
      g.FillOval(atoms[i].x1, atoms[i].y1, size, size);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LinesAndOvals)->Unit(benchmark::kMillisecond);

// The 4:1 averaged reduction onto the canvas-sized picture.
void BM_ReduceFourToOne(benchmark::State& state) {
  Picture big(kWidth, kHeight, 16);
  big.graphics().setForeColor(rgb(10, 20, 30));
  big.graphics().FillOval(100, 100, 2000, 1800);
  Picture canvas(kWidth / 4, kHeight / 4);
  for (auto _ : state) {
    canvas.graphics().DrawPicture(big, 0, 0, kWidth / 4, kHeight / 4, 0, 0, kWidth, kHeight);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReduceFourToOne)->Unit(benchmark::kMillisecond);

}  // namespace
