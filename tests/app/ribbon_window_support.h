#pragma once
// A main window set up for the ribbon window tests: drawing defaults, ribbon mode off, the
// ribbon model built by the window itself, a 600 x 450 canvas.

#include <gtest/gtest.h>

#include "app/globals_access.h"
#include "core/globals.h"
#include "mainwindow_support.h"

namespace vextal::app::test {

struct RibbonWindowFixture : ::testing::Test {
  TestWindow w;
  void SetUp() override {
    set_drawing_defaults(*w);
    globals().Qribbon_mode = false;
    globals().services.select_ribbons = [this] { w->select_ribbons(); };
    w->Canvas1().setWidth(600);
    w->Canvas1().setHeight(450);
  }
  void TearDown() override { globals().services.select_ribbons = nullptr; }
};

}  // namespace vextal::app::test
