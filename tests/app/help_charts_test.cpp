// The Help charts on a real window: the three commands, and every routine that puts the
// checked chart back over the canvas (full refresh, the pointer entering the text area or
// leaving the canvas, Timer1), probed pixel by pixel against the chart pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/menu_bar.h"
#include "app/stand_in_pictures.h"
#include "base/color.h"
#include "mainwindow_support.h"
#include "support/ui_scripts.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::app {
namespace {

using test::TestWindow;

constexpr base::Color kCover{0x102030};  // painted first, so a drawn chart shows

const ui::Picture& picture_of(core::HelpChart chart) {
  switch (chart) {
    case core::HelpChart::periodic_table:
      return pertab();
    case core::HelpChart::amino_acids:
      return amino_acids();
    default:
      return basis_sets_3();
  }
}

bool uniform_around(const ui::Picture& p, int64_t x, int64_t y) {
  const base::Color c = p.Pixel(x, y);
  for (int64_t dy = -4; dy <= 4; ++dy)
    for (int64_t dx = -4; dx <= 4; ++dx)
      if (p.Pixel(x + dx, y + dy) != c) return false;
  return true;
}

bool close_to(base::Color a, base::Color b) {
  return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
         std::abs(a.blue() - b.blue()) <= 8;
}

// Each chart covers the whole canvas, stretched per axis from the top-left 1500 x 950 of the
// periodic table or the whole of the other pictures. Probed on a grid, wherever the picture is
// flat around the source point; coloured flat areas must show too, so the charts are told apart.
void expect_canvas_shows(MainWindow& w, core::HelpChart chart, const std::string& where) {
  const ui::Picture& pic = picture_of(chart);
  const int64_t sw = chart == core::HelpChart::periodic_table ? 1500 : pic.Width();
  const int64_t sh = chart == core::HelpChart::periodic_table ? 950 : pic.Height();
  const ui::Picture& canvas = w.Canvas1().picture();
  const int64_t cw = w.Canvas1().Width(), ch = w.Canvas1().Height();
  int coloured = 0, mismatched = 0;
  for (int64_t cy = 3; cy < ch - 3; cy += 7) {
    for (int64_t cx = 3; cx < cw - 3; cx += 7) {
      const int64_t sx = (2 * cx + 1) * sw / (2 * cw), sy = (2 * cy + 1) * sh / (2 * ch);
      if (!uniform_around(pic, sx, sy)) continue;
      const base::Color want = pic.Pixel(sx, sy);
      if (!close_to(canvas.Pixel(cx, cy), want)) ++mismatched;
      if (want != base::Color{0xFFFFFF}) ++coloured;
    }
  }
  EXPECT_EQ(mismatched, 0) << where;
  EXPECT_GT(coloured, 20) << where;
}

class HelpCharts : public ::testing::Test {
 protected:
  void SetUp() override { clear_marks(); }
  void TearDown() override { clear_marks(); }
  static void clear_marks() {
    for (const char* item : {"show_periodic_table", "pdb_show_amino", "show_basis_sets"})
      menu_item(item).setChecked(false);
  }
  void cover_canvas() {
    ui::Graphics& g = w->Canvas1().graphics();
    g.setForeColor(kCover);
    g.FillRect(0, 0, static_cast<double>(w->Canvas1().Width()),
               static_cast<double>(w->Canvas1().Height()));
  }
  core::HelpChartMarks marks() const { return w->help_chart_marks(); }

  TestWindow w;
};

TEST_F(HelpCharts, EachCommandLeavesItsChartAloneCheckedAndDrawsIt) {
  struct Case {
    const char* item;
    core::HelpChart chart;
  };
  // Every chart follows another, the amino acids too, in both directions.
  const Case steps[] = {{"show_periodic_table", core::HelpChart::periodic_table},
                        {"show_basis_sets", core::HelpChart::basis_sets},
                        {"pdb_show_amino", core::HelpChart::amino_acids},
                        {"show_periodic_table", core::HelpChart::periodic_table},
                        {"pdb_show_amino", core::HelpChart::amino_acids},
                        {"show_basis_sets", core::HelpChart::basis_sets}};
  for (const Case& c : steps) {
    w->state().Qabout = w->state().Qsplash = true;
    cover_canvas();
    Menu().choose(menu_item(c.item));
    EXPECT_EQ(marks(), core::only_mark(c.chart)) << c.item;
    EXPECT_FALSE(w->state().Qabout || w->state().Qsplash) << c.item;
    expect_canvas_shows(*w, c.chart, c.item);
  }
  // Chosen again: the mark goes, nothing is drawn, About and splash are left.
  cover_canvas();
  w->state().Qabout = true;
  Menu().choose(menu_item("show_basis_sets"));
  EXPECT_EQ(marks(), core::HelpChartMarks{});
  EXPECT_TRUE(w->state().Qabout);
  EXPECT_EQ(w->Canvas1().picture().Pixel(10, 10), kCover);
}

TEST_F(HelpCharts, EveryRedrawPointPutsTheCheckedChartBack) {
  w->state().Qdata = true;
  w->state().Qmouse_inside = false;
  struct Point {
    const char* name;
    void (*run)(MainWindow&);
  };
  const Point points[] = {
      {"full refresh", [](MainWindow& m) { m.redraw_everything(); }},
      {"text area entered", [](MainWindow& m) { m.TextField_MouseEnter(); }},
      {"canvas left", [](MainWindow& m) { m.Canvas1_MouseExit(); }},
  };
  for (const Point& p : points) {
    for (const char* item : {"show_basis_sets", "pdb_show_amino", "show_periodic_table"}) {
      clear_marks();
      menu_item(item).setChecked(true);
      // Two marks left by an older state: the periodic table wins, then the amino acids.
      if (std::string(item) == "show_basis_sets") menu_item("pdb_show_amino").setChecked(true);
      const core::HelpChart want = std::string(item) == "show_periodic_table"
                                       ? core::HelpChart::periodic_table
                                       : core::HelpChart::amino_acids;
      cover_canvas();
      p.run(*w);
      EXPECT_EQ(marks(), core::only_mark(want)) << p.name << " " << item;
      expect_canvas_shows(*w, want, std::string(p.name) + " " + item);
    }
  }
}

TEST_F(HelpCharts, TimerDrawsOnlyTheAminoAcidChartThenRests) {
  w->state().Qdrawmolecule = true;
  w->state().Qsplash = false;
  menu_item("pdb_show_amino").setChecked(true);
  cover_canvas();
  w->Timer1().setMode(2);
  w->Timer1_Action();
  expect_canvas_shows(*w, core::HelpChart::amino_acids, "Timer1");
  EXPECT_EQ(w->Timer1().Mode(), 0);
}

TEST_F(HelpCharts, ACanvasClickTakesTheChartAwayForTheNextRefresh) {
  Menu().choose(menu_item("show_periodic_table"));
  w->Canvas1_MouseDown(5, 5);
  EXPECT_EQ(marks(), core::HelpChartMarks{});
  w->state().Qmouse_inside = false;
  cover_canvas();
  w->redraw_everything();
  // With no molecule on show the refresh may put the splash picture up, never the chart.
  const base::Color shown = w->Canvas1().picture().Pixel(10, 10);
  const int64_t cw = w->Canvas1().Width(), ch = w->Canvas1().Height();
  const base::Color splash = splash2().Pixel(21 * 2100 / (2 * cw), 21 * 1500 / (2 * ch));
  EXPECT_TRUE(shown == kCover || close_to(shown, splash)) << "no chart drawn again";
}

}  // namespace
}  // namespace vextal::app
