// main() of every GUI test binary: offscreen unless told otherwise, one QApplication for the
// binary, dialogs and message boxes answered by scripts instead of blocking.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <cstdlib>

#include "support/process_folder.h"
#include "support/ui_scripts.h"

namespace {

QtMessageHandler g_default_handler = nullptr;

// The offscreen platform says so each time a window asks for something it cannot do (raise,
// size hints, keyboard grabs); that is expected there and would bury real warnings.
void quiet_offscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
    return;
  if (g_default_handler) g_default_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  // Before Qt starts, so every temporary and data path of the process lands in its own folder.
  vextal::test::isolate_process();
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  g_default_handler = qInstallMessageHandler(quiet_offscreen);
  QApplication app(argc, argv);
  vextal::test::install_ui_scripts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
