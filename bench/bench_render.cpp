// The default ball-and-stick renderer drawing a protein fragment of 2000 atoms and four copies of
// it (8000 atoms) into a 600 x 450 frame, as one frame of a redraw; and the building view of
// creation mode on its first 1024 atoms.

#include <benchmark/benchmark.h>

#include "bench_scene.h"
#include "render/drawmolfancy_creation.h"
#include "render/drawmolfancy_default.h"
#include "render/frame_picture.h"

namespace {

using namespace vextal;

void BM_DrawDefaultRenderer(benchmark::State& state) {
  bench::ensure_application();
  bench::Scene scene(bench::protein_atoms(static_cast<int>(state.range(0))));
  render::FramePicture frame;
  for (auto _ : state) {
    render::drawmolfancy_default(scene.g, scene.w, scene.s, frame);
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
  state.counters["pictures"] = static_cast<double>(frame.allocations());
}
BENCHMARK(BM_DrawDefaultRenderer)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The building view of creation mode on the first 1024 atoms, palette option on.
void BM_DrawCreationRenderer(benchmark::State& state) {
  bench::ensure_application();
  bench::Scene scene(bench::protein_atoms(1));
  scene.g.natoms = 1024;
  scene.w.Qcreation_mode = true;
  scene.w.icreation_option = render::kCanvasPaletteOption;
  scene.s.foggy_atoms = false;
  render::FramePicture frame;
  for (auto _ : state) {
    render::drawmol_creation(scene.g, scene.w, scene.s, frame, {});
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
}
BENCHMARK(BM_DrawCreationRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
