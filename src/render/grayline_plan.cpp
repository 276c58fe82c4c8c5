/*
 * Turns a GraylineLook, atom symbols and canvas points into plain values that GraylinePainter then
 * draws. The painter takes the palette once in set_frame; for an atom drawn in full it asks for
 * the outer disc, then the strokes to its later partners, then the inner rings or label. No state
 * is kept between calls, and pair results live in vectors the caller owns.
 */
#include "render/grayline_plan.h"

#include <cmath>

#include "base/convert.h"
#include "base/numeric.h"
#include "core/globals.h"
#include "render/atom_style.h"
#include "render/bonds.h"

namespace vextal::render {

using base::rgb;

StructureColors grayline_palette(const core::Globals& g, const GraylineLook& look,
                                 bool grayscale) {
  StructureColors c = structure_colors(1);
  if (!look.four_times || !grayscale) return c;
  c.oxygen = rgb(0, 0, 0);
  c.hydrogen = g.carbon_selected;
  c.nitrogen = g.H_color;
  c.plain = g.carbon_color;
  return c;
}

void grayline_pair(const GraylineLook& look, const PairInput& p, const StructureColors& palette,
                   std::vector<GrayStroke>& out, std::vector<CompareLine>& lines) {
  out.clear();
  // Written as a negation so that a NaN distance also yields no strokes; out is already empty, so
  // the previous pair's strokes cannot be drawn again.
  if (!(p.d2 < 4.0)) return;
  if (!p.b_in_full) {
    lines.clear();
    compare_bond(p.d2, p.a, p.b, p.xa, p.ya, p.xb, p.yb, palette, p.selected, lines);
    for (const CompareLine& l : lines) out.push_back({look.line_pen, l});
    return;
  }
  const BondLines bond =
      bond_lines(p.d2, p.a, p.b, false, false, false, BondCutoffs{1.9, 1.399, 1.4});
  const int64_t gray = p.modes ? look.bond_modes_gray : 0;
  const CompareLine line{p.xa, p.ya, p.xb, p.yb, rgb(gray, gray, gray)};
  if (bond == BondLines::Thin || bond == BondLines::ThinThenThick)
    out.push_back({look.bond_pen, line});
  // Pushed second because the painter draws strokes in list order, which puts the wide pen over
  // the first.
  if (bond == BondLines::ThinThenThick)
    out.push_back({p.small_atoms ? look.wide_pen_small : look.wide_pen, line});
}

std::vector<GrayStroke> grayline_pair(const GraylineLook& look, const PairInput& p,
                                      const StructureColors& palette) {
  std::vector<GrayStroke> out;
  std::vector<CompareLine> lines;
  grayline_pair(look, p, palette, out, lines);
  return out;
}

OuterDisc grayline_outer(const GraylineLook& look, int64_t x, int64_t y, bool hydrogen,
                         bool small_atoms, bool modes) {
  const int64_t side = hydrogen ? (small_atoms ? look.outer_h_small : look.outer_h)
                                : (small_atoms ? look.outer_small : look.outer);
  // Integer half: an odd side of 15 gives 7, so at x = 100 the square runs from 93 to 108.
  const int64_t half = side / 2;
  const int64_t gray = modes ? look.outline_modes_gray : 0;
  return {x - half, y - half, side, rgb(gray, gray, gray)};
}

int64_t grayline_inner_side(bool hydrogen, bool small_atoms) {
  if (hydrogen) return small_atoms ? 8 : 16;
  return base::itrunc((small_atoms ? 15.0 : 30.0) / 1.4);
}

std::vector<Ring> grayline_inner_rings(bool hydrogen, bool small_atoms) {
  return rings(grayline_inner_side(hydrogen, small_atoms), -2, 8, 1, true);
}

AtomLabel grayline_label(const GraylineLook& look, const core::Globals& g, int64_t i,
                         bool small_atoms) {
  AtomLabel label;
  label.set_black = true;
  const bool hydrogen = hydrogen_like(g.atom[i]);
  if (look.four_times) {
    const CompareNumber n = compare_number(g, i, small_atoms);
    label.size = n.size;
    if (n.drawn) label.text = AtomText{n.text, true, 0, n.drop};
    return label;
  }
  const double size = small_atoms ? 15.0 : 30.0;
  const bool large = i >= 100;
  label.size = large ? 9.0f : 10.0f;
  if (hydrogen) return label;
  // Atom 7 at size 30 moves 7 left and 6 down, atom 100 moves 10 left and 5 down; at size 15 these
  // become 3 and 3, 5 and 2.
  label.text = AtomText{base::str(i), false, -base::itrunc(large ? size / 3.0 : size * 0.25),
                        base::itrunc(large ? size / 6.0 : size / 5.0)};
  return label;
}

}  // namespace vextal::render
