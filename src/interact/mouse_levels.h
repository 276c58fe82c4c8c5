#pragma once
// The arrow keys while the canvas shows the orbital energy-level diagram: Up and Down choose
// which end of the marked orbital window moves (Up the upper end nfc_end, Down the lower end
// nfc_start), Left and Right move it by one orbital. The diagram redraws after each key and
// brings the bounds back into range itself.

#include <functional>
#include <optional>
#include <string>

namespace vextal::core {
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// The arrow keys held at the moment of the poll.
struct LevelArrowKeys {
  bool left = false, right = false, down = false, up = false;
};

/// One poll on the window whose diagram is shown (the window that got the key or the menu
/// update, not a default instance): nothing unless Qshow_levels; then left, right, down and up,
/// each that is held acting in this order, each followed by drawlevels. Returns the n3 field's
/// new text ("3L", "3R", "3D" or "3U" of the last key that acted), or nothing.
std::optional<std::string> level_arrow_poll(core::MainWindowState& w, const LevelArrowKeys& keys,
                                            const std::function<void()>& drawlevels);

}  // namespace vextal::interact
