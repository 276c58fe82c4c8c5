// The main window's timers: the progressive redraw driven by Timer1, the refresh schedule of
// redraw_timer and the Gaussian monitor's period, as pure rules and through the window's
// handlers.

#include <gtest/gtest.h>

#include <vector>

#include "app/timer_logic.h"
#include "jobs/monitor_rules.h"
#include "mainwindow_support.h"

namespace vextal::app {
namespace {

using test::TestWindow;

// The grid steps of the passes from a start until Timer1 stops.
std::vector<int64_t> passes_from(int64_t start) {
  std::vector<int64_t> steps;
  int64_t n = start;
  for (int guard = 0; guard < 100; ++guard) {
    steps.push_back(n);
    const ProgressiveStep next = end_progressive_pass(n);
    n = next.nresolution;
    if (next.stop_timer1) {
      EXPECT_EQ(n, 4);
      break;
    }
  }
  return steps;
}

TEST(TimerLogic, ProgressiveRedrawRefinesDownToFourThenStops) {
  EXPECT_EQ(passes_from(24), (std::vector<int64_t>{24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 4}));
  EXPECT_EQ(passes_from(4), (std::vector<int64_t>{4}));
  EXPECT_EQ(passes_from(5), (std::vector<int64_t>{5}));
  EXPECT_EQ(passes_from(0), (std::vector<int64_t>{0}));  // a new window's first pass
}

TEST(TimerLogic, RedrawScheduleRefreshesOnTheFirstTwoTicksThenEveryTenth) {
  const struct {
    int64_t start;
    int ticks;
    std::vector<int> refreshing;  // ticks (from 1) that refresh the window
  } cases[] = {
      {0, 25, {1, 2, 10, 20}},
      {1, 25, {1, 9, 19}},   // counter 1 refreshes at 2, then at 10 and 20
      {31999, 12, {1, 12}},  // 32000 refreshes, 32001 goes back to 10, then 20 refreshes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    std::vector<int> got;
    int64_t n = c.start;
    for (int t = 1; t <= c.ticks; ++t) {
      const RedrawTick tick = redraw_tick(n);
      n = tick.irefresh;
      if (tick.refresh) got.push_back(t);
    }
    EXPECT_EQ(got, c.refreshing);
  }
  EXPECT_EQ(redraw_tick(32000).irefresh, 10);
  EXPECT_FALSE(redraw_tick(32000).refresh);
}

TEST(TimerLogic, MonitorPeriodOneFormula) {
  const struct {
    int64_t v;
    int64_t ms;
    const char* minutes;
  } cases[] = {{0, 30000, "0.5"},       {400, 4830000, "80.5"}, {18, 245999, "4.1"},
               {1, 42000, "0.7"},       {100, 1230000, "20.5"}, {-360, 30000, "0.5"}};
  for (const auto& c : cases) {
    EXPECT_EQ(jobs::monitor_period_ms(c.v), c.ms) << c.v;
    EXPECT_EQ(jobs::monitor_delay_text(c.v), c.minutes) << c.v;
  }
  EXPECT_FALSE(jobs::monitor_label_names_delay("significant digits:"));
  EXPECT_TRUE(jobs::monitor_label_names_delay(jobs::kMonitorDelayCaption));
  EXPECT_TRUE(jobs::monitor_label_names_delay("the DELAY"));
}

TEST(TimerLogic, Timer1Tick) {
  EXPECT_EQ(timer1_tick(true, true, true), Timer1Tick::ShowSplash);
  EXPECT_EQ(timer1_tick(false, true, true), Timer1Tick::DrawAminoChart);
  EXPECT_EQ(timer1_tick(false, false, true), Timer1Tick::Redraw);
  EXPECT_EQ(timer1_tick(false, false, false), Timer1Tick::Stop);
}

TEST(MainWindowTimers, ResizeRedrawRunsElevenPassesThenTimer1Stops) {
  TestWindow w;
  core::MainWindowState& s = w->state();
  s.Qdata = true;
  s.Qdrawmolecule = true;
  w->setHeight(600);
  ASSERT_EQ(w->Timer1().Mode(), 2);
  int passes = 0;
  while (w->Timer1().Mode() != 0 && passes < 50) {
    w->Timer1_Action();
    ++passes;
  }
  EXPECT_EQ(passes, 11);
  EXPECT_EQ(s.nresolution, 4);
}

TEST(MainWindowTimers, Timer1StopsWhenNothingIsPending) {
  TestWindow w;
  w->Timer1().setMode(2);
  w->state().Qdrawmolecule = false;
  w->Timer1_Action();
  EXPECT_EQ(w->Timer1().Mode(), 0);
  w->Timer1().setMode(2);
  w->pdb_show_amino().setChecked(true);
  w->Timer1_Action();
  w->pdb_show_amino().setChecked(false);
  EXPECT_EQ(w->Timer1().Mode(), 0);
}

TEST(MainWindowTimers, CanvasEnterStopsAndExitRestartsTimer1) {
  TestWindow w;
  core::MainWindowState& s = w->state();
  s.Qdata = true;
  w->Timer1().setMode(2);
  w->Canvas1().raiseMouseEnter();
  EXPECT_TRUE(s.Qmouse_inside);
  EXPECT_TRUE(s.Qdrawmolecule);
  EXPECT_TRUE(s.Q_draw_faster);
  EXPECT_EQ(w->Timer1().Mode(), 0);

  // Leaving low over the canvas with plain contours: one final pass at the finest step.
  s.X_last_canvas = 200;
  s.Y_last_canvas = 350;
  w->stepped_resolution_contours().setChecked(false);
  w->Canvas1().raiseMouseExit();
  EXPECT_FALSE(s.Qmouse_inside);
  EXPECT_FALSE(s.Q_draw_faster);
  EXPECT_EQ(w->Timer1().Mode(), 1);
  EXPECT_EQ(s.nresolution, 4);
  w->Timer1_Action();
  EXPECT_EQ(w->Timer1().Mode(), 0);

  // Stepped contours: repeating from the coarse step.
  w->Canvas1().raiseMouseEnter();
  w->stepped_resolution_contours().setChecked(true);
  w->Canvas1().raiseMouseExit();
  w->stepped_resolution_contours().setChecked(false);
  EXPECT_EQ(w->Timer1().Mode(), 2);
  EXPECT_EQ(s.nresolution, 24);
  w->Timer1().setMode(0);

  // Leaving at the panel's edge (x below 10) starts nothing.
  w->Canvas1().raiseMouseEnter();
  s.X_last_canvas = 3;
  w->Canvas1().raiseMouseExit();
  EXPECT_EQ(w->Timer1().Mode(), 0);

  // While the About screen is up, entering leaves Timer1 running.
  s.Qabout = true;
  w->Timer1().setMode(2);
  w->Canvas1().raiseMouseEnter();
  EXPECT_EQ(w->Timer1().Mode(), 2);
  w->Timer1().setMode(0);
  s.Qabout = false;
}

TEST(MainWindowTimers, RedrawTimerCountsTicksAndCloseRequestStopsTimer1) {
  TestWindow w;
  w->state().irefresh = 31999;
  w->redraw_timer_Action();
  EXPECT_EQ(w->state().irefresh, 32000);
  w->redraw_timer_Action();
  EXPECT_EQ(w->state().irefresh, 10);
  // A job-panel change asks for a refresh on the next tick (the opening left row 0 chosen).
  w->MethodMenu().setListIndex(1);
  EXPECT_EQ(w->state().irefresh, 1);

  w->Timer1().setMode(2);
  EXPECT_FALSE(w->Event_CancelClose(false));
  EXPECT_EQ(w->Timer1().Mode(), 0);
}

}  // namespace
}  // namespace vextal::app
