// The application's part in the menus: its enabling pass after the window's, and the Quit item
// that quits when no handler takes it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <stdexcept>

#include "menu_fixture.h"
#include "support/ui_scripts.h"
#include "ui/application.h"

namespace vextal::ui::test {
namespace {

class LoggingApp : public Application {
 public:
  std::vector<std::string>* log = nullptr;
  void Event_EnableMenuItems() override {
    if (log) log->push_back("app");
  }
};

TEST(MenuApplication, ItsPassRunsAfterTheWindowsEvenWhenThatOneFails) {
  std::vector<std::string> log;
  LoggingApp app;
  app.log = &log;
  MenuBar bar;
  MenuItem& file = add(bar, "UntitledMenu97", "File");
  MenuItem& open = add(file, "FileOpen", "Open...");
  app.setMenuBar(&bar);
  MenuWindow w("w", &bar);
  w.on_enable = [&] {
    log.push_back("window");
    open.setEnabled(false);
  };
  bar.runEnablingPass();
  EXPECT_EQ(log, (std::vector<std::string>{"window", "app"}));

  log.clear();
  w.on_enable = [&] {
    log.push_back("window");
    throw std::runtime_error("pass failed");
  };
  EXPECT_THROW(bar.runEnablingPass(), std::runtime_error);
  EXPECT_EQ(log, (std::vector<std::string>{"window", "app"}));
}

TEST(MenuApplication, AQuitItemWithoutAHandlerQuits) {
  LoggingApp app;
  MenuBar bar;
  MenuItem& file = add(bar, "UntitledMenu97", "File");
  file.Append(std::make_unique<MenuItem>("FileQuit", "Quit", kNoIndex, MenuItem::Kind::Quit));
  MenuWindow w("w", &bar);
  QObject context;
  QTimer::singleShot(0, &context, [&] { qt_action(qt_menu(w, 0), 0)->trigger(); });
  // Should the item fail to quit, the loop still ends, with another code.
  QTimer::singleShot(5000, &context, [] { QCoreApplication::exit(99); });
  EXPECT_EQ(app.run(), 0);
  EXPECT_TRUE(vextal::test::messages().empty());
}

}  // namespace
}  // namespace vextal::ui::test
