#include "render/dash.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/main_window_state.h"

namespace vextal::render {
namespace {

// The drawn stretches of a horizontal dashed line, as (from x, to x), joining touching segments.
std::vector<std::pair<int64_t, int64_t>> stretches(const DashPlan& plan) {
  std::vector<std::pair<int64_t, int64_t>> out;
  for (const DashStroke& p : plan.strokes) {
    if (p.dot) continue;
    if (!out.empty() && out.back().second == p.x1) {
      out.back().second = p.x2;
    } else {
      out.emplace_back(p.x1, p.x2);
    }
  }
  return out;
}

std::vector<int64_t> dot_lefts(const DashPlan& plan) {
  std::vector<int64_t> out;
  for (const DashStroke& p : plan.strokes)
    if (p.dot) out.push_back(p.x1);
  return out;
}

DashPlan restarted(core::MainWindowState& w, int64_t x2, int64_t style) {
  dash_plan(w, 0, 0, 0, 0, -1);
  return dash_plan(w, 0, 0, x2, 0, style);
}

TEST(Dash, RestartOnlyMovesTheAnchor) {
  core::MainWindowState w;
  w.dashwidth = 3;
  for (int64_t style : {0, -1, -3, -6}) {
    const DashPlan plan = dash_plan(w, 17, 23, 90, 90, style);
    EXPECT_TRUE(plan.restart);
    EXPECT_TRUE(plan.strokes.empty());
    EXPECT_EQ(w.xdash, 17);
    EXPECT_EQ(w.ydash, 23);
    w.xdash = w.ydash = 0;
  }
}

TEST(Dash, DashesOfEightPixelsEverySixteen) {
  core::MainWindowState w;
  const DashPlan plan = restarted(w, 100, 2);
  const std::vector<std::pair<int64_t, int64_t>> expected = {{0, 7},   {16, 23}, {32, 39}, {48, 55},
                                                             {64, 71}, {80, 87}, {96, 100}};
  EXPECT_EQ(stretches(plan), expected);
  EXPECT_EQ(w.xdash, 96);
  EXPECT_EQ(w.ydash, 0);
}

TEST(Dash, LongLinesKeepTheirPattern) {
  // Fifty fixed samples 8 pixels apart would fall on gaps only and draw nothing.
  core::MainWindowState w;
  const auto s = stretches(restarted(w, 400, 2));
  ASSERT_EQ(s.size(), 25u);
  EXPECT_EQ(s[24], (std::pair<int64_t, int64_t>{384, 391}));
}

TEST(Dash, DotsNinePixelsApart) {
  core::MainWindowState w;
  std::vector<int64_t> expected;
  for (int64_t x = 3; x <= 93; x += 9) expected.push_back(x);
  EXPECT_EQ(dot_lefts(restarted(w, 100, 6)), expected);
  const DashPlan plan = restarted(w, 100, 6);
  EXPECT_EQ(plan.strokes[0].y1, 0);
  EXPECT_EQ(plan.strokes[0].x2, 6);
  // Large dots of 27 at least 45 pixels apart.
  EXPECT_EQ(dot_lefts(restarted(w, 200, 60)), (std::vector<int64_t>{18, 63, 108, 153}));
}

TEST(Dash, KindSizeAndPen) {
  core::MainWindowState w;
  w.dashwidth = 5;
  struct Case {
    int64_t style;
    int64_t pen;
    size_t strokes;  // samples drawn on a 100-pixel solid or patterned line
  };
  // Style 1 and 11 are solid at both sizes, 7 is kind 7 (pattern 1) at normal size.
  for (const Case& c : {Case{1, 5, 100}, Case{7, 5, 100}, Case{11, 2, 100}}) {
    const DashPlan plan = restarted(w, 100, c.style);
    EXPECT_EQ(plan.pen, c.pen) << c.style;
    EXPECT_EQ(plan.strokes.size(), c.strokes) << c.style;
  }
  // Style 10 is kind 10 at normal size: pattern 4, long and short dashes.
  const auto s = stretches(restarted(w, 100, 10));
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[0], (std::pair<int64_t, int64_t>{0, 9}));
  EXPECT_EQ(s[1], (std::pair<int64_t, int64_t>{16, 17}));
}

TEST(Dash, PatternRunsOnWithoutARestart) {
  core::MainWindowState w;
  restarted(w, 10, 2);
  // The anchor stayed at 0, so the next line starts in the gap.
  const DashPlan next = dash_plan(w, 10, 0, 30, 0, 2);
  EXPECT_EQ(stretches(next), (std::vector<std::pair<int64_t, int64_t>>{{16, 23}}));
}

TEST(Dash, SolidLineReachesItsEnd) {
  core::MainWindowState w;
  const DashPlan plan = dash_plan(w, 0, 0, -255, 0, 1);
  EXPECT_EQ(plan.strokes.back().x2, -255);
}

TEST(Dash, HugeLineIsSampledBoundedly) {
  core::MainWindowState w;
  const DashPlan plan = dash_plan(w, -2000000000, 0, 2000000000, 0, 1);
  EXPECT_LE(plan.strokes.size(), 65536u);
}

}  // namespace
}  // namespace vextal::render
