#pragma once
// The start of every renderer's frame: pen, back-end switch, bold Helvetica, the background (or a
// reused picture cleared to white) and the grid that follows the window.

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::ui {
class Picture;
}  // namespace vextal::ui

namespace vextal::render {

struct DrawSettings;

void set_up_frame_canvas(ui::Picture& pic, bool reused, const core::Globals& g,
                         const DrawSettings& s);

}  // namespace vextal::render
