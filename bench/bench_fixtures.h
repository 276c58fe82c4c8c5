#pragma once
// Where the benchmarks find their inputs: the shared fixtures beside the repository (located by
// the build, VEXTAL_SHARED_FIXTURES) and the synthetic Gaussian logs, which are made from one of
// them into the build folder (VEXTAL_BENCH_WORK) and never stored. A benchmark whose input is
// missing says so in its output instead of measuring nothing.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vextal::bench {

/// The shared fixture at `relative` (to the fixtures folder), or "" when it is not there.
inline std::string shared_fixture(const std::string& relative) {
  const std::filesystem::path p = std::filesystem::path(VEXTAL_SHARED_FIXTURES) / relative;
  return std::filesystem::is_regular_file(p) ? p.string() : std::string();
}

/// The optimisation log of 130 atoms with its cycles repeated `extra` more times (6 gives some
/// 20 MB, 26 gives 78.9 MB), made once by the fixtures' own script; "" when it cannot be made.
inline std::string synthetic_gaussian_log(int extra) {
  const std::filesystem::path out =
      std::filesystem::path(VEXTAL_BENCH_WORK) / ("gaussian_synth_" + std::to_string(extra) + ".log");
  if (std::filesystem::is_regular_file(out)) return out.string();
  const std::filesystem::path script = std::filesystem::path(VEXTAL_SHARED_FIXTURES) / "tools/make_synth_gaussian.sh";
  if (shared_fixture("gaussian/out/g09_modred_opt_130atoms.log").empty() || !std::filesystem::is_regular_file(script))
    return {};
  const std::string tmp = out.string() + ".tmp";
  const std::string cmd = "sh '" + script.string() + "' " + std::to_string(extra) + " '" + tmp + "'";
  if (std::system(cmd.c_str()) != 0) return {};
  std::filesystem::rename(tmp, out);
  return out.string();
}

/// False, with the reason in the benchmark's output, when `path` is "" (its input is missing).
inline bool have_input(benchmark::State& state, const std::string& path, const std::string& what) {
  if (!path.empty()) return true;
  state.SkipWithError((what + " is not on this machine (the shared fixtures beside the repository, " +
                       std::string(VEXTAL_SHARED_FIXTURES) + ")").c_str());
  return false;
}

/// The whole file in one read of its size (a byte-by-byte stream copy would cost more than most
/// readers measured beside it).
inline std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  if (size <= 0) return {};
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  in.read(text.data(), size);
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

}  // namespace vextal::bench
