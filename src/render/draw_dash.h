#pragma once
// Drawing a patterned line into a frame (the renderers' dash).

#include <cstdint>

namespace vextal::core {
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::ui {
class Graphics;
}  // namespace vextal::ui

namespace vextal::render {

/// Draws the line from (x1, y1) to (x2, y2) in the pattern `style` (see dash_plan) in the
/// graphics' current colour, leaving the pen size it set; a style of 0 or below only restarts
/// the pattern at (x1, y1).
void dash(ui::Graphics& gr, core::MainWindowState& w, int64_t x1, int64_t y1, int64_t x2,
          int64_t y2, int64_t style);

}  // namespace vextal::render
