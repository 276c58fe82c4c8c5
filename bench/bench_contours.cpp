// The contour engine on real protein positions: the potential grid of a 600 x 450 canvas drawn
// at four times its size (2400 x 1800), at resolutions 4 and 24, for 100 and 8000 charges, with
// and without damping, on one thread and on all; beside each, a plain per-point, per-atom loop
// over the same points. The counter identical is 1 when every grid value equals the plain
// loop's. The whole pass (grid, levels, tracing) of 8000 charges is measured too.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fields/contour_grid.h"
#include "fields/contour_levels.h"
#include "fields/contour_pairs.h"
#include "fields/contour_trace.h"
#include "io/pdb_reader.h"

namespace {

using namespace vextal;

constexpr int64_t kCanvasWidth = 600, kCanvasHeight = 450;

// The first 2000 atoms of 2SRC, four copies side by side, projected onto the 2400 x 1800
// picture, with charges that alternate in sign along the chain.
const std::vector<fields::ScreenCharge>& protein_charges() {
  static const std::vector<fields::ScreenCharge> all = [] {
    std::ifstream in(std::string(VEXTAL_BENCH_DATA) + "/2src_first2000_atoms.pdb",
                     std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const io::PdbReadResult r = io::read_pdb(text);
    std::vector<fields::ScreenCharge> out;
    if (r.atoms.empty()) return out;
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const io::PdbAtom& a : r.atoms)
      x0 = std::min(x0, a.x), x1 = std::max(x1, a.x), y0 = std::min(y0, a.y),
      y1 = std::max(y1, a.y);
    const double sx = 1200 / std::max(1.0, x1 - x0), sy = 900 / std::max(1.0, y1 - y0);
    for (int copy = 0; copy < 4; ++copy)
      for (size_t i = 0; i < r.atoms.size() && i < 2000; ++i) {
        const io::PdbAtom& a = r.atoms[i];
        const double q = (i % 7 == 0 ? 0.5 : -0.1) * (copy % 2 == 0 ? 1 : -1);
        out.push_back({std::trunc((a.x - x0) * sx) + 1200.0 * (copy % 2),
                       std::trunc((a.y - y0) * sy) + 900.0 * (copy / 2), 0, q});
      }
    return out;
  }();
  return all;
}

// The positions are in the repository: a run without them reports it.
bool have(benchmark::State& state, const std::vector<fields::ScreenCharge>& q) {
  if (q.empty()) state.SkipWithError("bench/data/2src_first2000_atoms.pdb is missing");
  return !q.empty();
}

std::vector<fields::ScreenCharge> first(size_t n) {
  const std::vector<fields::ScreenCharge>& all = protein_charges();
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size()))};
}

std::vector<double> plain_loop(const std::vector<fields::ScreenCharge>& q,
                               const fields::PotentialSettings& p, const fields::GridShape& s) {
  std::vector<double> v;
  v.reserve(static_cast<size_t>(s.columns * s.rows));
  for (int64_t c = 1; c <= s.columns; ++c)
    for (int64_t r = 1; r <= s.rows; ++r)
      v.push_back(fields::potential_at(q, p, fields::grid_x(s, c), fields::grid_y(s, r)));
  return v;
}

// Arguments: resolution, charges, damping, threads (0 = all the hardware's).
void BM_ContourGrid(benchmark::State& state) {
  const std::vector<fields::ScreenCharge> q = first(static_cast<size_t>(state.range(1)));
  if (!have(state, q)) return;
  const fields::GridShape s = fields::grid_shape(kCanvasWidth, kCanvasHeight, state.range(0), 4);
  const fields::PotentialSettings p{4, 1, state.range(2) != 0, false};
  fields::ContourGrid g;
  for (auto _ : state) {
    fields::evaluate_grid(q, p, s, g, {}, static_cast<unsigned>(state.range(3)));
    benchmark::DoNotOptimize(g.values.data());
  }
  state.counters["identical"] = g.values == plain_loop(q, p, s) ? 1 : 0;
  state.counters["points"] = static_cast<double>(s.columns * s.rows);
}

// Arguments: resolution, charges, damping.
void BM_ContourPlainLoop(benchmark::State& state) {
  const std::vector<fields::ScreenCharge> q = first(static_cast<size_t>(state.range(1)));
  if (!have(state, q)) return;
  const fields::GridShape s = fields::grid_shape(kCanvasWidth, kCanvasHeight, state.range(0), 4);
  const fields::PotentialSettings p{4, 1, state.range(2) != 0, false};
  for (auto _ : state) {
    std::vector<double> v = plain_loop(q, p, s);
    benchmark::DoNotOptimize(v.data());
  }
}

// The whole pass at resolution 4: grid, levels and tracing of 8000 charges.
void BM_ContourWholePass(benchmark::State& state) {
  const std::vector<fields::ScreenCharge> q = first(8000);
  if (!have(state, q)) return;
  const fields::GridShape s = fields::grid_shape(kCanvasWidth, kCanvasHeight, 4, 4);
  const fields::PotentialSettings p{4, 1, false, false};
  size_t segments = 0;
  for (auto _ : state) {
    fields::ContourGrid g;
    fields::evaluate_grid(q, p, s, g, {}, static_cast<unsigned>(state.range(0)));
    fields::LevelRequest r;
    r.potential_max = g.potential_max;
    r.potential_min = g.potential_min;
    const fields::ContourLevels l = fields::contour_levels(r);
    std::vector<base::Color> colors(l.values.size());
    segments = fields::trace_contours(g, l.values, colors).size();
    benchmark::DoNotOptimize(segments);
  }
  state.counters["segments"] = static_cast<double>(segments);
}

// The first 2000 atoms on the 600 x 450 canvas itself, charges +0.1 and -0.1 alternating.
std::vector<fields::ScreenCharge> canvas_charges() {
  std::vector<fields::ScreenCharge> q = first(2000);
  for (size_t i = 0; i < q.size(); ++i)
    q[i] = {std::trunc(q[i].x / 2), std::trunc(q[i].y / 2), 0, i % 2 ? -0.1 : 0.1};
  return q;
}

// The canvas grid at step 4 (150 x 112 points): arg 0 the engine, 1 the plain loop.
void BM_ContourCanvasGrid(benchmark::State& state) {
  const std::vector<fields::ScreenCharge> q = canvas_charges();
  if (!have(state, q)) return;
  const fields::GridShape s = fields::grid_shape(kCanvasWidth, kCanvasHeight, 4, 1);
  const fields::PotentialSettings p{1, 1, false, false};
  fields::ContourGrid g;
  for (auto _ : state) {
    if (state.range(0) == 0) {
      fields::evaluate_grid(
          q, p, s, g, [](int64_t) { return true; }, 1);
      benchmark::DoNotOptimize(g.values.data());
    } else {
      std::vector<double> v = plain_loop(q, p, s);
      benchmark::DoNotOptimize(v.data());
    }
  }
  state.counters["points"] = static_cast<double>(s.columns * s.rows);
}

// Tracing 40 levels through that grid (to be well under the grid's time).
void BM_ContourCanvasTrace(benchmark::State& state) {
  const std::vector<fields::ScreenCharge> q = canvas_charges();
  if (!have(state, q)) return;
  const fields::GridShape s = fields::grid_shape(kCanvasWidth, kCanvasHeight, 4, 1);
  fields::ContourGrid g;
  fields::evaluate_grid(q, {1, 1, false, false}, s, g, {}, 1);
  fields::LevelRequest r;
  r.potential_max = g.potential_max;
  r.potential_min = g.potential_min;
  const fields::ContourLevels l = fields::contour_levels(r);
  const std::vector<base::Color> colors(l.values.size());
  size_t segments = 0;
  for (auto _ : state) {
    segments = fields::trace_contours(g, l.values, colors).size();
    benchmark::DoNotOptimize(segments);
  }
  state.counters["segments"] = static_cast<double>(segments);
}

// The pair field of 200 pairs (600 sources) on the canvas at step 4: arg 0 the engine, 1 a
// plain loop over the same terms.
void BM_ContourPairGrid(benchmark::State& state) {
  const std::vector<fields::ScreenCharge> q = canvas_charges();
  if (!have(state, q)) return;
  std::vector<fields::PairSource> src;
  for (size_t i = 0; i < 600 && i < q.size(); ++i)
    src.push_back({i % 2 ? -400 : 700, static_cast<int64_t>(q[i].x), static_cast<int64_t>(q[i].y)});
  const fields::GridShape s = fields::grid_shape(kCanvasWidth, kCanvasHeight, 4, 1);
  fields::ContourGrid g;
  for (auto _ : state) {
    if (state.range(0) == 0) {
      fields::evaluate_pair_grid(src, 20, s, g, [](int64_t) { return true; });
      benchmark::DoNotOptimize(g.values.data());
    } else {
      std::vector<double> v;
      v.reserve(static_cast<size_t>(s.columns * s.rows));
      for (int64_t c = 1; c <= s.columns; ++c)
        for (int64_t r = 1; r <= s.rows; ++r) {
          double t = 0;
          const double x = static_cast<double>(c * s.step), y = static_cast<double>(r * s.step);
          for (const fields::PairSource& p : src) {
            const double dx = static_cast<double>(p.x) - x, dy = static_cast<double>(p.y) - y;
            t += static_cast<double>(p.weight) / (dx * dx + 20 + dy * dy);
          }
          v.push_back(t);
        }
      benchmark::DoNotOptimize(v.data());
    }
  }
}

// 6000 atoms of the four-copy chain, charges +-0.3 alternating, in supersampled pixels.
std::vector<fields::ScreenCharge> carbonyl_charges() {
  std::vector<fields::ScreenCharge> q = first(6000);
  for (size_t i = 0; i < q.size(); ++i) q[i].q = i % 2 ? -0.3 : 0.3;
  return q;
}

// The same terms in the same order over plain Double arrays.
std::vector<double> bare_loop(const std::vector<fields::ScreenCharge>& q,
                              const fields::GridShape& s, double offset) {
  std::vector<double> x, y, c;
  for (const fields::ScreenCharge& a : q) x.push_back(a.x), y.push_back(a.y), c.push_back(a.q);
  std::vector<double> v;
  v.reserve(static_cast<size_t>(s.columns * s.rows));
  for (int64_t i = 1; i <= s.columns; ++i)
    for (int64_t j = 1; j <= s.rows; ++j) {
      const double gx = static_cast<double>(i * s.step), gy = static_cast<double>(j * s.step);
      double t = 0;
      for (size_t a = 0; a < x.size(); ++a) {
        const double dx = x[a] - gx, dy = y[a] - gy;
        t += c[a] / (std::sqrt(dx * dx + dy * dy) + offset);
      }
      v.push_back(t);
    }
  return v;
}

// The supersampled carbonyl grid of a 550 x 450 canvas at resolution 4 (137 x 112 points), and
// the colour map of a 600 x 400 canvas at step 4: arg 0 the engine on one thread, 1 the bare
// loop, 2 the engine on every thread.
void BM_CarbonylGrid(benchmark::State& state) {
  const std::vector<fields::ScreenCharge> q = carbonyl_charges();
  if (!have(state, q)) return;
  const bool colours = state.range(1) != 0;
  const fields::GridShape s =
      colours ? fields::grid_shape(600, 400, 4, 1, true) : fields::grid_shape(550, 450, 4, 4);
  fields::ContourGrid g;
  for (auto _ : state) {
    if (state.range(0) == 1) {
      std::vector<double> v = bare_loop(q, s, 20);
      benchmark::DoNotOptimize(v.data());
    } else {
      fields::evaluate_grid(
          q, {1, 1, false, false}, s, g, [](int64_t) { return true; }, state.range(0) == 0 ? 1 : 0);
      benchmark::DoNotOptimize(g.values.data());
    }
  }
  state.counters["points"] = static_cast<double>(s.columns * s.rows);
}

// Tracing the 41 levels of that carbonyl grid.
void BM_CarbonylTrace(benchmark::State& state) {
  const std::vector<fields::ScreenCharge> q = carbonyl_charges();
  if (!have(state, q)) return;
  const fields::GridShape s = fields::grid_shape(550, 450, 4, 4);
  fields::ContourGrid g;
  fields::evaluate_grid(q, {1, 1, false, false}, s, g);
  fields::LevelRequest r;
  r.potential_max = g.potential_max;
  r.potential_min = g.potential_min;
  r.with_zero = true;
  const fields::ContourLevels l = fields::contour_levels(r);
  const std::vector<base::Color> colors(l.values.size());
  for (auto _ : state) {
    std::vector<fields::ContourSegment> seg = fields::trace_contours(g, l.values, colors);
    benchmark::DoNotOptimize(seg.data());
  }
}

void grid_args(benchmark::internal::Benchmark* b) {
  for (int64_t res : {4, 24})
    for (int64_t n : {100, 8000})
      for (int64_t damp : {0, 1})
        for (int64_t threads : {1, 4, 0}) b->Args({res, n, damp, threads});
}

void plain_args(benchmark::internal::Benchmark* b) {
  for (int64_t res : {4, 24})
    for (int64_t n : {100, 8000})
      for (int64_t damp : {0, 1}) b->Args({res, n, damp});
}

BENCHMARK(BM_ContourGrid)->Apply(grid_args)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContourPlainLoop)->Apply(plain_args)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContourCanvasGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContourCanvasTrace)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContourPairGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CarbonylGrid)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CarbonylTrace)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContourWholePass)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
