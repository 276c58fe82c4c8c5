// Building, opening and closing the small dialogs offscreen: the messages editor and the
// clear-molecule question, each beside the save-changes question (five controls) in the same
// run; each should stay under 10 ms and within 4 x the save-changes question.

#include <benchmark/benchmark.h>

#include "bench_scene.h"
#include "core/main_window_state.h"
#include "dialogs/SaveChanges.h"
#include "dialogs/clear_molecule_dialog.h"
#include "dialogs/set_messages.h"

namespace {

using namespace vextal;

template <class Dialog>
void build_and_close(benchmark::State& state) {
  bench::ensure_application();
  for (auto _ : state) {
    Dialog& d = Dialog::instance();
    benchmark::DoNotOptimize(&d);
    d.Close();
  }
}

void BM_SaveChangesDialog(benchmark::State& state) {
  build_and_close<dialogs::SaveChanges>(state);
}
BENCHMARK(BM_SaveChangesDialog)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ClearMoleculeDialog(benchmark::State& state) {
  build_and_close<dialogs::clear_molecule_dialog>(state);
}
BENCHMARK(BM_ClearMoleculeDialog)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SetMessagesDialog(benchmark::State& state) {
  build_and_close<dialogs::set_messages>(state);
}
BENCHMARK(BM_SetMessagesDialog)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
