// The arrow-key mode items and the arrow keys of the n1 box.

#include "interact/tools_arrows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools_fixture.h"

namespace vextal::interact {
namespace {

using test::ToolsMolecule;

// Slot 0 of rotate stays off so that r1 to r3 sit at the indices 1 to 3 that the menu items pass
// in.
ArrowMarks marks(bool allow, bool r1, bool r2, bool r3) {
  ArrowMarks m;
  m.allow_arrow_keys = allow;
  m.rotate = {false, r1, r2, r3};
  return m;
}

// Items 1 and 3 replace each other while item 2 is off. Item 2 switches all three marks together:
// with item 1 on it turns all on, and with all on it turns all off. While all are on, item 3
// removes just its own mark. Turning a rotation on also removes the mark for atom moves, and index
// 0 changes nothing.
TEST(ArrowModesTest, RotationItemsKeepEachOtherApart) {
  struct Case {
    ArrowMarks before;
    int64_t index;
    ArrowMarks after;
  };
  const Case cases[] = {
      {marks(false, false, false, false), 1, marks(false, true, false, false)},
      {marks(false, false, false, true), 1, marks(false, true, false, false)},
      {marks(false, true, false, false), 3, marks(false, false, false, true)},
      {marks(false, true, false, false), 2, marks(false, true, true, true)},
      {marks(false, true, true, true), 2, marks(false, false, false, false)},
      {marks(false, true, false, false), 1, marks(false, false, false, false)},
      {marks(false, true, true, true), 3, marks(false, true, true, false)},
      {marks(true, false, false, false), 3, marks(false, false, false, true)},
      // The last rotation going off does not bring atom moves back.
      {marks(false, false, false, true), 3, marks(false, false, false, false)},
      {marks(true, false, false, false), 0, marks(true, false, false, false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // A new window for each case, because showing the help text leaves a trace in the window
    // state.
    core::MainWindowState w;
    const ArrowMarks after = rotate_using_arrows_Action(w, c.before, c.index).marks;
    EXPECT_EQ(after.allow_arrow_keys, c.after.allow_arrow_keys);
    EXPECT_EQ(after.rotate, c.after.rotate);
  }
}

// The window state remembers that the help was shown. The second choice in w is therefore silent
// although it is a different item, while the other window still shows the text on its first
// choice.
TEST(ArrowModesTest, RotationHelpOncePerWindow) {
  core::MainWindowState w, other;
  // The first choice shows it, also when it switches a mark off.
  EXPECT_EQ(rotate_using_arrows_Action(w, marks(false, true, false, false), 1).message,
            kRotateHelp);
  EXPECT_TRUE(rotate_using_arrows_Action(w, marks(false, false, false, false), 2).message.empty());
  EXPECT_EQ(rotate_using_arrows_Action(other, marks(false, false, false, false), 3).message,
            kRotateHelp);
}

TEST(ArrowModesTest, AllowArrowKeysPreparesAtomMoves) {
  ToolsMolecule m;
  // Starting from a Z-matrix makes the conversion visible: atom moves work on Cartesian
  // coordinates, so Qint has to give way to Qxyz and the deck has to be rewritten to match.
  m.load_zmatrix(test::kChainZmatrix);
  m.g.atomsize = 46;
  m.g.single_bond_width = 20;
  m.g.double_bond_width = 35;
  ArrowModeOutcome out =
      allow_arrow_keys_Action(m.g, m.w, marks(false, true, true, true), true, DeckTexts{});
  EXPECT_TRUE(out.marks.allow_arrow_keys);
  EXPECT_FALSE(out.marks.rotating());
  EXPECT_TRUE(out.focus_n1);
  EXPECT_TRUE(out.rewrite_deck);
  EXPECT_TRUE(out.run_enabling_pass);
  EXPECT_TRUE(m.g.Qxyz);
  EXPECT_FALSE(m.g.Qint);
  EXPECT_TRUE(m.w.Qselectbymouse);
  ASSERT_TRUE(out.select_mode.has_value());
  EXPECT_EQ(out.select_mode->labels[1], "width");
  EXPECT_EQ(out.select_mode->slider_values[0], -14);
  EXPECT_TRUE(out.message.empty());

  // A Cartesian deck is left as it is; the second choice only removes the mark.
  out = allow_arrow_keys_Action(m.g, m.w, marks(false, false, false, false), false, DeckTexts{});
  EXPECT_FALSE(out.rewrite_deck);
  EXPECT_FALSE(out.run_enabling_pass);
  // The marks from the previous call are passed back in, so this choice finds the mark on and
  // takes it off.
  out = allow_arrow_keys_Action(m.g, m.w, out.marks, false, DeckTexts{});
  EXPECT_FALSE(out.marks.allow_arrow_keys);
  EXPECT_FALSE(out.focus_n1);
  EXPECT_FALSE(out.select_mode.has_value());
  // Removing the mark does not undo the preparation: selecting by mouse stays on.
  EXPECT_TRUE(m.w.Qselectbymouse);
}

// The four arrows come first and can be combined; the modifiers default to off because they only
// change the step size.
ArrowKeys keys(bool left, bool right, bool up, bool down, bool shift = false, bool option = false,
               bool control = false) {
  ArrowKeys k;
  k.left = left;
  k.right = right;
  k.up = up;
  k.down = down;
  k.shift = shift;
  k.option = option;
  k.control = control;
  return k;
}

// Atom 2 of a two-atom molecule on +x, so a turn about z moves it to (cos t, -sin t) and one
// about x leaves it alone.
struct TurnCase {
  const char* name;
  ArrowKeys pressed;
  ArrowMarks mode;
  // Also the expected rewrite_deck, since a turn that happened has to reach the Cartesian deck as
  // well.
  bool redraw;
  double degrees_about_z;  // turn atom 2 took about z
};

TEST(N1ArrowKeysTest, RotationsTurnTheWholeMolecule) {
  // A plain arrow turns by 10 degrees, shift or option alone by 1, both together by 0.1; right is
  // positive and left negative. Right with down and left with up do nothing at all, not even a
  // redraw. Turns that leave an atom on the x axis in place still have to ask for a redraw.
  const TurnCase cases[] = {
      {"right_item1", keys(false, true, false, false), marks(false, true, false, false), true, 10},
      {"left_shift", keys(true, false, false, false, true), marks(false, true, false, false), true,
       -1},
      {"left_option", keys(true, false, false, false, false, true),
       marks(false, true, false, false), true, -1},
      {"right_shift_option", keys(false, true, false, false, true, true),
       marks(false, true, false, false), true, 0.1},
      {"right_item2_alone", keys(false, true, false, false), marks(false, false, true, false), true,
       0},
      {"up_item1_turns_about_x", keys(false, false, true, false), marks(false, true, false, false),
       true, 0},
      {"right_with_down", keys(false, true, false, true), marks(false, true, false, false), false,
       0},
      {"left_with_up", keys(true, false, true, false), marks(false, true, false, false), false, 0},
      {"no_arrow", keys(false, false, false, false), marks(false, true, false, false), false, 0},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The molecule is rebuilt for each case, as the turns would otherwise add up.
    ToolsMolecule m({{"C", 0, 0, 0}, {"C", 1, 0, 0}});
    const ArrowKeyOutcome out = n1_input_KeyDown(m.g, m.w, c.pressed, c.mode, DeckTexts{});
    // A rotation does not count as handled, unlike an atom move that succeeds.
    EXPECT_FALSE(out.handled);
    EXPECT_EQ(out.redraw, c.redraw);
    EXPECT_EQ(out.rewrite_deck, c.redraw);  // the Cartesian deck follows the turn
    const double t = c.degrees_about_z * 0.0174532925199;
    // A positive turn is clockwise seen from +z: 10 degrees takes (1, 0) to about (0.985, -0.174).
    EXPECT_NEAR(m.g.x[2], std::cos(t), 1e-9);
    EXPECT_NEAR(m.g.y[2], -std::sin(t), 1e-9);
    EXPECT_TRUE(out.message.empty());
  }
}

TEST(N1ArrowKeysTest, RightWithUpTurnsAboutZAndX) {
  ToolsMolecule m({{"C", 0, 0, 0}, {"C", 0, 1, 0}});
  n1_input_KeyDown(m.g, m.w, keys(false, true, true, false), marks(false, true, false, false),
                   DeckTexts{});
  // About z by 10: (0, 1, 0) -> (sin 10, cos 10, 0); then about x by 10 tips it out of plane.
  const double s = std::sin(10 * 0.0174532925199), c = std::cos(10 * 0.0174532925199);
  // The tolerance is tight enough to fix the order of the turns. With z first, x is sin 10 =
  // 0.1736 and z is -0.1710; with x first the two sizes would be swapped.
  EXPECT_NEAR(m.g.x[2], s, 1e-9);
  EXPECT_NEAR(m.g.y[2], c * c, 1e-9);
  EXPECT_NEAR(m.g.z[2], -c * s, 1e-9);
}

// The calls share one molecule and build on each other: nothing selected, then atom 2 selected and
// moved, then the same selection with Qxyz off. Each refusal must leave the key unhandled and the
// atoms where they are.
TEST(N1ArrowKeysTest, AtomMovesAndTheirRefusals) {
  ToolsMolecule m({{"C", 0, 0, 0}, {"O", 1, 0, 0}});
  const ArrowMarks moves = marks(true, false, false, false);

  ArrowKeyOutcome out = n1_input_KeyDown(m.g, m.w, keys(false, true, false, false), moves, {});
  EXPECT_FALSE(out.handled);
  EXPECT_EQ(out.message,
            std::string(kArrowKeysTitle) + "\n\n" + std::string(kArrowSelectionMessage));

  m.select({2});
  out = n1_input_KeyDown(m.g, m.w, keys(false, true, false, false, false, true), moves, {});
  EXPECT_TRUE(out.handled);
  // Right with option moves the selected atom by 0.1 along x, from 1 to 1.1.
  EXPECT_NEAR(m.g.x[2], 1.1, 1e-12);
  EXPECT_TRUE(out.rewrite_deck);

  m.g.Qxyz = false;
  out = n1_input_KeyDown(m.g, m.w, keys(false, true, false, false), moves, {});
  EXPECT_FALSE(out.handled);
  EXPECT_EQ(out.message,
            std::string(kArrowKeysTitle) + "\n\n" + std::string(kArrowCartesianMessage));
  // Still 1.1: the plain arrow was refused before it could move the atom, although the selection
  // was valid.
  EXPECT_NEAR(m.g.x[2], 1.1, 1e-12);
}

// With no mark set, the first arrow press explains the modes and later presses in the same window
// stay silent. While the level diagram is shown the arrows do nothing, even with a rotation mark
// set.
TEST(N1ArrowKeysTest, NoModeHelpOnceAndLevelDiagramQuiet) {
  ToolsMolecule m({{"C", 0, 0, 0}, {"O", 1, 0, 0}});
  const ArrowMarks none;
  ArrowKeyOutcome out = n1_input_KeyDown(m.g, m.w, keys(true, false, false, false), none, {});
  EXPECT_EQ(out.message, arrow_move_help());
  EXPECT_NE(out.message.find("allow arrow keys .."), std::string::npos);
  out = n1_input_KeyDown(m.g, m.w, keys(true, false, false, false), none, {});
  EXPECT_TRUE(out.message.empty());

  ToolsMolecule levels({{"C", 0, 0, 0}, {"O", 1, 0, 0}});
  // A fresh window, so the missing message cannot be put down to help that was already shown.
  levels.w.Qshow_levels = true;
  out = n1_input_KeyDown(levels.g, levels.w, keys(false, true, false, false),
                         marks(false, true, false, false), {});
  EXPECT_FALSE(out.redraw);
  EXPECT_TRUE(out.message.empty());
  EXPECT_DOUBLE_EQ(levels.g.x[2], 1);
}

TEST(N1ArrowKeysTest, TypedDeckIsReadBeforeTheTurn) {
  ToolsMolecule m;
  m.load_cartesian("AM1\nt\n \n C 0 1 0 1 0 1\n C 1 1 0 1 0 1\n");
  const std::string typed = "AM1\nt\n \n C 0 1 0 1 0 1\n C 2 1 0 1 0 1\n";
  // The typed text differs from the text last written, which marks it as edited and makes the key
  // handler read it before turning.
  DeckTexts deck{typed, std::string_view("as written")};
  n1_input_KeyDown(m.g, m.w, keys(false, true, false, false), marks(false, true, false, false),
                   deck);
  // A turn about z keeps the distance from the axis. It is 2 in the typed deck and 1 in the loaded
  // molecule, so the value tells which geometry was turned.
  EXPECT_NEAR(std::hypot(m.g.x[2], m.g.y[2]), 2, 1e-9);
}

// The second box opens with the number of lines: empty text counts as one, and the last line
// counts without a line end. A bare carriage return separates lines just as a newline does.
TEST(NumberBoxesTest, OpeningTexts) {
  EXPECT_EQ(n1_input_Open(), "1");
  EXPECT_EQ(n2_input_Open(""), "1");
  EXPECT_EQ(n2_input_Open("a\nb\nc"), "3");
  EXPECT_EQ(n2_input_Open("a\rb\rc\rd"), "4");
}

}  // namespace
}  // namespace vextal::interact
