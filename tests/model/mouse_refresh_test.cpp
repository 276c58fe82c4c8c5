/*
 * Runs redraw_everything on a three-atom molecule with its drawing and text services replaced by
 * callbacks that append to one log. Comparing that log with a literal list checks which steps ran,
 * how often and in what order. The tests start from a default molecule view and change single
 * flags to reach the splash, chart, level and ribbon branches. They also cover the flags and
 * selection left behind, and the path where a step throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/mouse_fixture.h"
#include "render/refresh_window.h"

namespace vextal::render {
namespace {

using test::CanvasMolecule;
using test::three_atoms;
using Log = std::vector<std::string>;

// A refresh whose every window step logs itself.
struct Refresh {
  // Must stay declared before log: members are initialised in declaration order, and log is a
  // reference into this object.
  CanvasMolecule c = three_atoms();
  RefreshInput in;
  RefreshServices s;
  Log& log = c.log;

  Refresh() {
    in.method_text = "MOPAC";
    in.hof_text = "-12.5";
    // These four come from the fixture and write to the same c.log, so their entries interleave
    // correctly with those of the lambdas below.
    s.drawlevels = c.d.drawlevels;
    s.protein_mode_analysis = c.d.protein_mode_analysis;
    s.select_ribbons = c.d.select_ribbons;
    s.drawribbons = c.d.drawribbons;
    // The lambdas capture this, so a copied Refresh would keep logging into the original. Each
    // test therefore builds its own object in place.
    s.verivu_setcomlines = [this] { log.push_back("verivu_setcomlines"); };
    s.update_command_line = [this] { log.push_back("update_command_line"); };
    s.show_busy_panel = [this] { log.push_back("busy"); };
    s.restore_hof = [this](const std::string& t) { log.push_back("hof '" + t + "'"); };
    s.draw_chart = [this](HelpChart k) {
      log.push_back("chart " + std::string(help_chart_picture(k)));
    };
    s.drawmolfancy = [this] { log.push_back("drawmolfancy"); };
    s.draw_splash = [this] { log.push_back("splash"); };
    s.update_text = [this] { log.push_back("update_text"); };
  }
  RefreshOutcome run() { return redraw_everything(c.g, c.w, in, s); }
};

// The chart is requested as well, to show that the pointer check comes before chart handling: the
// outcome reports no run and not even the command line is updated.
TEST(FullRefresh, DoesNothingWhileThePointerIsOverTheCanvas) {
  Refresh r;
  r.c.w.Qmouse_inside = true;
  r.in.charts.show_periodic_table = true;
  EXPECT_FALSE(r.run().ran);
  EXPECT_TRUE(r.log.empty());
}

// Each case changes the default setup and lists the complete log, so an extra, missing or moved
// step fails the comparison.
TEST(FullRefresh, StepsInOrder) {
  struct Case {
    const char* name;
    std::function<void(Refresh&)> setup;
    Log log;
  };
  const Case cases[] = {
      {"molecule: drawn before and after the deck and the deselection",
       [](Refresh&) {},
       {"update_command_line", "busy", "drawmolfancy", "update_text", "drawmolfancy",
        "hof '-12.5'"}},
      {"verivu rebuilds its lines first",
       [](Refresh& r) { r.in.method_text = "VERIVU"; },
       {"verivu_setcomlines", "update_command_line", "busy", "drawmolfancy", "update_text",
        "drawmolfancy", "hof '-12.5'"}},
      {"typed deck text is never regenerated",
       [](Refresh& r) { r.in.deck_edited = true; },
       {"update_command_line", "busy", "drawmolfancy", "drawmolfancy", "hof '-12.5'"}},
      {"no regeneration without Qupdate_text",
       [](Refresh& r) { r.c.g.Qupdate_text = false; },
       {"update_command_line", "busy", "drawmolfancy", "drawmolfancy", "hof '-12.5'"}},
      {"no molecule: splash, never the molecule, ribbons still drawn",
       [](Refresh& r) {
         // Without data the splash replaces the first molecule drawing, and there is no second
         // one. Ribbon mode still adds its two steps after the deck text.
         r.c.w.Qdata = false;
         r.c.g.Qribbon_mode = true;
       },
       {"update_command_line", "busy", "splash", "update_text", "select_ribbons", "drawribbons 1",
        "hof '-12.5'"}},
      {"levels win over ribbons",
       [](Refresh& r) {
         // Both modes are on, yet only drawlevels follows update_text. It also takes the place of
         // the second drawmolfancy seen in the plain case.
         r.c.w.Qshow_levels = true;
         r.c.g.Qribbon_mode = true;
       },
       {"update_command_line", "busy", "drawmolfancy", "update_text", "drawlevels", "hof '-12.5'"}},
      {"mode analysis instead of ribbons",
       [](Refresh& r) {
         r.c.g.Qribbon_mode = true;
         r.in.display_protein_mode_analysis = true;
       },
       {"update_command_line", "busy", "drawmolfancy", "update_text", "protein_mode_analysis",
        "hof '-12.5'"}},
      {"a chart takes the canvas alone, also without a molecule",
       [](Refresh& r) {
         r.c.w.Qdata = false;
         // The chart replaces the splash and also skips update_text, while the hof text is still
         // restored at the end.
         r.in.charts.show_basis_sets = true;
       },
       {"update_command_line", "busy", "chart basis_sets_3", "hof '-12.5'"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Refresh r;
    k.setup(r);
    const RefreshOutcome out = r.run();
    EXPECT_TRUE(out.ran);
    EXPECT_EQ(r.log, k.log);
  }
}

// Precedence runs periodic table, amino acids, basis sets. With {false, true, true}, amino acids
// wins and the returned checks become {false, true, false}.
TEST(FullRefresh, ChartPrecedenceLeavesOnlyTheWinnerChecked) {
  struct Case {
    HelpChartChecks before;
    HelpChart chart;
  };
  const Case cases[] = {
      {{true, true, true}, HelpChart::periodic_table},
      {{false, true, true}, HelpChart::amino_acids},
      {{false, false, true}, HelpChart::basis_sets},
  };
  for (const Case& k : cases) {
    Refresh r;
    r.c.w.Qabout = r.c.w.Qsplash = true;
    // This flag would make a refresh without a chart drop the selection, so atom 1 staying
    // selected shows that the chart path leaves it alone.
    r.c.w.Q_none_selected = true;
    r.c.select({1});
    r.in.charts = k.before;
    const RefreshOutcome out = r.run();
    EXPECT_EQ(out.chart, k.chart);
    EXPECT_EQ(out.charts, (HelpChartChecks{k.chart == HelpChart::periodic_table,
                                           k.chart == HelpChart::amino_acids,
                                           k.chart == HelpChart::basis_sets}));
    EXPECT_FALSE(r.c.w.Qabout || r.c.w.Qsplash);
    EXPECT_EQ(r.c.selection(), (std::set<int64_t>{1})) << "a chart leaves the selection";
  }
}

// Q_none_selected marks the selection as made by hovering. When it is set, atoms 1 and 2 and
// Qselected are cleared; otherwise both survive the refresh.
TEST(FullRefresh, DropsTheHoverSelectionOnly) {
  for (const bool none_selected : {true, false}) {
    Refresh r;
    r.c.select({1, 2});
    r.c.g.Qselected = true;
    r.c.w.Q_none_selected = none_selected;
    r.run();
    EXPECT_EQ(r.c.selection().empty(), none_selected);
    EXPECT_EQ(r.c.g.Qselected, !none_selected);
  }
}

TEST(FullRefresh, HofGetsItsTextBackAlsoWhenAStepFails) {
  EXPECT_EQ(hof_text_after_refresh("-12.5"), "-12.5");
  // A text with upDATE inside it comes back empty instead of being restored, unlike the plain
  // number above.
  EXPECT_EQ(hof_text_after_refresh("xupDATEy"), "");
  EXPECT_EQ(hof_text_after_refresh(""), "");

  Refresh r;
  // The first drawing throws, so update_text and the second drawing are missing from the log. The
  // hof entry must still appear before the exception reaches the caller.
  r.s.drawmolfancy = [] { throw std::runtime_error("no canvas"); };
  EXPECT_THROW(r.run(), std::runtime_error);
  EXPECT_EQ(r.log, (Log{"update_command_line", "busy", "hof '-12.5'"}));
}

}  // namespace
}  // namespace vextal::render
