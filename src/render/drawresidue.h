#pragma once
// One frame of the residue view (protein residue mode) into the window's frame picture: the
// residue inset drawn in depth order, the selection rectangle and the read-out captions.

#include "render/draw_settings.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::ui {
class Picture;
}  // namespace vextal::ui

namespace vextal::render {

class FramePicture;

/// The picture drawn (nullptr when the canvas has no size or no picture could be had: nothing
/// changed), and whether the refinement count ran out (Timer1 goes off).
struct ResidueFrameResult {
  ui::Picture* picture = nullptr;
  bool stop_timer1 = false;
};

/// Draws inset atoms 1..nresidueatoms (residue_frame.h) into frame at canvas size, writing
/// igx/igy at their inset slots, then lowers nresolution by 2 (3 or less: back to 4, and the
/// refinement is over). An empty inset draws the background and grid alone.
ResidueFrameResult drawresidue(core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                               FramePicture& frame);

}  // namespace vextal::render
