/*
 * Changes the window's state when the pointer leaves and returns an outcome for the caller to
 * carry out. The checks form a chain of early returns, so an exit leads to at most one of a help
 * chart, a level or ribbon drawing, or a deferred molecule redraw.
 */
#include "interact/mouse_exit.h"

#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/hover_handler.h"

namespace vextal::interact {

ExitOutcome Canvas1_MouseExit(core::Globals& g, core::MainWindowState& w, const ExitInput& in,
                              const render::DisplayServices& s) {
  ExitOutcome out;
  w.Qmouse_inside = false;
  // The test reads the state as the pointer left; the hover's share clears fast drawing.
  const bool position_passes = hover_pointer_exit(w, in.canvas_width);

  out.charts = in.charts;
  out.chart = render::take_help_chart(w, out.charts);
  if (out.chart != render::HelpChart::none) return out;

  render::drop_hover_selection(g, w);
  if (!position_passes) return out;
  if (render::draw_levels_or_ribbons(g, w, in.display_protein_mode_analysis, s)) return out;
  // With 5120 atoms the redraw is still scheduled; with 5121 it is not.
  if (g.natoms > kExitRedrawMaxAtoms || w.Qabout) return out;
  if (w.Qdrawmolecule || w.Qcreation_mode) {
    w.nresolution = in.stepped_resolution_contours ? 24 : 4;
    out.timer1 = in.stepped_resolution_contours ? Timer1Mode::multiple : Timer1Mode::single;
  }
  return out;
}

}  // namespace vextal::interact
