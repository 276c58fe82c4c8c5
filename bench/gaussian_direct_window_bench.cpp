// Gaussian > "Open ... directly" in the main window, dialogs answered, from the chosen file to
// the end-of-job message: the 130-atom optimisation log (3.3 MB) and the 78.9 MB log made from
// it (813 geometries), and the same showing every geometry. Beside it the direct reader alone on
// the same file from disk, so the window's own share shows.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/mainwindow_support.h"
#include "bench_fixtures.h"
#include "bench_scene.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "fields/set_scaling_factor.h"
#include "jobs/gaussian_direct.h"
#include "ui/services.h"

namespace {

using namespace vextal;

class CountingSink : public jobs::DirectSink {
 public:
  int64_t tables = 0;
  bool table_completed(jobs::DirectReadState&) override { return ++tables > 0; }
  void charges_summed(double) override {}
  void rms_force(double) override {}
  void method_recognised() override {}
};

/// `every`: the deck, the summary and the picture of every geometry, as the frame set and the
/// molecule slots need them (and as the plain open once did).
void open_in_window(benchmark::State& state, const std::string& path, bool every = false) {
  if (!bench::have_input(state, path, "g09_modred_opt_130atoms.log")) return;
  bench::ensure_application();
  ui::set_dialogs_scripted(true);
  ui::set_msgbox_handler([](const std::string&) {});
  app::test::TestWindow w;
  app::test::set_drawing_defaults(*w);
  if (every) w->set_direct_display_interval(0);
  for (auto _ : state) {
    ui::script_modal([](ui::Window& win) { dynamic_cast<fields::set_scaling_factor&>(win).Accept(1).Push(); });
    ui::script_open_file(path);
    w->open_gaussian_output_directly(0);
  }
  state.counters["geometries"] = static_cast<double>(std::stoll(w->Cycle().Text()));
  w->new_gaussian_timer().setMode(0);
  ui::set_msgbox_handler(nullptr);
  ui::set_dialogs_scripted(false);
}

void reader_alone(benchmark::State& state, const std::string& path) {
  if (!bench::have_input(state, path, "g09_modred_opt_130atoms.log")) return;
  core::Globals g;
  g.maxatoms = 8000;
  g.size_to_capacity();
  g.loadelements();
  core::MainWindowState w;
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    jobs::direct_prepare_tables(w);
    jobs::DirectReadState st;
    st.output_title = "bench.xyz";
    CountingSink sink;
    benchmark::DoNotOptimize(jobs::open_gaussian_output_directly(g, w, st, in, sink));
    jobs::direct_end_levels(w, st);
    benchmark::DoNotOptimize(sink.tables);
  }
}

const std::string& real_log() {
  static const std::string p = bench::shared_fixture("gaussian/out/g09_modred_opt_130atoms.log");
  return p;
}
const std::string& long_log() {
  static const std::string p = bench::synthetic_gaussian_log(26);
  return p;
}

void BM_direct_open_window_3MB(benchmark::State& state) { open_in_window(state, real_log()); }
BENCHMARK(BM_direct_open_window_3MB)->Unit(benchmark::kMillisecond);
void BM_direct_open_window_every_3MB(benchmark::State& state) { open_in_window(state, real_log(), true); }
BENCHMARK(BM_direct_open_window_every_3MB)->Unit(benchmark::kMillisecond);
void BM_direct_reader_file_3MB(benchmark::State& state) { reader_alone(state, real_log()); }
BENCHMARK(BM_direct_reader_file_3MB)->Unit(benchmark::kMillisecond);
void BM_direct_open_window_80MB(benchmark::State& state) { open_in_window(state, long_log()); }
BENCHMARK(BM_direct_open_window_80MB)->Unit(benchmark::kMillisecond);
void BM_direct_open_window_every_80MB(benchmark::State& state) { open_in_window(state, long_log(), true); }
BENCHMARK(BM_direct_open_window_every_80MB)->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_direct_reader_file_80MB(benchmark::State& state) { reader_alone(state, long_log()); }
BENCHMARK(BM_direct_reader_file_80MB)->Unit(benchmark::kMillisecond);

}  // namespace
