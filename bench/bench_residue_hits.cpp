// The residue hit search of the residue selection window beside the PDB read of the same file
// in the same run (Collect_PDB, the peer): on 1U19 rhodopsin with the rhodopsin template (7)
// and on the 8007-atom synthetic protein with the mutant template (2), plain (at most 3 x the
// read) and against a gradient file (at most 5 x the read: 1u19_ret_a_shifted.pdb for 1U19, for
// the synthetic protein a copy with every tenth atom moved, made in memory). Then one odometer
// strip of eight cells drawn scaled into a 232 x 31 canvas offscreen (under 0.5 ms), and the
// whole press of the residue window's button on 1U19 offscreen, painting included, plain and in
// gradient mode (under 50 ms).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/stand_in_pictures.h"
#include "bench_fixtures.h"
#include "bench_scene.h"
#include "core/globals.h"
#include "io/pdb_reader.h"
#include "protein/residue_hits.h"
#include "protein/residue_list_input_window.h"
#include "protein/residue_templates.h"
#include "render/odometer.h"
#include "render/odometer_draw.h"
#include "support/molecule.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace {

using namespace vextal;

struct Protein {
  std::string text, gradient;
  std::vector<std::string> lines, boxes;
};

std::string test_file(const std::string& relative) {
  return bench::file_text((std::filesystem::path(VEXTAL_BENCH_TEST_DATA) / relative).string());
}

// Every tenth atom record 0.3 A further along x.
std::string shifted_copy(const std::string& text) {
  std::string out;
  int64_t atoms = 0;
  for (const std::string& line : protein::open_pdb_text(text, "\n").lines) {
    std::string l = line;
    if (io::is_atom_record(l) && l.size() >= 38 && ++atoms % 10 == 0) {
      char x[16];
      std::snprintf(x, sizeof x, "%8.3f", std::stod(l.substr(30, 8)) + 0.3);
      l.replace(30, 8, x);
    }
    out += l;
    out += '\n';
  }
  return out;
}

// 0: 1U19 with template 7; 1: the synthetic protein with template 2 (empty when absent).
const Protein& protein_of(int64_t which) {
  static const Protein p[2] = {
      [] {
        Protein r;
        r.text = test_file("pdb/1u19_rhodopsin.pdb");
        r.gradient = test_file("pdb/1u19_ret_a_shifted.pdb");
        r.lines = protein::open_pdb_text(r.text, "\n").lines;
        const auto t = protein::template_box_texts(7);
        r.boxes.assign(t.begin(), t.end());
        return r;
      }(),
      [] {
        Protein r;
        const std::string path = bench::shared_fixture("pdb/synthetic/synth_1u19_8000atoms.pdb");
        if (path.empty()) return r;
        r.text = bench::file_text(path);
        r.gradient = shifted_copy(r.text);
        r.lines = protein::open_pdb_text(r.text, "\n").lines;
        const auto t = protein::template_box_texts(2);
        r.boxes.assign(t.begin(), t.end());
        return r;
      }()};
  return p[which];
}

bool have(benchmark::State& state, const Protein& p) {
  return bench::have_input(state, p.text.empty() ? "" : "x",
                           "pdb/synthetic/synth_1u19_8000atoms.pdb");
}

// The read of the same text: Collect_PDB into a window-sized molecule; the synthetic protein's
// 8007 atoms are beyond a window's 8000, so there the reader runs with its limits lifted.
void BM_CollectPdbPeer(benchmark::State& state) {
  const Protein& p = protein_of(state.range(0));
  if (!have(state, p)) return;
  test::Molecule m;
  io::PdbReadOptions lifted;
  lifted.max_atoms = 1 << 30;
  lifted.max_residues = 1 << 30;
  size_t atoms = 0;
  for (auto _ : state) {
    if (state.range(0) == 0) {
      const io::ReadOutcome r = io::Collect_PDB(m.g, p.text);
      benchmark::DoNotOptimize(r.ok);
      atoms = static_cast<size_t>(m.g.natoms);
    } else {
      const io::PdbReadResult r = io::read_pdb(p.text, lifted);
      atoms = r.atoms.size();
      benchmark::DoNotOptimize(atoms);
    }
  }
  state.counters["atoms"] = static_cast<double>(atoms);
}
BENCHMARK(BM_CollectPdbPeer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ResidueHits(benchmark::State& state) {
  const Protein& p = protein_of(state.range(0));
  if (!have(state, p)) return;
  int64_t counted = 0;
  for (auto _ : state) {
    const protein::ResidueHits r = protein::residue_hits(p.lines, p.boxes);
    counted = r.counted();
    benchmark::DoNotOptimize(counted);
  }
  state.counters["counted"] = static_cast<double>(counted);
}
BENCHMARK(BM_ResidueHits)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ResidueHitsGradient(benchmark::State& state) {
  const Protein& p = protein_of(state.range(0));
  if (!have(state, p)) return;
  int64_t moved = 0, counted = 0;
  for (auto _ : state) {
    const protein::ResidueHits r = protein::residue_hits(p.lines, p.boxes, &p.gradient);
    moved = r.moved;
    counted = r.counted();
    benchmark::DoNotOptimize(moved);
  }
  state.counters["counted"] = static_cast<double>(counted);
  state.counters["moved"] = static_cast<double>(moved);
}
BENCHMARK(BM_ResidueHitsGradient)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5);

// A hidden window holding only the odometer's canvas, at the residue window's size.
class OdometerWindow : public ui::Window {
 public:
  ui::Canvas& canvas() const { return control<ui::Canvas>("odometer_canvas"); }

 protected:
  ui::LayoutRecord layout() override {
    return {{"Title", "odometer"}, {"Width", 260}, {"Height", 60}, {"Visible", false}};
  }
  void createControls() override {
    add<ui::Canvas>("odometer_canvas", {{"Left", 10}, {"Top", 10}, {"Width", 232}, {"Height", 31}});
  }
};

void BM_OdometerStrip(benchmark::State& state) {
  bench::ensure_application();
  static OdometerWindow* w = &ui::make_window<OdometerWindow>();
  const ui::Picture& digits = app::nums2();
  const std::string text = render::odometer_text(118, 8);
  for (auto _ : state) {
    render::draw_odometer(w->canvas(), digits, text);
    benchmark::ClobberMemory();
  }
  state.counters["canvas_width"] = static_cast<double>(w->canvas().Width());
  state.counters["canvas_height"] = static_cast<double>(w->canvas().Height());
  state.counters["digits_width"] = static_cast<double>(digits.Width());
}
BENCHMARK(BM_OdometerStrip)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The window's press reaches the main window for the mode arrays and the gradient norm: one
// hidden main window serves every run.
void BM_PressedPassInWindow(benchmark::State& state) {
  bench::ensure_application();
  static app::MainWindow* main = [] {
    app::globals().natoms = 0;
    app::MainWindow& m = ui::make_window<app::MainWindow>();
    m.Hide();
    return &m;
  }();
  benchmark::DoNotOptimize(main);
  core::Globals& g = app::globals();
  g.sbh_pdbfile = protein_of(0).text;
  protein::residue_list_input_window& w = protein::residue_list_input_window::instance();
  if (state.range(0) == 1) {
    g.sbh_gradient_pdbfile = protein_of(0).gradient;
    w.Qgradient = true;
  }
  for (auto _ : state) w.mark_matches_Action();
  state.counters["counted"] = static_cast<double>(w.numshow);
  w.Close();
  g.sbh_gradient_pdbfile.clear();
}
BENCHMARK(BM_PressedPassInWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
