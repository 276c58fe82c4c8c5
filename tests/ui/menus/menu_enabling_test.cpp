// The enabling pass: every item back to its AutoEnable, then the frontmost window's pass; run
// when a menu opens; safe to request from inside itself; a failing pass is reported.

#include <gtest/gtest.h>

#include <QApplication>
#include <stdexcept>

#include "menu_fixture.h"
#include "support/ui_scripts.h"

namespace vextal::ui::test {
namespace {

struct Enabling : ::testing::Test {
  MenuBar bar;
  MenuItem* edit;
  MenuItem* cut;
  MenuItem* copy;
  MenuItem* paste;
  MenuItem* options;
  MenuItem* deep;

  Enabling() {
    edit = &add(bar, "UntitledMenu89", "Edit");
    cut = &add(*edit, "EditCut", "Cut");
    cut->setAutoEnable(false);
    copy = &add(*edit, "EditCopy", "Copy");
    paste = &add(*edit, "EditPaste", "Paste");
    options = &add(*edit, "selection_options", "Selection Options");
    deep = &add(*options, "select_optimized", "Select Optimized");
    deep->setAutoEnable(false);
    bar.resetEnabling();
  }
};

TEST_F(Enabling, EachPassStartsFromAutoEnableThenRunsTheWindowsPass) {
  bool selected = true;
  MenuWindow w("w", &bar);
  std::vector<bool> at_start;
  w.on_enable = [&] {
    at_start = {cut->Enabled(), copy->Enabled(), paste->Enabled(), deep->Enabled()};
    if (selected) cut->Enable();
    paste->setEnabled(false);
  };

  bar.runEnablingPass();
  EXPECT_EQ(at_start, (std::vector<bool>{false, true, true, false}));
  EXPECT_TRUE(cut->Enabled());
  EXPECT_FALSE(paste->Enabled());
  QMenu* menu = qt_menu(w, 0);
  EXPECT_TRUE(qt_action(menu, 0)->isEnabled());
  EXPECT_FALSE(qt_action(menu, 2)->isEnabled());

  // The next pass forgets what the last one set: Paste is enabled again when it starts, and Cut
  // stays disabled once nothing is selected.
  selected = false;
  bar.runEnablingPass();
  EXPECT_EQ(at_start, (std::vector<bool>{false, true, true, false}));
  EXPECT_FALSE(cut->Enabled());
  EXPECT_FALSE(qt_action(menu, 0)->isEnabled());
  EXPECT_EQ(w.passes, 2);
}

TEST_F(Enabling, OpeningAMenuRunsThePass) {
  MenuWindow w("w", &bar);
  w.on_enable = [&] { cut->Enable(); };
  QMenu* menu = qt_menu(w, 0);
  EXPECT_FALSE(qt_action(menu, 0)->isEnabled());
  menu->popup(QPoint(10, 10));
  EXPECT_EQ(w.passes, 1);
  EXPECT_TRUE(qt_action(menu, 0)->isEnabled());
  QMenu* sub = qt_action(menu, 3)->menu();
  ASSERT_NE(sub, nullptr);
  sub->popup(QPoint(40, 40));
  EXPECT_EQ(w.passes, 2);
  sub->hide();
  menu->hide();

  // A title whose item is disabled still opens, so its pass can still run.
  edit->setAutoEnable(false);
  bar.runEnablingPass();
  EXPECT_FALSE(edit->Enabled());
  EXPECT_TRUE(menu->menuAction()->isEnabled());
}

TEST_F(Enabling, TheFrontmostWindowsPassRuns) {
  MenuWindow main("main", &bar);
  MenuWindow dialog("dialog");
  dialog.on_enable = [&] { deep->Enable(); };
  bar.runEnablingPass();
  EXPECT_EQ(main.passes, 0);
  EXPECT_EQ(dialog.passes, 1);
  EXPECT_TRUE(deep->Enabled());
}

TEST_F(Enabling, ARequestFromInsideThePassReturnsAtOnce) {
  MenuWindow w("w", &bar);
  w.on_enable = [&] { bar.runEnablingPass(); };
  bar.runEnablingPass();
  EXPECT_EQ(w.passes, 1);
  bar.runEnablingPass();  // and the next request runs again
  EXPECT_EQ(w.passes, 2);
}

TEST_F(Enabling, AFailingPassKeepsWhatItSetAndIsReportedWhenAMenuOpens) {
  MenuWindow w("w", &bar);
  w.on_enable = [&] {
    cut->Enable();
    throw std::runtime_error("no item named Optimize");
  };
  EXPECT_THROW(bar.runEnablingPass(), std::runtime_error);
  EXPECT_TRUE(cut->Enabled());

  qt_menu(w, 0)->popup(QPoint(10, 10));
  qt_menu(w, 0)->hide();
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_NE(vextal::test::messages()[0].find("no item named Optimize"), std::string::npos);
  // The failure ended that pass only.
  w.on_enable = nullptr;
  EXPECT_NO_THROW(bar.runEnablingPass());
  EXPECT_FALSE(cut->Enabled());
}

}  // namespace
}  // namespace vextal::ui::test
