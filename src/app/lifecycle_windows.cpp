/*
 * Decides which window is the default, how a new one opens, and when closing ends the program,
 * from plain values alone.
 */
#include "app/lifecycle_windows.h"

namespace vextal::app {

// The first visible main window wins at once. Failing that, the lowest `made` does, the strict
// comparison keeping the frontmost on a tie; without main windows the result is empty.
std::optional<size_t> default_window_choice(std::span<const WindowListEntry> front_to_back) {
  std::optional<size_t> first_made;
  for (size_t i = 0; i < front_to_back.size(); ++i) {
    const WindowListEntry& e = front_to_back[i];
    if (!e.main) continue;
    if (e.visible) return i;
    if (!first_made || e.made < front_to_back[*first_made].made) first_made = i;
  }
  return first_made;
}

WindowKind opening_kind(int64_t main_windows_open) {
  return main_windows_open <= 0 ? WindowKind::First : WindowKind::Further;
}

bool quit_after_close(int64_t main_windows_left) { return main_windows_left <= 0; }

// Stops at the first window that refuses, leaving later ones unasked; a count of 0 succeeds.
bool close_windows_in_turn(int64_t count, const std::function<bool(int64_t)>& close_window) {
  for (int64_t i = 0; i < count; ++i) {
    if (!close_window(i)) return false;
  }
  return true;
}

}  // namespace vextal::app
