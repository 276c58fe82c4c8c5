/*
 * Puts planned quads, lines, atom tiles and the status band onto a ui::Graphics, setting pen and
 * colour on the way and leaving them changed for the next caller. Later drawing covers earlier
 * drawing, so the order of calls decides what stays visible. draw_atom_turn takes its sizes from
 * turn_sizes, its candidates from residue_partners and its points from igx and igy, which
 * project_residue_atoms must have filled.
 */
#include "render/ribbon_paint.h"

#include <algorithm>

#include "base/array.h"
#include "base/numeric.h"
#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/draw_dash.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

namespace {

double d(int64_t v) { return static_cast<double>(v); }

void pen(ui::Graphics& gr, int64_t size) {
  gr.setPenWidth(size);
  gr.setPenHeight(size);
}

// x, y is the atom's point; the tile's corner lies half a tile left of and above it, shifted back
// by half the bond pen. With x 100, half_tile 12 and half_pen 3 it starts at 91.
void place_tile(ui::Graphics& gr, const std::vector<std::unique_ptr<ui::Picture>>& tiles, int64_t t,
                int64_t x, int64_t y, const TurnSizes& s) {
  if (t == 11 || t < 1 || static_cast<size_t>(t) >= tiles.size() || !tiles[static_cast<size_t>(t)])
    return;
  const ui::Picture& tile = *tiles[static_cast<size_t>(t)];
  if (t == 4) {
    const double x0 = d(base::itrunc(d(x - s.half_tile) + 1.4 * d(s.half_pen)));
    const double y0 = d(base::itrunc(d(y - s.half_tile) + 1.4 * d(s.half_pen)));
    gr.DrawPicture(tile, x0, y0, d(s.big_tile), d(s.big_tile), 0, 0, 152, 152);
    return;
  }
  gr.DrawPicture(tile, d(x + s.half_pen - s.half_tile), d(y + s.half_pen - s.half_tile), d(s.tile),
                 d(s.tile), 0, 0, 152, 152);
}

}  // namespace

void draw_ribbon_segment(ui::Graphics& gr, std::span<const RibbonQuad> quads, int64_t size) {
  pen(gr, size);
  // Five corners as x, y pairs from index 1, the first repeated to close the outline.
  base::Array<int64_t> points(10);
  for (const RibbonQuad& q : quads) {
    for (size_t i = 0; i < 8; ++i) points[static_cast<int64_t>(i) + 1] = q.xy[i];
    points[9] = q.xy[0];
    points[10] = q.xy[1];
    gr.setForeColor(q.fill);
    gr.FillPolygon(points);
    // Edges follow the fill, which would otherwise cover them. The sides shared by neighbouring
    // steps get no line.
    gr.setForeColor(q.edge);
    gr.DrawLine(d(q.xy[0]), d(q.xy[1]), d(q.xy[2]), d(q.xy[3]));
    gr.DrawLine(d(q.xy[4]), d(q.xy[5]), d(q.xy[6]), d(q.xy[7]));
  }
}

void draw_planned_lines(ui::Graphics& gr, std::span<const PlannedLine> lines) {
  for (const PlannedLine& l : lines) {
    pen(gr, l.pen);
    gr.setForeColor(l.color);
    gr.DrawLine(d(l.x1), d(l.y1), d(l.x2), d(l.y2));
  }
}

void draw_status_band(ui::Graphics& gr, int64_t height, int64_t scale, std::string_view text) {
  gr.setForeColor(base::rgb(255, 255, 0));
  // At height 600 and scale 1 the band covers 560..590, leaving 10 pixels below it.
  gr.FillRect(0, d(height - 40 * scale), d(400 * scale), d(30 * scale));
  gr.setForeColor(base::rgb(0, 0, 0));
  gr.setTextFont("Helvetica");
  gr.setBold(true);
  gr.setTextSize(static_cast<float>(16 * scale));
  gr.DrawString(text, d(5 * scale), d(height - 20 * scale));
}

TurnSizes turn_sizes(double magnification, int64_t atomsize, int64_t bond_width, int64_t scale) {
  TurnSizes s;
  constexpr int64_t kLargest = 2000;
  // Magnification 1, scale 1 and atom size 50 give 200 / 33, so tile 6, half_tile 3 and big_tile
  // 8. big_tile is derived after the clamp and can reach 2800.
  s.tile = std::clamp<int64_t>(base::itrunc(magnification * d(4 * scale) * d(atomsize) / 33), 0,
                               kLargest);
  s.half_tile = base::itrunc(0.5 * d(s.tile));
  s.big_tile = base::itrunc(d(s.tile) * 1.4);
  // At scale 1 the division is an integer one, so a bond width of 25 counts as 2. Above it the
  // fraction is kept: 25 at scale 4 and magnification 1 gives a pen of 10, not 8.
  const double pen = scale == 1 ? magnification * d(bond_width / 10)
                                : magnification * (d(bond_width) / 10) * d(scale);
  s.bond_pen = std::clamp<int64_t>(base::itrunc(pen), 0, kLargest);
  s.half_pen = base::itrunc(0.5 * d(s.bond_pen));
  return s;
}

void draw_atom_turn(ui::Graphics& gr, core::MainWindowState& w, const core::Globals& g, int64_t k,
                    const TurnSizes& sizes, int64_t dash_style,
                    const std::vector<std::vector<int64_t>>& partners,
                    const std::vector<std::unique_ptr<ui::Picture>>& tiles) {
  pen(gr, sizes.bond_pen);
  w.dashwidth = sizes.bond_pen;
  const int64_t s = g.nstart_chrom;
  const int64_t p = k - s;
  const int64_t xk = g.igx[p + 1], yk = g.igy[p + 1];
  if (static_cast<size_t>(p + 1) < partners.size()) {
    for (const int64_t q1 : partners[static_cast<size_t>(p + 1)]) {
      const int64_t m = s + q1 - 1;
      // Only the code of m widens the reach, so a longer link (squared distance 4 to 6) between a
      // code 20 entry and another code is drawn in the other atom's turn alone.
      if (!residue_joined(g, k, m)) continue;
      const int64_t xm = g.igx[q1], ym = g.igy[q1];
      if (g.inca[m] == 20 || g.inca[k] == 20) {
        gr.setForeColor(base::rgb(0, 0, 0));
        dash(gr, w, xk, yk, xm, ym, -1);
        dash(gr, w, xk, yk, xm, ym, dash_style);
      } else {
        // Such a bond comes up in the turns of both its ends, each time in the far end's colour,
        // so the later turn sets what is seen.
        gr.setForeColor(class_color(g.inca[m]));
        // dash draws on the same gr, so the pen is set again in case an earlier link changed it.
        pen(gr, sizes.bond_pen);
        gr.DrawLine(d(xk), d(yk), d(xm), d(ym));
      }
      // Covers the far end of the link just drawn; the tile of k waits until its links are down,
      // as they all start at its point.
      place_tile(gr, tiles, class_tile(g.inca[m]), xm, ym, sizes);
      base::platform().yield_point();
    }
  }
  place_tile(gr, tiles, class_tile(g.inca[k]), xk, yk, sizes);
}

}  // namespace vextal::render
