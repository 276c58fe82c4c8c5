// A window's life: implicit instances, the window list, modal showing, closing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "support/ui_scripts.h"
#include "ui/event_loop.h"
#include "ui/services.h"
#include "windows_fixture.h"

namespace vextal::ui::test {
namespace {

// A small dialog, shown at construction like most of the program's dialogs; OK hides it.
class Dialog : public Window {
 public:
  // Both counters are static, so they outlive the windows they count and carry over from one test
  // to the next. A test that compares exact values resets the ones it reads first.
  static inline int builds = 0;
  static inline int destroyed = 0;
  // When set, this replaces the default Hide instead of running before it, so a handler that
  // should end a showing has to hide or close the dialog itself.
  std::function<void()> on_ok;
  ~Dialog() override { ++destroyed; }

 protected:
  LayoutRecord layout() override {
    return {{"Title", "Dialog"},   {"Width", 200},         {"Height", 100},  {"Frame", 1},
            {"Resizeable", false}, {"CloseButton", false}, {"Visible", true}};
  }
  void createControls() override {
    PushButton& ok = add<PushButton>(
        "OK", {{"Left", 110}, {"Top", 60}, {"Width", 70}, {"Height", 24}, {"Caption", "OK"}});
    ok.onAction([this] {
      if (on_ok)
        on_ok();
      else
        Hide();
    });
  }
  void Event_Open() override { ++builds; }
};

// Its first build fails the way a mistyped control name would.
struct Broken : Window {
  // Static because the failed window is gone by the second build. A plain member would start at 0
  // again and every build would throw.
  static inline int attempts = 0;
  LayoutRecord layout() override { return {{"Title", "Broken"}, {"Visible", true}}; }
  void createControls() override {
    if (++attempts == 1) throw base::NilObjectException("no control named TextField");
  }
};

// Place of the window in the list, 0 being the front, or -1 when it is not listed. Only addresses
// are compared.
std::ptrdiff_t position(const Window& w) {
  const std::vector<Window*> list = window_list();
  auto it = std::find(list.begin(), list.end(), &w);
  return it == list.end() ? -1 : it - list.begin();
}

TEST(WindowLife, ImplicitInstanceIsBuiltOnceAndAfreshAfterClose) {
  Dialog::builds = Dialog::destroyed = 0;
  Dialog& first = implicit_instance<Dialog>();
  EXPECT_EQ(&implicit_instance<Dialog>(), &first);
  first.Hide();  // hidden ones are still the instance
  EXPECT_EQ(&implicit_instance<Dialog>(), &first);
  EXPECT_EQ(Dialog::builds, 1);

  EXPECT_TRUE(first.Close());
  // The reference is still usable here because Close only schedules the deletion. After
  // run_deferred_deletes it dangles.
  EXPECT_EQ(position(first), -1);
  EXPECT_EQ(detail::find_implicit(typeid(Dialog)), nullptr);
  EXPECT_EQ(Dialog::destroyed, 0);  // deleted only once back in the event loop
  run_deferred_deletes();
  EXPECT_EQ(Dialog::destroyed, 1);

  Dialog& second = implicit_instance<Dialog>();
  EXPECT_EQ(Dialog::builds, 2);
  EXPECT_TRUE(second.Visible());
  second.Close();
  run_deferred_deletes();
  EXPECT_EQ(Dialog::destroyed, 2);
}

TEST(WindowLife, AWindowThatFailsToBuildIsGoneAndTheNextUseStartsAgain) {
  EXPECT_THROW(implicit_instance<Broken>(), base::NilObjectException);
  EXPECT_EQ(detail::find_implicit(typeid(Broken)), nullptr);
  // The throw left no reference to compare with, so a leftover window can only be recognised by
  // its type.
  for (Window* w : window_list()) EXPECT_EQ(dynamic_cast<Broken*>(w), nullptr);
  Broken& second = implicit_instance<Broken>();
  EXPECT_EQ(Broken::attempts, 2);
  EXPECT_TRUE(second.built());
  second.Close();
  run_deferred_deletes();
}

TEST(WindowLife, AWindowClosedByItsOwnHandlerOutlivesTheHandler) {
  Dialog::destroyed = 0;
  Dialog& d = implicit_instance<Dialog>();
  // Starts at -1 so that a handler that never ran cannot pass for one that saw 0 deletions.
  int destroyed_inside = -1;
  d.on_ok = [&] {
    d.Close();
    do_events();  // a yield inside the handler must not delete the window under it
    destroyed_inside = Dialog::destroyed;
    // Touches the window after both Close and the yield, which is valid only while the object
    // still exists.
    d.setTitle("still here");
  };
  d.control<PushButton>("OK").Push();
  EXPECT_EQ(destroyed_inside, 0);
  run_deferred_deletes();
  EXPECT_EQ(Dialog::destroyed, 1);
}

TEST(WindowLife, WindowListRunsFrontToBackAndKeepsHiddenWindows) {
  // Built with Visible false, so the order comes from the Show calls below and not from building.
  TestWindow a(false), b(false);
  a.build();
  b.build();
  TestWindow never_shown(false);
  a.Show();
  b.Show();
  EXPECT_EQ(frontmost_window(), &b);
  EXPECT_EQ(position(b), 0);
  EXPECT_EQ(position(a), 1);
  // Also proves that the window is listed at all: position(a) is 1, so the -1 of an unlisted
  // window would fail.
  EXPECT_GT(position(never_shown), position(a));

  b.Hide();  // keeps its place until closed
  EXPECT_EQ(position(b), 0);
  EXPECT_FALSE(b.Visible());
  // Showing a moves it ahead of the hidden b, so b drops from 0 to 1 without being touched.
  a.Show();
  EXPECT_EQ(position(a), 0);
  EXPECT_EQ(position(b), 1);

  EXPECT_TRUE(b.Close());
  EXPECT_EQ(position(b), -1);
  EXPECT_EQ(position(a), 0);
}

TEST(WindowLife, ShowModalReturnsWhenTheDialogHidesOrClosesWhileTimersTick) {
  const struct {
    const char* name;
    bool by_close;
  } cases[] = {{"OK button hides", false}, {"closed", true}};
  vextal::test::RealDialogs real;  // the loop itself is under test
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestWindow main;
    main.build();
    int ticks = 0;
    Timer& timer = main.add<Timer>("ticker", {{"Mode", 2}, {"Period", 10}});
    timer.onAction([&] { ++ticks; });

    // A local, so its state can still be read after ShowModal returns, whichever way the showing
    // ended.
    Dialog dialog;
    dialog.build();  // already visible: ShowModal must still wait
    QTimer press;
    press.setSingleShot(true);
    QObject::connect(&press, &QTimer::timeout, [&] {
      if (c.by_close)
        dialog.Close();
      else
        dialog.control<PushButton>("OK").Push();
    });
    // The 150 ms delay gives the ticker time to run inside ShowModal. The check below asks for
    // just 3 ticks, which leaves slack for a slow machine.
    press.start(150);
    bool timed_out = false;
    // If the press does not end the showing, this hides the dialog after 5 seconds, so the test
    // fails on timed_out instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      timed_out = true;
      dialog.Hide();
    });
    watchdog.start(5000);

    dialog.ShowModal();
    watchdog.stop();
    EXPECT_FALSE(timed_out);
    EXPECT_GE(ticks, 3);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(dialog.closed(), c.by_close);
    // Hiding keeps the window listed and closing removes it, so with by_close false the position
    // must be 0 or more.
    EXPECT_EQ(position(dialog) >= 0, !c.by_close);
  }
}

TEST(WindowLife, CancelCloseMayKeepTheWindowOpen) {
  const struct {
    const char* name;
    // The answer is about cancelling: true keeps the window open, false lets it close.
    std::function<bool()> answer;
    bool stays;
    const char* message;
  } cases[] = {
      {"answers false", [] { return false; }, false, nullptr},
      {"answers true", [] { return true; }, true, nullptr},
      // An error in the question must not close a window whose work may be unsaved.
      {"throws", []() -> bool { throw std::runtime_error("no disk"); }, true,
       "Exception in CancelClose: no disk"},
  };
  for (const bool by_close_box : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (by_close_box ? " (close box)" : " (code)"));
      // Cleared in each of the six rounds, since ElementsAre accepts exactly one message and the
      // other cases expect none.
      vextal::test::clear_messages();
      TestWindow w;
      w.build();
      w.cancel_close = c.answer;
      if (by_close_box) {
        QCloseEvent e;
        // sendEvent delivers synchronously, so the outcome can be checked right after it. This
        // path has no Close result to compare, just the window's state.
        QCoreApplication::sendEvent(w.frame(), &e);
      } else {
        EXPECT_EQ(w.Close(), !c.stays);
      }
      EXPECT_EQ(w.closed(), !c.stays);
      EXPECT_EQ(w.Visible(), c.stays);
      EXPECT_EQ(position(w) >= 0, c.stays);
      // Whole entries are compared, so the logged "CancelClose" is not counted as "Close".
      EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "Close"), c.stays ? 0 : 1);
      if (c.message)
        EXPECT_THAT(vextal::test::messages(), ::testing::ElementsAre(c.message));
      else
        EXPECT_TRUE(vextal::test::messages().empty());
    }
  }
}

}  // namespace
}  // namespace vextal::ui::test

namespace vextal::ui::test {
namespace {

TEST(WindowLife, AScriptedModalShowingRunsItsActionOnceShownAndNeverWaits) {
  Dialog& d = implicit_instance<Dialog>();
  // With no handler set, the OK button takes its default branch and hides the dialog.
  d.on_ok = nullptr;
  bool shown_when_run = false;
  // The action has to be queued before ShowModal, which uses up one per showing; the pending count
  // is back at 0 afterwards.
  script_modal([&](Window& w) {
    EXPECT_EQ(&w, &d);
    shown_when_run = w.Visible();
    d.control<PushButton>("OK").Push();  // hides it, ending the showing
  });
  d.ShowModal();
  EXPECT_TRUE(shown_when_run);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(pending_dialog_scripts(), 0u);
  EXPECT_TRUE(dialog_requests().empty()) << "a modal window is not a file dialog";

  std::vector<std::string> faults;
  {
    vextal::test::AllowUnscriptedDialogs allow;
    set_unscripted_dialog_hook([&](const std::string& what) { faults.push_back(what); });
    // An action that forgets to answer must not leave the test waiting on the window.
    script_modal([](Window&) {});
    d.ShowModal();
    EXPECT_FALSE(d.Visible());
    // ASSERT rather than EXPECT, because the next line indexes the vector and must not run when it
    // is empty.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "the scripted action left the modal window \"Dialog\" open");

    // With no action queued the showing is refused before anything is shown.
    EXPECT_THROW(d.ShowModal(), UnscriptedDialog);
    EXPECT_FALSE(d.Visible());
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[1], "no scripted action for the modal window \"Dialog\"");
  }
  // Closing from the action ends the showing too. The deletion is deferred, so closed() can still
  // be read before the last line destroys the instance.
  script_modal([](Window& w) { w.Close(); });
  d.ShowModal();
  EXPECT_TRUE(d.closed());
  run_deferred_deletes();
}

}  // namespace
}  // namespace vextal::ui::test
