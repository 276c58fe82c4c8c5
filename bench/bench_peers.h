#pragma once
// Timing ours beside a peer like for like: each pair runs the peer, then ours, on the same input,
// and the pairs interleave so a busy machine slows both alike. A Python peer times its own call
// inside its process (its start and its imports are not counted) and prints the seconds; a peer
// with no in-process interface is timed as a whole process, against ours as a whole process.
// The counters give the medians of both and the min and median of the pair ratios (peer / ours,
// above 1 when ours is faster); the time column is our median.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace vextal::bench {

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

/// The number the command prints last on its standard output; negative when it fails.
inline double printed_seconds(const std::string& command) {
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return -1;
  double s = -1;
  for (double v; std::fscanf(pipe, "%lf", &v) == 1;) s = v;
  if (pclose(pipe) != 0) return -1;
  return s;
}

/// The system python running `script` with `arg` as sys.argv[1]; the script prints its seconds.
inline double python_seconds(const std::string& script, const std::string& arg) {
  return printed_seconds("/usr/bin/python3 -c \"" + script + "\" '" + arg + "'");
}

/// The wall time of the whole command, its output discarded; negative when it fails.
inline double process_seconds(const std::string& command) {
  const auto t0 = std::chrono::steady_clock::now();
  if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) return -1;
  return seconds_since(t0);
}

/// True when the system python imports `module`.
inline bool python_has(const std::string& module) {
  return std::system(("/usr/bin/python3 -c 'import " + module + "' >/dev/null 2>&1").c_str()) == 0;
}

/// `pairs` interleaved runs of the peer and ours (seconds each; a negative peer time is a
/// failure, reported as `peer_failed`). Use with ->UseManualTime()->Iterations(1).
inline void run_pairs(benchmark::State& state, int pairs, const std::function<double()>& peer,
                      const std::function<double()>& ours, const std::string& peer_failed) {
  std::vector<double> peer_s, ours_s, ratios;
  for (auto _ : state) {
    for (int k = 0; k < pairs; ++k) {
      const double p = peer();
      if (p < 0) {
        state.SkipWithError(peer_failed.c_str());
        return;
      }
      const double o = ours();
      peer_s.push_back(p);
      ours_s.push_back(o);
      ratios.push_back(p / o);
    }
    state.SetIterationTime(median(ours_s));
  }
  state.counters["peer_ms"] = median(peer_s) * 1e3;
  state.counters["ours_ms"] = median(ours_s) * 1e3;
  state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
  state.counters["ratio_median"] = median(ratios);
  state.counters["pairs"] = static_cast<double>(ratios.size());
}

/// gemmi in its own process, timing the median of three parses (seconds) of the file named by
/// sys.argv[1]: read_structure from disk, or read_pdb_string on its text read first.
inline constexpr const char* kGemmiReadStructure =
    "import sys, time, statistics, gemmi\n"
    "ts = []\n"
    "for _ in range(3):\n"
    "    t = time.perf_counter(); gemmi.read_structure(sys.argv[1]); ts.append(time.perf_counter() "
    "- t)\n"
    "print(statistics.median(ts))";
inline constexpr const char* kGemmiReadPdbString =
    "import sys, time, statistics, gemmi\n"
    "text = open(sys.argv[1]).read()\n"
    "ts = []\n"
    "for _ in range(3):\n"
    "    t = time.perf_counter(); gemmi.read_pdb_string(text); ts.append(time.perf_counter() - t)\n"
    "print(statistics.median(ts))";

/// The median of three runs of `f`, seconds: ours beside a peer that times three parses.
template <typename F>
double median_of_three(F f) {
  std::vector<double> t;
  for (int k = 0; k < 3; ++k) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    t.push_back(seconds_since(t0));
  }
  return median(t);
}

}  // namespace vextal::bench
