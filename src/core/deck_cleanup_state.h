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

  /// A report or log the program put into the text area in place of the deck; nullopt once a
  /// deck is written again.
  std::optional<std::string> report;

  void wrote(std::string_view text) {
    last_written = std::string(text);
    report.reset();
  }
  /// The program put a report, not a deck, into the text area: it is not typed deck text, and
  /// the deck is not regenerated over it until a command writes one.
  void showed_report(std::string_view text) { report = std::string(text); }
  bool showing_report(std::string_view current) const { return report && *report == current; }
  /// The text area holds something other than the deck last written or read (or the report).
  bool typed_since(std::string_view current) const {
    if (showing_report(current)) return false;
    return last_written && *last_written != current;
  }
  /// For UpdateTextInput::last_synced_text.
  std::optional<std::string_view> synced() const {
    if (report) return std::string_view(*report);
    if (!last_written) return std::nullopt;
    return std::string_view(*last_written);
  }
};

}  // namespace vextal::core
