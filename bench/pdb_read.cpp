// The PDB reader on large real proteins: the whole read of the largest one the molecule holds
// (1U19 rhodopsin, 5948 atoms) and the record pass over 8007 and 100586 atoms; and that pass
// paired with gemmi on the same files, text in memory (read_pdb_string) and file on disk
// (read_structure). Files come from the shared fixtures; a run without them says so.

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_fixtures.h"
#include "bench_peers.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/sizing.h"
#include "io/pdb_reader.h"
#include "ui/files.h"

namespace {

using namespace vextal;

const std::filesystem::path kFixtures = std::filesystem::path(VEXTAL_SHARED_FIXTURES) / "pdb";

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

io::PdbReadOptions all_records() {
  io::PdbReadOptions all;
  all.max_atoms = 1'000'000'000;
  all.max_residues = 1'000'000'000;
  return all;
}

// gemmi against the record pass of ours, like for like: text in memory or the file on disk.
void gemmi_pairs(benchmark::State& state, const char* relative, bool from_disk) {
  const std::string p = bench::shared_fixture(std::string("pdb/") + relative);
  if (!bench::have_input(state, p, relative)) return;
  if (!bench::python_has("gemmi")) return state.SkipWithError("gemmi is not installed for /usr/bin/python3 (python3-gemmi)");
  const std::string text = read_file(p);
  const io::PdbReadOptions all = all_records();
  bench::run_pairs(
      state, 7, [&] { return bench::python_seconds(from_disk ? bench::kGemmiReadStructure : bench::kGemmiReadPdbString, p); },
      [&] {
        return bench::median_of_three([&] {
          if (from_disk) {
            // As File > Open reads a file: whole, through the framework's text stream.
            const std::optional<std::string> t = ui::read_whole_file(ui::FileRef::from_path(p));
            benchmark::DoNotOptimize(io::read_pdb(t ? *t : std::string(), all).atoms.size());
          } else {
            benchmark::DoNotOptimize(io::read_pdb(text, all).atoms.size());
          }
        });
      },
      "gemmi failed on the file");
}

void BM_gemmi_memory_synth8000(benchmark::State& state) { gemmi_pairs(state, "synthetic/synth_1u19_8000atoms.pdb", false); }
BENCHMARK(BM_gemmi_memory_synth8000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_gemmi_disk_synth8000(benchmark::State& state) { gemmi_pairs(state, "synthetic/synth_1u19_8000atoms.pdb", true); }
BENCHMARK(BM_gemmi_disk_synth8000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_gemmi_memory_1tw7_100k(benchmark::State& state) { gemmi_pairs(state, "large/1tw7_100k_hybrid36.pdb", false); }
BENCHMARK(BM_gemmi_memory_1tw7_100k)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_gemmi_disk_1tw7_100k(benchmark::State& state) { gemmi_pairs(state, "large/1tw7_100k_hybrid36.pdb", true); }
BENCHMARK(BM_gemmi_disk_1tw7_100k)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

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
  const io::PdbReadOptions all = all_records();
  size_t atoms = 0;
  for (auto _ : state) {
    const io::PdbReadResult r = io::read_pdb(text, all);
    atoms = r.atoms.size();
    benchmark::DoNotOptimize(atoms);
  }
  state.counters["atoms"] = static_cast<double>(atoms);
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
