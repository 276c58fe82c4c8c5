// The Gaussian output readers on a long optimisation log (78.9 MB, 812 geometries of 130 atoms,
// made from the shared fixture by its own script into the build folder), each from the file on
// disk, and paired with the peers reading the same file: cclib's parse timed inside its own
// process, Open Babel as a whole process against vextal-read as a whole process.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "bench_fixtures.h"
#include "bench_peers.h"
#include "jobs/gaussian_output.h"

namespace {

using namespace vextal;

const std::string& long_log() {
  static const std::string p = bench::synthetic_gaussian_log(26);
  return p;
}

bool have_log(benchmark::State& state) {
  return bench::have_input(state, long_log(), "g09_modred_opt_130atoms.log (or its script tools/make_synth_gaussian.sh)");
}

/// One pass over the long log from disk with a sink counting the tables: the full read in
/// mode 1, or the fast monitoring pass in mode 3. Seconds.
double read_once(bool fast = false) {
  const auto t0 = std::chrono::steady_clock::now();
  std::ifstream in(long_log(), std::ios::binary);
  int64_t tables = 0;
  jobs::GaussianReadOptions o;
  o.mode = fast ? jobs::GaussianReadMode::WatchShowingSteps : jobs::GaussianReadMode::OpenShowingSteps;
  o.keep_all_tables = false;
  o.on_table = [&](const jobs::GaussianGeometry&, int64_t) { ++tables; };
  benchmark::DoNotOptimize(fast ? jobs::read_gaussian_file_fast(in, o) : jobs::read_gaussian_output(in, o));
  benchmark::DoNotOptimize(tables);
  return bench::seconds_since(t0);
}

void BM_read_gaussian_output_80MB(benchmark::State& state) {
  if (!have_log(state)) return;
  for (auto _ : state) read_once();
}
BENCHMARK(BM_read_gaussian_output_80MB)->Unit(benchmark::kMillisecond);

// The monitor's pass must not be slower than the full read: "ratio" is full / fast.
void BM_read_gaussian_file_fast_80MB(benchmark::State& state) {
  if (!have_log(state)) return;
  double fast = 0;
  for (auto _ : state) fast = read_once(true);
  state.counters["ratio"] = read_once(false) / fast;
}
BENCHMARK(BM_read_gaussian_file_fast_80MB)->Unit(benchmark::kMillisecond);

constexpr const char* kCclibParse =
    "import sys, time, logging, cclib\n"
    "t = time.perf_counter()\n"
    "cclib.io.ccopen(sys.argv[1], loglevel=logging.ERROR).parse()\n"
    "print(time.perf_counter() - t)";

// cclib's parse inside its process against our full read of the same file, five pairs.
void BM_cclib_80MB(benchmark::State& state) {
  if (!have_log(state)) return;
  if (!bench::python_has("cclib")) return state.SkipWithError("cclib is not installed for /usr/bin/python3 (python3-cclib)");
  bench::run_pairs(
      state, 5, [] { return bench::python_seconds(kCclibParse, long_log()); }, [] { return read_once(); },
      "cclib failed on the file");
}
BENCHMARK(BM_cclib_80MB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The same against our fast pass.
void BM_cclib_fast_80MB(benchmark::State& state) {
  if (!have_log(state)) return;
  if (!bench::python_has("cclib")) return state.SkipWithError("cclib is not installed for /usr/bin/python3 (python3-cclib)");
  bench::run_pairs(
      state, 5, [] { return bench::python_seconds(kCclibParse, long_log()); }, [] { return read_once(true); },
      "cclib failed on the file");
}
BENCHMARK(BM_cclib_fast_80MB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Open Babel has no in-process interface here: both sides are whole processes.
void BM_obabel_80MB(benchmark::State& state) {
  if (!have_log(state)) return;
  if (std::system("command -v obabel >/dev/null 2>&1") != 0) return state.SkipWithError("obabel is not installed (openbabel)");
  bench::run_pairs(
      state, 5, [] { return bench::process_seconds("obabel -ig09 '" + long_log() + "' -oxyz"); },
      [] { return bench::process_seconds(std::string(VEXTAL_READ_TOOL) + " '" + long_log() + "'"); },
      "obabel failed on the file");
}
BENCHMARK(BM_obabel_80MB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
