// Choosing items: routing to the frontmost window by name ignoring case, indexed groups, items
// without a handler, failing handlers, and check marks that only handlers change.

#include <gtest/gtest.h>

#include <stdexcept>

#include "menu_fixture.h"
#include "support/ui_scripts.h"

namespace vextal::ui::test {
namespace {

struct Routing : ::testing::Test {
  MenuBar bar;
  MenuItem* file;
  MenuItem* font;
  std::vector<std::string> log;

  Routing() {
    file = &add(bar, "UntitledMenu97", "File");
    add(*file, "FileOpen", "Open...");
    add(*file, "EditClear", "Clear");  // no window registers it
    add(*file, "boom", "Fails");
    font = &add(bar, "FontMenu", "Font");
    add(*font, "Fontsize", "size=7", 0);
    add(*font, "fontsize", "size=9", 2);
    add(*font, "Fontsize", "size=16", 7);
  }

  std::function<void(MenuHandlers&)> handlers(const std::string& who) {
    return [this, who](MenuHandlers& h) {
      h.add("FILEOPEN", [this, who] {
        log.push_back(who + " open");
        return true;
      });
      h.addIndexed("fontSIZE", [this, who](int64_t i) {
        log.push_back(who + " size " + std::to_string(i));
        return false;
      });
      h.add("Boom", []() -> bool { throw std::runtime_error("the handler failed"); });
    };
  }
};

TEST_F(Routing, AHiddenDialogInFrontTakesNoCommands) {
  // A dialog that hid itself keeps its place at the front of the window list until it is
  // closed; the command goes to the window the user sees.
  MenuWindow main("main", &bar, handlers("main"));
  MenuWindow dialog("dialog", nullptr, handlers("dialog"));
  dialog.Hide();
  ASSERT_EQ(window_list().front(), &dialog);
  EXPECT_EQ(frontmost_window(), &main);
  qt_action(qt_menu(main, 0), 0)->trigger();
  EXPECT_EQ(log, (std::vector<std::string>{"main open"}));
}

TEST_F(Routing, ChosenItemsGoToTheFrontmostWindow) {
  MenuWindow a("a", &bar, handlers("a"));
  MenuWindow b("b", &bar, handlers("b"));
  ASSERT_EQ(frontmost_window(), &b);

  // A click in either window's menu reaches the window in front.
  qt_action(qt_menu(a, 0), 0)->trigger();
  qt_action(qt_menu(b, 0), 0)->trigger();
  a.Show();
  ASSERT_EQ(frontmost_window(), &a);
  qt_action(qt_menu(b, 0), 0)->trigger();
  EXPECT_EQ(log, (std::vector<std::string>{"b open", "b open", "a open"}));

  // The group's one handler gets each member's own index.
  log.clear();
  for (int i = 0; i < 3; ++i) qt_action(qt_menu(b, 1), i)->trigger();
  EXPECT_EQ(log, (std::vector<std::string>{"a size 0", "a size 2", "a size 7"}));

  // choose answers what the handler answered.
  EXPECT_TRUE(bar.choose(*bar.find("fileopen")));
  EXPECT_FALSE(bar.choose(*bar.find("fontsize", 2)));
  EXPECT_TRUE(vextal::test::messages().empty());
}

TEST_F(Routing, AnItemWithoutAHandlerDoesNothing) {
  MenuWindow a("a", &bar, handlers("a"));
  qt_action(qt_menu(a, 0), 1)->trigger();
  EXPECT_FALSE(bar.choose(*bar.find("EditClear")));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(vextal::test::messages().empty());

  // A dialog in front takes only what it registered itself; main-window handlers are not
  // reached behind it.
  MenuWindow dialog("dialog", nullptr, [this](MenuHandlers& h) {
    h.addIndexed("FontSize", [this](int64_t i) {
      log.push_back("dialog size " + std::to_string(i));
      return false;
    });
  });
  ASSERT_EQ(frontmost_window(), &dialog);
  qt_action(qt_menu(a, 0), 0)->trigger();
  qt_action(qt_menu(a, 1), 1)->trigger();
  EXPECT_EQ(log, (std::vector<std::string>{"dialog size 2"}));
  EXPECT_TRUE(vextal::test::messages().empty());
}

TEST_F(Routing, AFailingHandlerIsReportedAndTheMenusKeepWorking) {
  MenuWindow a("a", &bar, handlers("a"));
  qt_action(qt_menu(a, 0), 2)->trigger();
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_NE(vextal::test::messages()[0].find("the handler failed"), std::string::npos);
  EXPECT_FALSE(bar.choose(*bar.find("boom")));  // reported again, not thrown
  qt_action(qt_menu(a, 0), 0)->trigger();
  EXPECT_EQ(log, (std::vector<std::string>{"a open"}));
}

TEST(MenuCheckMarks, OnlyHandlersChangeThem) {
  MenuBar bar;
  MenuItem& draw = add(bar, "UntitledMenu20", "Draw/Select");
  MenuItem& gray = add(draw, "gray_scale", "Gray scale");
  MenuItem& fancy = add(draw, "draw_fancy_atoms", "Fancy atoms");
  bool toggle = false;
  MenuWindow w("w", &bar, [&](MenuHandlers& h) {
    h.add("gray_scale", [&] {
      if (toggle) gray.setChecked(!gray.Checked());
      return false;
    });
    h.add("draw_fancy_atoms", [] { return false; });
  });
  QAction* gray_action = qt_action(qt_menu(w, 0), 0);
  QAction* fancy_action = qt_action(qt_menu(w, 0), 1);

  gray.setChecked(true);
  gray_action->trigger();  // the handler leaves the mark alone: Qt must not clear it
  EXPECT_TRUE(gray.Checked());
  EXPECT_TRUE(gray_action->isChecked());

  toggle = true;
  gray_action->trigger();
  EXPECT_FALSE(gray.Checked());
  EXPECT_FALSE(gray_action->isChecked());
  gray_action->trigger();
  EXPECT_TRUE(gray.Checked());
  EXPECT_TRUE(gray_action->isChecked());

  fancy_action->trigger();  // unchecked and left so
  EXPECT_FALSE(fancy.Checked());
  EXPECT_FALSE(fancy_action->isChecked());
}

TEST(MenuQuit, AQuitItemsHandlerRunsInsteadOfQuitting) {
  MenuBar bar;
  MenuItem& file = add(bar, "UntitledMenu97", "File");
  MenuItem& quit =
      file.Append(std::make_unique<MenuItem>("FileQuit", "Quit", kNoIndex, MenuItem::Kind::Quit));
  int asked = 0;
  MenuWindow w("w", &bar, [&](MenuHandlers& h) {
    h.add("filequit", [&] {
      ++asked;
      return false;
    });
  });
  EXPECT_FALSE(bar.choose(quit));
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(w.closed());
}

}  // namespace
}  // namespace vextal::ui::test
