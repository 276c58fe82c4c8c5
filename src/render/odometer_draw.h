#pragma once
// Drawing an odometer strip onto its canvas.

#include <string_view>

namespace vextal::ui {
class Canvas;
class Picture;
}  // namespace vextal::ui

namespace vextal::render {

/// Draws the text as odometer cells cut from `digits` (cells of 95 x 100 pixels stacked from
/// row 0, each drawn off its row by a random pixel or two), black bands 8 pixels high along the
/// top and bottom, the whole strip scaled into the canvas at once. The canvas keeps it until
/// the next strip. A canvas with no area, or an empty text, draws nothing.
void draw_odometer(ui::Canvas& canvas, const ui::Picture& digits, std::string_view text);

}  // namespace vextal::render
