// The file conversion window's text work on 50 MB of a DOS Gaussian output, beside the cheapest
// pass over the same bytes (counting LFs with std::count) measured in the same run: the load
// pass (counts, header, preview), the conversion, each repair row, the marked view and the list
// (which read only the first lines), and the capped full text.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench_fixtures.h"
#include "io/convert_file.h"

namespace vextal::bench {
namespace {

// Copies of the output up to 50 MB, made once.
const std::string& big_text() {
  static const std::string text = [] {
    const std::string path = shared_fixture("gaussian/out/g03_dvb_un_sp.out");
    if (path.empty()) return std::string();
    const std::string one = file_text(path);
    std::string t;
    t.reserve(50u << 20);
    while (!one.empty() && t.size() < (50u << 20)) t += one;
    return t;
  }();
  return text;
}

bool have_big(benchmark::State& state) {
  const std::string& t = big_text();
  return have_input(state, t.empty() ? "" : "ok", "gaussian/out/g03_dvb_un_sp.out");
}

void set_bytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(big_text().size()));
}

void BM_ConvertBaselineCountLf(benchmark::State& state) {
  if (!have_big(state)) return;
  const std::string& t = big_text();
  for (auto _ : state) benchmark::DoNotOptimize(std::count(t.begin(), t.end(), '\n'));
  set_bytes(state);
}
BENCHMARK(BM_ConvertBaselineCountLf)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_ConvertLoadPass(benchmark::State& state) {
  if (!have_big(state)) return;
  const std::string& t = big_text();
  for (auto _ : state) {
    const io::TextCounts c = io::count_text(t);
    benchmark::DoNotOptimize(io::shown_text(io::ShownBy::Open, t, c, "big.out", "????",
                                            io::preview_lines_for(c), "\n"));
  }
  set_bytes(state);
}
BENCHMARK(BM_ConvertLoadPass)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_ConvertToEnvironment(benchmark::State& state) {
  if (!have_big(state)) return;
  const std::string& t = big_text();
  for (auto _ : state) benchmark::DoNotOptimize(io::convert_to_environment(t, "\n"));
  set_bytes(state);
}
BENCHMARK(BM_ConvertToEnvironment)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_ConvertZapRow(benchmark::State& state) {
  if (!have_big(state)) return;
  const std::string& t = big_text();
  for (auto _ : state) benchmark::DoNotOptimize(io::zap_gremlins_text(t, state.range(0)));
  set_bytes(state);
}
BENCHMARK(BM_ConvertZapRow)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_ConvertMarkedView(benchmark::State& state) {
  if (!have_big(state)) return;
  const std::string& t = big_text();
  const io::TextCounts c = io::count_text(t);
  for (auto _ : state)
    benchmark::DoNotOptimize(io::shown_text(io::ShownBy::Gremlins, t, c, "big.out", "", 100, "\n"));
}
BENCHMARK(BM_ConvertMarkedView)->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_ConvertNameList(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(io::gremlin_names("\n"));
}
BENCHMARK(BM_ConvertNameList)->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_ConvertCappedFullText(benchmark::State& state) {
  if (!have_big(state)) return;
  const std::string& t = big_text();
  const bool utf8 = io::count_text(t).utf8;
  for (auto _ : state) benchmark::DoNotOptimize(io::shown_for_display(t, utf8, "\n"));
}
BENCHMARK(BM_ConvertCappedFullText)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace
}  // namespace vextal::bench
