#pragma once
// The residue atoms of a ribbon frame as the cylinder family draws atoms: shaded spheres in
// element colours joined by grey cylinders, dotted links to the selected C-alphas, and numbers
// or symbols. Everything here is planned without a picture; ribbon_paint.h draws it.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/array.h"
#include "base/color.h"
#include "render/atom_style.h"
#include "render/captions.h"
#include "render/cylinder.h"
#include "render/frame_plan.h"
#include "render/frame_style.h"
#include "render/ribbon_frame.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

/// The cylinder atoms of the ribbon at four times the canvas size: outlines 5 pixels, dotted
/// links in dash style 60, axes 4 pixels wide.
inline constexpr FrameStyle kRibbonCylindersHq = [] {
  FrameStyle f = kCylbond;
  f.scale = 4;
  f.cylinder_pen = 5;
  f.contact_dash = 60;
  f.axes_pen = 4;
  return f;
}();

/// The sizes of the residue atoms of one frame, picture pixels.
struct RibbonAtomSizes {
  /// The atom size after the clamp (outside 0..150: 50).
  int64_t atom_size = 0;
  /// Sphere diameters trunc(trunc(base f) sm f), base 30 (15 with small atoms), f = (A / 50)^2,
  /// hydrogen 0.6 of it; shade step trunc(8 (50 / A)^1.2) (an atom size of 0 takes that of 1).
  int64_t ball = 0, h_ball = 0;
  double shade_step = 0;
  /// The pen of the dotted links: trunc(m scale trunc(B / 10)).
  int64_t dash_width = 0;
  /// The label sizes: heavy_disc the ball, label_scale sm f + 0.5.
  AtomSizes label;
};
/// Before anything of a frame is drawn: an atom size outside 0..150 becomes 50 (kept), and the
/// drawing scale of the view (set_drawing_scale, divided by the style's scale).
void begin_ribbon_atoms(core::Globals& g, core::MainWindowState& w, const RibbonView& v,
                        const FrameStyle& style);

/// scale_multiplier is the one the sizes are taken from (picture pixels: the canvas one times
/// the style's scale).
RibbonAtomSizes ribbon_atom_sizes(const FrameStyle& style, const core::Globals& g,
                                  const core::MainWindowState& w, double scale_multiplier);

/// igz of the residue atoms at list positions 1..count: trunc(xyscale box_width
/// |zca - zca(first residue atom)| / dx), 0 for a depth that is not a number (the array grows).
void project_residue_depths(core::Globals& g, const RibbonView& v);

/// The symbol of list position p (empty beyond the table).
std::string_view residue_symbol(const core::Globals& g, int64_t p);

/// The sphere of one residue atom: its element colour ("not selected"), its diameter (the
/// hydrogen one for "H" and "D"), the radius its bonds leave from, and its rings
/// -min(8, half)..half one pixel apart. A selected C-alpha (code 20) gets no rings.
struct RibbonBall {
  base::Color color;
  int64_t diameter = 0;
  int64_t radius_a = 0;
  std::vector<Ring> rings;
};
RibbonBall ribbon_ball(const core::Globals& g, const RibbonAtomSizes& sizes,
                       std::string_view symbol, int64_t code);

/// What a frame knows of its residue atoms before the first is drawn.
struct RibbonAtomPass {
  RibbonAtomSizes sizes;
  /// Candidates of each list position (ascending; every position nearer than
  /// sqrt(max(rij2test, 6.5)) Angstrom, at most 4 Angstrom, past which nothing bonds).
  std::vector<std::vector<int64_t>> partners;
  /// The place in the drawing order of each list position.
  std::vector<int64_t> place;
  /// The list position drawn last (0: none).
  int64_t last_drawn = 0;
};
/// Projects the residue atoms' depths into igz (igx, igy are projected already) and plans the
/// pass; order is the frame's drawing order of entries 1..nribbon_atoms.
RibbonAtomPass ribbon_atom_pass(core::Globals& g, const core::MainWindowState& w,
                                const RibbonView& v, const base::Array<int64_t>& order,
                                const RibbonAtomSizes& sizes);

/// One link of a residue atom: a dotted line to a selected C-alpha, or a cylinder of a grey by
/// its bond order with the far end's radius (no outline when both ends fall on one pixel).
struct RibbonLink {
  int64_t partner = 0;
  bool dotted = false;
  int64_t gray = 0;
  int64_t radius_b = 0;
  std::optional<CylinderOutline> outline;
};
/// The links list position p draws, partners by ascending position. A pair is looked at from
/// the atom drawn first (equal depths keep their bond); a selected C-alpha partner from every
/// atom: dotted below 6.5 square Angstrom. Otherwise below rij2test the window's bond analysis,
/// and a cylinder above order 0.25. radius_a is the atom's own end radius.
std::vector<RibbonLink> ribbon_links(const core::Globals& g, const core::MainWindowState& w,
                                     const RibbonAtomPass& pass, int64_t p, int64_t radius_a,
                                     bool high_resolution);

/// The label of list position p: in identify mode the symbol of an atom other than H, C, N, O
/// and D, and with number_heavies the number of C, N and O centred; else with number_heavies
/// the number of every atom but hydrogen, moved left by a quarter of the ball (a third from
/// 100 on). Never a hydrogen number.
AtomLabel ribbon_atom_label(int64_t p, std::string_view symbol, const AtomSizes& sizes,
                            bool identify, bool number_heavies);

}  // namespace vextal::render
