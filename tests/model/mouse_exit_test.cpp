/*
 * Checks what Canvas1_MouseExit does as the pointer leaves the canvas: it draws a checked chart
 * and stops, or clears the hover selection and then redraws at once or asks for a timer. Immediate
 * redraws appear in the log, deferred ones as the timer1 mode of the outcome with a resolution in
 * nresolution. The last pointer position gates the deferred kind, so the tests set it before the
 * call.
 */
#include "interact/mouse_exit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/mouse_fixture.h"

namespace vextal::interact {
namespace {

using test::CanvasMolecule;
using test::three_atoms;
using Log = std::vector<std::string>;

// The default width of 550 puts the right-hand limit at 0.98 * 550 = 539.
ExitInput leaving(int64_t width = 550) {
  ExitInput in;
  in.canvas_width = width;
  return in;
}

TEST(CanvasExit, ACheckedChartIsDrawnAndNothingElseHappens) {
  CanvasMolecule c = three_atoms();
  c.select({2});
  // This flag and the next would lead to a deselection and a timer if the exit went past the chart
  // step, so the checks below prove that it stops there.
  c.w.Q_none_selected = true;
  c.w.Qdrawmolecule = true;
  c.w.Qabout = c.w.Qsplash = true;
  c.w.Qmouse_inside = true;
  ExitInput in = leaving();
  // Two charts are checked: the first in order is drawn and stays checked, the later one is
  // unchecked.
  in.charts = {false, true, true};
  const ExitOutcome out = Canvas1_MouseExit(c.g, c.w, in, c.d);
  EXPECT_EQ(out.chart, render::HelpChart::amino_acids);
  EXPECT_EQ(out.charts, (render::HelpChartChecks{false, true, false}));
  EXPECT_FALSE(c.w.Qabout || c.w.Qsplash || c.w.Qmouse_inside);
  EXPECT_EQ(c.selection(), (std::set<int64_t>{2})) << "no deselection under a chart";
  EXPECT_EQ(out.timer1, Timer1Mode::unchanged);
  EXPECT_TRUE(c.log.empty());
}

struct PositionCase {
  const char* name;
  int64_t x, y;
  bool draw_faster;
  bool scheduled;
};

TEST(CanvasExit, ThePositionTestGatesTheDeferredRedraw) {
  const PositionCase cases[] = {
      {"x at 0.98 of the width", 539, 10, true, true},
      {"x beyond it", 540, 10, true, false},
      {"x = 9", 9, 400, true, false},
      {"no fast drawing, y = 299", 100, 299, false, false},
      {"no fast drawing, y = 300", 100, 300, false, true},
  };
  for (const PositionCase& k : cases) {
    SCOPED_TRACE(k.name);
    CanvasMolecule c = three_atoms();
    c.select({1, 3});
    c.w.Q_none_selected = true;
    c.w.Qdrawmolecule = true;
    c.w.X_last_canvas = k.x;
    c.w.Y_last_canvas = k.y;
    // With fast drawing on, y = 10 passes; with it off, y must reach 300, so 299 fails.
    c.w.Q_draw_faster = k.draw_faster;
    const ExitOutcome out = Canvas1_MouseExit(c.g, c.w, leaving(), c.d);
    EXPECT_TRUE(c.selection().empty()) << "the hover selection goes whatever the test gives";
    // The position test depends on this flag, yet it must be down afterwards whether or not a
    // redraw was scheduled.
    EXPECT_FALSE(c.w.Q_draw_faster);
    EXPECT_EQ(out.timer1, k.scheduled ? Timer1Mode::single : Timer1Mode::unchanged);
    if (k.scheduled) {
      EXPECT_EQ(c.w.nresolution, 4);
    }
  }
}

TEST(CanvasExit, WhatTheCanvasIsBroughtUpToDateWith) {
  struct Case {
    const char* name;
    int64_t natoms;
    // The rows fix the precedence of these flags: levels win over About and ribbons, About holds
    // back the timer, and the analysis replaces the ribbon drawing.
    bool levels, ribbons, analysis, about, drawmolecule, creation, stepped;
    Log log;
    Timer1Mode timer;
    int64_t nresolution;
  };
  const Case cases[] = {
      {"5120 atoms",
       5120,
       false,
       false,
       false,
       false,
       true,
       false,
       false,
       {},
       Timer1Mode::single,
       4},
      {"5121 atoms",
       5121,
       false,
       false,
       false,
       false,
       true,
       false,
       false,
       {},
       Timer1Mode::unchanged,
       0},
      {"stepped contours",
       10,
       false,
       false,
       false,
       false,
       true,
       false,
       true,
       {},
       Timer1Mode::multiple,
       24},
      {"creation mode arms the timer",
       10,
       false,
       false,
       false,
       false,
       false,
       true,
       false,
       {},
       Timer1Mode::single,
       4},
      {"nothing pending",
       10,
       false,
       false,
       false,
       false,
       false,
       false,
       false,
       {},
       Timer1Mode::unchanged,
       0},
      {"About screen",
       10,
       false,
       false,
       false,
       true,
       true,
       false,
       false,
       {},
       Timer1Mode::unchanged,
       0},
      {"levels even above 5120 atoms and with About",
       6000,
       true,
       true,
       false,
       true,
       true,
       false,
       false,
       {"drawlevels"},
       Timer1Mode::unchanged,
       0},
      {"ribbons",
       6000,
       false,
       true,
       false,
       false,
       true,
       false,
       false,
       {"select_ribbons", "drawribbons 1"},
       Timer1Mode::unchanged,
       0},
      {"protein mode analysis",
       10,
       false,
       true,
       true,
       false,
       true,
       false,
       false,
       {"protein_mode_analysis"},
       Timer1Mode::unchanged,
       0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CanvasMolecule c;
    // Only the count is set and no atoms are placed, because the limit of 5120 concerns the number
    // alone. The level and ribbon rows use 6000 to show that immediate drawing has no such limit.
    c.g.natoms = k.natoms;
    c.w.Qshow_levels = k.levels;
    c.g.Qribbon_mode = k.ribbons;
    c.w.Qabout = k.about;
    c.w.Qdrawmolecule = k.drawmolecule;
    c.w.Qcreation_mode = k.creation;
    // With fast drawing on, x = 100 passes the position test, so the rows differ only in flags and
    // count.
    c.w.X_last_canvas = 100;
    c.w.Q_draw_faster = true;
    ExitInput in = leaving();
    in.display_protein_mode_analysis = k.analysis;
    in.stepped_resolution_contours = k.stepped;
    const ExitOutcome out = Canvas1_MouseExit(c.g, c.w, in, c.d);
    EXPECT_EQ(c.log, k.log);
    EXPECT_EQ(out.timer1, k.timer);
    EXPECT_EQ(c.w.nresolution, k.nresolution);
  }
}

}  // namespace
}  // namespace vextal::interact
