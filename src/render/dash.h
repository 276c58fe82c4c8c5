#pragma once
// Patterned lines: which segments and dots a call of dash draws, measured from the pattern
// anchor (xdash, ydash) that the window keeps from call to call.

#include <cstdint>
#include <vector>

namespace vextal::core {
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

struct DashStroke {
  bool dot = false;  ///< a filled circle with top-left (x1, y1) and side x2; else a line
  int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct DashPlan {
  bool restart = false;  ///< the style only moved the anchor: no pen change, nothing drawn
  int64_t pen = 0;       ///< pen width and height to set before drawing
  std::vector<DashStroke> strokes;
};

/// The strokes of a patterned line from (x1, y1) to (x2, y2), in pixels. Styles up to 10 are
/// kinds of normal size, larger ones kinds style / 10 at five times the size; the pattern is the
/// kind mod 6 (0 read as 6): 1 solid, 2 dashes, 3 short dashes, 4 long and short dashes,
/// 5 dash-dot, 6 dots. A style of 0 or below only puts the anchor at (x1, y1). The pen is
/// dashwidth (its half at large size).
///
/// The line is sampled at least once per pixel of its longer axis (never fewer samples than
/// 50/200, or 100/400 at large size, and at most 65536), so long lines keep their pattern.
/// Moves the anchor of w as the pattern runs on.
DashPlan dash_plan(core::MainWindowState& w, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                   int64_t style);

}  // namespace vextal::render
