// Proteins as the molecule on 1U19 rhodopsin (5948 atoms): the ribbons open's own work (the
// read, its apply to the molecule and the deck text) beside gemmi's read_structure of the same
// file in the same run, and "Move Backbone to Top" as the window runs it (the text area parsed,
// the atoms classified and reordered, the deck written back; and the tool's course alone, without
// the undo copy and the drawing).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/mainwindow_support.h"
#include "bench_fixtures.h"
#include "bench_peers.h"
#include "bench_scene.h"
#include "core/deck_cartesian_read.h"
#include "core/deck_cartesian_write.h"
#include "core/deck_lines.h"
#include "io/pdb_reader.h"
#include "protein/backbone.h"
#include "support/molecule.h"
#include "ui/services.h"

namespace {

using namespace vextal;

std::string rhodopsin_path() {
  return (std::filesystem::path(VEXTAL_BENCH_TEST_DATA) / "pdb/1u19_rhodopsin.pdb").string();
}

// The file read from disk each time, as the open reads it.
void BM_RibbonsOpen_vs_gemmi_1u19(benchmark::State& state) {
  const std::string p = rhodopsin_path();
  if (!bench::python_has("gemmi"))
    return state.SkipWithError("gemmi is not installed for /usr/bin/python3 (python3-gemmi)");
  test::Molecule m;
  io::PdbReadOptions o;
  o.max_atoms = io::pdb_atom_room(m.g);
  o.max_residues = m.g.maxresidues;
  double read_s = 0, apply_s = 0, deck_s = 0;
  bench::run_pairs(
      state, 7, [&] { return bench::python_seconds(bench::kGemmiReadStructure, p); },
      [&] {
        return bench::median_of_three([&] {
          auto t0 = std::chrono::steady_clock::now();
          const io::PdbReadResult r = io::read_pdb(bench::file_text(p), o);
          read_s = bench::seconds_since(t0);
          t0 = std::chrono::steady_clock::now();
          (void)io::apply_pdb_read(m.g, r, false, true);
          apply_s = bench::seconds_since(t0);
          t0 = std::chrono::steady_clock::now();
          benchmark::DoNotOptimize(core::XYZ_To_Text(m.g).text.size());
          deck_s = bench::seconds_since(t0);
        });
      },
      "gemmi failed on the file");
  state.counters["atoms"] = static_cast<double>(m.g.natoms);
  state.counters["read_ms"] = read_s * 1e3;
  state.counters["apply_ms"] = apply_s * 1e3;
  state.counters["deck_ms"] = deck_s * 1e3;
}
BENCHMARK(BM_RibbonsOpen_vs_gemmi_1u19)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The tool's own course as the window runs it, without the undo copy and the drawing: the text
// area's deck parsed, the atoms classified and reordered, the moved deck read again and written.
void BM_MoveBackboneToTop_tool_1u19(benchmark::State& state) {
  test::Molecule m;
  io::PdbReadOptions o;
  o.max_atoms = io::pdb_atom_room(m.g);
  o.max_residues = m.g.maxresidues;
  (void)io::apply_pdb_read(m.g, io::read_pdb(bench::file_text(rhodopsin_path()), o), false, true);
  m.g.Qxyz = true;
  const std::string deck = core::XYZ_To_Text(m.g).text;
  for (auto _ : state) {
    const core::DeckToolResult r = protein::move_backbone_to_top(m.g, deck, false);
    (void)core::Collect_Cartesian(m.g, r.text);
    benchmark::DoNotOptimize(core::XYZ_To_Text(m.g).text.size());
  }
  state.counters["atoms"] = static_cast<double>(m.g.natoms);
}
BENCHMARK(BM_MoveBackboneToTop_tool_1u19)->Unit(benchmark::kMillisecond)->Repetitions(5);

// PDB Files > "Move Backbone to Top" in an offscreen window holding the protein's deck; each
// run takes the text area again (the undo copy included).
void BM_MoveBackboneToTop_window_1u19(benchmark::State& state) {
  bench::ensure_application();
  ui::set_dialogs_scripted(true);
  ui::set_msgbox_handler([](const std::string&) {});
  app::test::TestWindow w;
  app::test::set_drawing_defaults(*w);
  ui::script_open_file(rhodopsin_path());
  w->open_protein_pdb_file_Action(0);
  for (auto _ : state) w->pdb_move_backbone_to_top_Action(0);
  state.counters["atoms"] = static_cast<double>(app::globals().natoms);
  ui::set_msgbox_handler(nullptr);
  ui::set_dialogs_scripted(false);
}
BENCHMARK(BM_MoveBackboneToTop_window_1u19)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
