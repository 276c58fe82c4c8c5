// The cylinder view at canvas size (600 x 450): the 2000-atom protein fragment with numbers off
// and on, beside the default renderer on the same fragment in the same run (its
// BM_DrawDefaultRenderer/1 in bench_render.cpp), and divinylbenzene (20 atoms, big spheres).
// The same at four times the canvas (2400 x 1800), as spheres and as palette tiles, each frame
// reduced onto a canvas as the window does: beside the compare renderer's bonds-only frame
// (BM_DrawCompareRenderer/0 in bench_fast_compare.cpp) and the picture-atom sphere view
// (BM_DrawPictureAtoms in bench_render.cpp).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_frames.h"
#include "bench_scene.h"
#include "render/cylinder_painter.h"
#include "render/frame_pass.h"
#include "render/frame_picture.h"
#include "render/frame_style.h"
#include "render/palette_painter.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace {

using namespace vextal;

void draw_cylinders(benchmark::State& state, bench::Scene& scene) {
  render::FramePicture frame;
  render::CylinderPainter painter;
  for (auto _ : state) {
    render::draw_frame_pass(scene.g, scene.w, scene.s, render::kCylbond, painter, frame);
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
}

// Arg 0: numbers off; arg 1: heavy-atom numbers on.
void BM_DrawCylinderBonds(benchmark::State& state) {
  bench::ensure_application();
  bench::Scene scene(bench::protein_atoms(1));
  scene.s.number_heavies = state.range(0) != 0;
  draw_cylinders(state, scene);
}
BENCHMARK(BM_DrawCylinderBonds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The final geometry of the divinylbenzene MOPAC optimisation (tests/data/mopac/dvb_cart.arc).
const std::vector<bench::PdbAtom>& dvb_atoms() {
  static const std::vector<bench::PdbAtom> dvb = {
      {"C", 0.27825390, -1.38044009, 0.0},  {"C", -1.04358958, -0.92100901, 0.0},
      {"C", -1.31814275, 0.44174874, 0.0},  {"C", -0.27803503, 1.38050069, 0.0},
      {"C", 1.04373624, 0.92094962, 0.0},   {"H", -1.86733192, -1.63312745, 0.0},
      {"H", -2.35325345, 0.77998843, 0.0},  {"H", 1.86755487, 1.63322772, 0.0},
      {"C", -0.61072768, 2.80417737, 0.0},  {"C", 0.27952306, 3.80062051, 0.0},
      {"H", 1.34919625, 3.66282203, 0.0},   {"H", -1.68310688, 3.02541144, 0.0},
      {"H", -0.00335980, 4.84255375, 0.0},  {"C", 0.61058612, -2.80427462, 0.0},
      {"H", 1.68290682, -3.02571913, 0.0},  {"C", -0.27972424, -3.80052976, 0.0},
      {"H", -1.34941889, -3.66251197, 0.0}, {"H", 0.00276147, -4.84245112, 0.0},
      {"C", 1.31832945, -0.44175865, 0.0},  {"H", 2.35332838, -0.78014121, 0.0}};
  return dvb;
}

void BM_DrawCylinderBondsDvb(benchmark::State& state) {
  bench::ensure_application();
  bench::Scene scene(dvb_atoms());
  draw_cylinders(state, scene);
}
BENCHMARK(BM_DrawCylinderBondsDvb)->Unit(benchmark::kMillisecond);

// Four-times frames with the window's quarter copy. Arg 0: the 2000-atom fragment, 1: dvb;
// the second argument adds heavy-atom numbers.
bench::Scene four_times_scene(const benchmark::State& state) {
  bench::Scene scene(state.range(0) == 0 ? bench::protein_atoms(1) : dvb_atoms());
  scene.g.atom_shading_gradient = 2.5;
  scene.s.high_resolution = true;
  scene.s.number_heavies = state.range(1) != 0;
  return scene;
}

void BM_DrawCylbondHq(benchmark::State& state) {
  bench::ensure_application();
  bench::Scene scene = four_times_scene(state);
  render::CylinderPainter painter;
  render::FramePicture frame;
  bench::draw_four_times_frames(state, render::kCylbondHq, painter, scene, frame);
}
BENCHMARK(BM_DrawCylbondHq)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

void BM_DrawCylbondHq3(benchmark::State& state) {
  bench::ensure_application();
  bench::Scene scene = four_times_scene(state);
  const std::vector<std::unique_ptr<ui::Picture>> tiles = bench::palette_tiles();
  render::PalettePainter painter;
  painter.set_palette(scene.g, tiles);
  render::FramePicture frame;
  bench::draw_four_times_frames(state, render::kCylbondHq3, painter, scene, frame);
  state.counters["scalings"] = static_cast<double>(painter.scalings());
}
BENCHMARK(BM_DrawCylbondHq3)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
