// main() of every GUI test binary: offscreen unless told otherwise, one QApplication for the
// binary, dialogs and message boxes answered by scripts instead of blocking.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "support/ui_scripts.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  vextal::test::install_ui_scripts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
