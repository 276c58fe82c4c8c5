// Number conversion runs for every atom line of a deck (8000 atoms, several fields each), so
// format, str and val are measured over a million numbers of the kinds decks hold.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "base/convert.h"

namespace {

// One pass converts this many numbers, so a pass time of 1 ms works out at 1 ns per number.
constexpr size_t kCount = 1'000'000;

// The fixed seed gives the same values on every run, so timings of two builds can be compared. The
// vector is filled on the first call; callers take the reference before their timed loop, which
// keeps the filling out of the measurement.
const std::vector<double>& coordinates() {
  static const std::vector<double> values = [] {
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> coord(-60.0, 60.0);
    std::vector<double> v(kCount);
    for (double& x : v) x = coord(gen);
    return v;
  }();
  return values;
}

// The texts come from format with the mask of BM_format_fixed, so a change to format also changes
// what BM_val parses. BM_val fetches them before its loop, so neither the formatting nor the
// allocation is timed.
const std::vector<std::string>& coordinate_texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    t.reserve(kCount);
    for (double x : coordinates()) t.push_back(vextal::base::format(x, "-###0.000000"));
    return t;
  }();
  return texts;
}

void run_format(benchmark::State& state, const char* mask) {
  const auto& values = coordinates();
  for (auto _ : state)
    for (double x : values) benchmark::DoNotOptimize(vextal::base::format(x, mask));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}

void BM_format_fixed(benchmark::State& state) { run_format(state, "-###0.000000"); }
void BM_format_signed(benchmark::State& state) { run_format(state, "+#############0.0000000000"); }
void BM_format_exponent(benchmark::State& state) { run_format(state, "0.00E"); }

void BM_str(benchmark::State& state) {
  const auto& values = coordinates();
  for (auto _ : state)
    for (double x : values) benchmark::DoNotOptimize(vextal::base::str(x));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}

void BM_val(benchmark::State& state) {
  const auto& texts = coordinate_texts();
  for (auto _ : state) {
    // Adding every result to a sum that is then kept stops the optimiser from dropping the val
    // calls, at the cost of one addition per number.
    double sum = 0;
    for (const std::string& t : texts) sum += vextal::base::val(t);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}

}  // namespace

BENCHMARK(BM_format_fixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_format_signed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_format_exponent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_str)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_val)->Unit(benchmark::kMillisecond);
