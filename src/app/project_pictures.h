#pragma once
// The pictures the main window's controls show: the tool-well icons in their normal and
// highlighted forms and the face of the creation palette. Each is made on first use and kept
// for the process, one picture for every caller.
//
// For now they are drawn here, at their sizes (32 x 32 icons, a 170 x 240 palette whose cells
// stand where the palette's click grid looks for them); shipped picture files take their
// place later under the same names.

#include "ui/picture.h"

namespace vextal::app {

const ui::Picture& smaller();
const ui::Picture& Ysmaller();
const ui::Picture& bigger();
const ui::Picture& Ybigger();
const ui::Picture& hand2();
const ui::Picture& Yhand();
const ui::Picture& rotate();
const ui::Picture& Yrotate();
const ui::Picture& arrow();
const ui::Picture& Yarrow();
const ui::Picture& image_well_splash_5();

/// The normal (false) or highlighted (true) picture of tool well 0..4; the arrow's for any other
/// index.
const ui::Picture& tool_well_picture(int64_t index, bool highlighted);

}  // namespace vextal::app
