#pragma once
// The pure rules of the frame pass (frame_pass.h) that every style shares: the frame's sizes,
// bond colours, atom numbers and the contour refinement step.

#include <cstdint>
#include <string>

#include "base/color.h"
#include "render/bonds.h"
#include "render/frame_style.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

/// trunc(atomsize x style factor); the style's fallback when that is above its maximum or below
/// 0 (1.2: 46 gives 55, 125 gives 150, 126 and -1 give 50).
int64_t frame_atom_size(const FrameStyle& style, int64_t atomsize);
/// The width as a double, or limit when it is above limit or below 0.
double frame_bond_width(int64_t width, int64_t limit);

/// Largest sphere or pen the frame draws (pixels): a zoom far past any picture still draws
/// in bounded time.
inline constexpr int64_t kMaxFramePixels = 1 << 16;

/// Everything the atom pass sizes once per frame, in picture pixels.
struct FrameSizes {
  int64_t atom_size = 0;  ///< A
  double single_width = 0, double_width = 0;
  int64_t ball = 0, h_ball = 0;
  /// An atom size of 0 takes the step of size 1, so the step stays finite.
  double shade_step = 0;
  /// The frame is fogged.
  bool foggy = false;
  BondPens pens;
  /// Palette pictures: the side of an atom's and of a hydrogen-like atom's (0 without them).
  int64_t tile = 0, small_tile = 0;
};
/// The shade step is taken with the fog check mark and level given; the sizes from the window's
/// scale_multiplier, which the projection has set, and the palette pictures' from the
/// magnification and atom size as the frame leaves them (a magnification that is not a positive
/// number counts as 1).
FrameSizes frame_sizes(const FrameStyle& style, const core::Globals& g,
                       const core::MainWindowState& w, bool foggy);
/// The same with the sizes taken from the scale_multiplier given.
FrameSizes frame_sizes(const FrameStyle& style, const core::Globals& g,
                       const core::MainWindowState& w, bool foggy, double scale_multiplier);

/// The colour of the bonds of an atom with depth factor zrat.
base::Color frame_bond_color(BondColorRule rule, bool foggy, double zrat, bool vibrations);

/// The number of an atom on its sphere: text, size and the baseline's drop below the centre
/// (centred on it by the text's width); not drawn on a hydrogen-like atom unless hydrogens
/// are numbered too.
struct FrameNumber {
  std::string text;
  float size = 0;
  int64_t drop = 0;
  bool drawn = true;
};
FrameNumber frame_number(const FrameStyle& style, int64_t atom, bool hydrogen, double ball,
                         double scale_multiplier, bool number_h_atoms);

/// One step of the contour grid's refinement at the end of a frame: nresolution lowered by 2,
/// and set back to 4 when 3 or less; true when the refinement is over (Timer1 goes off). With
/// end_now (contours not shown) it is over at once: 4.
bool refine_contour_step(core::MainWindowState& w, bool end_now = false);
/// Contours drawn at once at the finest step: nresolution becomes 4 and the refinement is over
/// (returns true: Timer1 goes off).
bool finest_contour_step(core::MainWindowState& w);
bool refine_contour_step(int64_t& nresolution, bool end_now = false);

}  // namespace vextal::render
