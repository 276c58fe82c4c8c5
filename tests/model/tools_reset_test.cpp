// The rotation and selection Reset buttons.

#include "interact/tools_reset.h"

#include <gtest/gtest.h>

#include "tools_fixture.h"

namespace vextal::interact {
namespace {

using test::ToolsMolecule;

// A reset needs a saved deck with some text in it. Empty text and blanks with a line break are
// refused alike, and the saved window name does not count, so "water.mop" alone is not enough. A
// refusal asks the caller for nothing and leaves atom 1 selected.
TEST(ResetTest, RotationResetWithNothingSavedIsRefused) {
  ToolsMolecule m({{"C", 1, 2, 3}});
  m.select({1});
  m.w.savewindowname = "water.mop";
  for (const char* saved : {"", "  \n "}) {
    m.w.savecoords = saved;
    const ResetOutcome out = resetrot_Action(m.g, m.w);
    EXPECT_TRUE(out.refused);
    EXPECT_EQ(out.message, kNothingToReset);
    EXPECT_FALSE(out.push_undo || out.cleanup || out.redraw || out.zero_sliders);
    EXPECT_TRUE(m.g.selected[1]);
  }
}

TEST(ResetTest, RotationResetPutsTheSavedDeckBackAfterAnUndoCopy) {
  for (bool select_mode : {false, true}) {
    SCOPED_TRACE(select_mode);
    ToolsMolecule m({{"C", 1, 2, 3}, {"O", 2, 2, 3}});
    m.select({2});
    // The selection is dropped in both modes, but the drawing sizes 50, 25 and 50 come back just
    // when selecting by mouse is on. Otherwise 46, 20 and 35 stay.
    m.w.Qselectbymouse = select_mode;
    m.g.atomsize = 46;
    m.g.single_bond_width = 20;
    m.g.double_bond_width = 35;
    m.w.savecoords = "AM1\nsaved\n \n C 0 1 0 1 0 1\n";
    m.w.savewindowname = "";
    // The saved deck is handed back as text for the caller to load, with the saved name as title
    // even when empty.
    const ResetOutcome out = resetrot_Action(m.g, m.w);
    EXPECT_FALSE(out.refused);
    EXPECT_TRUE(out.zero_sliders && out.push_undo && out.cleanup && out.redraw);
    EXPECT_EQ(out.deck_text, m.w.savecoords);
    EXPECT_EQ(out.title, "");
    EXPECT_FALSE(m.g.selected[2]);
    EXPECT_EQ(m.g.atomsize, select_mode ? 50 : 46);
    EXPECT_EQ(m.g.single_bond_width, select_mode ? 25 : 20);
    EXPECT_EQ(m.g.double_bond_width, select_mode ? 50 : 35);
  }
}

TEST(ResetTest, SelectionResetClearsSelectionHoverAndStatusTexts) {
  ToolsMolecule m({{"C", 1, 2, 3}, {"O", 2, 2, 3}});
  m.select({1, 2});
  m.g.Qselected = true;
  m.w.Qshowonthefly = true;
  for (int64_t k = 0; k <= 6; ++k) m.w.gtext[k] = "text";
  reset_selected_button_Action(m.g, m.w);
  EXPECT_TRUE(m.selection().empty());
  EXPECT_FALSE(m.g.Qselected);
  EXPECT_FALSE(m.w.Qshowonthefly);
  // Slot 0 is not one of the status texts cleared here, so the loop starts at 1.
  EXPECT_EQ(m.w.gtext[0], "text");
  for (int64_t k = 1; k <= 6; ++k) EXPECT_EQ(m.w.gtext[k], "");
}

}  // namespace
}  // namespace vextal::interact
