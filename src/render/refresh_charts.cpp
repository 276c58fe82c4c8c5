#include "render/refresh_charts.h"

#include <algorithm>

#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::render {

HelpChart take_help_chart(core::MainWindowState& w, HelpChartChecks& checks) {
  HelpChart chart = HelpChart::none;
  if (checks.show_periodic_table)
    chart = HelpChart::periodic_table;
  else if (checks.pdb_show_amino)
    chart = HelpChart::amino_acids;
  else if (checks.show_basis_sets)
    chart = HelpChart::basis_sets;
  else
    return chart;
  checks.show_periodic_table = chart == HelpChart::periodic_table;
  checks.pdb_show_amino = chart == HelpChart::amino_acids;
  checks.show_basis_sets = chart == HelpChart::basis_sets;
  w.Qabout = false;
  w.Qsplash = false;
  return chart;
}

std::string_view help_chart_picture(HelpChart chart) {
  switch (chart) {
    case HelpChart::periodic_table:
      return "pertab";
    case HelpChart::amino_acids:
      return "amino_acids";
    case HelpChart::basis_sets:
      return "basis_sets_3";
    case HelpChart::none:
      break;
  }
  return {};
}

PixelRect help_chart_source(HelpChart chart, int64_t picture_width, int64_t picture_height) {
  if (chart == HelpChart::periodic_table) return {0, 0, 1500, 950};
  return {0, 0, picture_width, picture_height};
}

void drop_hover_selection(core::Globals& g, const core::MainWindowState& w) {
  if (!w.Q_none_selected) return;
  const int64_t n = std::min(g.natoms, g.selected.ubound());
  for (int64_t i = 1; i <= n; ++i) g.selected[i] = false;
  g.Qselected = false;
}

bool draw_levels_or_ribbons(const core::Globals& g, const core::MainWindowState& w,
                            bool mode_analysis_checked, const DisplayServices& s) {
  if (w.Qshow_levels) {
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
