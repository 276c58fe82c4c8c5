// One tick of the MNDO-CI set-up window's update timer on an 8000-atom Cartesian deck: with
// the lines unchanged (the tick's usual case, ten times a second) and with them changed, when
// the deck is rewritten.

#include <benchmark/benchmark.h>

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "bench_scene.h"
#include "core/globals.h"
#include "ui/window.h"
#include "verivu/verivuwindow.h"

namespace {

using namespace vextal;

std::string mndo_ci_deck(int copies) {
  std::string deck =
      "verivu={ PM3,1.400,1.400,2,0,2.000,1.000,0.000},CI={06,06,0036,00666} CHARGE=+0 XYZ "
      "PRECISE\nn={000,000},pi={1,2,3,4,5,6}\n\n";
  for (const bench::PdbAtom& a : bench::protein_atoms(copies))
    deck += " " + a.symbol + "  " + base::format(a.x, "-###0.00000") + " 1 " +
            base::format(a.y, "-###0.00000") + " 1 " + base::format(a.z, "-###0.00000") + " 1\n";
  return deck;
}

struct OpenWindow {
  app::MainWindow& main;
  verivu::verivuwindow* w = nullptr;
  OpenWindow() : main(make_main()) {
    core::Globals& g = app::globals();
    w = &verivu::verivuwindow::instance();
    g.Q_in_verivu_window = true;
    g.verivu_npi = 12;
    g.verivu_numfilled = g.verivu_numopen = 6;
    w->update_ci_options(0);
    w->update_timer_Action();
  }
  ~OpenWindow() {
    w->Close();
    app::globals().Q_in_verivu_window = false;
    main.state().TextHasChanged = false;
    main.Close();
  }
  static app::MainWindow& make_main() {
    bench::ensure_application();
    app::MainWindow& m = ui::make_window<app::MainWindow>();
    m.TextField().setText(mndo_ci_deck(4));
    m.cleanup_input_file(0);
    return m;
  }
};

void BM_VerivuTickLinesUnchanged(benchmark::State& state) {
  OpenWindow open;
  for (auto _ : state) open.w->update_timer_Action();
  state.counters["atoms"] = static_cast<double>(app::globals().natoms);
}
BENCHMARK(BM_VerivuTickLinesUnchanged)->Unit(benchmark::kMicrosecond);

void BM_VerivuTickLinesChanged(benchmark::State& state) {
  OpenWindow open;
  core::Globals& g = app::globals();
  int64_t n = 0;
  for (auto _ : state) {
    g.verivu_numsingles = 10 + (n++ % 2);
    open.w->update_timer_Action();
  }
  state.counters["atoms"] = static_cast<double>(g.natoms);
}
BENCHMARK(BM_VerivuTickLinesChanged)->Unit(benchmark::kMillisecond);

}  // namespace
