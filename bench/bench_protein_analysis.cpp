// The analysis load of a protein PDB file (compact lines, gathered lines, listing), the file
// read from disk as the command reads it, beside gemmi's read_structure of the same file in the
// same run: 1U19 rhodopsin (7175 lines) and the 100589-line 1TW7 system. And the whole command in
// an offscreen main window, the text area included. Files come from the shared fixtures.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "app/mainwindow.h"
#include "app/mainwindow_support.h"
#include "bench_fixtures.h"
#include "bench_peers.h"
#include "bench_scene.h"
#include "protein/pdb_analysis.h"
#include "ui/files.h"
#include "ui/services.h"

namespace {

using namespace vextal;

void load_beside_gemmi(benchmark::State& state, const char* relative) {
  const std::string p = bench::shared_fixture(std::string("pdb/") + relative);
  if (!bench::have_input(state, p, relative)) return;
  if (!bench::python_has("gemmi"))
    return state.SkipWithError("gemmi is not installed for /usr/bin/python3 (python3-gemmi)");
  size_t lines = 0;
  bench::run_pairs(
      state, 7, [&] { return bench::python_seconds(bench::kGemmiReadStructure, p); },
      [&] {
        return bench::median_of_three([&] {
          std::optional<std::string> t = ui::read_whole_file(ui::FileRef::from_path(p));
          const protein::AnalysisLoad r =
              protein::load_analysis_pdb(t ? std::move(*t) : std::string(), "\n");
          lines = r.lines.size();
          benchmark::DoNotOptimize(r.listing.size());
        });
      },
      "gemmi failed on the file");
  state.counters["lines"] = static_cast<double>(lines);
}

void BM_AnalysisLoad_vs_gemmi_1u19(benchmark::State& state) {
  load_beside_gemmi(state, "chromophore/1u19_rhodopsin.pdb");
}
BENCHMARK(BM_AnalysisLoad_vs_gemmi_1u19)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
void BM_AnalysisLoad_vs_gemmi_1tw7_100k(benchmark::State& state) {
  load_beside_gemmi(state, "large/1tw7_100k_hybrid36.pdb");
}
BENCHMARK(BM_AnalysisLoad_vs_gemmi_1tw7_100k)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// PDB Files > "Open pdb file of generic protein for analysis/extraction (do first)", the dialog
// answered, to the listing in the text area.
void open_in_window(benchmark::State& state, const char* relative) {
  const std::string p = bench::shared_fixture(std::string("pdb/") + relative);
  if (!bench::have_input(state, p, relative)) return;
  bench::ensure_application();
  ui::set_dialogs_scripted(true);
  ui::set_msgbox_handler([](const std::string&) {});
  app::test::TestWindow w;
  app::test::set_drawing_defaults(*w);
  for (auto _ : state) {
    ui::script_open_file(p);
    w->open_large_pdb_file_Action(0);
  }
  state.counters["lines"] = static_cast<double>(w->state().npdblines);
  ui::set_msgbox_handler(nullptr);
  ui::set_dialogs_scripted(false);
}

void BM_AnalysisOpenWindow_1u19(benchmark::State& state) {
  open_in_window(state, "chromophore/1u19_rhodopsin.pdb");
}
BENCHMARK(BM_AnalysisOpenWindow_1u19)->Unit(benchmark::kMillisecond);
void BM_AnalysisOpenWindow_1tw7_100k(benchmark::State& state) {
  open_in_window(state, "large/1tw7_100k_hybrid36.pdb");
}
BENCHMARK(BM_AnalysisOpenWindow_1tw7_100k)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
