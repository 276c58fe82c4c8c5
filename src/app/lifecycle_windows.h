#pragma once
// Which main window commands act on, what kind of opening a new window gets, and when closing
// windows ends the program. The molecule is one for the process; each main window has its own
// record, controls and text.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "app/lifecycle_open.h"

namespace vextal::app {

/// One entry of the framework's window list, front to back (index 0 frontmost; hidden windows
/// are listed too).
struct WindowListEntry {
  bool main = false;     ///< a main window (not a dialog)
  bool visible = false;  ///< shown (not hidden, not yet closed)
  int64_t made = 0;      ///< creation order: lower was made earlier
};

/// default_mainwindow's choice: the frontmost visible main window; with none visible, the
/// first one made; nullopt when no main window exists (the caller makes and opens one).
std::optional<size_t> default_window_choice(std::span<const WindowListEntry> front_to_back);

/// The opening a new main window gets, by how many main windows are already open.
WindowKind opening_kind(int64_t main_windows_open);

/// Event_Close: the program ends once no main window is left; closing one of several closes
/// only that window.
bool quit_after_close(int64_t main_windows_left);

/// Quitting the program: asks each of `count` main windows in turn, front to back
/// (`close_window(i)` runs window i's close request, save question included, and answers
/// whether it closed). Stops at the first window that stays open; true when every one closed.
bool close_windows_in_turn(int64_t count, const std::function<bool(int64_t)>& close_window);

}  // namespace vextal::app
