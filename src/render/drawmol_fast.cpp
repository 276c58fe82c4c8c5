#include "render/drawmol_fast.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/fit.h"
#include "render/frame_memo.h"
#include "render/frame_picture.h"
#include "render/frame_setup.h"
#include "render/projection.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

namespace {

using base::rgb;

double d(int64_t v) { return static_cast<double>(v); }

// A line's pixels, its ends in a fixed order: a line and its reverse are one segment.
using Segment = std::array<int64_t, 4>;

// The lines of one atom come together, so a line on the same pixels as the one before (atoms
// closer than a pixel) is left out at once; a heap at one spot is already one line.
std::vector<Segment> segments(const core::Globals& g, FrameMemo& memo) {
  std::vector<Segment> out;
  const auto& pairs = memo.line_pairs(g);
  out.reserve(pairs.size());
  for (const auto& [a, b] : pairs) {
    Segment s{g.igx[a], g.igy[a], g.igx[b], g.igy[b]};
    if (std::pair(s[2], s[3]) < std::pair(s[0], s[1])) s = {s[2], s[3], s[0], s[1]};
    if (out.empty() || out.back() != s) out.push_back(s);
  }
  return out;
}

}  // namespace

FastHandoff drawmol_fast_frame(core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                               FramePicture& frame) {
  const FastHandoff handoff = fast_handoff(g, s);
  if (handoff != FastHandoff::Lines) return handoff;
  if (s.canvas_width < 1 || s.canvas_height < 1) return handoff;

  Extents view = measure_extents(g);
  adjust_size(g, w, view.xmin, view.xmax, view.ymin, view.ymax);
  ui::Picture& pic = frame.prepare(s.canvas_width, s.canvas_height);
  begin_frame(pic, frame.reused(), g, s, 1);
  // Counted over the window, which may be larger than the canvas.
  draw_grid(pic, g, 5, s.window_width - 5, s.window_height - 5);
  ui::Graphics& gr = pic.graphics();

  const Projection p = project_atoms(g, w, view, s.canvas_width, s.canvas_height, 0);
  if (s.show_axes) draw_axes(gr, p);

  gr.setForeColor(rgb(0, 0, 0));
  for (const Segment& l : segments(g, frame.memo())) gr.DrawLine(d(l[0]), d(l[1]), d(l[2]), d(l[3]));

  if (w.Qdrawarea) draw_rectangle(gr, w.xdown, w.ydown, w.xup, w.yup);
  return handoff;
}

}  // namespace vextal::render
