// The residue selection window on rhodopsin (1u19, 581 kB) and mTOR (4jsv, 1.9 MB): the pure part
// of its opening (line ends, lines, preset) with Done's reading of 20 filled boxes, under 5 ms;
// the whole window built offscreen (59 controls, its opening, the first paint), under 150 ms on
// 1u19 and 400 ms on 4jsv, beside a bare Qt text view given the same text and painted; and a
// template press and Clear All, under 2 ms each.

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "bench_fixtures.h"
#include "bench_scene.h"
#include "core/globals.h"
#include "protein/residue_boxes.h"
#include "protein/residue_list_input_window.h"
#include "protein/residue_templates.h"
#include "ui/event_loop.h"

namespace {

using namespace vextal;

const std::string& rhodopsin_text() {
  static const std::string text =
      bench::file_text(std::string(VEXTAL_BENCH_TEST_DATA) + "/pdb/1u19_rhodopsin.pdb");
  return text;
}

// The text of a benchmark's argument: 0 rhodopsin (the tests' copy), 1 mTOR (shared fixture).
bool text_for(benchmark::State& state, std::string& text) {
  if (state.range(0) == 0) {
    text = rhodopsin_text();
    return !text.empty();
  }
  const std::string path = bench::shared_fixture("pdb/large/4jsv_mtor_22k_atoms.pdb");
  if (!bench::have_input(state, path, "4jsv_mtor_22k_atoms.pdb")) return false;
  text = bench::file_text(path);
  return true;
}

void BM_ResidueWindowOpenText(benchmark::State& state) {
  std::vector<std::string> boxes(25);
  for (size_t i = 0; i < 20; ++i) boxes[i] = "Asp" + std::to_string(100 + i);
  for (auto _ : state) {
    protein::OpenedPdbText opened = protein::open_pdb_text(rhodopsin_text(), "\n");
    protein::ResidueBoxesVerdict v = protein::read_residue_boxes(boxes);
    benchmark::DoNotOptimize(opened.lines.data());
    benchmark::DoNotOptimize(v.entries.data());
  }
}
BENCHMARK(BM_ResidueWindowOpenText)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ResidueWindowOpen(benchmark::State& state) {
  bench::ensure_application();
  std::string text;
  if (!text_for(state, text)) return;
  for (auto _ : state) {
    app::globals().sbh_pdbfile = text;
    protein::residue_list_input_window& w = protein::residue_list_input_window::instance();
    w.Refresh();
    benchmark::DoNotOptimize(&w);
    state.PauseTiming();
    w.Close();
    ui::do_events();  // the closed window is deleted here
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ResidueWindowOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The peer: a bare Qt text view of the window's size taking the same text, shown and painted.
void BM_QtTextViewSetText(benchmark::State& state) {
  bench::ensure_application();
  std::string text;
  if (!text_for(state, text)) return;
  const QString shown = QString::fromStdString(text);
  for (auto _ : state) {
    QPlainTextEdit view;
    view.resize(746, 188);
    view.setPlainText(shown);
    view.show();
    view.repaint();
    benchmark::DoNotOptimize(&view);
  }
}
BENCHMARK(BM_QtTextViewSetText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ResidueWindowTemplateAndClear(benchmark::State& state) {
  bench::ensure_application();
  app::globals().sbh_pdbfile = rhodopsin_text();
  protein::residue_list_input_window& w = protein::residue_list_input_window::instance();
  for (auto _ : state) {
    w.template_button().Push();
    w.clear_button().Push();
  }
  w.Close();
  ui::do_events();
}
BENCHMARK(BM_ResidueWindowTemplateAndClear)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
