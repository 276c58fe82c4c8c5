// The gray-line view on four copies of the 2000-atom fragment (8000 atoms) at 600 x 450: every
// atom in lines, atoms 1-200 in full, and every atom in full (numbers off), at canvas size and
// at four times, still and turning. Run beside BM_DrawFastRenderer/0 (8007 atoms in lines; its
// turning row BM_DrawFastRendererTurning/0),
// BM_DrawDefaultRenderer/4 (the same 8000 atoms) and BM_DrawCompareRenderer/0 and /1.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_scene.h"
#include "render/drawmolfancy_compare_plan.h"
#include "render/frame_pass.h"
#include "render/frame_picture.h"
#include "render/frame_style.h"
#include "render/grayline_painter.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace {

using namespace vextal;

// Arg: the last atom drawn in full (0: none). Turning: a degree about y before each frame, as
// a drag does, so nothing of the last frame's molecule holds.
void draw_grayline(benchmark::State& state, const render::FrameStyle& style,
                   const render::GraylineLook& look, bool turning = false) {
  bench::ensure_application();
  bench::Scene scene(bench::protein_atoms(4));
  scene.w.Qn1n2_gray_line = true;
  scene.s.foggy_atoms = false;
  const auto last = static_cast<double>(state.range(0));
  render::FramePicture frame, canvas;
  for (auto _ : state) {
    if (turning) scene.g.rotate(0, 1, 0, scene.w);
    render::GraylinePainter painter(look);
    painter.set_frame(scene.g, scene.w, render::compare_highlights(scene.g, scene.w, 1, last, false),
                      false);
    render::draw_frame_pass(scene.g, scene.w, scene.s, style, painter, frame);
    if (style.scale > 1) {
      // The averaged quarter onto the canvas, as the window shows it.
      const ui::Picture& big = *frame.picture();
      canvas.prepare(600, 450).graphics().DrawPicture(big, 0, 0, 600, 450, 0, 0,
                                                      static_cast<double>(big.Width()),
                                                      static_cast<double>(big.Height()));
    }
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
  state.counters["pictures"] = static_cast<double>(frame.allocations());
}

void BM_DrawGrayline(benchmark::State& state) {
  draw_grayline(state, render::kGrayline, render::kGraylineLook);
}
BENCHMARK(BM_DrawGrayline)->Arg(0)->Arg(200)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_DrawGraylineTurning(benchmark::State& state) {
  draw_grayline(state, render::kGrayline, render::kGraylineLook, true);
}
BENCHMARK(BM_DrawGraylineTurning)->Arg(0)->Arg(200)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_DrawGraylineHq(benchmark::State& state) {
  draw_grayline(state, render::kGraylineHq, render::kGraylineHqLook);
}
BENCHMARK(BM_DrawGraylineHq)->Arg(0)->Arg(200)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_DrawGraylineHqTurning(benchmark::State& state) {
  draw_grayline(state, render::kGraylineHq, render::kGraylineHqLook, true);
}
BENCHMARK(BM_DrawGraylineHqTurning)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
