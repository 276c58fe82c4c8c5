#include "render/drawmol_fast.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/fit.h"
#include "render/frame_picture.h"
#include "render/projection.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

namespace {

using base::rgb;

double d(int64_t v) { return static_cast<double>(v); }

void set_up(ui::Picture& pic, bool reused, const core::Globals& g, const DrawSettings& s) {
  ui::Graphics& gr = pic.graphics();
  const int64_t W = pic.Width(), H = pic.Height();
  gr.setPenWidth(1);
  gr.setPenHeight(1);
  gr.setUseOldRenderer(s.use_old_renderer);
  gr.setTextFont("Helvetica");
  gr.setBold(true);
  if (s.use_colored_background) {
    gr.setForeColor(g.background_color);
    gr.FillRect(0, 0, d(W), d(H));
  } else if (reused) {
    gr.ClearRect(0, 0, d(W), d(H));
  }
  if (g.Qshowgrids) {
    gr.setForeColor(rgb(178, 178, 254));
    // Counted over the window, which may be larger than the canvas; what lies beyond the
    // picture leaves no mark, so those lines are not drawn at all.
    const int64_t right = s.window_width - 5, bottom = s.window_height - 5;
    for (int64_t x = 0; x <= std::min(right, W); x += 5) gr.DrawLine(d(x), 0, d(x), d(bottom));
    for (int64_t y = 0; y <= std::min(bottom, H); y += 5) gr.DrawLine(0, d(y), d(right), d(y));
  }
}

// A line's pixels, its ends in a fixed order: a line and its reverse are one segment.
using Segment = std::array<int64_t, 4>;

// The lines of one atom come together, so a line on the same pixels as the one before (atoms
// closer than a pixel) is left out at once; a heap at one spot is already one line.
std::vector<Segment> segments(const core::Globals& g) {
  std::vector<Segment> out;
  const auto pairs = fast_line_pairs(g, false);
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
  set_up(pic, frame.reused(), g, s);
  ui::Graphics& gr = pic.graphics();

  const Projection p = project_atoms(g, w, view, s.canvas_width, s.canvas_height, 0);
  if (s.show_axes) {
    gr.setForeColor(rgb(150, 0, 0));
    const PixelPoint x1 = to_pixels(p, -100, 0), x2 = to_pixels(p, 100, 0);
    const PixelPoint y1 = to_pixels(p, 0, -100), y2 = to_pixels(p, 0, 100);
    gr.DrawLine(d(x1.x), d(x1.y), d(x2.x), d(x2.y));
    gr.DrawLine(d(y1.x), d(y1.y), d(y2.x), d(y2.y));
  }

  gr.setForeColor(rgb(0, 0, 0));
  for (const Segment& l : segments(g)) gr.DrawLine(d(l[0]), d(l[1]), d(l[2]), d(l[3]));

  if (w.Qdrawarea) {
    gr.setForeColor(rgb(200, 0, 0));
    gr.DrawLine(d(w.xdown), d(w.ydown), d(w.xup), d(w.ydown));
    gr.DrawLine(d(w.xup), d(w.ydown), d(w.xup), d(w.yup));
    gr.DrawLine(d(w.xup), d(w.yup), d(w.xdown), d(w.yup));
    gr.DrawLine(d(w.xdown), d(w.yup), d(w.xdown), d(w.ydown));
  }
  return handoff;
}

}  // namespace vextal::render
