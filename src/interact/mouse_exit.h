#pragma once
// Canvas1_MouseExit: the pointer leaves the canvas. A checked help chart is drawn again and
// nothing else happens; otherwise the hover's temporary selection goes, and when the last
// pointer position passes the exit test, fast drawing ends and the canvas is brought up to
// date: the level diagram or the ribbons at once, the molecule later through Timer1.

#include <cstdint>

#include "render/refresh_charts.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// Above this many atoms leaving the canvas schedules no redraw.
inline constexpr int64_t kExitRedrawMaxAtoms = 5120;

struct ExitInput {
  render::HelpChartChecks charts;
  bool display_protein_mode_analysis = false;  ///< its check mark
  bool stepped_resolution_contours = false;    ///< its check mark
  int64_t canvas_width = 0;                    ///< this window's Canvas1, pixels
};

enum class Timer1Mode { unchanged, single, multiple };

struct ExitOutcome {
  /// The chart to draw on this window's canvas (source core::chart_source), with the
  /// chart items' new check marks; none: no chart was on.
  render::HelpChart chart = render::HelpChart::none;
  render::HelpChartChecks charts;
  /// Timer1's new mode for the deferred redraw (nresolution is already set).
  Timer1Mode timer1 = Timer1Mode::unchanged;
};

/// The exit. Q_draw_faster is cleared on every exit (see hover_pointer_exit), so no drawing
/// after the visit takes the fast path.
ExitOutcome Canvas1_MouseExit(core::Globals& g, core::MainWindowState& w, const ExitInput& in,
                              const render::DisplayServices& s);

}  // namespace vextal::interact
