#pragma once
// Per-window state the deck code needs beyond MainWindowState: the text the window last put
// into its text area from the molecule (or had read into it), so that text typed since is
// told from the program's own and never overwritten unread.

#include <optional>
#include <string>
#include <string_view>

namespace vextal::core {

struct DeckTextRecord {
  /// nullopt until the window first writes a deck; typed text is then not told apart.
  std::optional<std::string> last_written;

  void wrote(std::string_view text) { last_written = std::string(text); }
  /// The text area holds something other than the deck last written or read.
  bool typed_since(std::string_view current) const {
    return last_written && *last_written != current;
  }
  /// For UpdateTextInput::last_synced_text.
  std::optional<std::string_view> synced() const {
    if (!last_written) return std::nullopt;
    return std::string_view(*last_written);
  }
};

}  // namespace vextal::core
