// The ribbon with its residue atoms as shaded spheres and grey cylinder bonds, at canvas size
// and four times supersampled: the window's entries and the drawing of one residue atom.

#include "render/drawribbons_cylbond.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/cylinder_painter.h"
#include "render/draw_dash.h"
#include "render/frame_setup.h"
#include "render/mainwindow_renderers.h"
#include "ui/graphics.h"

namespace vextal::render {

void draw_cylinder_atom(ui::Graphics& gr, core::Globals& g, core::MainWindowState& w,
                        const DrawSettings& s, const RibbonView& v, const RibbonAtomPass& pass,
                        const FrameStyle& style, int64_t e) {
  const int64_t p = e - g.nstart_chrom + 1;
  if (p < 1 || static_cast<size_t>(p) >= pass.place.size()) return;
  // Every atom would draw the axes again over what lies beneath it; only the last one's
  // drawing shows, so it is the one made.
  if (s.show_axes && p == pass.last_drawn) draw_axes(gr, v.p, style.axes_pen);
  w.dashwidth = pass.sizes.dash_width;
  const int64_t x = g.igx[p], y = g.igy[p];
  const RibbonBall ball = ribbon_ball(g, pass.sizes, residue_symbol(g, p), g.inca[e]);
  w.atom_radius_a = ball.radius_a;
  gr.setForeColor(ball.color);
  set_pen(gr, 0);
  draw_shaded_rings(gr, ball.rings, x, y, ball.color, pass.sizes.shade_step, w.hilighter);

  const base::Color black = base::rgb(0, 0, 0);
  for (const RibbonLink& link : ribbon_links(g, w, pass, p, ball.radius_a, style.scale > 1)) {
    const int64_t xb = g.igx[link.partner], yb = g.igy[link.partner];
    gr.setForeColor(black);
    if (link.dotted) {
      set_pen(gr, 1);
      dash(gr, w, x, y, xb, yb, -6);
      dash(gr, w, x, y, xb, yb, style.contact_dash);
    } else {
      set_pen(gr, style.cylinder_pen);
      w.atom_radius_b = link.radius_b;
      if (link.outline) {
        store_bond_cylinder(w.bond_cylinder, *link.outline);
        gr.setForeColor(base::rgb(link.gray, link.gray, link.gray));
        gr.FillPolygon(w.bond_cylinder);
        gr.setForeColor(black);
        gr.DrawPolygon(w.bond_cylinder);
      }
    }
    base::platform().yield_point();
  }
  draw_atom_label(gr,
                  ribbon_atom_label(p, residue_symbol(g, p), pass.sizes.label, w.Qshowfunnies,
                                    s.number_heavies),
                  x, y);
}

void MainWindowRenderers::drawribbons_cylbond(int64_t mode) {
  app::MainWindow& w = self();
  const DrawSettings s = w.draw_settings();
  if (s.high_resolution) {
    drawribbons_cylbond_hq(mode);
    return;
  }
  if (app::globals().nstart_chrom < 4) {
    w.drawmolfancy_default_frame(s);
    return;
  }
  // The mode only travels to the four-times frame: the slider picture is a whole frame here.
  show_ribbon_frame(kCylbondRibbons, 1, s);
}

void MainWindowRenderers::drawribbons_cylbond_hq(int64_t) {
  app::MainWindow& w = self();
  const DrawSettings s = w.draw_settings();
  if (app::globals().nstart_chrom < 4) {
    w.drawmolfancy_default_frame(s);
    return;
  }
  // Drags stay canvas frames, fluid at any size, as for every four-times ribbon.
  if (s.mouse_down) {
    RibbonStyle quick = kCylbondRibbons;
    quick.status_with_select = false;
    show_ribbon_frame(quick, 1, s);
    return;
  }
  show_ribbon_frame(kCylbondHqRibbons, 1, s);
}

}  // namespace vextal::render
