// The MNDO-CI set-up window's tick on an 8000-atom Cartesian deck, its two keyword lines changed
// every round: the lines rebuilt, the panel rows and fields set, and, as the text area still
// holds the deck as written, only the deck's first two lines replaced in it (the rest of the
// deck is not written again). Measured beside one plain XYZ_To_Text of the same deck, which a
// tick that rewrote the deck would cost at least; the tick should stay well under it and under
// 10 ms, a tenth of the timer's period.

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/mainwindow_support.h"
#include "bench_scene.h"
#include "core/deck_cartesian_write.h"
#include "core/globals.h"
#include "verivu/verivuwindow.h"

namespace {

using namespace vextal;

void eight_thousand_atoms(core::Globals& g) {
  constexpr int64_t kAtoms = 8000;
  for (auto* a : {&g.atom, &g.atom_valence})
    if (a->ubound() < kAtoms) a->redim(kAtoms);
  for (auto* c : {&g.x, &g.y, &g.z})
    if (c->ubound() < kAtoms) c->redim(kAtoms);
  if (g.verivu_pi_atoms.ubound() < kAtoms) g.verivu_pi_atoms.redim(kAtoms);
  g.natoms = kAtoms;
  for (int64_t i = 1; i <= kAtoms; ++i) {
    g.atom[i] = i % 3 == 0 ? "H" : "C";
    g.atom_valence[i] = "";
    g.verivu_pi_atoms[i] = i <= 12;
    g.x[i] = 1.5 * static_cast<double>(i % 20);
    g.y[i] = 1.5 * static_cast<double>((i / 20) % 20);
    g.z[i] = 1.5 * static_cast<double>(i / 400);
  }
  g.Qxyz = true;
  g.Qint = false;
}

void BM_VerivuTickOn8000Atoms(benchmark::State& state) {
  bench::ensure_application();
  app::test::TestWindow main;
  core::Globals& g = app::globals();
  eight_thousand_atoms(g);
  main->write_cartesian_deck();
  verivu::verivuwindow& w = verivu::verivuwindow::instance();
  w.update_timer_Action();
  double plain_seconds = 0;
  int64_t step = 0;
  for (auto _ : state) {
    // A new multiplier each round: the keyword lines change, and the two are spliced in.
    g.verivu_ddmult = 1.0 + static_cast<double>(++step % 2) / 100;
    w.update_command_lines();
    benchmark::ClobberMemory();
    state.PauseTiming();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(core::XYZ_To_Text(g));
    plain_seconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.ResumeTiming();
  }
  state.counters["XYZ_To_Text_ms"] =
      benchmark::Counter(plain_seconds * 1e3, benchmark::Counter::kAvgIterations);
  w.cancel_button(0).Push();
}
BENCHMARK(BM_VerivuTickOn8000Atoms)->Unit(benchmark::kMillisecond);

}  // namespace
