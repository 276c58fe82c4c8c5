#pragma once
// The gray-line view's decisions that need no picture: the sizes of its two scales, the line
// palette, the strokes of each pair, the outer disc and the labels. The atoms drawn in full are
// compare_highlights (drawmolfancy_compare_plan.h) without the kept flags; the inner discs are
// rings (atom_style.h) at canvas size and compare_disc at four times.

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "render/captions.h"
#include "render/drawmolfancy_compare_plan.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::render {

/// Sizes of one scale of the view, picture pixels: the outer disc (heavy, hydrogen-like; each
/// with small atoms), its outline pen and grey while modes show; the bond pens of atoms drawn in
/// full (the wide one over the first for close heavy pairs) and their grey while modes show; the
/// pen of the thin lines.
struct GraylineLook {
  int64_t outer = 30, outer_small = 15, outer_h = 16, outer_h_small = 8;
  int64_t outline_pen = 1;
  int64_t outline_modes_gray = 100;
  int64_t bond_pen = 4, wide_pen = 8, wide_pen_small = 4;
  int64_t bond_modes_gray = 70;
  int64_t line_pen = 2;
  /// Four times the canvas: the compare view's discs and numbers, the grayscale palette with
  /// Qgrayscale, mode arrows only on atoms drawn in full.
  bool four_times = false;
};
inline constexpr GraylineLook kGraylineLook{};
inline constexpr GraylineLook kGraylineHqLook{120, 60, 64, 32, 4, 100, 16, 32, 16, 100, 6, true};

/// The thin lines' colours: structure_colors(1); at four times with grayscale (Qgrayscale)
/// oxygen black, hydrogen carbon_selected, nitrogen H_color, the rest carbon_color. The
/// selected-pair colour stays 220/80/0.
StructureColors grayline_palette(const core::Globals& g, const GraylineLook& look,
                                 bool grayscale);

/// One stroke of a pair, drawn with a pen x pen pen centred on its ends.
struct GrayStroke {
  int64_t pen = 0;
  CompareLine line;
  bool operator==(const GrayStroke&) const = default;
};

/// What the pair of a (drawn first) and b gets, d2 in square Angstrom, by b: drawn in full, a
/// bond (heavy pair below 1.9 the bond pen, with "H" or "D" below 1.4, a heavy pair below 1.399
/// the wide pen over it; black, grey while modes show); else the thin lines of compare_bond in
/// the palette (selected: either atom is). Nothing from 2 Angstrom on.
struct PairInput {
  double d2 = 0;
  std::string_view a, b;
  int64_t xa = 0, ya = 0, xb = 0, yb = 0;
  bool b_in_full = false, selected = false, small_atoms = false, modes = false;
};
std::vector<GrayStroke> grayline_pair(const GraylineLook& look, const PairInput& p,
                                      const StructureColors& palette);
/// The same strokes in out, cleared first; lines is scratch (a frame's pairs without an
/// allocation each).
void grayline_pair(const GraylineLook& look, const PairInput& p, const StructureColors& palette,
                   std::vector<GrayStroke>& out, std::vector<CompareLine>& lines);

/// The outer disc of an atom drawn in full, centred at (x, y): the square it fills and outlines.
struct OuterDisc {
  int64_t x = 0, y = 0, side = 0;
  base::Color outline;
};
OuterDisc grayline_outer(const GraylineLook& look, int64_t x, int64_t y, bool hydrogen,
                         bool small_atoms, bool modes);

/// Side of the inner disc at canvas size: 21 (10 with small atoms), hydrogen-like 16 (8).
int64_t grayline_inner_side(bool hydrogen, bool small_atoms);
/// Its eleven rings, each a pixel smaller than the last and half a pixel further in, the
/// colour 4 brighter per ring (ring_color(c, 4, k, 12)).
std::vector<Ring> grayline_inner_rings(bool hydrogen, bool small_atoms);
inline constexpr double kGraylineRingStep = 4;
inline constexpr int64_t kGraylineRingLift = 12;

/// The number of atom i while number_heavies is checked: black, size 10 (9 from atom 100), its
/// baseline's left end trunc(size x 0.25) left and trunc(size / 5) below the centre (from atom
/// 100 size / 3 and size / 6), size being 30 or 15; hydrogen-like atoms get colour and size but
/// no text. At four times compare_number, centred.
AtomLabel grayline_label(const GraylineLook& look, const core::Globals& g, int64_t i,
                         bool small_atoms);

}  // namespace vextal::render
