#pragma once
// Atoms as shaded spheres: a stack of rings lightening inwards, with a black outline, painted
// in two stages round the atom's bonds so that every bond seems to leave from behind the bright
// core.

#include "render/frame_pass.h"

namespace vextal::render {

class SpherePainter : public FramePainter {
 public:
  /// Rings style.first_ring..trunc(ball / 8) with the pen at 0, then the outline round the
  /// first ring with a 2 x 2 black pen.
  void first_stage(ui::Graphics& gr, const PaintedAtom& a) override;
  /// Rings trunc(half / 8)..half (half = trunc(ball / 2)) with a 2 x 2 pen.
  void second_stage(ui::Graphics& gr, const PaintedAtom& a) override;
};

}  // namespace vextal::render
