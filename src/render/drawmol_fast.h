#pragma once
// The line renderer: thin black bond lines at the canvas's own size, no discs, colours or text.
// It draws molecules too large for ball and stick and every frame of a drag.

#include "render/draw_settings.h"
#include "render/drawmol_fast_plan.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

class FramePicture;

/// Draws one frame into frame at the canvas size of s, unless the molecule goes to another
/// renderer (the answer says which; nothing is drawn then). Leaves igx/igy of atoms 1..natoms
/// and the drawing scale. A line on the same pixels as the one drawn before it is left out. With no
/// atoms the frame shows only the background, grid, axes and selection rectangle; a canvas of no
/// size draws nothing and returns Lines.
FastHandoff drawmol_fast_frame(core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                               FramePicture& frame);

}  // namespace vextal::render
