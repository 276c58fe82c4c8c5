// One Undo gives back what was there before the last command, and no further back than the
// file the window opened; Ctrl+Z while typing takes back the typing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <string>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_text.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using vextal::test::data_path;

void choose(const char* name) { Menu().choose(menu_item(name)); }

void open_deck(const char* file) {
  ui::script_open_file(data_path(file));
  choose("FileOpen");
}

void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text = {}) {
  QKeyEvent down(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(widget, &down);
  QKeyEvent up(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(widget, &up);
}

// Gives the shared menu bar its Undo caption back.
class UndoHistory : public ::testing::Test {
 protected:
  void SetUp() override { test::set_drawing_defaults(*w); }
  void TearDown() override { w->EditUndo().setText("Undo (0)"); }
  test::TestWindow w;
};

TEST_F(UndoHistory, UndoAfterARunGivesTheDeckBackAndStopsAtTheOpenedFile) {
  open_deck("mopac/acetate_charge.mop");
  choose("Convertall1");  // a step of the acetate's own history
  open_deck("mopac/water_zmat.mop");
  ASSERT_EQ(globals().natoms, 3);
  EXPECT_EQ(w->EditUndo().Text(), "Undo (0)");
  const std::string deck = w->TextField().Text();

  ui::script_save_file(std::nullopt);  // the results file is not kept
  Menu().choose(menu_item("run_cndo2", 0));
  ASSERT_NE(w->TextField().Text(), deck);  // the report
  EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");
  choose("EditUndo");
  EXPECT_EQ(w->TextField().Text(), deck);
  EXPECT_EQ(globals().natoms, 3);
  EXPECT_EQ(w->EditUndo().Text(), "Undo (0)");

  choose("EditUndo");  // nothing older than the opened file
  EXPECT_EQ(globals().natoms, 3);
  EXPECT_EQ(w->TextField().Text(), deck);
}

TEST_F(UndoHistory, ReadingAnOutputCanBeTakenBack) {
  open_deck("mopac/benzene_cart.mop");
  const std::string deck = w->TextField().Text();
  ui::script_open_file(data_path("mopac/water_zmat.out"));
  choose("grab_last_geom");
  ASSERT_EQ(globals().natoms, 3);
  choose("EditUndo");
  EXPECT_EQ(globals().natoms, 12);
  EXPECT_EQ(w->TextField().Text(), deck);
}

TEST_F(UndoHistory, CtrlZWhileTypingTakesBackTheTyping) {
  open_deck("mopac/water_zmat.mop");
  choose("Convertall1");
  const std::string deck = w->TextField().Text();
  const std::string caption = w->EditUndo().Text();
  QWidget* area = w->TextField().widget();
  w->Show();
  QApplication::setActiveWindow(area->window());
  area->setFocus();
  ASSERT_TRUE(w->TextField().HasFocus());
  w->TextField().setSelStart(0);
  press(area, Qt::Key_X, Qt::NoModifier, "X");
  ASSERT_EQ(w->TextField().Text(), "X" + deck);
  EXPECT_EQ(w->EditUndo().Text(), caption);

  press(area, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w->TextField().Text(), deck);
  EXPECT_EQ(w->EditUndo().Text(), caption);  // the molecule's history is untouched
  EXPECT_EQ(globals().natoms, 3);
}

}  // namespace
}  // namespace vextal::app
