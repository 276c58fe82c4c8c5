/*
 * Computes message edits on copies and returns them, so the caller's own texts and flags change
 * only when it stores the result.
 */
#include "dialogs/canvas_messages.h"

#include <utility>

namespace vextal::dialogs {

MessageEdit delete_message(MessageEdit e, int64_t k) {
  if (k == 1) {
    e.texts.one.clear();
    e.flags.one = true;
  } else if (k == 2) {
    e.texts.two.clear();
    e.flags.two = true;
  }
  return e;
}

MessageEdit flip_messages(MessageEdit e) {
  std::swap(e.texts.one, e.texts.two);
  e.flags = {};
  return e;
}

MessageEdit revert_messages(const MessageTexts& opened) { return {opened, {}}; }

MessageFlags flags_on_close(MessageFlags f, const MessageTexts& closing) {
  // An empty text whose flag was clear stays unflagged.
  return {f.one && closing.one.empty(), f.two && closing.two.empty()};
}

}  // namespace vextal::dialogs
