#pragma once
// The compare renderer: the two structures of a comparison deck over each other, drawn at four
// times the canvas size and reduced onto the frame at a quarter, so bonds and discs show
// smooth.

#include <string>

#include "render/draw_settings.h"
#include "render/drawmolfancy_default.h"

namespace vextal::render {

class FramePicture;

struct CompareInput {
  /// The check mark of "Hide Atoms during Compare Structure Mode": overlays only.
  bool hide_atoms = false;
  /// The n2 field; n1 is DrawSettings::n1_text.
  std::string n2_text;
};

/// Draws one comparison into big (4W x 4H, kept while the size stays) and its quarter into
/// frame (W x H, the canvas size of s). Leaves igx/igy in pixels of the big picture (and igz,
/// mgx/mgy as the projection writes them), zrat and the next contour step. A canvas of no size
/// draws nothing. A failure inside a hook passes to the caller, the frame then left as it was.
FrameResult drawmol_compare_frame(core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                                  const CompareInput& in, FramePicture& big, FramePicture& frame,
                                  const FrameHooks& hooks = {});

}  // namespace vextal::render
