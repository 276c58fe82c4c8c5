// The enabling pass: every command the window has a handler for can be chosen; an item with no
// command stays as its AutoEnable leaves it.

#include <gtest/gtest.h>

#include "app/menu_bar.h"
#include "mainwindow_support.h"
#include "ui/menu.h"

namespace vextal::app::test {
namespace {

TEST(EnablingPass, HandledCommandsAreReachable) {
  TestWindow w;
  ui::MenuBar& bar = Menu();
  ui::MenuItem* cleanup = bar.find("Cleanup");
  ui::MenuItem* unbuilt = bar.find("open_gaussian_xyz_file");
  ASSERT_NE(cleanup, nullptr);
  ASSERT_NE(unbuilt, nullptr);
  ASSERT_FALSE(cleanup->AutoEnable());
  ASSERT_FALSE(unbuilt->AutoEnable());
  ASSERT_FALSE(w->menuHandlers().has("open_gaussian_xyz_file"));

  bar.runEnablingPass();
  EXPECT_TRUE(cleanup->Enabled());
  EXPECT_FALSE(unbuilt->Enabled());
}

}  // namespace
}  // namespace vextal::app::test
