// Structure cleanup on the largest molecule the program holds: Force Cs and Remove Identical
// Atoms on 8000 atoms mirror-symmetric about z = 0 with 0.01 Angstrom of noise, and the
// renumbering by connectivity of the same molecule; n1 through n2 to XY plane over 2000 atoms.

#include <benchmark/benchmark.h>

#include <random>

#include "core/globals.h"
#include "edit/cleanup_remove.h"
#include "edit/cleanup_renumber.h"
#include "edit/plane_run.h"
#include "edit/symmetry_pairs.h"
#include "support/molecule.h"

namespace {

using namespace vextal;

// 4000 mirror pairs on a jittered lattice (atoms about 1.5 Angstrom apart), noise 0.01.
void noisy_mirror(test::Molecule& m) {
  std::mt19937 rng(8000);
  std::uniform_real_distribution<double> noise(-0.01, 0.01);
  m.g.natoms = 0;
  for (int i = 0; i < 4000; ++i) {
    const double x = 1.5 * (i % 20), y = 1.5 * ((i / 20) % 20), z = 0.8 + 1.5 * (i / 400);
    const char* sym = i % 3 == 0 ? "H" : "C";
    m.add({sym, x + noise(rng), y + noise(rng), z + noise(rng)});
    m.add({sym, x + noise(rng), y + noise(rng), -z + noise(rng)});
  }
  m.g.Qxyz = true;
}

void BM_ForceCs8000(benchmark::State& state) {
  test::Molecule m;
  for (auto _ : state) {
    state.PauseTiming();
    noisy_mirror(m);
    state.ResumeTiming();
    benchmark::DoNotOptimize(edit::force_mirror_xy(m.g));
  }
}
BENCHMARK(BM_ForceCs8000)->Unit(benchmark::kMillisecond);

void BM_RemoveIdentical8000(benchmark::State& state) {
  test::Molecule m;
  for (auto _ : state) {
    state.PauseTiming();
    noisy_mirror(m);
    state.ResumeTiming();
    benchmark::DoNotOptimize(edit::remove_identical(m.g, m.w));
  }
}
BENCHMARK(BM_RemoveIdentical8000)->Unit(benchmark::kMillisecond);

void BM_OptimizeAtomNumbers8000(benchmark::State& state) {
  test::Molecule m;
  for (auto _ : state) {
    state.PauseTiming();
    noisy_mirror(m);
    state.ResumeTiming();
    benchmark::DoNotOptimize(edit::optimize_atom_numbers(m.g, m.w, 1, ""));
  }
}
BENCHMARK(BM_OptimizeAtomNumbers8000)->Unit(benchmark::kMillisecond);

// A 2000-atom run lying near a tilted plane: every atom between the ends is a candidate.
void BM_N1N2XYPlane2000(benchmark::State& state) {
  test::Molecule m;
  std::mt19937 rng(2000);
  std::uniform_real_distribution<double> noise(-0.05, 0.05);
  for (auto _ : state) {
    state.PauseTiming();
    m.g.natoms = 0;
    for (int i = 0; i < 2000; ++i) {
      const double u = 1.4 * (i % 45), v = 1.4 * (i / 45);
      m.add({"C", u, 0.6 * v, 0.8 * v + noise(rng)});
    }
    m.g.Qxyz = true;
    state.ResumeTiming();
    benchmark::DoNotOptimize(edit::n1_n2_XY_plane(m.g, m.w, "1", "2000"));
  }
}
BENCHMARK(BM_N1N2XYPlane2000)->Unit(benchmark::kMillisecond);

}  // namespace
