#include "render/drawmolfancy_default.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "base/numeric.h"
#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"
#include "render/bonds.h"
#include "render/captions.h"
#include "render/fit.h"
#include "render/fog.h"
#include "render/frame_picture.h"
#include "render/frame_setup.h"
#include "render/projection.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

namespace {

using base::rgb;

double d(int64_t v) { return static_cast<double>(v); }

void set_pen(ui::Graphics& gr, int64_t size) {
  gr.setPenWidth(size);
  gr.setPenHeight(size);
}

// A fresh frame: back-end, font, background and grid, then the starting colour.
void set_up_frame(ui::Picture& pic, bool reused, const core::Globals& g, const DrawSettings& s) {
  set_up_frame_canvas(pic, reused, g, s);
  pic.graphics().setTextSize(0);
  pic.graphics().setForeColor(rgb(127, 63, 63));
}

void draw_axes(ui::Graphics& gr, const Projection& p) {
  set_pen(gr, 1);
  gr.setForeColor(rgb(150, 0, 0));
  const PixelPoint x1 = to_pixels(p, -100, 0), x2 = to_pixels(p, 100, 0);
  const PixelPoint y1 = to_pixels(p, 0, -100), y2 = to_pixels(p, 0, 100);
  gr.DrawLine(d(x1.x), d(x1.y), d(x2.x), d(x2.y));
  gr.DrawLine(d(y1.x), d(y1.y), d(y2.x), d(y2.y));
}

void draw_disc(ui::Graphics& gr, const std::vector<Ring>& rings, int64_t x, int64_t y,
               base::Color c, const AtomSizes& sizes, int64_t hilighter) {
  for (const Ring& r : rings) {
    gr.setForeColor(ring_color(c, sizes.shade_step, r.k, hilighter));
    gr.FillOval(d(x + r.offset), d(y + r.offset), d(r.side), d(r.side));
  }
}

void draw_line(ui::Graphics& gr, int64_t pen, int64_t xa, int64_t ya, int64_t xb, int64_t yb) {
  set_pen(gr, pen);
  const int64_t h = pen / 2;
  gr.DrawLine(d(xa - h), d(ya - h), d(xb - h), d(yb - h));
}

// Everything one frame keeps while it walks the atoms.
struct Walk {
  core::Globals& g;
  core::MainWindowState& w;
  const DrawSettings& s;
  const FrameHooks& hooks;
  ui::Picture& pic;
  const Extents& depth;
  const base::Array<int64_t>& order;
  const base::Array<bool>& flags;
  const AtomSizes& sizes;
  BondPens pens;
  ClosePairs& partners;
};

base::Color atom_color(const Walk& k, base::Color c) {
  return k.s.foggy_atoms ? fogup(c, k.w.zrat, k.s.high_resolution) : c;
}

// Lines already drawn from the walked atom with one pen, by end pixel. All bonds of one atom
// share its colour, so drawing the same line twice changes nothing; skipping repeats keeps a
// heap of coincident junk atoms from costing a line per pair. Only used for crowded atoms.
class DrawnEnds {
 public:
  explicit DrawnEnds(bool used) : m_used(used) {}
  bool first(int64_t x, int64_t y) {
    if (!m_used) return true;
    // Pixels lie within +-1e9, so each fits 32 bits.
    const uint64_t key =
        (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    return m_seen.insert(key).second;
  }

 private:
  bool m_used;
  std::unordered_set<uint64_t> m_seen;
};

void draw_bonds(Walk& k, int64_t n, int64_t a) {
  ui::Graphics& gr = k.pic.graphics();
  const core::Globals& g = k.g;
  const int gray = fog_gray(k.w.zrat);
  const base::Color color = k.s.foggy_atoms       ? rgb(gray, gray, gray)
                            : k.w.Qshowvibrations ? rgb(100, 100, 100)
                                                  : rgb(0, 0, 0);
  const int64_t xa = g.igx[a], ya = g.igy[a];
  const std::vector<int64_t>& partners = k.partners.later(n);
  DrawnEnds thin(partners.size() > 16), thick(partners.size() > 16);
  auto line = [&](DrawnEnds& drawn, int64_t pen, int64_t xb, int64_t yb) {
    if (drawn.first(xb, yb)) draw_line(gr, pen, xa, ya, xb, yb);
  };
  for (int64_t m : partners) {
    const int64_t b = k.order[m];
    gr.setForeColor(color);
    const BondLines lines =
        bond_lines(distance2(g, a, b), g.atom[a], g.atom[b], forced_single(k.w, a, b),
                   forced_double(k.w, a, b), forced_nobond(k.w, a, b));
    const int64_t xb = g.igx[b], yb = g.igy[b];
    switch (lines) {
      case BondLines::None:
        break;
      case BondLines::Thin:
        line(thin, k.pens.single_pen, xb, yb);
        break;
      case BondLines::ThinThenThick:
        line(thin, k.pens.single_pen, xb, yb);
        line(thick, k.pens.double_pen, xb, yb);
        break;
      case BondLines::Thick:
        line(thick, k.pens.double_pen, xb, yb);
        break;
    }
  }
}

void draw_label(Walk& k, int64_t a) {
  ui::Graphics& gr = k.pic.graphics();
  const AtomLabel label =
      atom_label(a, k.g.atom[a], k.sizes, k.w.Qshowfunnies, k.s.number_heavies, k.s.number_h_atoms);
  if (label.set_black) gr.setForeColor(rgb(0, 0, 0));
  if (label.size) gr.setTextSize(*label.size);
  if (label.text) {
    const AtomText& t = *label.text;
    const int64_t x =
        t.centred ? k.g.igx[a] - base::itrunc(gr.StringWidth(t.text) * 0.5) : k.g.igx[a] + t.dx;
    gr.DrawString(t.text, d(x), d(k.g.igy[a] + t.dy));
  }
  if (k.w.Qshowvibrations && k.hooks.showmode) k.hooks.showmode(k.pic, a);
}

void walk_atoms(Walk& k) {
  ui::Graphics& gr = k.pic.graphics();
  const core::Globals& g = k.g;
  for (int64_t n = 1; n <= g.natoms; ++n) {
    const int64_t a = k.order[n];
    if (!k.flags[a]) continue;
    const int64_t x = g.igx[a], y = g.igy[a];
    k.w.zrat = depth_factor(g.z[a], k.depth.zmin, k.depth.zmax, k.w.foglevel);
    const AtomLook look = atom_look(g, a, k.sizes);
    set_pen(gr, 0);
    draw_disc(gr, halo_rings(look.disc), x, y, atom_color(k, look.color), k.sizes, k.w.hilighter);
    draw_bonds(k, n, a);
    set_pen(gr, 2);
    draw_disc(gr, body_rings(look.disc), x, y, atom_color(k, look.color), k.sizes, k.w.hilighter);
    draw_label(k, a);
    base::platform().yield_point();
  }
}

void draw_captions(ui::Graphics& gr, const core::Globals& g, const core::MainWindowState& w,
                   const DrawSettings& s) {
  if (w.Qdrawarea) {
    gr.setForeColor(rgb(200, 0, 0));
    gr.DrawLine(d(w.xdown), d(w.ydown), d(w.xup), d(w.ydown));
    gr.DrawLine(d(w.xup), d(w.ydown), d(w.xup), d(w.yup));
    gr.DrawLine(d(w.xup), d(w.yup), d(w.xdown), d(w.yup));
    gr.DrawLine(d(w.xdown), d(w.yup), d(w.xdown), d(w.ydown));
  }
  const CaptionPlan plan = caption_plan(g, w, s);
  if (plan.color) gr.setForeColor(*plan.color);
  if (plan.size) gr.setTextSize(*plan.size);
  if (plan.top) gr.DrawString(*plan.top, 5, 20);
  if (plan.bottom) gr.DrawString(*plan.bottom, 5, d(s.canvas_height - 20));
}

}  // namespace

FrameResult drawmolfancy_default(core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                                 FramePicture& frame, const FrameHooks& hooks) {
  FrameResult result;
  if (g.natoms < 1 || s.canvas_width < 1 || s.canvas_height < 1) return result;

  const ContourReference reference = contour_reference_atom(g, w, s);
  result.contour_option_cleared = reference.cleared;
  if (g.atomsize < 0 || g.atomsize > 150) g.atomsize = 50;

  const base::Array<bool> flags = drawing_flags(g, w);
  Extents view = measure_extents(g);
  adjust_size(g, w, view.xmin, view.xmax, view.ymin, view.ymax);
  const base::Array<int64_t> order = drawing_order(g.z, g.natoms);

  ui::Picture& pic = frame.prepare(s.canvas_width, s.canvas_height);
  set_up_frame(pic, frame.reused(), g, s);
  ui::Graphics& gr = pic.graphics();
  const Projection p = project_atoms(g, w, view, s.canvas_width, s.canvas_height, reference.n1);

  if (s.Show_Contours && hooks.plot_contour) hooks.plot_contour(pic, w.nresolution, 1);
  if (s.show_axes) draw_axes(gr, p);
  if (g.Qshowdipole && !s.draw_dipole_position && hooks.plot_dipole) hooks.plot_dipole(pic);

  const AtomSizes sizes =
      atom_sizes(g.atomsize, s.foggy_atoms, w.foglevel, w.scale_multiplier, w.Qsmallatoms);
  const BondPens pens = bond_pens(p.single_bond_base, p.double_bond_base, w.scale_multiplier);
  ClosePairs pairs(g, order, flags, w.rij2test);
  Walk walk{g, w, s, hooks, pic, view, order, flags, sizes, pens, pairs};
  walk_atoms(walk);

  draw_captions(gr, g, w, s);
  if (g.Qshowdipole && s.draw_dipole_position && hooks.plot_dipole) hooks.plot_dipole(pic);
  result.drawn = true;

  w.nresolution -= 2;
  if (w.nresolution <= 3) {
    w.nresolution = 4;
    result.stop_timer1 = true;
  }
  return result;
}

}  // namespace vextal::render
