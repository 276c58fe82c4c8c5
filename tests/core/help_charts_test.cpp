// The Help chart rules: the chart commands, which checked chart a redraw puts back, and the part
// of each picture that covers the canvas.

#include "core/help_charts.h"

#include <gtest/gtest.h>

#include "core/main_window_state.h"

namespace vextal::core {
namespace {

TEST(HelpChartRules, CommandsLeaveOneChartCheckedOrTakeTheirOwnAway) {
  struct Case {
    HelpChartMarks before;
    HelpChart command;
    HelpChartMarks after;
    HelpChart drawn;
    bool about_cleared;
  };
  const HelpChartMarks none{}, table{true, false, false}, amino{false, true, false},
      basis{false, false, true};
  const Case cases[] = {
      {none, HelpChart::periodic_table, table, HelpChart::periodic_table, true},
      {amino, HelpChart::periodic_table, table, HelpChart::periodic_table, true},
      // The amino-acid chart, too, clears both others.
      {{true, false, true}, HelpChart::amino_acids, amino, HelpChart::amino_acids, true},
      {table, HelpChart::basis_sets, basis, HelpChart::basis_sets, true},
      // A checked item chosen again: only its own mark goes, nothing is drawn.
      {basis, HelpChart::basis_sets, none, HelpChart::none, false},
      {{true, true, false}, HelpChart::amino_acids, table, HelpChart::none, false},
  };
  for (const Case& c : cases) {
    MainWindowState w;
    w.Qabout = w.Qsplash = true;
    HelpChartMarks marks = c.before;
    EXPECT_EQ(help_chart_command(c.command, w, marks), c.drawn);
    EXPECT_EQ(marks, c.after);
    EXPECT_EQ(!w.Qabout && !w.Qsplash, c.about_cleared);
  }
}

TEST(HelpChartRules, RedrawsPutBackTheFirstCheckedChartAlone) {
  MainWindowState w;
  HelpChartMarks marks{};
  w.Qabout = true;
  EXPECT_EQ(take_help_chart(w, marks), HelpChart::none);
  EXPECT_TRUE(w.Qabout) << "nothing up, nothing changes";
  marks = {false, true, true};
  EXPECT_EQ(take_help_chart(w, marks), HelpChart::amino_acids);
  EXPECT_EQ(marks, only_mark(HelpChart::amino_acids));
  EXPECT_FALSE(w.Qabout);
}

TEST(HelpChartRules, SourceIsTheTableCornerOrTheWholePictureOfAnySize) {
  EXPECT_EQ(chart_source(HelpChart::periodic_table, 3000, 2000), (ChartRect{0, 0, 1500, 950}));
  // A basis-set picture smaller than the chart's usual 2787 x 1512 is read whole, never beyond.
  EXPECT_EQ(chart_source(HelpChart::basis_sets, 1000, 500), (ChartRect{0, 0, 1000, 500}));
  EXPECT_EQ(chart_source(HelpChart::amino_acids, 800, 600), (ChartRect{0, 0, 800, 600}));
  EXPECT_EQ(help_chart_picture(HelpChart::basis_sets), "basis_sets_3");
}

}  // namespace
}  // namespace vextal::core
