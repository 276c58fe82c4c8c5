// Fragments and the internal residue list on 1U19 rhodopsin (5948 atoms): the fragment of atom
// 1 (2852 atoms, the chain it starts) as the hover asks it, the same closure by the plain sweeps
// that test every marked atom against every atom until a sweep adds none (run once, as the
// baseline), and "Restore Internal List from Residue Names" on the protein's deck (94
// fragments).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench_fixtures.h"
#include "core/deck_cartesian_write.h"
#include "io/pdb_reader.h"
#include "protein/fragment_analysis.h"
#include "protein/residue_list.h"
#include "support/molecule.h"

namespace {

using namespace vextal;

test::Molecule& rhodopsin() {
  static test::Molecule* m = [] {
    auto* p = new test::Molecule;
    const std::string path =
        (std::filesystem::path(VEXTAL_BENCH_TEST_DATA) / "pdb/1u19_rhodopsin.pdb").string();
    (void)io::Collect_PDB(p->g, bench::file_text(path));
    p->g.rtrn = "\n";
    return p;
  }();
  return *m;
}

void BM_AnalyzeFragment_atom1_1u19(benchmark::State& state) {
  test::Molecule& m = rhodopsin();
  m.w.Qassignresidue = true;
  for (auto _ : state) {
    protein::analyze_fragment(m.g, m.w, 1);
    benchmark::DoNotOptimize(m.w.Sfrag.size());
  }
  int64_t n = 0;
  for (int64_t i = 1; i <= m.g.natoms; ++i) n += m.w.local_selected[i];
  state.counters["fragment_atoms"] = static_cast<double>(n);
}
BENCHMARK(BM_AnalyzeFragment_atom1_1u19)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Sweeps over every marked atom against every atom, until one adds nothing.
void BM_FragmentPlainSweeps_atom1_1u19(benchmark::State& state) {
  const core::Globals& g = rhodopsin().g;
  const int64_t n = g.natoms;
  std::vector<bool> h(static_cast<size_t>(n) + 1);
  for (int64_t i = 1; i <= n; ++i) h[size_t(i)] = g.atom[i] == "H" || g.atom[i] == "h";
  int64_t sweeps = 0, size = 0;
  for (auto _ : state) {
    std::vector<bool> mark(static_cast<size_t>(n) + 1, false);
    mark[1] = true;
    sweeps = 0;
    for (bool added = true; added; ++sweeps) {
      added = false;
      for (int64_t l = 1; l <= n; ++l) {
        if (!mark[size_t(l)]) continue;
        for (int64_t k = 1; k <= n; ++k) {
          const double dx = g.x[l] - g.x[k], dy = g.y[l] - g.y[k], dz = g.z[l] - g.z[k];
          const double limit = h[size_t(l)] || h[size_t(k)] ? 1.3 : 3.5;
          if (dx * dx + dy * dy + dz * dz < limit && !mark[size_t(k)]) mark[size_t(k)] = added = true;
        }
      }
    }
    size = 0;
    for (int64_t i = 1; i <= n; ++i) size += mark[size_t(i)];
  }
  state.counters["sweeps"] = static_cast<double>(sweeps);
  state.counters["fragment_atoms"] = static_cast<double>(size);
}
BENCHMARK(BM_FragmentPlainSweeps_atom1_1u19)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ResidueListCommand_1u19(benchmark::State& state) {
  test::Molecule& m = rhodopsin();
  m.g.firstline = "PM7";
  m.g.secondline = "1u19";
  const std::string deck = core::XYZ_To_Text(m.g).text;
  size_t length = 0;
  for (auto _ : state) length = protein::write_residue_list(m.g, m.w, deck).size();
  state.counters["text_bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_ResidueListCommand_1u19)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
