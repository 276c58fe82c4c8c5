// The default ball-and-stick renderer drawing a protein fragment of 2000 atoms and four copies of
// it (8000 atoms) into a 600 x 450 frame, as one frame of a redraw and while turning; the building
// view of creation mode on its first 1024 atoms; and the high-resolution spheres on the first 1024
// atoms and on ubiquitin (683), at 2400 x 1800 reduced onto the 600 x 450 canvas, fog and numbers
// on, in both sphere views, and the picture-atom view.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench_frames.h"
#include "bench_scene.h"
#include "render/drawmolfancy_creation.h"
#include "render/drawmolfancy_default.h"
#include "render/frame_pass.h"
#include "render/frame_picture.h"
#include "render/frame_style.h"
#include "render/palette_painter.h"
#include "render/sphere_painter.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace {

using namespace vextal;

// Turning: a degree about y before each frame, as a drag does.
void draw_default(benchmark::State& state, bool turning) {
  bench::ensure_application();
  bench::Scene scene(bench::protein_atoms(static_cast<int>(state.range(0))));
  render::FramePicture frame;
  for (auto _ : state) {
    if (turning) scene.g.rotate(0, 1, 0, scene.w);
    render::drawmolfancy_default(scene.g, scene.w, scene.s, frame);
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
  state.counters["pictures"] = static_cast<double>(frame.allocations());
}

void BM_DrawDefaultRenderer(benchmark::State& state) { draw_default(state, false); }
BENCHMARK(BM_DrawDefaultRenderer)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_DrawDefaultRendererTurning(benchmark::State& state) { draw_default(state, true); }
BENCHMARK(BM_DrawDefaultRendererTurning)->Arg(4)->Unit(benchmark::kMillisecond);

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

// Arg 0: the first 1024 atoms of the fragment; arg 1: ubiquitin with its waters.
void draw_high_resolution(benchmark::State& state, const render::FrameStyle& style) {
  bench::ensure_application();
  const std::vector<bench::PdbAtom> atoms =
      state.range(0) == 0 ? bench::protein_atoms(1)
                          : bench::read_pdb_atoms(std::filesystem::path(VEXTAL_BENCH_DATA) /
                                                  "1ubi_ubiquitin.pdb");
  bench::Scene scene(atoms);
  if (state.range(0) == 0) scene.g.natoms = 1024;
  scene.s.number_heavies = true;
  render::FramePicture frame;
  render::SpherePainter painter;
  bench::draw_four_times_frames(state, style, painter, scene, frame);
  state.counters["pictures"] = static_cast<double>(frame.allocations());
}
void BM_DrawHighResolution(benchmark::State& state) { draw_high_resolution(state, render::kHq); }
BENCHMARK(BM_DrawHighResolution)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The second sphere view on the same atoms: the same pass with its own style.
void BM_DrawHighResolution2(benchmark::State& state) { draw_high_resolution(state, render::kHq2); }
BENCHMARK(BM_DrawHighResolution2)->Arg(0)->Unit(benchmark::kMillisecond);

// Picture atoms on the first 1024 atoms, atom size 50 (tiles of 160 picture pixels), with a
// palette of twelve 152-pixel tiles as the window cuts them.
void BM_DrawPictureAtoms(benchmark::State& state) {
  bench::ensure_application();
  bench::Scene scene(bench::protein_atoms(1));
  scene.g.natoms = 1024;
  scene.s.number_heavies = true;
  const std::vector<std::unique_ptr<ui::Picture>> tiles = bench::palette_tiles();
  render::PalettePainter painter;
  painter.set_palette(scene.g, tiles);
  render::FramePicture frame;
  bench::draw_four_times_frames(state, render::kHq3, painter, scene, frame);
  state.counters["scalings"] = static_cast<double>(painter.scalings());
}
BENCHMARK(BM_DrawPictureAtoms)->Unit(benchmark::kMillisecond);

}  // namespace
