/*
 * Draws a molecule atom by atom as shaded spheres, with grey polygons for bonds, dotted lines for
 * contacts and a label on top. For each atom, first_stage paints the sphere, then pairs stores its
 * radius in the window state, walks the later partners and prepares the label that second_stage
 * prints. second_stage must follow pairs for the same atom, because the next pairs call overwrites
 * the label. The index of listed contacts is built at the first atom that needs it and kept until
 * begin clears it.
 */
#include "render/cylinder_painter.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"
#include "render/draw_dash.h"
#include "render/frame_setup.h"
#include "render/projection.h"
#include "ui/graphics.h"

namespace vextal::render {

namespace {

double d(int64_t v) { return static_cast<double>(v); }

// The atom's depth from the reference atom's in pixels of the x scale, with its sign: the tilt
// of a bond whose ends lie on both sides of the reference depth must not vanish.
int64_t signed_depth(const PairStage& k, int64_t atom) {
  const core::Globals& g = k.g;
  const Projection& p = k.projection;
  const int64_t ref = k.depth_reference;
  // A reference outside 1..natoms counts as depth 0 instead of indexing past z. With xyscale 0.5,
  // box_width 800, dx 10 and an atom whose z is 2 above the reference, the result is 0.5 * 800 * 2
  // / 10 = 80.
  const double zref = ref >= 1 && ref <= g.natoms ? g.z[ref] : 0.0;
  const double v = p.xyscale * d(p.box_width) * (g.z[atom] - zref) / p.dx;
  return std::isfinite(v) ? base::itrunc(v) : 0;
}

}  // namespace

void store_bond_cylinder(base::Array<int64_t>& bond_cylinder, const CylinderOutline& outline) {
  if (bond_cylinder.ubound() < 16) bond_cylinder.redim(16);
  for (size_t i = 0; i < outline.size(); ++i) {
    // Point i fills elements 2i + 1 and 2i + 2, so point 0 goes to 1 and 2 and point 7 to 15 and
    // 16.
    const auto e = static_cast<int64_t>(2 * i + 1);
    bond_cylinder[e] = outline[i].x;
    bond_cylinder[e + 1] = outline[i].y;
  }
}

void CylinderPainter::begin(const FrameStyle& style, const FrameSizes& sizes, int64_t hilighter) {
  FramePainter::begin(style, sizes, hilighter);
  // The index holds places in one frame's drawing order; kept longer, it would match this frame's
  // atoms by the old order.
  m_listed.reset();
}

bool CylinderPainter::shows_contacts(const DrawSettings& s) const {
  return m_style->contact_lines &&
         (s.repulsions_item1 || s.repulsions_item2 || s.repulsions_item10);
}

CoincidentKey CylinderPainter::coincident_key(const core::Globals& g, const DrawSettings& s) const {
  return shows_contacts(s) && g.natreps >= 1 ? CoincidentKey::None : CoincidentKey::Symbol;
}

void CylinderPainter::first_stage(ui::Graphics& gr, const PaintedAtom& a) {
  const int64_t half = std::max<int64_t>(a.ball, 0) / 2;
  set_pen(gr, 0);
  const bool gradient = m_style->gradient_spheres;
  const std::vector<Ring> stack =
      gradient ? rings(a.ball, -8, half, 2) : rings(a.ball, -std::min<int64_t>(8, half), half, 1);
  draw_shaded_rings(gr, stack, a.x, a.y, a.color, m_sizes.shade_step, m_hilighter);
  if (!gradient) return;
  set_pen(gr, 2);
  gr.setForeColor(base::rgb(0, 0, 0));
  // The edge lies 8 pixels outside the ball: ball 40 gives half 20, a corner 28 up and left of the
  // centre and a side of 56.
  const double side = d(std::max<int64_t>(a.ball, 0) + 16);
  gr.DrawOval(d(a.x - half - 8), d(a.y - half - 8), side, side);
  set_pen(gr, 4);
  const double z = std::clamp(std::isfinite(a.zrat) ? a.zrat : 1.0, 0.0, 1.0);
  // Fog turns a small zrat pale: 1 gives black, 0.25 gives 255 - 127.5, cut to 127, and 0 gives
  // white. The clamp above keeps the root real and q within 0..255.
  const int64_t q = m_sizes.foggy ? base::itrunc(255.0 - std::sqrt(z) * 255.0) : 0;
  gr.setForeColor(base::rgb(q, q, q));
}

bool CylinderPainter::pairs(ui::Graphics& gr, const PaintedAtom& a, const PairStage& k) {
  return draw_pairs(
      gr, a, k,
      m_style->gradient_spheres ? (std::max<int64_t>(a.ball, 0) + 16) / 2 : atom_radius_a(a.ball));
}

bool CylinderPainter::draw_pairs(ui::Graphics& gr, const PaintedAtom& a, const PairStage& k,
                                 int64_t radius_a) {
  const core::Globals& g = k.g;
  core::MainWindowState& w = k.w;
  w.atom_radius_a = radius_a;
  if (!m_listed) m_listed.emplace(g, k.order);
  const bool lines = shows_contacts(k.s);
  static const std::vector<ListedPairs::Pair> none;
  const std::vector<ListedPairs::Pair>& listed = lines ? m_listed->later(k.place) : none;

  // The listed partners and the close ones, by ascending place, each once.
  m_places.assign(k.later.begin(), k.later.end());
  for (const ListedPairs::Pair& p : listed) m_places.push_back(p.place);
  std::sort(m_places.begin(), m_places.end());
  m_places.erase(std::unique(m_places.begin(), m_places.end()), m_places.end());
  // Both sequences ascend by place, so one cursor is enough. Rows of a partner skipped below stay
  // under it until the while loop passes them at the next partner.
  auto row = listed.begin();
  for (int64_t q : m_places) {
    const int64_t b = k.order[q];
    while (row != listed.end() && row->place < q) ++row;
    if (b < 1 || b > g.natoms || !k.flags[b]) continue;
    bool is_listed = false;
    for (; row != listed.end() && row->place == q; ++row) {
      is_listed = true;
      contact_lines(gr, a, k, b, row->row);
    }
    // A listed partner gets no cylinder even when contact_lines drew nothing because the menu item
    // for its row is off.
    if (!is_listed) cylinder(gr, a, k, b);
  }
  if (m_style->frame_numbers) return true;

  AtomSizes label_sizes;
  label_sizes.heavy_disc = m_sizes.ball;
  label_sizes.hydrogen_disc = m_sizes.h_ball;
  const double bf = std::pow(d(g.atomsize) / 50.0, 2.0);
  const double sm = std::isfinite(w.scale_multiplier) ? w.scale_multiplier : 0.0;
  label_sizes.label_scale = sm * bf + 0.5;
  m_label_color = atom_look(g, a.atom, label_sizes).color;
  m_label = atom_label(a.atom, g.atom[a.atom], label_sizes, w.Qshowfunnies, k.s.number_heavies,
                       k.s.number_h_atoms, true);
  return true;
}

void CylinderPainter::contact_lines(ui::Graphics& gr, const PaintedAtom& a, const PairStage& k,
                                    int64_t b, int64_t row) {
  const bool repulsion = row % 2 == 0;
  if (repulsion ? !k.s.repulsions_item1 : !(k.s.repulsions_item2 || k.s.repulsions_item10)) return;
  gr.setForeColor(repulsion ? base::rgb(200, 0, 0) : base::rgb(0, 150, 0));
  const int64_t pen =
      k.g.atreps_vwidth * (repulsion ? m_style->repulsion_pen : m_style->attraction_pen);
  const int64_t h = pen / 2;
  const int64_t xb = k.g.igx[b], yb = k.g.igy[b];
  // Style -3 draws nothing: it only puts the pattern anchor near this atom, so that the dots do
  // not run on from the previous line. The pen computed above serves just for the half-width
  // shift, since dash sets its own.
  dash(gr, k.w, a.x - h, a.y - h, xb - h, yb - h, -3);
  dash(gr, k.w, a.x, a.y, xb, yb, m_style->contact_dash);
}

void CylinderPainter::cylinder(ui::Graphics& gr, const PaintedAtom& a, const PairStage& k,
                               int64_t b) {
  const core::Globals& g = k.g;
  core::MainWindowState& w = k.w;
  const double d2 = distance2(g, a.atom, b);
  // The negated test also turns away a distance that is not a number; the order test below does
  // the same.
  if (!(d2 < w.rij2test)) return;
  if (m_style->bond_decision_gray)
    gr.setForeColor(w.Qshowvibrations ? base::rgb(100, 100, 100) : base::rgb(0, 0, 0));
  const double order = cylinder_bond_order(g, w, a.atom, b, std::sqrt(d2));
  set_pen(gr, m_style->cylinder_pen);
  if (!(order > 0.25)) return;
  const int64_t gray = cylinder_gray(order);
  w.atom_radius_b =
      m_style->hydrogen_partner_factor > 0
          ? tile_partner_radius(g.atom[b], m_sizes.ball, m_style->hydrogen_partner_factor)
          : atom_radius_b(g.atom[b], m_sizes.ball, m_sizes.h_ball);
  const std::optional<CylinderOutline> outline = draw_cylindrical_bond(
      a.x, a.y, signed_depth(k, a.atom), g.igx[b], g.igy[b], signed_depth(k, b), w.atom_radius_a,
      w.atom_radius_b, g.single_bond_width, g.double_bond_width,
      k.s.high_resolution || m_style->scale > 1);
  if (!outline) return;
  store_bond_cylinder(w.bond_cylinder, *outline);
  fill_cylinder(gr, a.atom, b, gray, w.bond_cylinder);
}

void CylinderPainter::fill_cylinder(ui::Graphics& gr, int64_t, int64_t, int64_t gray,
                                    const base::Array<int64_t>& outline) {
  gr.setForeColor(base::rgb(gray, gray, gray));
  gr.FillPolygon(outline);
  gr.setForeColor(base::rgb(0, 0, 0));
  gr.DrawPolygon(outline);
}

void CylinderPainter::second_stage(ui::Graphics& gr, const PaintedAtom& a) {
  // draw_pairs stores no label in this style, so drawing on would print an old one.
  if (m_style->frame_numbers) return;
  set_pen(gr, 2);
  gr.setForeColor(m_label_color);
  draw_atom_label(gr, m_label, a.x, a.y);
}

}  // namespace vextal::render
