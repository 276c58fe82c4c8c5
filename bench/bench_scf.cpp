// One closed-shell CNDO/2 run of the engine on fifteen para-linked benzene rings (C90H62: 152
// atoms, 422 basis functions, 211 doubly occupied orbitals), long report off and on, and the same
// chain as a triplet.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "base/array.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/rivuv.h"
#include "scf/scf_support.h"

namespace {

using namespace vextal;

using scf::scftest::Atom;

// Rings along x (ring C-C 1.39 A, inter-ring 1.48 A, C-H 1.08 A radial), every second ring
// turned 30 degrees about the axis.
std::vector<Atom> polyphenyl(int rings) {
  std::vector<Atom> atoms;
  const double cc = 1.39, link = 1.48, ch = 1.08;
  for (int k = 0; k < rings; ++k) {
    const double cx = k * (2 * cc + link);
    const double phi = (k % 2) ? 30 * std::numbers::pi / 180 : 0;
    for (int j = 0; j < 6; ++j) {
      const double t = j * std::numbers::pi / 3;
      const auto at = [&](double r) {
        return Atom{"", cx + r * std::cos(t), r * std::sin(t) * std::cos(phi),
                    r * std::sin(t) * std::sin(phi)};
      };
      Atom c = at(cc);
      c.symbol = "C";
      atoms.push_back(c);
      const bool linked = (j == 0 && k < rings - 1) || (j == 3 && k > 0);
      if (!linked) {
        Atom h = at(cc + ch);
        h.symbol = "H";
        atoms.push_back(h);
      }
    }
  }
  return atoms;
}

// The chain as the driver takes it.
struct Chain : scf::scftest::AtomArrays {
  explicit Chain(int rings) : AtomArrays(polyphenyl(rings)) {}
};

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

void BM_CndoRunPolyphenyl(benchmark::State& state) {
  const Chain chain(15);
  const auto& [n, sym, x, y, z] = chain;
  scf::rivuv::Timings sum{};
  int64_t diags = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreshRun run;
    scf::rivuv& engine = run.engine;
    engine.Qafaos_print = state.range(0) != 0;
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine.run_cnindo_full(sym, x, y, z, n, 120, run.g, run.w));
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
  state.counters["atoms"] = static_cast<double>(n);
  state.counters["diagonalisations"] = static_cast<double>(diags);
  state.counters["passes"] = static_cast<double>(diags - 1);
  state.counters["eigen_%"] = 100 * sum.eigensolves / sum.total;
  state.counters["density_%"] = 100 * sum.density / sum.total;
  state.counters["fock_energy_%"] = 100 * sum.fock_and_energy / sum.total;
  state.counters["integrals_%"] = 100 * sum.integrals / sum.total;
  state.counters["other_%"] =
      100 * (sum.total - sum.eigensolves - sum.density - sum.fock_and_energy) / sum.total;
  state.counters["run_s"] = sum.total / runs;
}
// Argument 0: long report off (the timed goal); 1: with the full report text.
BENCHMARK(BM_CndoRunPolyphenyl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same chain as a triplet through the unrestricted loop (CNDO/2, long report off, fresh
// state per run). One closed-shell run per round gives the cost of its pass; the goal is an
// open-shell iteration within two such passes plus 10 %. The orbital listings, spin table and
// total density that every open-shell run writes are timed apart.
void BM_CndoTripletPolyphenyl(benchmark::State& state) {
  const Chain chain(15);
  const auto& [n, sym, x, y, z] = chain;
  const auto loop_seconds = [](const scf::rivuv::Timings& t) {
    return t.eigensolves + t.density + t.fock_and_energy;
  };
  double closed_pass = 0, open_iteration = 0, listings = 0, iterations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      FreshRun closed;
      closed.engine.run_cnindo_full(sym, x, y, z, n, 120, closed.g, closed.w);
      closed_pass +=
          loop_seconds(closed.engine.timings) / static_cast<double>(closed.engine.rivuv_numdiags);
    }
    FreshRun run;
    run.w.molecule_multiplicity = 3;
    scf::rivuv& engine = run.engine;
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine.run_cnindo_full(sym, x, y, z, n, 120, run.g, run.w));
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
BENCHMARK(BM_CndoTripletPolyphenyl)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
