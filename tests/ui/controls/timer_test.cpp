// Timers tick on the event loop: once, repeatedly, and never after they were set off. The tests
// move the timers' clock by hand (no test waits for a tick), except the one that shows a timer
// reaches the real event loop at all.

#include <QCoreApplication>
#include <QEventLoop>
#include <stdexcept>

#include "controls_fixture.h"
#include "ui/event_loop.h"
#include "ui/timer.h"

namespace vextal::test {
namespace {

using ui::detail::advance_timers;

class TimerTest : public ControlsTest {
 protected:
  void SetUp() override {
    ui::detail::set_manual_timers(true);
    ControlsTest::SetUp();
  }
  void TearDown() override {
    ControlsTest::TearDown();
    ui::detail::set_manual_timers(false);
  }
};

TEST_F(TimerTest, ModeOneFiresOnceThenReadsOff) {
  ui::Timer& t = *win->timer;  // 5 ms
  int ticks = 0;
  int64_t mode_inside = -1;
  t.onAction([&] {
    ++ticks;
    mode_inside = t.Mode();
  });
  t.setMode(1);
  advance_timers(4);
  EXPECT_EQ(ticks, 0);
  advance_timers(1);
  EXPECT_EQ(ticks, 1);
  advance_timers(100);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(mode_inside, 0);
  EXPECT_EQ(t.Mode(), 0);
}

TEST_F(TimerTest, ModeTwoRepeatsEveryPeriodUntilSetOffInItsAction) {
  ui::Timer& t = *win->timer;
  int ticks = 0;
  t.onAction([&] {
    if (++ticks == 3) t.setMode(0);
  });
  t.setMode(2);
  advance_timers(10);
  EXPECT_EQ(ticks, 2);
  advance_timers(100);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(t.Mode(), 0);
}

TEST_F(TimerTest, FailureIsReportedAndTheTimerGoesOn) {
  ui::Timer& t = *win->timer;
  int ticks = 0;
  t.onAction([&] {
    if (++ticks == 2) t.setMode(0);
    throw std::runtime_error("tick failed");
  });
  t.setMode(2);
  advance_timers(100);
  EXPECT_EQ(ticks, 2);
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_NE(messages()[0].find("timer.Action"), std::string::npos);
  clear_messages();
}

TEST_F(TimerTest, PeriodAndModeChanges) {
  ui::Timer& t = *win->timer;
  int ticks = 0;
  t.onAction([&] { ++ticks; });
  t.setPeriod(60000);
  t.setMode(2);
  t.setMode(7);  // out of range: ignored
  EXPECT_EQ(t.Mode(), 2);
  advance_timers(30);
  EXPECT_EQ(ticks, 0);
  t.setPeriod(5);  // a running timer takes the new period now, counted afresh
  EXPECT_EQ(t.Period(), 5);
  advance_timers(10);
  EXPECT_EQ(ticks, 2);
  advance_timers(3);
  t.Reset();  // the next tick is a whole period away again
  advance_timers(4);
  EXPECT_EQ(ticks, 2);
  advance_timers(1);
  EXPECT_EQ(ticks, 3);
  t.setMode(0);
  advance_timers(30);
  EXPECT_EQ(ticks, 3);
  t.setPeriod(-3);  // read back as set, runs as 1 ms
  EXPECT_EQ(t.Period(), -3);
  t.setMode(2);
  advance_timers(3);
  EXPECT_EQ(ticks, 6);
}

TEST_F(TimerTest, DoesNotReenterItsOwnAction) {
  ui::Timer& t = *win->timer;
  int depth = 0, max_depth = 0, ticks = 0;
  t.onAction([&] {
    ++ticks;
    max_depth = std::max(max_depth, ++depth);
    if (ticks == 1) advance_timers(40);  // a routine that lets the event loop in
    if (ticks == 3) t.setMode(0);
    --depth;
  });
  t.setMode(2);
  advance_timers(100);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(max_depth, 1);
}

TEST_F(TimerTest, ASingleShotDueInsideItsActionComesAfterIt) {
  ui::Timer& t = *win->timer;
  int ticks = 0;
  t.onAction([&] {
    if (++ticks == 1) {
      t.setMode(1);  // armed again from its own Action
      advance_timers(10);
      EXPECT_EQ(ticks, 1);
    }
  });
  t.setMode(1);
  advance_timers(5);
  EXPECT_EQ(ticks, 1);
  advance_timers(1);
  EXPECT_EQ(ticks, 2);
}

TEST(TimerWindow, ClosedWindowsTimerStops) {
  ui::detail::set_manual_timers(true);
  int ticks = 0;
  auto* w = new ControlsWindow();  // a closed window deletes itself
  w->build();
  w->timer->onAction([&] { ++ticks; });
  w->timer->setMode(2);
  advance_timers(5);
  EXPECT_EQ(ticks, 1);
  w->Close();
  advance_timers(100);
  EXPECT_EQ(ticks, 1);
  ui::detail::set_manual_timers(false);
}

TEST(TimerWindow, TicksReachTheRealEventLoop) {
  ControlsWindow w;
  w.build();
  int ticks = 0;
  w.timer->onAction([&] { ++ticks; });
  w.timer->setPeriod(1);
  w.timer->setMode(1);
  while (ticks == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_EQ(w.timer->Mode(), 0);
}

}  // namespace
}  // namespace vextal::test
