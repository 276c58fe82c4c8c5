// One closed-shell CNDO/2 run of the engine on fifteen para-linked benzene rings (C90H62: 152
// atoms, 422 basis functions, 211 doubly occupied orbitals), long report off and on.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "base/array.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/rivuv.h"

namespace {

using namespace vextal;

struct Atom {
  const char* symbol;
  double x, y, z;
};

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

void BM_CndoRunPolyphenyl(benchmark::State& state) {
  const std::vector<Atom> atoms = polyphenyl(15);
  const auto n = static_cast<int64_t>(atoms.size());
  base::Array<std::string> sym(n);
  base::Array<double> x(n), y(n), z(n);
  for (int64_t i = 1; i <= n; ++i) {
    sym[i] = atoms[static_cast<size_t>(i - 1)].symbol;
    x[i] = atoms[static_cast<size_t>(i - 1)].x;
    y[i] = atoms[static_cast<size_t>(i - 1)].y;
    z[i] = atoms[static_cast<size_t>(i - 1)].z;
  }
  scf::rivuv::Timings sum{};
  int64_t diags = 0;
  for (auto _ : state) {
    state.PauseTiming();
    core::Globals g;
    g.maxatoms = 8000;
    core::MainWindowState w;
    scf::rivuv engine;
    engine.rivuv_memory_set(4);
    engine.Qafaos_print = state.range(0) != 0;
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine.run_cnindo_full(sym, x, y, z, n, 120, g, w));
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

}  // namespace
