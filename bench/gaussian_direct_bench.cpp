// The direct Gaussian reader (a counting sink, no window) on a 130-atom optimisation log
// (3.3 MB) and on a 20 MB log built from it, text in memory; and paired with cclib parsing the
// same files (3.3, 20 and 78.9 MB), both from disk.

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

/// The source's optimisation cycles six more times before its final cycle (some 20 MB).
const std::string& synth_text() {
  static const std::string text = [] {
    const std::string p = bench::synthetic_gaussian_log(6);
    return p.empty() ? std::string() : bench::file_text(p);
  }();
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

double read_once(const std::string& text) {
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
  benchmark::DoNotOptimize(vextal::jobs::open_gaussian_output_directly(g, w, st, text, sink));
  vextal::jobs::direct_end_levels(w, st);
  benchmark::DoNotOptimize(sink.tables);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

bool have(benchmark::State& state, const std::string& text) {
  return bench::have_input(state, text.empty() ? std::string() : kSource, "g09_modred_opt_130atoms.log");
}

void BM_direct_read_130atoms(benchmark::State& state) {
  if (!have(state, source_text())) return;
  for (auto _ : state) read_once(source_text());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source_text().size()));
}
BENCHMARK(BM_direct_read_130atoms)->Unit(benchmark::kMillisecond);

void BM_direct_read_20MB(benchmark::State& state) {
  if (!have(state, synth_text())) return;
  for (auto _ : state) read_once(synth_text());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * synth_text().size()));
}
BENCHMARK(BM_direct_read_20MB)->Unit(benchmark::kMillisecond);

constexpr const char* kCclibParse =
    "import sys, time, logging, cclib\n"
    "t = time.perf_counter()\n"
    "cclib.io.ccopen(sys.argv[1], loglevel=logging.ERROR).parse()\n"
    "print(time.perf_counter() - t)";

/// Our direct read of the file from disk, seconds.
double read_file_once(const std::string& path) {
  const auto t0 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(read_once(bench::file_text(path)));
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
