// The fragment charge window's charge work on ubiquitin's 76 side chains capped by fluorine
// (tests/data/xyz/1ubi_capped_sidechains.xyz): every fragment through the in-program SCF, as
// Run All does it, without and with the per-iteration stop hook; and normalising all 76.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "bench_fixtures.h"
#include "core/globals.h"
#include "io/xyz_readers.h"
#include "scf/fragment_charges.h"
#include "scf/fragment_run.h"
#include "scf/fragment_set.h"
#include "scf/rivuv.h"
#include "support/molecule.h"

namespace {

using namespace vextal;

struct CappedUbiquitin {
  test::Molecule m;
  scf::FragmentSet set;
  CappedUbiquitin() {
    m.g.rtrn = "\n";
    m.g.maxatoms = 8000;
    const std::string path =
        (std::filesystem::path(VEXTAL_BENCH_TEST_DATA) / "xyz/1ubi_capped_sidechains.xyz").string();
    if (!io::Collect_GenericXYZ(m.g, bench::file_text(path)).ok)
      throw std::runtime_error("not read: " + path);
    set = scf::analyze_all_fragments(m.g, m.g.natoms);
  }
};

// 0: no hook; 1: the hook installed, asked every iteration and never stopping.
void BM_FragmentRunAll(benchmark::State& state) {
  CappedUbiquitin u;
  scf::rivuv e;
  e.rivuv_memory_set(1);
  scf::FragmentRunOptions o;
  int64_t asked = 0;
  if (state.range(0) == 1) o.iteration_hook = [&](int64_t) { return ++asked < 0; };
  int64_t converged = 0;
  for (auto _ : state) {
    converged = 0;
    for (int64_t i = 1; i <= u.set.nfragments(); ++i) {
      scf::CurrentFragment c;
      scf::load_fragment_copy(u.m.g, u.set.at(i), c);
      converged += scf::run_fragment_scf(e, c, u.set.at(i), i, o, u.m.g, u.m.w).converged;
    }
  }
  state.counters["fragments"] = static_cast<double>(u.set.nfragments());
  state.counters["converged"] = static_cast<double>(converged);
}
BENCHMARK(BM_FragmentRunAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every fragment brought from zero charges to its formal charge onto its fluorine.
void BM_FragmentNormaliseAll(benchmark::State& state) {
  CappedUbiquitin u;
  scf::CurrentFragment c;
  for (auto _ : state) {
    for (int64_t a = 1; a <= u.m.g.natoms; ++a) u.m.g.atomcharge[a] = 0;
    for (int64_t i = 1; i <= u.set.nfragments(); ++i) {
      const scf::Fragment& f = u.set.at(i);
      const double sum = scf::load_fragment_copy(u.m.g, f, c);
      benchmark::DoNotOptimize(
          scf::normalise_fragment_charges(c, f, f.Qfragment, sum, true, u.m.g).written);
    }
  }
}
BENCHMARK(BM_FragmentNormaliseAll)->Unit(benchmark::kMicrosecond);

}  // namespace
