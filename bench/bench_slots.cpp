// The slot commands on the largest structures they take: two slots of the 2000-atom protein
// fragment twice over (4000 atoms, a charge column; slot 2 moved 0.1 Angstrom in x). Each row
// reads beside the baseline of one 4000-atom slot read through the deck cleanup, in the same
// run: the charge difference (without drawing), the internal-coordinate average of the two
// slots, and the compare frame of the joined 8000 atoms at 600 x 450, bonds only.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_scene.h"
#include "core/deck_cleanup.h"
#include "edit/slot_average.h"
#include "edit/slot_compare.h"
#include "render/drawmolfancy_compare.h"
#include "render/frame_picture.h"

namespace {

using namespace vextal;

std::string slot_deck(double dx) {
  const std::vector<bench::PdbAtom> atoms = bench::protein_atoms(2);
  std::string deck = "PM7 XYZ\nc-Src fragment twice\n\n";
  char line[160];
  for (size_t i = 0; i < atoms.size(); ++i) {
    const bench::PdbAtom& a = atoms[i];
    // Charges of alternating sign: their sum is 0, so the reader takes them.
    std::snprintf(line, sizeof line, "%s %.6f 1 %.6f 1 %.6f 1 %+.4f\n", a.symbol.c_str(), a.x + dx,
                  a.y, a.z, i % 2 == 0 ? 0.125 : -0.125);
    deck += line;
  }
  return deck;
}

struct Slots {
  core::Globals g;
  core::MainWindowState w;
  core::CleanupInput in;
  Slots() {
    core::setmemory(4, g, w, {});
    g.loadelements();
    g.rtrn = "\n";
    w.window_text[1] = slot_deck(0);
    w.window_text[2] = slot_deck(0.1);
    w.window_name[1] = "fragment";
    w.window_name[2] = "moved";
    w.Qwindow[1] = w.Qwindow[2] = true;
    in.n1_text = "1";
    in.n2_text = "2";
  }
};

Slots& slots() {
  static Slots s;
  return s;
}

void BM_SlotCleanupBaseline(benchmark::State& state) {
  Slots& s = slots();
  core::Globals g = s.g;
  core::MainWindowState w = s.w;
  core::CleanupInput in = s.in;
  in.text = s.w.window_text[1];
  for (auto _ : state) benchmark::DoNotOptimize(core::cleanup_input_file(g, w, in));
  state.counters["atoms"] = static_cast<double>(g.natoms);
}
BENCHMARK(BM_SlotCleanupBaseline)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SlotDeltaQ(benchmark::State& state) {
  Slots& s = slots();
  int64_t atoms = 0;
  for (auto _ : state) {
    const edit::SlotCompare r = edit::delta_q(s.g, s.w, 0, s.in);
    atoms = r.molecule ? r.molecule->natoms : 0;
  }
  state.counters["atoms"] = static_cast<double>(atoms);
}
BENCHMARK(BM_SlotDeltaQ)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SlotInternalAverage(benchmark::State& state) {
  Slots& s = slots();
  int64_t atoms = 0;
  for (auto _ : state) {
    const edit::SlotAverage r = edit::load_average(s.g, s.w, 1, s.in);
    atoms = r.molecule ? r.molecule->natoms : 0;
  }
  state.counters["atoms"] = static_cast<double>(atoms);
}
BENCHMARK(BM_SlotInternalAverage)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SlotCompareFrame(benchmark::State& state) {
  bench::ensure_application();
  Slots& s = slots();
  const edit::SlotCompare r = edit::delta_q(s.g, s.w, 0, s.in);
  if (!r.ok) {
    state.SkipWithError(r.refusal.c_str());
    return;
  }
  std::vector<bench::PdbAtom> atoms;
  for (int64_t i = 1; i <= r.molecule->natoms; ++i)
    atoms.push_back({r.molecule->atom[i], r.molecule->x[i], r.molecule->y[i], r.molecule->z[i]});
  bench::Scene scene(atoms);
  scene.g.natoms_first_structure = r.molecule->natoms_first_structure;
  scene.g.Qcompare_structures = true;
  render::CompareInput in;
  render::FramePicture big, frame;
  for (auto _ : state) {
    render::drawmol_compare_frame(scene.g, scene.w, scene.s, in, big, frame);
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
}
BENCHMARK(BM_SlotCompareFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
