// The gradient stage of the SCF optimisers on divinylbenzene (20 atoms, all axes) against one
// whole-molecule integral pass and one full SCF: the stage should cost at most 8 integral passes
// (the whole-molecule procedure would cost 3n = 60), and a pass about one SCF plus the stage.

#include <benchmark/benchmark.h>

#include <vector>

#include "base/array.h"
#include "scf/gradient_opt.h"
#include "scf/optimise_hooks.h"
#include "scf/rivuv.h"
#include "scf/scf_support.h"
#include "support/molecule.h"

namespace {

using namespace vextal;
using scf::scftest::Atom;

// tests/data/mopac/mopac2016_dvb_gopt.mop, planar at z = 0.
const std::vector<Atom> kDvb = {
    {"C", 0.26948, 1.41009, 0},   {"C", -1.06475, 0.92070, 0}, {"C", -1.32543, -0.45703, 0},
    {"C", -0.26948, -1.41009, 0}, {"C", 1.06475, -0.92070, 0}, {"H", -1.90444, 1.62760, 0},
    {"H", -2.36477, -0.81317, 0}, {"H", 1.90444, -1.62760, 0}, {"C", -0.60373, -2.86992, 0},
    {"C", 0.26948, -3.89195, 0},  {"H", 1.35517, -3.74201, 0}, {"H", -1.68190, -3.09000, 0},
    {"H", -0.07403, -4.93297, 0}, {"C", 0.60373, 2.86992, 0},  {"H", 1.68190, 3.09000, 0},
    {"C", -0.26948, 3.89195, 0},  {"H", -1.35517, 3.74201, 0}, {"H", 0.07403, 4.93297, 0},
    {"C", 1.32543, 0.45703, 0},   {"H", 2.36477, 0.81317, 0}};

struct Dvb {
  test::Molecule m;
  scf::rivuv r;
  scf::scftest::AtomArrays a{kDvb};
  scf::FrozenDensity f;

  Dvb() {
    r.rivuv_memory_set(4);
    m.g.Q_grab_puv = true;
    r.Q_fast_opt = true;
    full_scf();
    f = scf::frozen_density_of_run(r, a.n);
  }
  void full_scf() { r.run_cnindo_full(a.sym, a.x, a.y, a.z, a.n, 50, m.g, m.w); }
  double gradient_stage() {
    double sum = 0;
    for (int64_t atom = 1; atom <= a.n; ++atom)
      for (int k = 1; k <= 3; ++k)
        sum += scf::frozen_density_gradient(r, f, a.x, a.y, a.z, a.n, atom, k, -1e-5);
    return sum;
  }
};

void BM_DvbWholeMoleculeIntegrals(benchmark::State& state) {
  Dvb d;
  for (auto _ : state) d.r.intgrl();
}
BENCHMARK(BM_DvbWholeMoleculeIntegrals);

void BM_DvbGradientStage(benchmark::State& state) {
  Dvb d;
  for (auto _ : state) benchmark::DoNotOptimize(d.gradient_stage());
}
BENCHMARK(BM_DvbGradientStage);

// Arg 1: the molecule turned out of its plane, as the passes see it after their first turn.
void BM_DvbFullScf(benchmark::State& state) {
  Dvb d;
  if (state.range(0) == 1) scf::molecule_rotate(d.a.x, d.a.y, d.a.z, d.a.n, 1.5, 1.5, 1.5);
  for (auto _ : state) d.full_scf();
}
BENCHMARK(BM_DvbFullScf)->Arg(0)->Arg(1);

// The optimiser with 1 and with 3 passes: half the difference is the cost of one pass.
void BM_DvbOptimiserPasses(benchmark::State& state) {
  Dvb d;
  const scf::OptimiseHooks hooks;
  for (auto _ : state) {
    scf::scftest::AtomArrays a{kDvb};
    base::Array<double> energies(1);
    double dx = 0.1, dy = 0.1, dz = 0.1;
    benchmark::DoNotOptimize(scf::molecule_opt_scf(d.r, d.m.g, d.m.w, a.sym, a.x, a.y, a.z, a.n,
                                                   state.range(0), energies, dx, dy, dz, nullptr,
                                                   hooks));
  }
}
BENCHMARK(BM_DvbOptimiserPasses)->Arg(1)->Arg(3);

}  // namespace
