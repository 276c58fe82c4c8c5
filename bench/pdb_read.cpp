// The PDB reader on large real proteins: the whole read of the largest one the molecule holds
// (1U19 rhodopsin, 5948 atoms) and the record pass over 8007 and 100586 atoms. Beside each, the
// time gemmi's read_structure takes in-process on the same file (best of 3, through the system
// python), as the counter gemmi_ms. Files come from the shared fixtures; a run without them
// says so and skips.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/sizing.h"
#include "io/pdb_reader.h"

namespace {

using namespace vextal;

const std::filesystem::path kFixtures = std::filesystem::path(VEXTAL_SHARED_FIXTURES) / "pdb";

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// gemmi's best of three in-process parses, milliseconds; negative without python3-gemmi.
double gemmi_ms(const std::filesystem::path& p) {
  const std::string command =
      "/usr/bin/python3 -c \"import sys, time, gemmi\n"
      "best = 1e9\n"
      "for _ in range(3):\n"
      "    t = time.perf_counter(); gemmi.read_structure(sys.argv[1]); "
      "best = min(best, time.perf_counter() - t)\n"
      "print(best * 1000)\" '" +
      p.string() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  double ms = -1;
  if (std::fscanf(pipe, "%lf", &ms) != 1) ms = -1;
  if (pclose(pipe) != 0) ms = -1;
  return ms;
}

void report_gemmi(benchmark::State& state, const std::filesystem::path& p) {
  const double ms = gemmi_ms(p);
  if (ms >= 0)
    state.counters["gemmi_ms"] = ms;
  else
    state.SetLabel("gemmi not measured: python3-gemmi is not installed");
}

void BM_CollectPdb_1u19(benchmark::State& state) {
  const std::filesystem::path p = kFixtures / "chromophore/1u19_rhodopsin.pdb";
  if (!std::filesystem::exists(p)) {
    state.SkipWithError("shared fixtures absent: 1u19_rhodopsin.pdb not found");
    return;
  }
  const std::string text = read_file(p);
  core::Globals g;
  core::MainWindowState w;
  core::setmemory(4, g, w, {});
  for (auto _ : state) {
    const io::ReadOutcome out = io::Collect_PDB(g, text);
    benchmark::DoNotOptimize(out.ok);
  }
  state.counters["atoms"] = static_cast<double>(g.natoms);
  report_gemmi(state, p);
}
BENCHMARK(BM_CollectPdb_1u19)->Unit(benchmark::kMillisecond);

// Every record read, the capacity lifted.
void records(benchmark::State& state, const char* relative) {
  const std::filesystem::path p = kFixtures / relative;
  if (!std::filesystem::exists(p)) {
    state.SkipWithError(
        ("shared fixtures absent: " + p.filename().string() + " not found").c_str());
    return;
  }
  const std::string text = read_file(p);
  io::PdbReadOptions all;
  all.max_atoms = 1'000'000'000;
  all.max_residues = 1'000'000'000;
  size_t atoms = 0;
  for (auto _ : state) {
    const io::PdbReadResult r = io::read_pdb(text, all);
    atoms = r.atoms.size();
    benchmark::DoNotOptimize(atoms);
  }
  state.counters["atoms"] = static_cast<double>(atoms);
  report_gemmi(state, p);
}

void BM_PdbRecords_synth8000(benchmark::State& state) {
  records(state, "synthetic/synth_1u19_8000atoms.pdb");
}
BENCHMARK(BM_PdbRecords_synth8000)->Unit(benchmark::kMillisecond);

void BM_PdbRecords_1tw7_100k(benchmark::State& state) {
  records(state, "large/1tw7_100k_hybrid36.pdb");
}
BENCHMARK(BM_PdbRecords_1tw7_100k)->Unit(benchmark::kMillisecond);

}  // namespace
