// The SCF engine on its largest everyday inputs: fifteen para-linked benzene rings (C90H62: 152
// atoms, 422 basis functions, 211 doubly occupied orbitals) and C60, closed-shell CNDO/2, with
// LAPACK's solver and the hand-written Householder solver side by side, the BLAS on 1 and on 4
// threads; the chain as a triplet against two closed-shell passes; and the independent Fortran
// CNDO/INDO program (Debian's molds) timed on the same chain when it is installed.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/array.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/big_molecules.h"
#include "scf/rivuv.h"
#include "scf/scf_support.h"

namespace {

using namespace vextal;

using scf::scftest::AtomArrays;

// A fresh window state and engine, sized as at start-up.
struct FreshRun {
  core::Globals g;
  core::MainWindowState w;
  scf::rivuv engine;
  FreshRun() {
    g.maxatoms = 8000;
    engine.rivuv_memory_set(4);
  }
};

const AtomArrays& molecule(int64_t which) {
  static const AtomArrays chain(scf::scftest::polyphenyl(15)), c60(scf::scftest::c60());
  return which == 0 ? chain : c60;
}

// Arguments: molecule (0 the chain, 1 C60), solver (0 LAPACK, 1 hand-written), BLAS threads,
// long report (0 off, 1 on).
void BM_CndoRun(benchmark::State& state) {
  const AtomArrays& m = molecule(state.range(0));
  scf::rivuv::Timings sum{};
  int64_t diags = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreshRun run;
    scf::rivuv& engine = run.engine;
    engine.Q_hand_written_eigen = state.range(1) != 0;
    engine.blas_threads = state.range(2);
    engine.Qafaos_print = state.range(3) != 0;
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine.run_cnindo_full(m.sym, m.x, m.y, m.z, m.n, 120, run.g, run.w));
    const auto& t = engine.timings;
    sum.integrals += t.integrals;
    sum.eigensolves += t.eigensolves;
    sum.density += t.density;
    sum.fock_and_energy += t.fock_and_energy;
    sum.total += t.total;
    diags = engine.rivuv_numdiags;
    if (engine.rivuv_convergence_failure) state.SkipWithError("not converged");
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["atoms"] = static_cast<double>(m.n);
  state.counters["diagonalisations"] = static_cast<double>(diags);
  state.counters["passes"] = static_cast<double>(diags - 1);
  state.counters["eigen_%"] = 100 * sum.eigensolves / sum.total;
  state.counters["density_%"] = 100 * sum.density / sum.total;
  state.counters["fock_energy_%"] = 100 * sum.fock_and_energy / sum.total;
  state.counters["integrals_%"] = 100 * sum.integrals / sum.total;
  state.counters["run_s"] = sum.total / runs;
}
BENCHMARK(BM_CndoRun)
    ->ArgNames({"c60", "hand", "threads", "report"})
    ->ArgsProduct({{0, 1}, {0, 1}, {1, 4}, {0}})
    ->Args({0, 0, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The chain as a triplet through the unrestricted loop (CNDO/2, long report off, fresh state per
// run), against one closed-shell run per round for the cost of its pass; the goal is an
// open-shell iteration within two such passes plus 10 %. Arguments: solver, BLAS threads.
void BM_CndoTripletPolyphenyl(benchmark::State& state) {
  const AtomArrays& m = molecule(0);
  const auto loop_seconds = [](const scf::rivuv::Timings& t) {
    return t.eigensolves + t.density + t.fock_and_energy;
  };
  double closed_pass = 0, open_iteration = 0, listings = 0, iterations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      FreshRun closed;
      closed.engine.Q_hand_written_eigen = state.range(0) != 0;
      closed.engine.blas_threads = state.range(1);
      closed.engine.run_cnindo_full(m.sym, m.x, m.y, m.z, m.n, 120, closed.g, closed.w);
      closed_pass +=
          loop_seconds(closed.engine.timings) / static_cast<double>(closed.engine.rivuv_numdiags);
    }
    FreshRun run;
    run.w.molecule_multiplicity = 3;
    scf::rivuv& engine = run.engine;
    engine.Q_hand_written_eigen = state.range(0) != 0;
    engine.blas_threads = state.range(1);
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine.run_cnindo_full(m.sym, m.x, m.y, m.z, m.n, 120, run.g, run.w));
    state.PauseTiming();
    const double its = static_cast<double>(engine.rivuv_numdiags - 1) / 2;
    iterations += its;
    open_iteration += loop_seconds(engine.timings) / its;
    listings += engine.timings.listings;
    if (engine.rivuv_convergence_failure) state.SkipWithError("not converged");
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["iterations"] = iterations / runs;
  state.counters["iteration_ms"] = 1e3 * open_iteration / runs;
  state.counters["closed_pass_ms"] = 1e3 * closed_pass / runs;
  state.counters["ratio_to_2_passes"] = open_iteration / (2 * closed_pass);
  state.counters["listings_ms"] = 1e3 * listings / runs;
}
BENCHMARK(BM_CndoTripletPolyphenyl)
    ->ArgNames({"hand", "threads"})
    ->ArgsProduct({{0, 1}, {1, 4}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(2)
    ->ReportAggregatesOnly(true);

// The Fortran program on the same molecule, one thread, the same convergence as its oracle use
// in the tests; skipped when it is not installed. Argument: molecule.
void BM_PeerCndoRun(benchmark::State& state) {
  if (std::system("command -v molds >/dev/null 2>&1") != 0) {
    state.SkipWithError("molds is not installed (Debian package molds)");
    return;
  }
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("vextal_bench_peer_" + std::to_string(getpid()));
  fs::create_directories(dir);
  {
    const AtomArrays& m = molecule(state.range(0));
    std::ofstream f(dir / "job.in");
    f << "THEORY\n   cndo/2\nTHEORY_END\n\nSCF\n   max_iter 200\n"
      << "   rms_density 0.00000001\nSCF_END\n\nGEOMETRY\n";
    for (int64_t i = 1; i <= m.n; ++i)
      f << " " << m.sym[i] << " " << m.x[i] << " " << m.y[i] << " " << m.z[i] << "\n";
    f << "GEOMETRY_END\n";
  }
  const std::string cmd = "cd '" + dir.string() +
                          "' && OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1 OMPI_ALLOW_RUN_AS_ROOT=1 "
                          "OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1 molds job.in > job.out 2>&1";
  for (auto _ : state)
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("molds failed");
  fs::remove_all(dir);
}
BENCHMARK(BM_PeerCndoRun)
    ->ArgNames({"c60"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
