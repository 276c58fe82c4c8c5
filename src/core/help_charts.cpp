/*
 * Keeps the chart marks and the about and splash flags consistent when a chart takes the canvas,
 * and maps a chart to its picture and source area. Both entry points go through show, which
 * rewrites the three marks together and hands the chart back for the caller to draw; a result of
 * none means there is nothing to draw.
 */
#include "core/help_charts.h"

#include "core/main_window_state.h"

namespace vextal::core {

HelpChartMarks only_mark(HelpChart chart) {
  return {chart == HelpChart::periodic_table, chart == HelpChart::amino_acids,
          chart == HelpChart::basis_sets};
}

namespace {

HelpChart show(HelpChart chart, MainWindowState& w, HelpChartMarks& marks) {
  marks = only_mark(chart);
  w.Qabout = false;
  w.Qsplash = false;
  return chart;
}

bool marked(const HelpChartMarks& m, HelpChart chart) {
  switch (chart) {
    case HelpChart::periodic_table:
      return m.show_periodic_table;
    case HelpChart::amino_acids:
      return m.pdb_show_amino;
    case HelpChart::basis_sets:
      return m.show_basis_sets;
    case HelpChart::none:
      break;
  }
  return false;
}

}  // namespace

HelpChart take_help_chart(MainWindowState& w, HelpChartMarks& marks) {
  // The list order is the priority: with the periodic table and the basis sets both marked, the
  // first wins and show clears the other.
  for (HelpChart c : {HelpChart::periodic_table, HelpChart::amino_acids, HelpChart::basis_sets})
    if (marked(marks, c)) return show(c, w, marks);
  return HelpChart::none;
}

HelpChart help_chart_command(HelpChart chart, MainWindowState& w, HelpChartMarks& marks) {
  if (chart == HelpChart::none) return chart;
  if (marked(marks, chart)) {
    // Here cleared holds the mark to remove, not the ones to keep: a mark survives only where
    // cleared is false, so the other two stay as they were.
    const HelpChartMarks cleared = only_mark(chart);
    marks.show_periodic_table = marks.show_periodic_table && !cleared.show_periodic_table;
    marks.pdb_show_amino = marks.pdb_show_amino && !cleared.pdb_show_amino;
    marks.show_basis_sets = marks.show_basis_sets && !cleared.show_basis_sets;
    return HelpChart::none;
  }
  return show(chart, w, marks);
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

ChartRect chart_source(HelpChart chart, int64_t picture_width, int64_t picture_height) {
  if (chart == HelpChart::periodic_table) return {0, 0, 1500, 950};
  return {0, 0, picture_width, picture_height};
}

}  // namespace vextal::core
