/*
 * Drawing steps that a frame is put together from, each working directly on the picture's
 * graphics. begin_frame comes first, since it sets the font and fills or clears the whole picture,
 * which would wipe anything drawn earlier. The pen, colour and text size are shared state that the
 * steps set and do not restore, so a later step inherits whatever it does not set itself.
 */
#include "render/frame_setup.h"

#include <algorithm>
#include <vector>

#include "base/numeric.h"
#include "core/globals.h"
#include "render/atom_style.h"
#include "render/captions.h"
#include "render/projection.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

namespace {

double d(int64_t v) { return static_cast<double>(v); }

}  // namespace

void set_pen(ui::Graphics& gr, int64_t size) {
  gr.setPenWidth(size);
  gr.setPenHeight(size);
}

void draw_disc(ui::Graphics& gr, std::span<const ui::FilledOval> rings) { gr.FillOvals(rings); }

// A ring's offset is added to both x and y to get the corner of its square box, so a ring of side
// 20 is centred on the atom when its offset is -10. The discs are handed over in one call, in the
// order of rings.
void draw_shaded_rings(ui::Graphics& gr, std::span<const Ring> rings, int64_t x, int64_t y,
                       base::Color c, double shade_step, int64_t hilighter) {
  // One buffer for every disc of the thread's frames, not one per disc.
  thread_local std::vector<ui::FilledOval> circles;
  circles.clear();
  for (const Ring& r : rings)
    circles.push_back({d(x + r.offset), d(y + r.offset), d(r.side), d(r.side),
                       ring_color(c, shade_step, r.k, hilighter)});
  draw_disc(gr, circles);
}

void draw_bond_line(ui::Graphics& gr, int64_t pen, int64_t xa, int64_t ya, int64_t xb, int64_t yb) {
  draw_bond_line(gr, pen, xa, ya, xb, yb, pen / 2);
}

// The offset moves both ends up and left by the same amount, so the line keeps its length and
// direction. The overload without an offset passes half the pen, rounded down: 2 for a pen of 5.
void draw_bond_line(ui::Graphics& gr, int64_t pen, int64_t xa, int64_t ya, int64_t xb, int64_t yb,
                    int64_t offset) {
  set_pen(gr, pen);
  gr.DrawLine(d(xa - offset), d(ya - offset), d(xb - offset), d(yb - offset));
}

// Colour and size are applied even when there is no text, and stay set for later drawing. The size
// has to come before StringWidth, which measures with the current font. A centred text ignores dx:
// at x = 100 a width of 15 starts at 93.
void draw_atom_label(ui::Graphics& gr, const AtomLabel& label, int64_t x, int64_t y) {
  if (label.set_black) gr.setForeColor(base::rgb(0, 0, 0));
  if (label.size) gr.setTextSize(*label.size);
  if (!label.text) return;
  const AtomText& t = *label.text;
  const int64_t left = t.centred ? x - base::itrunc(gr.StringWidth(t.text) * 0.5) : x + t.dx;
  gr.DrawString(t.text, d(left), d(y + t.dy));
}

void begin_frame(ui::Picture& pic, bool reused, const core::Globals& g, const DrawSettings& s,
                 int64_t pen) {
  ui::Graphics& gr = pic.graphics();
  const int64_t W = pic.Width(), H = pic.Height();
  set_pen(gr, pen);
  gr.setUseOldRenderer(s.use_old_renderer);
  gr.setTextFont("Helvetica");
  gr.setBold(true);
  if (s.use_colored_background) {
    gr.setForeColor(g.background_color);
    gr.FillRect(0, 0, d(W), d(H));
  } else if (reused) {
    gr.ClearRect(0, 0, d(W), d(H));
  }
}

// The step must be above 0, or the loops would not advance. The end is included: step 50 draws x =
// 0, 50 and 100 for a width of 100. Lines take the pen already set.
void draw_grid(ui::Picture& pic, const core::Globals& g, int64_t step, int64_t width,
               int64_t height) {
  if (!g.Qshowgrids) return;
  ui::Graphics& gr = pic.graphics();
  gr.setForeColor(base::rgb(178, 178, 254));
  const int64_t right = std::min(width, pic.Width()), bottom = std::min(height, pic.Height());
  for (int64_t x = 0; x <= right; x += step) gr.DrawLine(d(x), 0, d(x), d(bottom));
  for (int64_t y = 0; y <= bottom; y += step) gr.DrawLine(0, d(y), d(right), d(y));
}

void draw_axes(ui::Graphics& gr, const Projection& p, int64_t pen) {
  set_pen(gr, pen);
  gr.setForeColor(base::rgb(150, 0, 0));
  const PixelPoint x1 = to_pixels(p, -100, 0), x2 = to_pixels(p, 100, 0);
  const PixelPoint y1 = to_pixels(p, 0, -100), y2 = to_pixels(p, 0, 100);
  gr.DrawLine(d(x1.x), d(x1.y), d(x2.x), d(x2.y));
  gr.DrawLine(d(y1.x), d(y1.y), d(y2.x), d(y2.y));
}

// A colour or size the plan leaves out keeps the current one, and either caption may be absent.
void draw_caption_plan(ui::Graphics& gr, const CaptionPlan& plan) {
  if (plan.color) gr.setForeColor(*plan.color);
  if (plan.size) gr.setTextSize(*plan.size);
  if (plan.top) gr.DrawString(*plan.top, d(plan.top_x), d(plan.top_y));
  if (plan.bottom) gr.DrawString(*plan.bottom, d(plan.bottom_x), d(plan.bottom_y));
}

// The corners may come in either order, as the four sides simply join them; the pen is the
// caller's.
void draw_rectangle(ui::Graphics& gr, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  gr.setForeColor(base::rgb(200, 0, 0));
  gr.DrawLine(d(x0), d(y0), d(x1), d(y0));
  gr.DrawLine(d(x1), d(y0), d(x1), d(y1));
  gr.DrawLine(d(x1), d(y1), d(x0), d(y1));
  gr.DrawLine(d(x0), d(y1), d(x0), d(y0));
}

}  // namespace vextal::render
