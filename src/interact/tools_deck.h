#pragma once
// The deck text the tool handlers are about to replace. Text the user typed into the text area
// since the window last wrote or read it is read into the molecule first, so regenerating the
// deck never throws typed work away; text that cannot be read is left alone.

#include <optional>
#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::interact {

/// The text area's text now, and the text the window last put into it or read from it.
struct DeckTexts {
  std::string_view text_area;
  /// nullopt when the window keeps no such text: the text area then counts as untouched.
  std::optional<std::string_view> last_synced;

  bool typed() const { return last_synced.has_value() && *last_synced != text_area; }
};

struct TypedRead {
  /// False: the typed text could not be read; the molecule and the text area are as they were,
  /// and the caller must not overwrite the text area.
  bool ok = true;
  bool read = false;    ///< typed text was read into the molecule
  std::string message;  ///< why it could not be read, or the conversion's report
};

inline constexpr std::string_view kTypedTextKept =
    "The deck text was edited and cannot be read, so it was left as typed. Run Update & "
    "CleanUp to check it.";

/// Appends message m to `to`, a line end between two messages.
inline void append_message(std::string& to, std::string_view m) {
  if (m.empty()) return;
  if (!to.empty()) to += "\n";
  to += m;
}

/// Reads typed text (texts.typed()) with the reader of the current deck kind: Collect_Internals
/// and internal_to_xyz while Qint, Collect_Cartesian while Qxyz. Untyped text reads nothing and
/// is ok. A deck of neither kind cannot take typed text.
TypedRead read_typed_deck(core::Globals& g, const DeckTexts& texts);

}  // namespace vextal::interact
