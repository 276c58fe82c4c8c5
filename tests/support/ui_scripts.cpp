#include "support/ui_scripts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <string>

#include "base/platform.h"
#include "ui/services.h"
#include "ui/system.h"

namespace vextal::test {

namespace {

std::vector<std::string>& recorded() {
  static std::vector<std::string> list;
  return list;
}
int g_beeps = 0;

// base's own recorder takes the messages of pure code while no ui platform is installed; they
// join the list here, before each new entry, so one list holds every message in the order shown.
void drain_base_recorder() {
  auto& base_messages = base::default_platform().messages;
  for (auto& m : base_messages) recorded().push_back(std::move(m));
  base_messages.clear();
  g_beeps += base::default_platform().beeps;
  base::default_platform().beeps = 0;
}

void fail_unscripted(const std::string& what) { ADD_FAILURE() << what; }

void install_recorders() {
  ui::set_msgbox_handler([](const std::string& text) {
    drain_base_recorder();
    recorded().push_back(text);
  });
  ui::set_beep_handler([] {
    drain_base_recorder();
    ++g_beeps;
  });
  ui::set_dialogs_scripted(true);
  ui::set_unscripted_dialog_hook(fail_unscripted);
}

// Every test starts from the same state, whatever the one before it did or left.
class ScriptReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    install_recorders();
    ui::clear_dialog_scripts();
    clear_messages();
    clear_beeps();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    EXPECT_EQ(ui::pending_dialog_scripts(), 0u)
        << "scripted dialog answers left unused: the dialogs they were for were never shown";
    ui::clear_dialog_scripts();
    // What a real event loop does between two commands: the events posted meanwhile are
    // handled and the windows the test closed deleted, so the next test in this process starts
    // without them (a queue nobody empties makes every later deletion walk it).
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace

void install_ui_scripts() {
  install_recorders();
  ::testing::UnitTest::GetInstance()->listeners().Append(new ScriptReset);
}

const std::vector<std::string>& messages() {
  drain_base_recorder();
  return recorded();
}

void clear_messages() {
  drain_base_recorder();
  recorded().clear();
}

int beeps() {
  drain_base_recorder();
  return g_beeps;
}

void clear_beeps() {
  drain_base_recorder();
  g_beeps = 0;
}

AllowUnscriptedDialogs::AllowUnscriptedDialogs() { ui::set_unscripted_dialog_hook(nullptr); }
AllowUnscriptedDialogs::~AllowUnscriptedDialogs() {
  ui::set_unscripted_dialog_hook(fail_unscripted);
}

RealDialogs::RealDialogs() { ui::set_dialogs_scripted(false); }
RealDialogs::~RealDialogs() { ui::set_dialogs_scripted(true); }

}  // namespace vextal::test
