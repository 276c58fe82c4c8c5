// The yield point, do_events, the input state and the platform services ui installs.

#include "ui/event_loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <regex>

#include "base/platform.h"
#include "support/ui_scripts.h"
#include "ui/dispatch.h"
#include "windows_fixture.h"

namespace vextal::ui::test {
namespace {

// A window with a text field that counts what reaches its handlers.
struct InputWindow {
  TestWindow window;
  int keys = 0, clicks = 0;
  InputWindow() {
    window.build();
    TextField& f = field();
    // Both handlers capture this, so the object must stay where it was constructed and not be
    // copied or moved.
    f.onKeyDown([this](const std::string&) {
      ++keys;
      return false;
    });
    f.onMouseDown([this](int64_t, int64_t) {
      ++clicks;
      return false;
    });
    // Events raised by building the window run out first. Then held keys, buttons and the escape
    // latch are reset, because that state does not belong to the window and an earlier test may
    // have left some behind.
    do_events();
    detail::release_all_input();
    clear_escape();
  }
  TextField& field() { return window.control<TextField>("n_input", 1); }
  QWidget* target() { return field().widget(); }
};

// Allocated with new because the events are passed to postEvent, which takes ownership and deletes
// them. Letters carry their capital as text; other keys carry none.
QKeyEvent* key(QEvent::Type type, int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  return new QKeyEvent(type, k, mods, k >= 'A' && k <= 'Z' ? QString(QChar(k)) : QString());
}

// button is the one that changed and held those still down afterwards, so releasing the left
// button is LeftButton with NoButton.
QMouseEvent* mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
  return new QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), button, held, Qt::NoModifier);
}

TEST(EventLoop, YieldPointPassesAtMostEveryTwentyMilliseconds) {
  HandClock clock;
  clock.pass_yield_interval();
  const uint64_t before = detail::yield_passes();
  // The clock stands still during the loop, so just the first of the calls finds the interval
  // over.
  for (int i = 0; i < 100000; ++i) yield_point();
  EXPECT_EQ(detail::yield_passes() - before, 1u);
  // 19 ms after the last pass is too early, and one more makes 20, which is enough: the boundary
  // itself counts.
  clock.advance(19);
  yield_point();
  EXPECT_EQ(detail::yield_passes() - before, 1u);
  clock.advance(1);
  for (int i = 0; i < 1000; ++i) yield_point();
  EXPECT_EQ(detail::yield_passes() - before, 2u);
}

TEST(EventLoop, YieldPointRecordsInputWithoutRunningHandlers) {
  InputWindow w;
  HandClock clock;
  // The rows run in order on one shared input state, so the release rows need the press rows
  // before them. key_held takes its own key numbers and not Qt's, 123 for the left arrow and 126
  // for the up arrow, or a letter in either case.
  const struct {
    const char* name;
    // A function and not an event, since postEvent will delete what it gets and each row must make
    // its own when its turn comes.
    std::function<QEvent*()> event;
    std::function<bool()> state;
  } cases[] = {
      {"Esc latches", [] { return key(QEvent::KeyPress, Qt::Key_Escape); },
       [] { return esc_pressed(); }},
      {"left arrow held", [] { return key(QEvent::KeyPress, Qt::Key_Left); },
       [] { return key_held(123); }},
      {"left arrow released", [] { return key(QEvent::KeyRelease, Qt::Key_Left); },
       [] { return !key_held(123); }},
      {"up arrow held", [] { return key(QEvent::KeyPress, Qt::Key_Up); },
       [] { return key_held(126) && !key_held(125); }},
      {"shifted letter", [] { return key(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier); },
       [] { return key_held('a') && key_held('A') && shift_held() && !control_held(); }},
      {"option key", [] { return key(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier); },
       [] { return option_held(); }},
      {"button pressed",
       [] { return mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton); },
       [] { return mouse_button_down(); }},
      {"button released",
       [] { return mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); },
       [] { return !mouse_button_down(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QCoreApplication::postEvent(w.target(), c.event());
    // Without this step the yield would find its interval not yet over and would record nothing.
    clock.pass_yield_interval();
    yield_point();
    EXPECT_TRUE(c.state());
  }
  EXPECT_EQ(w.keys, 0);
  EXPECT_EQ(w.clicks, 0);
  // Latched until cleared, and a later full pass does not deliver what the yield dropped.
  EXPECT_TRUE(esc_pressed());
  do_events();
  EXPECT_EQ(w.keys, 0);
  clear_escape();
  EXPECT_FALSE(esc_pressed());
  // The up arrow, the letter and the option key were pressed but not released above, and would
  // count as held in later tests.
  detail::release_all_input();
}

TEST(EventLoop, DoEventsDeliversInputAndStillRecordsIt) {
  InputWindow w;
  QCoreApplication::postEvent(w.target(), key(QEvent::KeyPress, Qt::Key_Escape));
  do_events();
  EXPECT_EQ(w.keys, 1);
  EXPECT_TRUE(esc_pressed());
  clear_escape();
}

TEST(EventLoop, YieldPointRepaintsButRunsNoTimer) {
  InputWindow w;
  HandClock clock;
  int painted = 0;
  struct Probe : QWidget {
    int* count;
    explicit Probe(QWidget* parent, int* c) : QWidget(parent), count(c) {}
    void paintEvent(QPaintEvent*) override {
      ++*count;
      QPainter(this).fillRect(rect(), Qt::red);
    }
  };
  auto* probe = new Probe(w.window.content(), &painted);  // deleted with the window
  probe->setGeometry(300, 10, 20, 20);
  probe->show();
  do_events();
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(0);  // due at once: only a pass that runs no timer leaves it waiting

  // Paints caused by showing the probe are dropped here, so the count covers the update() below.
  painted = 0;
  probe->update();
  // The clock moves before each call, or the later yields would return without a pass.
  for (int i = 0; i < 4; ++i) {
    clock.pass_yield_interval();
    yield_point();
  }
  EXPECT_GE(painted, 1);
  EXPECT_EQ(ticks, 0);
  do_events_for(20);
  // The timer does fire in a full pass, so the zero above is due to the yield and not to a timer
  // that was never live.
  EXPECT_GT(ticks, 0);
}

TEST(EventLoop, GuardReportsWhatEscapesAndReturnsTheFallback) {
  vextal::test::clear_messages();
  guarded("test", [] { throw base::NilObjectException("no control named x"); });
  // The fallback is the opposite of the result here, so returning it by mistake would fail. The
  // two throwing calls below use false and then true, which shows that the fallback comes back as
  // given.
  EXPECT_TRUE(guarded_bool(
      "probe", [] { return true; }, false));
  EXPECT_FALSE(guarded_bool(
      "probe", []() -> bool { throw "text"; }, false));
  EXPECT_TRUE(guarded_bool(
      "probe", []() -> bool { throw std::logic_error("x"); }, true));
  // The probe that returned normally leaves no message. The thrown string literal is no exception
  // object with a text to ask for, so it is reported as unknown.
  EXPECT_THAT(
      vextal::test::messages(),
      ::testing::ElementsAre("Exception in test: no control named x",
                             "Exception in probe: unknown exception", "Exception in probe: x"));
}

TEST(EventLoop, TheApplicationInstallsUisPlatformServices) {
  ASSERT_NE(App(), nullptr);
  base::Platform& p = base::platform();
  EXPECT_EQ(&p, &detail::ui_platform());
  vextal::test::clear_messages();
  base::msgbox("Your graphics were saved at 72 dpi");
  EXPECT_THAT(vextal::test::messages(),
              ::testing::ElementsAre("Your graphics were saved at 72 dpi"));

  EXPECT_FALSE(p.esc_pressed());
  EXPECT_FALSE(p.mouse_down());
  EXPECT_FALSE(p.key_held(124));
  EXPECT_TRUE(std::regex_match(p.now_sql(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
  const double t0 = p.microseconds();
  // lo starts high and hi low, so the first draw lowers or raises them into range. With 10000 even
  // draws, the chance that none falls below 0.01 is 0.99 to the power of 10000, about 2e-44, so
  // the narrow bounds below do not fail by bad luck.
  double lo = 1, hi = 0;
  for (int i = 0; i < 10000; ++i) {
    const double r = p.random01();
    lo = std::min(lo, r);
    hi = std::max(hi, r);
  }
  EXPECT_GE(lo, 0.0);
  EXPECT_LT(hi, 1.0);
  EXPECT_LT(lo, 0.01);
  EXPECT_GT(hi, 0.99);
  EXPECT_GE(p.microseconds(), t0);
  vextal::test::clear_beeps();
  p.beep();
  EXPECT_EQ(vextal::test::beeps(), 1);

  // The constructor that throws must not have replaced or removed the platform services of the
  // first application, which the next line checks.
  EXPECT_THROW(Application second, base::Exception);
  EXPECT_EQ(&base::platform(), &detail::ui_platform());
}

TEST(EventLoop, QuitEndsRunWithItsCode) {
  Application& app = *App();
  // Qt's own exit call has no effect before the loop runs, so the code must be remembered until
  // run() is called, which then returns at once.
  app.Quit(3);  // before the loop starts
  EXPECT_EQ(app.run(), 3);
  // This one fires inside the second run. Getting 5 shows that the earlier 3 was used up by the
  // first run and does not end this one.
  QTimer::singleShot(10, [&app] { app.Quit(5); });
  EXPECT_EQ(app.run(), 5);
}

}  // namespace
}  // namespace vextal::ui::test
