// Text typed into the deck is never lost: a command, a canvas drag or a rotation slider first
// reads it, and refuses to write over it when it does not read; Undo after a pasted deck goes
// back to the deck before it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"

namespace vextal::app {
namespace {

using test::TestWindow;

// Changes the deck text of a loaded 12-atom benzene without reading it, then turns the molecule by
// menu, canvas drag or slider and compares text, coordinates and messages. Between the change and
// the command the globals still hold the old molecule, so a turn has to read the text first and
// then write the new geometry into it. Text that fails to read must leave both as they were and
// give a message.
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// The text with its first line ending in `tail`, and line `line` (from 1) replaced when given.
std::string edited(const std::string& text, const std::string& tail, size_t line = 0,
                   const std::string& replacement = {}) {
  std::string out;
  size_t from = 0, n = 0;
  // A text ending in a newline has one more, empty line at from == text.size(); the break below
  // then leaves the line ends just as they were.
  while (from <= text.size()) {
    const size_t at = text.find('\n', from);
    std::string l = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
    ++n;
    if (n == 1) l += tail;
    if (n == line) l = replacement;
    out += l;
    if (at == std::string::npos) break;
    out += '\n';
    from = at + 1;
  }
  return out;
}

class TypedDeck : public ::testing::Test {
 protected:
  void SetUp() override {
    test::set_drawing_defaults(*w);
    w->TextField().setText(vextal::test::read_data("mopac/benzene_cart.mop"));
    w->cleanup_input_file(0);
    ASSERT_EQ(globals().natoms, 12);
    w->rotate_button().setValue(true);
    w->drawmolfancy();
    vextal::test::clear_messages();
  }
  void TearDown() override { w->state().TextHasChanged = false; }

 public:
  // Public, because the tests' lambdas reach it through a TypedDeck reference, which a derived
  // test class may not do with a protected member.
  void drag() {
    ASSERT_TRUE(w->Canvas1_MouseDown(200, 200));
    w->Canvas1_MouseDrag(230, 210);
    w->Canvas1_MouseUp(230, 210);
  }
  void slider() {
    w->xrot().setValue(30);
    w->xrot_MouseExit();
  }

 protected:
  TestWindow w;
};

TEST_F(TypedDeck, CommandsActOnTheTypedTextAndKeepTheNote) {
  const std::pair<const char*, std::function<void(TypedDeck&)>> actions[] = {
      {"Orient > Rotate in XY plane 90 deg CW",
       [](TypedDeck&) { Menu().choose(menu_item("Rotate_90_CW")); }},
      {"canvas drag", [](TypedDeck& t) { t.drag(); }},
      {"rotation slider", [](TypedDeck& t) { t.slider(); }},
  };
  for (const auto& [name, act] : actions) {
    SCOPED_TRACE(name);
    // Reloads the deck for each action, since the one before has turned the molecule and left the
    // note in the text.
    SetUp();
    const std::string typed = edited(w->TextField().Text(), " -- MY NOTE");
    w->TextField().setText(typed);
    const core::Globals& g = globals();
    const double x2 = g.x[2], y2 = g.y[2], z2 = g.z[2];
    act(*this);
    EXPECT_EQ(first_line(w->TextField().Text()), "PM7 XYZ -- MY NOTE");
    EXPECT_NE(w->TextField().Text(), typed) << "the turned molecule is written";
    // One changed coordinate is enough: a turn in the XY plane, for example, leaves z as it is.
    EXPECT_FALSE(g.x[2] == x2 && g.y[2] == y2 && g.z[2] == z2);
    EXPECT_TRUE(vextal::test::messages().empty());
  }
}

TEST_F(TypedDeck, TypedTextThatDoesNotReadIsKeptAndTheCommandRefused) {
  const std::string typed =
      edited(w->TextField().Text(), "", 5, " C     T1  1    1.2098  1    0.0000  1");
  for (const char* name : {"menu", "drag"}) {
    SCOPED_TRACE(name);
    w->TextField().setText(typed);
    const double x1 = globals().x[1], y1 = globals().y[1];
    if (std::string(name) == "menu") {
      Menu().choose(menu_item("Rotate_90_CW"));
    } else {
      drag();
    }
    EXPECT_EQ(w->TextField().Text(), typed);
    EXPECT_DOUBLE_EQ(globals().x[1], x1);
    EXPECT_DOUBLE_EQ(globals().y[1], y1);
    ASSERT_FALSE(vextal::test::messages().empty());
    EXPECT_NE(vextal::test::messages().back().find("line 5: "), std::string::npos)
        << vextal::test::messages().back();
    // Otherwise the drag could pass on the message the menu command left.
    vextal::test::clear_messages();
  }
  // Revert discards the typed text (an undo copy keeps it) for the deck first loaded.
  globals().originaltext = vextal::test::read_data("mopac/benzene_cart.mop");
  w->TextField().setText(typed);
  Menu().choose(menu_item("Revert", 0));
  EXPECT_EQ(first_line(w->TextField().Text()), "PM7 XYZ");
  EXPECT_NE(w->TextField().Text(), typed);
  // The count serves as the index of the newest copy.
  EXPECT_EQ(w->state().undo_window[w->state().undo_windows_available], typed);
}

TEST_F(TypedDeck, UndoAfterCleanupOfAPastedDeckGoesBackToTheDeckBefore) {
  const std::string benzene = w->TextField().Text();
  w->TextField().setText(vextal::test::read_data("mopac/water_zmat.mop"));
  Menu().choose(menu_item("Cleanup"));
  ASSERT_EQ(globals().natoms, 3);
  w->EditUndo_Action();
  EXPECT_EQ(globals().natoms, 12);
  EXPECT_EQ(first_line(w->TextField().Text()), first_line(benzene));
  // The highest atom index of benzene, which the three-atom water does not use, so it shows that
  // the list came back to its end.
  EXPECT_EQ(globals().atom[12], "H");
}

}  // namespace
}  // namespace vextal::app
