#pragma once
// The four-times frames of the renderer benchmarks: each frame drawn into its picture and
// reduced onto a canvas-sized picture, as the window shows it.

#include <benchmark/benchmark.h>

#include "bench_scene.h"
#include "render/frame_pass.h"
#include "render/frame_picture.h"
#include "render/frame_style.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::bench {

inline void draw_four_times_frames(benchmark::State& state, const render::FrameStyle& style,
                                   render::FramePainter& painter, Scene& scene,
                                   render::FramePicture& frame) {
  ui::Picture canvas(scene.s.canvas_width, scene.s.canvas_height);
  const auto W = static_cast<double>(scene.s.canvas_width);
  const auto H = static_cast<double>(scene.s.canvas_height);
  for (auto _ : state) {
    render::draw_frame_pass(scene.g, scene.w, scene.s, style, painter, frame);
    canvas.graphics().DrawPicture(*frame.picture(), 0, 0, W, H, 0, 0, 4 * W, 4 * H);
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
}

}  // namespace vextal::bench
