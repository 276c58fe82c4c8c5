// The direct Gaussian reader (a counting sink, no window) on a 130-atom optimisation log
// (3.3 MB) and on the 20 MB and 78.9 MB logs built from it, text in memory (the parse alone);
// and paired with cclib parsing the same files (3.3, 20 and 78.9 MB), both from disk: ours
// reads the file as the window does, streamed through the reader.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_fixtures.h"
#include "bench_peers.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "jobs/gaussian_direct.h"

namespace {

using namespace vextal;

const std::string kSource = bench::shared_fixture("gaussian/out/g09_modred_opt_130atoms.log");

const std::string& source_text() {
  static const std::string text = bench::file_text(kSource);
  return text;
}

/// The source's optimisation cycles `extra` more times before its final cycle (6: some 20 MB,
/// 26: 78.9 MB).
std::string synth_text(int extra) {
  const std::string p = bench::synthetic_gaussian_log(extra);
  return p.empty() ? std::string() : bench::file_text(p);
}
const std::string& synth_20MB() {
  static const std::string text = synth_text(6);
  return text;
}
const std::string& synth_80MB() {
  static const std::string text = synth_text(26);
  return text;
}

class CountingSink : public vextal::jobs::DirectSink {
 public:
  int64_t tables = 0;
  bool table_completed(vextal::jobs::DirectReadState&) override { return ++tables > 0; }
  void charges_summed(double) override {}
  void rms_force(double) override {}
  void method_recognised() override {}
};

/// One read of `source` (the text, or a stream of the file), seconds.
template <typename Source>
double read_once(Source& source) {
  static vextal::core::Globals g = [] {
    vextal::core::Globals x;
    x.maxatoms = 8000;
    x.size_to_capacity();
    x.loadelements();
    return x;
  }();
  static vextal::core::MainWindowState w;
  const auto t0 = std::chrono::steady_clock::now();
  vextal::jobs::direct_prepare_tables(w);
  vextal::jobs::DirectReadState st;
  st.output_title = "bench.xyz";
  CountingSink sink;
  benchmark::DoNotOptimize(vextal::jobs::open_gaussian_output_directly(g, w, st, source, sink));
  vextal::jobs::direct_end_levels(w, st);
  benchmark::DoNotOptimize(sink.tables);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
double read_text_once(const std::string& text) {
  const std::string_view view(text);
  return read_once(view);
}

bool have(benchmark::State& state, const std::string& text) {
  return bench::have_input(state, text.empty() ? std::string() : kSource, "g09_modred_opt_130atoms.log");
}

void read_text(benchmark::State& state, const std::string& text) {
  if (!have(state, text)) return;
  for (auto _ : state) read_text_once(text);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_direct_read_130atoms(benchmark::State& state) { read_text(state, source_text()); }
BENCHMARK(BM_direct_read_130atoms)->Unit(benchmark::kMillisecond);

void BM_direct_read_20MB(benchmark::State& state) { read_text(state, synth_20MB()); }
BENCHMARK(BM_direct_read_20MB)->Unit(benchmark::kMillisecond);

void BM_direct_read_80MB(benchmark::State& state) { read_text(state, synth_80MB()); }
BENCHMARK(BM_direct_read_80MB)->Unit(benchmark::kMillisecond);

constexpr const char* kCclibParse =
    "import sys, time, logging, cclib\n"
    "t = time.perf_counter()\n"
    "cclib.io.ccopen(sys.argv[1], loglevel=logging.ERROR).parse()\n"
    "print(time.perf_counter() - t)";

/// Our direct read of the file from disk, streamed as the window reads it, seconds.
double read_file_once(const std::string& path) {
  const auto t0 = std::chrono::steady_clock::now();
  std::ifstream in(path, std::ios::binary);
  benchmark::DoNotOptimize(read_once(in));
  return bench::seconds_since(t0);
}

// cclib's parse inside its own process against our direct read of the same file from disk.
void cclib(benchmark::State& state, const std::string& path, int pairs) {
  if (!bench::have_input(state, path, "g09_modred_opt_130atoms.log")) return;
  if (!bench::python_has("cclib")) return state.SkipWithError("cclib is not installed for /usr/bin/python3 (python3-cclib)");
  bench::run_pairs(
      state, pairs, [&] { return bench::python_seconds(kCclibParse, path); }, [&] { return read_file_once(path); },
      "cclib failed on the file");
}

void BM_direct_cclib_130atoms(benchmark::State& state) { cclib(state, kSource, 7); }
BENCHMARK(BM_direct_cclib_130atoms)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_direct_cclib_20MB(benchmark::State& state) { cclib(state, bench::synthetic_gaussian_log(6), 5); }
BENCHMARK(BM_direct_cclib_20MB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_direct_cclib_80MB(benchmark::State& state) { cclib(state, bench::synthetic_gaussian_log(26), 5); }
BENCHMARK(BM_direct_cclib_80MB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
