// The canvas messages editor's rules for its texts and the window's hide flags.

#include "dialogs/canvas_messages.h"

#include <gtest/gtest.h>

namespace vextal::dialogs {
namespace {

TEST(CanvasMessages, DeleteFlipAndRevert) {
  const MessageTexts opened{"formaldehyde", "PM7 -25.1 kcal/mol"};
  MessageEdit e{opened, {}};
  e = delete_message(e, 2);
  EXPECT_EQ(e.texts, (MessageTexts{"formaldehyde", ""}));
  EXPECT_EQ(e.flags, (MessageFlags{false, true}));
  e = delete_message(e, 2);  // deleting an empty message still sets its flag
  EXPECT_TRUE(e.flags.two);
  EXPECT_EQ(delete_message(e, 3).texts, e.texts) << "no third message";

  // The texts change places and both flags are cleared, so the delete of message 2 does not follow
  // its empty text to message 1.
  e = flip_messages(e);
  EXPECT_EQ(e.texts, (MessageTexts{"", "formaldehyde"}));
  EXPECT_EQ(e.flags, MessageFlags{});
  EXPECT_EQ(flip_messages(flip_messages(e)).texts, e.texts);

  e = delete_message(delete_message(e, 1), 2);
  e.texts.one = "typed after the deletes";
  // Revert is given only the opening texts, so neither the typed text nor the two delete flags can
  // survive.
  e = revert_messages(opened);
  EXPECT_EQ(e.texts, opened);
  EXPECT_EQ(e.flags, MessageFlags{});
}

TEST(CanvasMessages, ADeletedMessageStaysHiddenOnlyWhileItIsEmpty) {
  // A flag lasts only where its text is still empty on close, and an empty text that was never
  // deleted gains none.
  EXPECT_EQ(flags_on_close({true, true}, {"", ""}), (MessageFlags{true, true}));
  EXPECT_EQ(flags_on_close({true, true}, {"new title", ""}), (MessageFlags{false, true}));
  EXPECT_EQ(flags_on_close({false, false}, {"", ""}), MessageFlags{});
}

}  // namespace
}  // namespace vextal::dialogs
