// The Gaussian output reader on a long optimisation log (78.9 MB, 812 geometries of 130
// atoms), against cclib and Open Babel reading the same file.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <cstdio>
#include <string>
#include <vector>

#include "jobs/gaussian_output.h"

namespace {

const char* kSource = "/work/shared/fixtures/gaussian/out/g09_modred_opt_130atoms.log";
const char* kLog = "gaussian_opt_130atoms_80MB.log";  // made in the folder the benchmark runs in

/// The long log: the source's optimisation cycles (lines 3329 to 44887) 26 more times before
/// its final cycle, 1,128,442 lines in all.
bool make_log() {
  if (std::ifstream(kLog)) return true;
  std::ifstream in(kSource, std::ios::binary);
  if (!in) return false;
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  if (lines.size() < 44887) return false;
  std::ofstream out(std::string(kLog) + ".tmp", std::ios::binary);
  const auto put = [&](size_t a, size_t b) {
    for (size_t i = a; i < b; ++i) out << lines[i] << '\n';
  };
  put(0, 44887);
  for (int k = 0; k < 26; ++k) put(3328, 44887);
  put(44887, lines.size());
  out.close();
  return std::rename((std::string(kLog) + ".tmp").c_str(), kLog) == 0;
}

bool have_log(benchmark::State& state) {
  if (make_log()) return true;
  state.SkipWithError("the shared fixture g09_modred_opt_130atoms.log is not on this machine");
  return false;
}

/// One pass over the long log with a sink counting the tables: the full read in mode 1, or the
/// fast monitoring pass in mode 3.
double read_once(bool fast = false) {
  const auto t0 = std::chrono::steady_clock::now();
  std::ifstream in(kLog, std::ios::binary);
  int64_t tables = 0;
  vextal::jobs::GaussianReadOptions o;
  o.mode = fast ? 3 : 1;
  o.keep_all_tables = false;
  o.on_table = [&](const vextal::jobs::GaussianGeometry&, int64_t) { ++tables; };
  benchmark::DoNotOptimize(fast ? vextal::jobs::read_gaussian_file_fast(in, o)
                                : vextal::jobs::read_gaussian_output(in, o));
  benchmark::DoNotOptimize(tables);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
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

// One timed run of the peer and ours; "ratio" is how many times faster ours is.
void peer(benchmark::State& state, const std::string& command) {
  if (!have_log(state)) return;
  if (std::system((command.substr(0, command.find(' ')) + " --version >/dev/null 2>&1").c_str()) != 0 &&
      std::system(("command -v " + command.substr(0, command.find(' ')) + " >/dev/null").c_str()) != 0) {
    state.SkipWithError("the peer program is not installed");
    return;
  }
  double peer_seconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("the peer program failed");
      return;
    }
    peer_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["ratio"] = peer_seconds / read_once();
}

void BM_cclib_80MB(benchmark::State& state) {
  peer(state, std::string("/usr/bin/python3 -c \"import sys,cclib; cclib.io.ccopen(sys.argv[1]).parse()\" ") +
                  kLog + " >/dev/null 2>&1");
}
BENCHMARK(BM_cclib_80MB)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_obabel_80MB(benchmark::State& state) {
  peer(state, std::string("obabel -ig09 ") + kLog + " -oxyz >/dev/null 2>&1");
}
BENCHMARK(BM_obabel_80MB)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
