#pragma once
// The residue view of protein residue mode: the residue inset (Globals mgx, mgy, mgz, mgatom,
// mglabel and mgn at 1..nresidueatoms) as flat discs with bond lines and shaded faces, at fixed
// sizes whatever the zoom. These are its pure rules; drawresidue.cpp paints them.

#include <array>
#include <cstdint>
#include <vector>

#include "base/array.h"
#include "base/color.h"
#include "render/bonds.h"
#include "render/captions.h"
#include "render/creation_frame.h"
#include "render/fit.h"
#include "render/frame_style.h"
#include "render/projection.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

/// Canvas-sized, a 1-pixel pen, the grid every 5 pixels over the main window, and of the
/// captions only the read-outs (gtext 1..3 over 4..6: 14 points while Qshowonthefly is set,
/// else 10 while Qshowinternals is).
inline constexpr FrameStyle kResidue = [] {
  FrameStyle f;
  f.scale = 1;
  f.pen = 1;
  f.grid_step = 5;
  f.grid_margin = 5;
  f.grid_follows_window = true;
  CaptionStyle& c = f.captions;
  c.messages = false;
  c.mode_captions = false;
  c.prompt = false;
  c.size_line = false;
  c.status_texts = 10;
  c.status_texts_live = 14;
  return f;
}();

/// Bonded below 1.9 Angstrom (two heavy atoms), thick as well below 1.399, with a
/// hydrogen-like atom below 1.4.
inline constexpr BondCutoffs kResidueCutoffs{1.9, 1.399, 1.4};

/// The inset atoms a frame can use: nresidueatoms, held within 0 and the bounds of mgx, mgy,
/// mgz, mgatom and mglabel.
int64_t residue_count(const core::Globals& g);

/// Disc diameters in pixels: 30 and 16 (hydrogen-like), 15 and 8 with small atoms.
struct ResidueSizes {
  int64_t heavy = 30, hydrogen = 16;
};
ResidueSizes residue_sizes(bool small_atoms);

/// The x and y extent of inset points 1..n, over the points whose x and y are finite (the
/// start values 10000 and -10000 without any).
Extents residue_extents(const core::Globals& g, int64_t n);

/// Projects inset points 1..n into igx, igy (slot k for inset atom k) on a width x height
/// canvas, by project_points: a side of no extent counts as 1 Angstrom about its minimum.
Projection project_residue(core::Globals& g, int64_t n, int64_t width, int64_t height);

/// One bond stroke: pen x pen pixels, both ends moved left and up by offset.
struct ResidueStroke {
  int64_t pen = 0, offset = 0;
  bool operator==(const ResidueStroke&) const = default;
};
/// The strokes of a pair's lines: forced single 4 / 2 (2 / 1 with small atoms), forced double
/// 8 / 4 (4 / 2); a heavy pair 4 / 2, and below the thick cut-off 8 / 4 (4 / 2) over it; a
/// pair with a hydrogen-like atom 4 / 0.
struct ResidueStrokes {
  std::array<ResidueStroke, 2> stroke{};
  int count = 0;
};
ResidueStrokes residue_strokes(BondLines lines, bool forced, bool hydrogen, bool small_atoms);

/// The bond of the atom at one place to the atom at a later place.
struct ResidueBond {
  int64_t place = 0;
  ResidueStrokes strokes;
};
/// For every place 1..n of the drawing order, its bonds to later places, ascending by place:
/// pairs closer than 1.9 Angstrom from a cell grid of the inset, and the forced pairs of the
/// window's tables read at the molecule atoms mgn (the earlier place's atom first), whatever
/// their distance. A forced single or double wins over distance, a forced no-bond removes the
/// line. Points not finite, or with mgn outside 1..natoms for the forced tables, take no part.
/// Partners at one position that draw alike (no forced bonds anywhere, both hydrogen-like or
/// both not) give one bond, to the last of them.
std::vector<std::vector<ResidueBond>> residue_bonds(const core::Globals& g,
                                                    const core::MainWindowState& w,
                                                    const base::Array<int64_t>& order, int64_t n,
                                                    bool small_atoms);

/// One of the eleven discs of an atom's face: its box and colour.
struct ResidueFaceDisc {
  RingBox box;
  base::Color color;
};
/// The face of an atom centred at (x, y): disc k = 1..11 at corner (x - h + (k - 3) / 2, ...)
/// truncated, side face + 3 - k (h = face / 2), in the colour c + 4 k per channel, capped.
std::array<ResidueFaceDisc, 11> residue_face(base::Color c, int64_t x, int64_t y, int64_t face);

/// What an inset atom looks like.
struct ResidueAtom {
  bool drawn = false;  ///< x, y and z are finite
  base::Color color;   ///< element colour, the selected one when mgn names a selected atom
  bool hydrogen = false;
  int64_t disc = 0;  ///< back disc diameter
  int64_t face = 0;  ///< face size: the hydrogen disc, else trunc(heavy / 1.4)
  /// With number_heavies: black, 10 points (inset atom below 100) or 9, and the mglabel text
  /// at (-trunc(heavy / 4), heavy / 5) or (-heavy / 3, heavy / 6) from the centre, not on a
  /// hydrogen-like atom.
  AtomLabel label;
};
ResidueAtom residue_atom(const core::Globals& g, int64_t k, const ResidueSizes& sizes,
                         bool number_heavies);

}  // namespace vextal::render
