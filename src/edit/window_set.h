#pragma once
// The window-set file: slots 1 to 4 of a main window (name, filled flag and deck text) in one
// plain text file. Layout, every line ended by LF:
//     "  Window set (four windows with following attributes):"
//     "  Window n is " + name, or "  Window n is empty"        (n = 1..4)
//     ""
//   then for n = 1..4:
//     n + " <----- Header for start of this window"
//     "SOW  window name = " + name
//     the slot's text, its line ends made LF, then one LF
//     "EOW"
// A slot's text is exactly the lines between its name line and its end line joined with LF, so
// what is written reads back as it was (a final line end, its absence, an empty text).

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vextal::edit {

struct WindowSlot {
  std::string text, name;
  bool filled = false;
};
/// Slots 1 to 4 at elements 0 to 3.
using WindowSet = std::array<WindowSlot, 4>;

struct WindowSetWrite {
  bool ok = false;
  std::string text;     ///< the file's content when ok
  std::string refusal;  ///< why not, when !ok
};

/// The file's text. A slot text with a line that would read back as an end line ("EOW") or a
/// header line is refused, naming the window and the line. Line breaks in names become blanks.
WindowSetWrite write_window_set(const WindowSet& set);

/// What a block of the file gives its slot: the text always; the name and flag only when the
/// block has a name line.
struct WindowSlotRead {
  std::string text;
  std::optional<std::string> name;
  bool filled = false;
};

struct WindowSetRead {
  bool ok = false;
  std::string refusal;  ///< the file holds no block numbered 1 to 4
  /// Per slot 1..4 (elements 0..3): the block read, or nullopt to leave the slot as it is.
  std::array<std::optional<WindowSlotRead>, 4> slots;
  /// A block cut off at the end of the file, left out: what to tell the user, else empty.
  std::string note;
};

/// Reads a window-set file (lines split at CR LF, CR and LF). `file_name` names the file in
/// the messages.
WindowSetRead read_window_set(std::string_view text, std::string_view file_name);

/// The name proposed for saving the slots named a, b, c, d (slots 1 to 4): the common
/// beginning of the first two names (slot 3's or 4's standing in for a short one) when it has
/// at least 5 characters, else "windowset.bkw".
std::string window_set_default_name(const std::array<std::string, 4>& names);

}  // namespace vextal::edit
