// The five-deep text undo and the one-level structure snapshot.

#include "core/undo.h"

#include <gtest/gtest.h>

#include "core_fixture.h"

namespace vextal::core {
namespace {

// Checks the two undo stores. TextUndoStore takes a text with mode 0 and hands back the newest one
// with mode 1; each successful call returns a caption with the number still stored. An empty stack
// gives a message but neither text nor caption, so a caller must look at restored before using it.
// load_undo instead keeps a single copy of the atoms, replaced by the next call.
TEST(TextUndo, PushPopOrderCountAndCaption) {
  TextUndoStore s;
  EXPECT_EQ(s.save_restore_undo_state(0, "T1").caption, "Undo (1)");
  EXPECT_EQ(s.save_restore_undo_state(0, "T2").caption, "Undo (2)");
  EXPECT_EQ(s.save_restore_undo_state(0, "T3").caption, "Undo (3)");
  EXPECT_EQ(s.undo_windows_available, 3);
  struct Pop {
    const char* text;
    const char* caption;
  };
  for (const Pop& p : {Pop{"T3", "Undo (2)"}, Pop{"T2", "Undo (1)"}, Pop{"T1", "Undo (0)"}}) {
    const UndoStep step = s.save_restore_undo_state(1);
    ASSERT_TRUE(step.restored.has_value());
    EXPECT_EQ(*step.restored, p.text);
    EXPECT_EQ(step.caption, p.caption);
    EXPECT_TRUE(step.message.empty());
  }
  const UndoStep empty = s.save_restore_undo_state(1);
  EXPECT_FALSE(empty.restored.has_value());
  EXPECT_EQ(empty.message, "no more undo windows available");
  EXPECT_TRUE(empty.caption.empty());
  EXPECT_EQ(s.undo_windows_available, 0);
}

TEST(TextUndo, FiveDeepDropsTheOldest) {
  TextUndoStore s;
  UndoStep last;
  for (const char* t : {"T1", "T2", "T3", "T4", "T5", "T6"}) last = s.save_restore_undo_state(0, t);
  // Six pushes into five places: T1 falls out and the count stays at 5.
  EXPECT_EQ(last.caption, "Undo (5)");
  for (const char* t : {"T6", "T5", "T4", "T3", "T2"})
    EXPECT_EQ(s.save_restore_undo_state(1).restored.value_or("-"), t);
  EXPECT_EQ(s.save_restore_undo_state(1).message, "no more undo windows available");
}

TEST(TextUndo, PushAfterPopStartsFromTheShortenedStack) {
  TextUndoStore s;
  s.save_restore_undo_state(0, "B");
  s.save_restore_undo_state(0, "A");
  EXPECT_EQ(s.save_restore_undo_state(1).restored.value_or("-"), "A");
  // A has been taken off, so the count runs from 1 to 3 and A must not turn up again between U1
  // and B.
  s.save_restore_undo_state(0, "U1");
  EXPECT_EQ(s.save_restore_undo_state(0, "U2").caption, "Undo (3)");
  for (const char* t : {"U2", "U1", "B"})
    EXPECT_EQ(s.save_restore_undo_state(1).restored.value_or("-"), t);
}

TEST(StructureSnapshot, GrowsButNeverShrinks) {
  test::Molecule m;
  // More than the 2048 entries the undo arrays start with, so they have to grow.
  m.g.natoms = 3000;
  m.g.x[3000] = 7;
  m.g.atom[3000] = "N";
  m.w.load_undo(m.g);
  EXPECT_TRUE(m.w.Qundo);
  EXPECT_EQ(m.w.natoms_undo, 3000);
  for (int64_t bound :
       {m.w.xundo.ubound(), m.w.yundo.ubound(), m.w.zundo.ubound(), m.w.atomundo.ubound()})
    EXPECT_EQ(bound, 3000);
  EXPECT_EQ(m.w.xundo[3000], 7);
  EXPECT_EQ(m.w.atomundo[3000], "N");

  m.g.natoms = 10;
  m.w.load_undo(m.g);
  // natoms_undo, not the array bound, tells how many entries belong to the snapshot.
  EXPECT_EQ(m.w.natoms_undo, 10);
  EXPECT_EQ(m.w.atomundo.ubound(), 3000);

  MainWindowState fresh;
  test::Molecule none;
  fresh.load_undo(none.g);
  EXPECT_TRUE(fresh.Qundo);
  EXPECT_EQ(fresh.natoms_undo, 0);
  EXPECT_EQ(fresh.xundo.ubound(), 2048);
}

}  // namespace
}  // namespace vextal::core
