/*
 * Prepares the atoms of a residue drawn together with the ribbons: sizes, depths, balls, bonds and
 * labels. Residue atoms are numbered p = 1..count, and their entries in the chain arrays start at
 * nstart_chrom, so entry = nstart_chrom + p - 1. ribbon_atom_pass comes first: it fills igz and
 * records each atom's place in the drawing order and its nearby partners, which ribbon_links then
 * reads atom by atom. igx and igy must already hold the projected positions by then.
 */
#include "render/ribbon_atoms.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::render {

namespace {

double d(int64_t v) { return static_cast<double>(v); }

// Only ever enlarges the array, so a bound that is already sufficient costs nothing.
template <typename T>
void grow(base::Array<T>& a, int64_t bound) {
  if (a.ubound() < bound) a.redim(bound);
}

// Both ends are included: entries 101 to 150 make 50 atoms. An end before the start gives 0.
int64_t residue_count(const core::Globals& g) {
  return std::max<int64_t>(0, g.nribbon_atoms - g.nstart_chrom + 1);
}

// Pairs further apart than 4 Angstrom are never bonded, so the search stops there.
constexpr double kLargestBond2 = 16.0;
// A squared distance, about 2.55 Angstrom: partners with code 20 nearer than this get a dotted
// line instead of a cylinder.
constexpr double kDotted2 = 6.5;

}  // namespace

// Stores the frame's atom size in Globals and the drawing scale in the window, so whatever reads
// them afterwards works with this frame's values.
void begin_ribbon_atoms(core::Globals& g, core::MainWindowState& w, const RibbonView& v,
                        const FrameStyle& style) {
  g.atomsize = frame_atom_size(style, g.atomsize);
  set_drawing_scale(w, v.p, style.scale);
}

RibbonAtomSizes ribbon_atom_sizes(const FrameStyle& style, const core::Globals& g,
                                  const core::MainWindowState& w, double scale_multiplier) {
  RibbonAtomSizes r;
  const FrameSizes f = frame_sizes(style, g, w, false, scale_multiplier);
  r.atom_size = f.atom_size;
  r.ball = f.ball;
  r.h_ball = f.h_ball;
  r.shade_step = f.shade_step;
  const double m = w.image_magnification;
  // The bond width counts in whole tens, so 27 gives 2 and anything below 10 gives no width. A
  // magnification that is not finite counts as 0.
  const double pen = (std::isfinite(m) ? m : 0.0) * d(style.scale) * d(g.single_bond_width / 10);
  // The inner clamp comes before the truncation so that a huge value still fits the integer; the
  // outer one then holds the width within 0 and kMaxFramePixels.
  r.dash_width = std::clamp<int64_t>(base::itrunc(std::clamp(pen, -1.0, 1e9)), 0, kMaxFramePixels);
  const double sm = std::isfinite(scale_multiplier) ? scale_multiplier : 0.0;
  // Grows with the square of the atom size: 50 gives 1 and 100 gives 4, so with a multiplier of 1
  // the label scale is 1.5 or 4.5.
  const double bf = std::pow(d(f.atom_size) / 50.0, 2.0);
  r.label.heavy_disc = f.ball;
  r.label.hydrogen_disc = f.h_ball;
  r.label.ball_factor = bf;
  r.label.label_scale = sm * bf + 0.5;
  return r;
}

// Depths are distances from the residue's first atom, whichever side an atom lies on, in the same
// pixels per Angstrom as the projection. With xyscale 1, a box width of 600 and dx 30, an atom 3
// Angstrom away gets 60.
void project_residue_depths(core::Globals& g, const RibbonView& v) {
  const int64_t s = g.nstart_chrom, count = residue_count(g);
  grow(g.igz, count);
  if (count < 1) return;
  const Projection& p = v.p;
  const double z0 = g.zca[s];
  for (int64_t k = 1; k <= count; ++k) {
    const double z = p.xyscale * d(p.box_width) * std::abs(g.zca[s + k - 1] - z0) / p.dx;
    // The cap keeps the value within the integer's range, and a result that is not finite, as when
    // dx is 0, becomes depth 0.
    g.igz[k] = std::isfinite(z) ? base::itrunc(std::min(z, 1e15)) : 0;
  }
}

std::string_view residue_symbol(const core::Globals& g, int64_t p) {
  return p >= 0 && p <= g.chromophore_atom.ubound() ? std::string_view(g.chromophore_atom[p])
                                                    : std::string_view();
}

RibbonBall ribbon_ball(const core::Globals& g, const RibbonAtomSizes& sizes,
                       std::string_view symbol, int64_t code) {
  RibbonBall b;
  const ElementLook look = element_look(g, symbol, false);
  b.color = look.color;
  b.diameter = std::max<int64_t>(look.hydrogen ? sizes.h_ball : sizes.ball, 0);
  b.radius_a = atom_radius_a(b.diameter);
  // Atoms with code 20 get no rings, only colour, diameter and radius. For others the first ring
  // is at most 8 below zero: diameter 10 gives -5 to 5, diameter 40 gives -8 to 20.
  if (code != 20) {
    const int64_t half = b.diameter / 2;
    b.rings = rings(b.diameter, -std::min<int64_t>(half, 8), half, 1);
  }
  return b;
}

RibbonAtomPass ribbon_atom_pass(core::Globals& g, const core::MainWindowState& w,
                                const RibbonView& v, const base::Array<int64_t>& order,
                                const RibbonAtomSizes& sizes) {
  RibbonAtomPass pass;
  pass.sizes = sizes;
  project_residue_depths(g, v);
  const int64_t s = g.nstart_chrom, count = residue_count(g);
  // Place 0 marks an atom that the drawing order does not contain.
  pass.place.assign(static_cast<size_t>(count + 1), 0);
  const int64_t n = std::min(g.nribbon_atoms, order.ubound());
  for (int64_t l = 1; l <= n; ++l) {
    const int64_t p = order[l] - s + 1;
    // The order may also list entries outside this residue; they are skipped but still use up a
    // place number.
    if (p < 1 || p > count) continue;
    pass.place[static_cast<size_t>(p)] = l;
    pass.last_drawn = p;
  }
  const double r2 = w.rij2test;
  // The search must reach at least the dotted limit, even when rij2test is smaller: 3 gives 6.5, 9
  // stays 9 and 20 is cut to 16.
  const double reach = r2 > kDotted2 ? std::min(r2, kLargestBond2) : kDotted2;
  pass.partners = residue_partners(g, reach);
  return pass;
}

std::vector<RibbonLink> ribbon_links(const core::Globals& g, const core::MainWindowState& w,
                                     const RibbonAtomPass& pass, int64_t p, int64_t radius_a,
                                     bool high_resolution) {
  std::vector<RibbonLink> links;
  if (p < 1 || static_cast<size_t>(p) >= pass.partners.size()) return links;
  const int64_t s = g.nstart_chrom, e = s + p - 1;
  const std::string symbol(residue_symbol(g, p));
  const int64_t mine = pass.place[static_cast<size_t>(p)];
  for (const int64_t q : pass.partners[static_cast<size_t>(p)]) {
    if (q == p) continue;
    const int64_t f = s + q - 1;
    const bool c_alpha = g.inca[f] == 20;
    // The earlier atom of a pair has already made the bond, so it is skipped here. Partners with
    // code 20 are exempt and are examined from every atom near them, whatever the order.
    if (!c_alpha && pass.place[static_cast<size_t>(q)] < mine) continue;
    const double r2 = entry_d2(g, e, f);
    RibbonLink link;
    link.partner = q;
    // A dotted link carries only its partner: at 2.5 Angstrom the square is 6.25 and the link is
    // dotted, while at 2.6 it is 6.76 and the cylinder tests below decide.
    if (c_alpha && r2 < kDotted2) {
      link.dotted = true;
      links.push_back(link);
      continue;
    }
    if (!(w.rij2test > r2)) continue;
    const std::string partner(residue_symbol(g, q));
    const double bond = w.bond_analysis(symbol, partner, std::sqrt(r2), 0);
    // Written as a negation so that a bond order that is not a number is rejected along with the
    // weak ones.
    if (!(bond > 0.25)) continue;
    link.gray = cylinder_gray(bond);
    link.radius_b = atom_radius_b(partner, pass.sizes.ball, pass.sizes.h_ball);
    link.outline = draw_cylindrical_bond(g.igx[p], g.igy[p], g.igz[p], g.igx[q], g.igy[q], g.igz[q],
                                         radius_a, link.radius_b, g.single_bond_width,
                                         g.double_bond_width, high_resolution);
    links.push_back(link);
  }
  return links;
}

AtomLabel ribbon_atom_label(int64_t p, std::string_view symbol, const AtomSizes& sizes,
                            bool identify, bool number_heavies) {
  AtomLabel label = atom_label(p, symbol, sizes, identify, number_heavies, false);
  // Plain numbers stand at fixed places from the centre, whatever their width.
  if (!identify && label.text) {
    const int64_t D = sizes.heavy_disc;
    label.text->centred = false;
    // With a heavy disc of 40 the text starts 10 pixels left of the centre below 100, and 13 from
    // 100 on.
    label.text->dx = p < 100 ? -base::itrunc(0.25 * d(D)) : -base::itrunc(d(D) / 3.0);
  }
  return label;
}

}  // namespace vextal::render
