#include "render/grayline_painter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"
#include "render/bonds.h"
#include "render/frame_setup.h"
#include "ui/graphics.h"

namespace vextal::render {

namespace {

double d(int64_t v) { return static_cast<double>(v); }

bool selected(const core::Globals& g, int64_t atom) {
  return atom <= g.selected.ubound() && g.selected[atom];
}

}  // namespace

void GraylinePainter::set_frame(const core::Globals& g, const core::MainWindowState& w,
                                base::Array<bool> in_full, bool number_heavies) {
  m_g = &g;
  m_w = &w;
  m_in_full = std::move(in_full);
  m_numbers = number_heavies;
  m_any_in_full = std::any_of(m_in_full.begin(), m_in_full.end(), [](bool b) { return b; });
  m_palette = grayline_palette(g, m_look, w.Qgrayscale);
}

bool GraylinePainter::in_full(int64_t atom) const {
  return atom >= 1 && atom <= m_in_full.ubound() && m_in_full[atom];
}

bool GraylinePainter::hydrogen(int64_t atom) const { return hydrogen_like(m_g->atom[atom]); }

CoincidentKey GraylinePainter::coincident_key(const core::Globals&, const DrawSettings&) const {
  return CoincidentKey::Symbol;
}

bool GraylinePainter::mode_arrow(const PaintedAtom& a) const {
  return !m_look.four_times || in_full(a.atom);
}

// The largest oval of the atom's inner disc, which the second stage paints over whole.
GraylinePainter::Hole GraylinePainter::inner_hole(const PaintedAtom& a) const {
  Hole h;
  const bool small = m_w->Qsmallatoms;
  if (m_look.four_times) {
    for (const DiscCircle& c : compare_disc(*m_g, a.atom, a.x, a.y, small))
      if (c.side > h.side) h = {c.x, c.y, c.side};
  } else {
    for (const Ring& r : grayline_inner_rings(hydrogen(a.atom), small))
      if (r.side > h.side) h = {a.x + r.offset, a.y + r.offset, r.side};
  }
  return h;
}

bool GraylinePainter::may_cover() const { return m_any_in_full && !m_numbers; }

AtomCover GraylinePainter::cover(const PaintedAtom& a) const {
  AtomCover c;
  if (m_numbers) return c;
  c.known = true;
  // Other atoms' stages paint nothing: hidden wherever they are.
  if (!in_full(a.atom)) return c;
  const OuterDisc o =
      grayline_outer(m_look, a.x, a.y, hydrogen(a.atom), m_w->Qsmallatoms, m_w->Qshowvibrations);
  const double half = d(o.side) / 2;
  c.px = d(o.x) + half;
  c.py = d(o.y) + half;
  // The fills keep inside the square's oval; the outline's pen may hang past it.
  c.pr = half + d(2 * m_look.outline_pen + 2);
  // The outer disc less its middle, then the inner disc over the middle: the whole oval, less
  // a pixel and a half of rounding at its rim.
  c.cx = c.px;
  c.cy = c.py;
  c.r = half - 1.5;
  c.sets_state = true;
  return c;
}

void GraylinePainter::first_stage(ui::Graphics& gr, const PaintedAtom& a) {
  if (!in_full(a.atom)) return;
  const OuterDisc o =
      grayline_outer(m_look, a.x, a.y, hydrogen(a.atom), m_w->Qsmallatoms, m_w->Qshowvibrations);
  set_pen(gr, m_look.outline_pen);
  gr.setForeColor(a.color);
  // Nothing reads the picture before the inner disc covers its middle: only the outer disc's
  // edge is filled now, the same picture for a fraction of the pixels.
  const Hole h = inner_hole(a);
  gr.FillOvalLess(d(o.x), d(o.y), d(o.side), d(o.side), d(h.x), d(h.y), d(h.side), d(h.side));
  gr.setForeColor(o.outline);
  gr.DrawOval(d(o.x), d(o.y), d(o.side), d(o.side));
}

bool GraylinePainter::pairs(ui::Graphics& gr, const PaintedAtom& a, const PairStage& k) {
  const core::Globals& g = k.g;
  PairInput p;
  p.a = g.atom[a.atom];
  p.xa = a.x;
  p.ya = a.y;
  p.small_atoms = k.w.Qsmallatoms;
  p.modes = k.w.Qshowvibrations;
  const bool a_selected = selected(g, a.atom);
  for (int64_t place : k.later) {
    const int64_t b = k.order[place];
    p.d2 = distance2(g, a.atom, b);
    p.b = g.atom[b];
    p.xb = g.igx[b];
    p.yb = g.igy[b];
    p.b_in_full = in_full(b);
    p.selected = a_selected || selected(g, b);
    grayline_pair(m_look, p, m_palette, m_strokes, m_lines);
    for (const GrayStroke& s : m_strokes) stroke(gr, a.atom, b, s);
  }
  return true;
}

void GraylinePainter::stroke(ui::Graphics& gr, int64_t, int64_t, const GrayStroke& s) {
  gr.setForeColor(s.line.color);
  draw_bond_line(gr, s.pen, s.line.x1, s.line.y1, s.line.x2, s.line.y2);
}

void GraylinePainter::second_stage(ui::Graphics& gr, const PaintedAtom& a) {
  if (!in_full(a.atom)) return;
  const bool small = m_w->Qsmallatoms;
  set_pen(gr, 1);
  if (m_look.four_times) {
    std::vector<ui::FilledOval> circles;
    for (const DiscCircle& c : compare_disc(*m_g, a.atom, a.x, a.y, small))
      circles.push_back({d(c.x), d(c.y), d(c.side), d(c.side), c.color});
    draw_disc(gr, circles);
  } else {
    draw_shaded_rings(gr, grayline_inner_rings(hydrogen(a.atom), small), a.x, a.y, a.color,
                      kGraylineRingStep, kGraylineRingLift);
  }
  if (!m_numbers) return;
  const AtomLabel label = grayline_label(m_look, *m_g, a.atom, small);
  gr.setForeColor(base::rgb(0, 0, 0));
  draw_atom_label(gr, label, a.x, a.y);
}

}  // namespace vextal::render
