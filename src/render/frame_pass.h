#pragma once
// The one frame of the ball-and-stick family at a picture scale: every renderer of the family
// runs these steps in this order, and differs only in its FrameStyle and its FramePainter.
//
//   contour-plane atom, drawing flags, extents and zoom, depth order;
//   the picture (scale x canvas), its pen, font and background, the grid;
//   projection (and the view coefficients in creation mode), the frame's sizes;
//   contour map, dipole beneath; the atoms from the back (first stage, bonds, second stage,
//   number, mode arrow; a yield every few atoms); the selection rectangle; the captions;
//   dipole on top; the contour refinement step.

#include <cstdint>
#include <span>
#include <vector>

#include "base/color.h"
#include "render/draw_settings.h"
#include "render/drawmolfancy_default.h"
#include "render/frame_plan.h"
#include "render/frame_style.h"

namespace vextal::ui {
class Graphics;
}  // namespace vextal::ui

namespace vextal::render {

/// One drawn atom as a painter gets it (picture pixels).
struct PaintedAtom {
  int64_t atom = 0;
  int64_t x = 0, y = 0;
  /// The colour rule's colour, fogged by the atom's depth while fog is on.
  base::Color color;
  /// The atom's diameter: the frame's ball, or its hydrogen ball.
  int64_t ball = 0;
  double zrat = 1;
};

struct Projection;

/// What a painter that draws an atom's pairs itself gets at the atom's place in the drawing
/// order: later is the later places closer than sqrt(rij2test), ascending, and depth_reference
/// the atom whose depth the projection measures igz from.
struct PairStage {
  const core::Globals& g;
  core::MainWindowState& w;
  const DrawSettings& s;
  const Projection& projection;
  int64_t depth_reference;
  const base::Array<int64_t>& order;
  const base::Array<bool>& flags;
  int64_t place;
  std::span<const int64_t> later;
};

/// What a painter knows of one atom's first and second stage, so the pass may leave out the
/// stages of an atom whose pixels the atoms after it paint over whole (its pairs are drawn).
struct AtomCover {
  bool known = false;  ///< false: the stages are always drawn
  /// Every pixel the two stages may paint lies within this disc, centre and radius (radius 0:
  /// they paint nothing).
  double px = 0, py = 0, pr = 0;
  /// A disc the two stages paint every pixel of, centre and radius (0: none).
  double cx = 0, cy = 0, r = 0;
  /// The first stage sets the pen and colour before it paints, and no stage, pair or stroke
  /// of the painter reads what an earlier one left.
  bool sets_state = false;
};

/// How the atoms of a frame look. The pass calls begin once before the first atom, then for
/// each drawn atom first_stage, bond for each stroke to a later atom (the bond colour set),
/// and second_stage.
class FramePainter {
 public:
  virtual ~FramePainter() = default;
  virtual void begin(const FrameStyle& style, const FrameSizes& sizes, int64_t hilighter);
  virtual void first_stage(ui::Graphics& gr, const PaintedAtom& a) = 0;
  /// One stroke with a pen x pen pen to (xb, yb); the plain painter centres the hanging pen.
  virtual void bond(ui::Graphics& gr, const PaintedAtom& a, int64_t pen, int64_t xb, int64_t yb);
  virtual void second_stage(ui::Graphics& gr, const PaintedAtom& a) = 0;
  /// Draws the atom's pairs itself and returns true; false leaves them to the frame's bond
  /// strokes (the default).
  virtual bool pairs(ui::Graphics& gr, const PaintedAtom& a, const PairStage& stage);
  /// Which coincident partners the frame's pair list may give once (ClosePairs).
  virtual CoincidentKey coincident_key(const core::Globals& g, const DrawSettings& s) const;
  /// Whether the atom gets its mode arrow while modes are shown (every drawn atom by default).
  virtual bool mode_arrow(const PaintedAtom& a) const;
  /// What the atom at (a.x, a.y) paints (a.atom, a.x and a.y set); unknown by default.
  virtual AtomCover cover(const PaintedAtom& a) const;
  /// Whether any atom of the frame may paint a disc that cover() gives (false by default).
  virtual bool may_cover() const;

 protected:
  const FrameStyle* m_style = nullptr;
  FrameSizes m_sizes;
  int64_t m_hilighter = 0;
};

/// Draws one frame into frame at style.scale times the canvas size of s (the picture kept while
/// the size stays). Leaves igx/igy in picture pixels (igz, mgx/mgy as the projection writes
/// them), the drawing scale, zrat of the last drawn atom and the next contour step in g and w;
/// in creation mode the view coefficients tfcm(1..11), in canvas pixels. natoms is read once.
/// A canvas of no size draws nothing; a picture that cannot be made sets no_picture and changes
/// nothing. A failure inside a hook passes to the caller.
FrameResult draw_frame_pass(core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                            const FrameStyle& style, FramePainter& painter, FramePicture& frame,
                            const FrameHooks& hooks = {});

}  // namespace vextal::render
