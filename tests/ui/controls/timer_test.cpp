// Timers tick on the event loop: once, repeatedly, and never after they were set off.

#include <stdexcept>

#include "controls_fixture.h"
#include "ui/event_loop.h"

namespace vextal::test {
namespace {

TEST_F(ControlsTest, TimerModeOneFiresOnceThenReadsOff) {
  ui::Timer& t = *win->timer;
  int ticks = 0;
  int64_t mode_inside = -1;
  t.onAction([&] {
    ++ticks;
    mode_inside = t.Mode();
  });
  t.setMode(1);
  EXPECT_EQ(ticks, 0);  // nothing before the event loop runs
  EXPECT_TRUE(run_events_until([&] { return ticks > 0; }, 2000));
  run_events_for(40);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(mode_inside, 0);
  EXPECT_EQ(t.Mode(), 0);
}

TEST_F(ControlsTest, TimerModeTwoRepeatsUntilSetOffInItsAction) {
  ui::Timer& t = *win->timer;
  int ticks = 0;
  t.onAction([&] {
    if (++ticks == 3) t.setMode(0);
  });
  t.setMode(2);
  EXPECT_TRUE(run_events_until([&] { return ticks >= 3; }, 3000));
  run_events_for(40);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(t.Mode(), 0);
}

TEST_F(ControlsTest, TimerFailureIsReportedAndTheTimerGoesOn) {
  ui::Timer& t = *win->timer;
  int ticks = 0;
  t.onAction([&] {
    if (++ticks == 2) t.setMode(0);
    throw std::runtime_error("tick failed");
  });
  t.setMode(2);
  EXPECT_TRUE(run_events_until([&] { return ticks >= 2; }, 3000));
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_NE(messages()[0].find("timer.Action"), std::string::npos);
  clear_messages();
}

TEST_F(ControlsTest, TimerPeriodAndModeChanges) {
  ui::Timer& t = *win->timer;
  int ticks = 0;
  t.onAction([&] { ++ticks; });
  t.setPeriod(60000);
  t.setMode(2);
  t.setMode(7);  // out of range: ignored
  EXPECT_EQ(t.Mode(), 2);
  run_events_for(30);
  EXPECT_EQ(ticks, 0);
  t.setPeriod(5);  // a running timer takes the new period now
  EXPECT_EQ(t.Period(), 5);
  EXPECT_TRUE(run_events_until([&] { return ticks >= 2; }, 3000));
  t.setMode(0);
  const int stopped = ticks;
  run_events_for(30);
  EXPECT_EQ(ticks, stopped);
  t.setPeriod(-3);  // read back as set, runs as 1 ms
  EXPECT_EQ(t.Period(), -3);
}

TEST_F(ControlsTest, TimerDoesNotReenterItsOwnAction) {
  ui::Timer& t = *win->timer;
  int depth = 0, max_depth = 0, ticks = 0;
  t.onAction([&] {
    ++ticks;
    max_depth = std::max(max_depth, ++depth);
    if (ticks == 1) run_events_for(40);  // a routine that lets the event loop in
    if (ticks == 3) t.setMode(0);
    --depth;
  });
  t.setMode(2);
  EXPECT_TRUE(run_events_until([&] { return ticks >= 3; }, 3000));
  EXPECT_EQ(max_depth, 1);
}

TEST(TimerWindow, ClosedWindowsTimerStops) {
  int ticks = 0;
  auto* w = new ControlsWindow();  // a closed window deletes itself
  w->build();
  w->timer->onAction([&] { ++ticks; });
  w->timer->setMode(2);
  EXPECT_TRUE(run_events_until([&] { return ticks > 0; }, 2000));
  w->Close();
  const int at_close = ticks;
  run_events_for(40);
  EXPECT_EQ(ticks, at_close);
}

}  // namespace
}  // namespace vextal::test
