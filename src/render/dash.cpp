/*
 * Splits a line into the strokes of a pattern by sampling it and switching drawing on or off by
 * the squared distance from an anchor. The anchor lives in the window state and jumps to the
 * current sample when a period ends, so the pattern runs on across calls until a style below 1
 * restarts it.
 */
#include "render/dash.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "core/main_window_state.h"

namespace vextal::render {

namespace {

constexpr int64_t kMaxSamples = 65536;

}  // namespace

DashPlan dash_plan(core::MainWindowState& w, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                   int64_t style) {
  DashPlan plan;
  const bool large = style > 10;
  const int64_t kind = large ? style / 10 : style;
  if (kind < 1) {
    w.xdash = x1;
    w.ydash = y1;
    plan.restart = true;
    return plan;
  }
  int64_t pattern = kind % 6;
  if (pattern == 0) pattern = 6;
  plan.pen = large ? w.dashwidth / 2 : w.dashwidth;
  const int64_t dot = large ? 27 : 6;
  int64_t steps = pattern <= 2 ? 50 : 200;
  if (large) steps *= 2;
  const double ddx = static_cast<double>(x2) - static_cast<double>(x1);
  const double ddy = static_cast<double>(y2) - static_cast<double>(y1);
  const double longest = std::max(std::abs(ddx), std::abs(ddy));
  steps =
      std::max<int64_t>(steps, std::min<int64_t>(base::itrunc(std::ceil(longest)), kMaxSamples));
  const double sx = ddx / static_cast<double>(steps), sy = ddy / static_cast<double>(steps);

  int64_t px = x1, py = y1;
  for (int64_t i = 1; i <= steps; ++i) {
    const int64_t qx = base::itrunc(sx * static_cast<double>(i) + static_cast<double>(x1));
    const int64_t qy = base::itrunc(sy * static_cast<double>(i) + static_cast<double>(y1));
    const double ex = static_cast<double>(qx - w.xdash), ey = static_cast<double>(qy - w.ydash);
    double s = ex * ex + ey * ey;
    // Dividing the square by 25 stretches the distances fivefold: 40 pixels give 1600 / 25 = 64,
    // as 8 pixels do at normal size.
    if (large) s = std::trunc(s / 25.0);
    bool draw = false, move = false;
    switch (pattern) {
      case 1:
        draw = true;
        break;
      case 2:
        draw = s < 64;
        // Along a horizontal line from the anchor, 7 pixels (49) draw, 8 to 15 leave a gap and 16
        // (256) starts the next dash.
        move = !draw && s > 255;
        break;
      case 3:
        draw = s < 6;
        move = !draw && s > 36;
        break;
      case 4:
        draw = s < 90 || (s >= 257 && s <= 323);
        move = !draw && s > 575;
        break;
      case 5:
        draw = s < 32 || (s >= 99 && s <= 121);
        move = !draw && s > 196;
        break;
      default:
        if (s > 80) {
          plan.strokes.push_back({true, qx - dot, qy, dot, dot});
          move = true;
        }
        break;
    }
    if (draw) plan.strokes.push_back({false, px, py, qx, qy});
    if (move) {
      w.xdash = qx;
      w.ydash = qy;
    }
    // The last sample advances through gaps too, so a new dash does not bridge the gap.
    px = qx;
    py = qy;
  }
  return plan;
}

}  // namespace vextal::render
