#pragma once
// What the main window's timers decide on a tick, as plain functions of the window's values:
// the progressive redraw of Timer1 and the refresh schedule of redraw_timer (the Gaussian
// monitor's period is jobs/monitor_rules.h).

#include <cstdint>
#include <string>
#include <string_view>

namespace vextal::app {

/// The finest grid step of the progressive redraw, and the coarse one it starts from.
inline constexpr int64_t kFinestGridStep = 4;
inline constexpr int64_t kCoarsestGridStep = 24;

struct ProgressiveStep {
  int64_t nresolution = 0;
  bool stop_timer1 = false;
};

/// The end of one pass of a refining renderer: the grid step goes down by 2; a step below 4 is
/// held at 4 and Timer1 stops. From 24 the passes draw with 24, 22, ..., 4 and the eleventh
/// stops the timer; from 4 (or anything below 6) the first pass does.
ProgressiveStep end_progressive_pass(int64_t nresolution);

enum class Timer1Tick {
  ShowSplash,      ///< a splash screen is pending
  DrawAminoChart,  ///< Help > Show Amino Acids is checked: draw the chart once, then stop
  Redraw,          ///< a deferred redraw is pending: one pass of the draw dispatch
  Stop,            ///< nothing to refine: switch Timer1 off
};

/// What one Timer1 tick does, by the first case that holds. A tick with nothing pending, or one
/// that only repaints a fixed chart, stops the timer instead of repeating every 100 ms.
Timer1Tick timer1_tick(bool Qsplash, bool amino_chart_checked, bool Qdrawmolecule);

struct RedrawTick {
  int64_t irefresh = 0;
  bool refresh = false;  ///< refresh the whole window on this tick
};

/// One redraw_timer tick: the counter goes up by 1; the window is refreshed when the new value
/// is below 3 or a multiple of 10; then a value above 32000 goes back to 10.
RedrawTick redraw_tick(int64_t irefresh);

}  // namespace vextal::app
