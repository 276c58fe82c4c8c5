// The strongest-pairs table on 8000 atoms (four copies of the protein fragment): neighbours are
// found once per call, and pairs come from cells of the distance limit, so the table costs at
// most three times one bare loop over every pair's distance.
//
// The selected-dihedral scan on the 2000-atom fragment, turning a side-chain bond: a step
// sums only the pairs across the turning side, so the whole local scan (181 + 41 steps and one
// full sum) should take at most about eleven full pair sums (each step 20 times faster).

#include <benchmark/benchmark.h>

#include "bench_scene.h"
#include "core/globals.h"
#include "edit/dihedral_scan.h"
#include "edit/pair_energies.h"
#include "support/molecule.h"

namespace {

using namespace vextal;

// `copies` of the 2000-atom fragment with their force-field data.
void load_protein(test::Molecule& m, int copies) {
  m.g.natoms = 0;
  for (const bench::PdbAtom& a : bench::protein_atoms(copies)) m.add({a.symbol, a.x, a.y, a.z});
  m.g.assign_vanderwalls();
  m.w.rij2test = 8;
}

void BM_Genatreps8000(benchmark::State& state) {
  test::Molecule m;
  load_protein(m, 4);
  for (auto _ : state) {
    edit::genatreps(m.g, m.w, {});
    benchmark::DoNotOptimize(m.g.atreps(2, 0));
  }
}
BENCHMARK(BM_Genatreps8000)->Unit(benchmark::kMillisecond);

void BM_EveryPairDistance8000(benchmark::State& state) {
  test::Molecule m;
  load_protein(m, 4);
  for (auto _ : state) {
    double s = 0;
    for (int64_t i = 1; i < m.g.natoms; ++i)
      for (int64_t k = i + 1; k <= m.g.natoms; ++k) s += m.g.rij(i, k) < 7.0;
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_EveryPairDistance8000)->Unit(benchmark::kMillisecond);

// The first bond from the end of the fragment whose turning side holds a few atoms.
bool select_side_chain_bond(test::Molecule& m) {
  for (int64_t i = m.g.natoms; i > 1; --i)
    for (int64_t j = i - 1; j >= 1 && j > i - 6; --j) {
      if (m.g.atom[i] == "H" || m.g.atom[j] == "H" || !(m.g.rij(i, j) < 1.6)) continue;
      for (int64_t k = 1; k <= m.g.natoms; ++k) m.g.selected[k] = false;
      m.g.selected[i] = m.g.selected[j] = true;
      const test::Molecule keep = m;
      const edit::SetDihedralResult r = edit::set_dihedral(m.g, m.w, {}, false, false);
      int64_t turning = 0;
      for (char c : r.moving) turning += c;
      m = keep;
      if (r.ready && turning >= 3 && turning < 30) return true;
    }
  return false;
}

void BM_SelectedDihedralScan2000(benchmark::State& state) {
  test::Molecule m;
  load_protein(m, 1);
  if (!select_side_chain_bond(m)) {
    state.SkipWithError("no side-chain bond found");
    return;
  }
  const test::Molecule start = m;
  for (auto _ : state) {
    state.PauseTiming();
    m = start;
    state.ResumeTiming();
    benchmark::DoNotOptimize(edit::minimize_selected_dihedral(m.g, m.w, 0, {}).best);
  }
}
BENCHMARK(BM_SelectedDihedralScan2000)->Unit(benchmark::kMillisecond);

void BM_PairEnergySum2000(benchmark::State& state) {
  test::Molecule m;
  load_protein(m, 1);
  for (auto _ : state) benchmark::DoNotOptimize(edit::pair_energy_sum(m.g));
}
BENCHMARK(BM_PairEnergySum2000)->Unit(benchmark::kMillisecond);

}  // namespace
