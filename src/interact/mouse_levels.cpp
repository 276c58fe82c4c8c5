/*
 * Applies the held arrow keys to the orbital bounds one after another and reports the last one
 * handled.
 */
#include "interact/mouse_levels.h"

#include "core/main_window_state.h"

namespace vextal::interact {

std::optional<std::string> level_arrow_poll(core::MainWindowState& w, const LevelArrowKeys& keys,
                                            const std::function<void()>& drawlevels) {
  std::optional<std::string> n3;
  if (!w.Qshow_levels) return n3;
  const auto redraw = [&] {
    if (drawlevels) drawlevels();
  };
  if (keys.left) {
    n3 = "3L";
    // Qarrow_up still holds its value from before this poll, so with left and up held together,
    // left moves the end chosen earlier.
    --(w.Qarrow_up ? w.nfc_end : w.nfc_start);
    redraw();
  }
  if (keys.right) {
    n3 = "3R";
    ++(w.Qarrow_up ? w.nfc_end : w.nfc_start);
    redraw();
  }
  if (keys.down) {
    n3 = "3D";
    w.Qarrow_up = false;
    redraw();
  }
  if (keys.up) {
    n3 = "3U";
    w.Qarrow_up = true;
    redraw();
  }
  return n3;
}

}  // namespace vextal::interact
