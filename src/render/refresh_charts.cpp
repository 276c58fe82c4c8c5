/*
 * Clears the hover's temporary selection and picks the one drawing that takes the canvas. The
 * level diagram goes before ribbon mode, and a false result leaves the molecule for the caller to
 * draw.
 */
#include "render/refresh_charts.h"

#include <algorithm>

#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::render {

void drop_hover_selection(core::Globals& g, const core::MainWindowState& w) {
  if (!w.Q_none_selected) return;
  const int64_t n = std::min(g.natoms, g.selected.ubound());
  for (int64_t i = 1; i <= n; ++i) g.selected[i] = false;
  g.Qselected = false;
}

bool draw_levels_or_ribbons(const core::Globals& g, const core::MainWindowState& w,
                            bool mode_analysis_checked, const DisplayServices& s) {
  if (w.Qshow_levels) {
    // The canvas counts as taken even when the callback is empty, so the caller still does not
    // draw the molecule.
    if (s.drawlevels) s.drawlevels();
    return true;
  }
  if (!g.Qribbon_mode) return false;
  if (mode_analysis_checked) {
    if (s.protein_mode_analysis) s.protein_mode_analysis();
    return true;
  }
  if (s.select_ribbons) s.select_ribbons();
  if (s.drawribbons) s.drawribbons(1);
  return true;
}

}  // namespace vextal::render
