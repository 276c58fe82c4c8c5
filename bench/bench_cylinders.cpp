// The cylinder view at canvas size (600 x 450): the 2000-atom protein fragment with numbers off
// and on, beside the default renderer on the same fragment in the same run (its
// BM_DrawDefaultRenderer/1 in bench_render.cpp), and divinylbenzene (20 atoms, big spheres).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench_scene.h"
#include "render/cylinder_painter.h"
#include "render/frame_pass.h"
#include "render/frame_picture.h"
#include "render/frame_style.h"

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
void BM_DrawCylinderBondsDvb(benchmark::State& state) {
  bench::ensure_application();
  const std::vector<bench::PdbAtom> dvb = {
      {"C", 0.27825390, -1.38044009, 0.0},   {"C", -1.04358958, -0.92100901, 0.0},
      {"C", -1.31814275, 0.44174874, 0.0},   {"C", -0.27803503, 1.38050069, 0.0},
      {"C", 1.04373624, 0.92094962, 0.0},    {"H", -1.86733192, -1.63312745, 0.0},
      {"H", -2.35325345, 0.77998843, 0.0},   {"H", 1.86755487, 1.63322772, 0.0},
      {"C", -0.61072768, 2.80417737, 0.0},   {"C", 0.27952306, 3.80062051, 0.0},
      {"H", 1.34919625, 3.66282203, 0.0},    {"H", -1.68310688, 3.02541144, 0.0},
      {"H", -0.00335980, 4.84255375, 0.0},   {"C", 0.61058612, -2.80427462, 0.0},
      {"H", 1.68290682, -3.02571913, 0.0},   {"C", -0.27972424, -3.80052976, 0.0},
      {"H", -1.34941889, -3.66251197, 0.0},  {"H", 0.00276147, -4.84245112, 0.0},
      {"C", 1.31832945, -0.44175865, 0.0},   {"H", 2.35332838, -0.78014121, 0.0}};
  bench::Scene scene(dvb);
  draw_cylinders(state, scene);
}
BENCHMARK(BM_DrawCylinderBondsDvb)->Unit(benchmark::kMillisecond);

}  // namespace
