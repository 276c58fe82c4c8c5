// The direct Gaussian reader (a counting sink, no window) on a 130-atom optimisation log
// (3.3 MB) and on a 20 MB log built from it, against cclib parsing the same files.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "jobs/gaussian_direct.h"

namespace {

const std::string kSource = std::string(VEXTAL_SHARED_FIXTURES) + "/gaussian/out/g09_modred_opt_130atoms.log";
const char* kSynth = "gaussian_direct_20MB.log";  // made in the folder the benchmark runs in

const std::string& source_text() {
  static const std::string text = [] {
    std::ifstream in(kSource, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  return text;
}

/// The source's optimisation cycles (lines 3329 to 44887) six more times before its final
/// cycle, as the fixtures' synthetic logs are made.
const std::string& synth_text() {
  static const std::string text = [] {
    const std::string& s = source_text();
    std::vector<size_t> starts{0};
    for (size_t i = 0; i < s.size(); ++i)
      if (s[i] == '\n') starts.push_back(i + 1);
    if (starts.size() < 44889) return std::string();
    const auto lines = [&](size_t a, size_t b) { return s.substr(starts[a - 1], starts[b] - starts[a - 1]); };
    std::string t = lines(1, 44887);
    const std::string cycles = lines(3329, 44887);
    for (int k = 0; k < 6; ++k) t += cycles;
    t += s.substr(starts[44887]);
    std::ofstream(kSynth, std::ios::binary) << t;
    return t;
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
  if (!text.empty()) return true;
  state.SkipWithError("the shared fixture g09_modred_opt_130atoms.log is not on this machine");
  return false;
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

// One timed cclib parse of the same file, then ours; "ratio" is how many times faster ours is.
void cclib(benchmark::State& state, const std::string& path, const std::string& text) {
  if (!have(state, text)) return;
  if (std::system("/usr/bin/python3 -c 'import cclib' >/dev/null 2>&1") != 0) {
    state.SkipWithError("cclib is not installed for /usr/bin/python3 (python3-cclib)");
    return;
  }
  double peer = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const std::string cmd =
        "/usr/bin/python3 -c \"import sys,logging,cclib; cclib.io.ccopen(sys.argv[1], loglevel=logging.ERROR).parse()\" '" +
        path + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) {
      state.SkipWithError("cclib failed on the file");
      return;
    }
    peer = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["ratio"] = peer / read_once(text);
}

void BM_direct_cclib_130atoms(benchmark::State& state) { cclib(state, kSource, source_text()); }
BENCHMARK(BM_direct_cclib_130atoms)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_direct_cclib_20MB(benchmark::State& state) { cclib(state, kSynth, synth_text()); }
BENCHMARK(BM_direct_cclib_20MB)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
