// The strongest-pairs table on 8000 atoms (four copies of the protein fragment): neighbours are
// found once per call, and pairs come from cells of the distance limit, so the table costs at
// most three times one bare loop over every pair's distance.

#include <benchmark/benchmark.h>

#include "bench_scene.h"
#include "core/globals.h"
#include "edit/pair_energies.h"
#include "support/molecule.h"

namespace {

using namespace vextal;

void load_8000(test::Molecule& m) {
  m.g.natoms = 0;
  for (const bench::PdbAtom& a : bench::protein_atoms(4)) m.add({a.symbol, a.x, a.y, a.z});
  m.g.assign_vanderwalls();
  m.w.rij2test = 8;
}

void BM_Genatreps8000(benchmark::State& state) {
  test::Molecule m;
  load_8000(m);
  for (auto _ : state) {
    edit::genatreps(m.g, m.w, {});
    benchmark::DoNotOptimize(m.g.atreps(2, 0));
  }
}
BENCHMARK(BM_Genatreps8000)->Unit(benchmark::kMillisecond);

void BM_EveryPairDistance8000(benchmark::State& state) {
  test::Molecule m;
  load_8000(m);
  for (auto _ : state) {
    double s = 0;
    for (int64_t i = 1; i < m.g.natoms; ++i)
      for (int64_t k = i + 1; k <= m.g.natoms; ++k) s += m.g.rij(i, k) < 7.0;
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_EveryPairDistance8000)->Unit(benchmark::kMillisecond);

}  // namespace
