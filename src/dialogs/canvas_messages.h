#pragma once
// What the buttons of the canvas messages editor do to its two texts and to the window's two
// hide flags (`Qclearmessage`): while a flag is set the renderers leave that message out.

#include <cstdint>
#include <string>

namespace vextal::dialogs {

struct MessageTexts {
  std::string one, two;  ///< message 1 (upper left of the canvas), message 2 (lower left)
  bool operator==(const MessageTexts&) const = default;
};

struct MessageFlags {
  bool one = false, two = false;
  bool operator==(const MessageFlags&) const = default;
};

struct MessageEdit {
  MessageTexts texts;
  MessageFlags flags;
};

/// Delete Message k (1 or 2): its text empties and its flag is set; another k changes nothing.
MessageEdit delete_message(MessageEdit e, int64_t k);
/// Flip Messages: the texts change places and both flags clear.
MessageEdit flip_messages(MessageEdit e);
/// Revert: the texts the editor opened with, both flags clear.
MessageEdit revert_messages(const MessageTexts& opened);
/// The flags the window keeps when the editor closes: a deleted message stays hidden only while
/// its text area is still empty, so a text typed after its Delete is drawn.
MessageFlags flags_on_close(MessageFlags f, const MessageTexts& closing);

}  // namespace vextal::dialogs
