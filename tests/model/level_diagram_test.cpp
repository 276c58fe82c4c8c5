// The level diagram's steps on small level sets: entry check, orbital window, edges and order,
// coordinates, grid, ticks, reference lines, captions, title and histogram, through a sink that
// records the drawing calls; and a seeded sweep of odd data that must never index outside a list.

#include "fields/level_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "gaussian_direct_fixture.h"

namespace vextal::fields {
namespace {

// The four numbers depend on the kind: a pen has width and height in a and b, a line has its two
// end points, a fill has corner and size, and text has its position in a and b.
struct Call {
  char kind;  // 'c' colour, 'p' pen, 'l' line, 'f' fill, 't' text, 'r' rotated text
  int64_t a = 0, b = 0, c = 0, d = 0;
  uint32_t color = 0;
  std::string text;
};

// Stands in for the drawing surface. Text is measured as 8 units per character and 19 high, so the
// expected positions can be worked out by hand without a font.
struct Recorder : LevelSink {
  std::vector<Call> calls;
  uint32_t color = 0;
  double width_per_char = 8;
  void fore_color(base::Color c) override {
    // The colour is kept as state because the other calls do not carry one; each recorded call
    // takes the colour in force when it was made.
    color = c.value();
    calls.push_back({'c', 0, 0, 0, 0, color, ""});
  }
  void pen(int64_t w, int64_t h) override { calls.push_back({'p', w, h, 0, 0, color, ""}); }
  void line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override {
    calls.push_back({'l', x1, y1, x2, y2, color, ""});
  }
  void fill_rect(int64_t x, int64_t y, int64_t w, int64_t h) override { calls.push_back({'f', x, y, w, h, color, ""}); }
  void text(const std::string& s, int64_t x, int64_t y) override { calls.push_back({'t', x, y, 0, 0, color, s}); }
  double text_width(const std::string& s) override { return width_per_char * static_cast<double>(s.size()); }
  int64_t text_height(const std::string&, double) override { return 19; }
  void rotated_text(const std::string& s, double, int64_t x, int64_t y) override {
    calls.push_back({'r', x, y, 0, 0, color, s});
  }
  // Returns copies in drawing order, so tests can rely on the first and last entry of a kind.
  std::vector<Call> of(char kind) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.kind == kind) out.push_back(c);
    return out;
  }
};

// Builds a window state from two plain lists. The level arrays are filled from index 1, so orbital
// numbers and indexes agree; virtual orbital k has the overall number nesocc + k.
core::MainWindowState levels(std::vector<double> occ, std::vector<double> vir) {
  core::MainWindowState w;
  w.nesocc = static_cast<int64_t>(occ.size());
  w.nesvir = static_cast<int64_t>(vir.size());
  // The spare entries mean that the arrays have room even for an empty list; nesocc and nesvir
  // tell how many levels are real.
  w.evalocc.redim(w.nesocc + 4);
  w.evalvir.redim(w.nesvir + 4);
  for (size_t k = 0; k < occ.size(); ++k) w.evalocc[static_cast<int64_t>(k) + 1] = occ[k];
  for (size_t k = 0; k < vir.size(); ++k) w.evalvir[static_cast<int64_t>(k) + 1] = vir[k];
  w.Qlevels = true;
  return w;
}

/// n ascending levels from `from` in steps of `step`.
std::vector<double> ramp(int n, double from, double step) {
  std::vector<double> v;
  // Multiplying from the start value keeps rounding errors from adding up along the list, as
  // repeated addition would.
  for (int i = 0; i < n; ++i) v.push_back(from + step * i);
  return v;
}

TEST(LevelDiagram, EntryCheck) {
  // The total is checked before the two kinds: one occupied level alone gives the nlevels message,
  // while five occupied ones give the message about missing virtual orbitals.
  const struct {
    int occ, vir;
    bool valid;
    const char* message;
  } cases[] = {
      {0, 0, true, "nlevels = 0, Qlevels = true"},
      {1, 0, true, "nlevels = 1, Qlevels = true"},
      {10, 10, false, "nlevels = 20, Qlevels = false"},
      {5, 0, true, "The level diagram needs occupied and virtual orbitals (nocc = 5, nvir = 0)"},
      {0, 3, true, "The level diagram needs occupied and virtual orbitals (nocc = 0, nvir = 3)"},
      {2, 1, true, ""},
  };
  for (const auto& c : cases) {
    core::MainWindowState w = levels(ramp(c.occ, -1, 0.1), ramp(c.vir, 0.1, 0.1));
    w.Qlevels = c.valid;
    const auto refusal = level_entry_refusal(w);
    // An empty optional means the levels are accepted, which the table writes as an empty message.
    EXPECT_EQ(refusal.value_or(""), c.message);
  }
}

TEST(LevelDiagram, OrbitalWindowNormalisation) {
  // The default window holds nine orbitals on each side of the gap: with 21 occupied it runs from
  // 21 - 8 = 13 to 21 + 9 = 30. It is cut to the existing orbitals, so 5 occupied and 2 virtual
  // give 1 to 7. A start of 22 is pulled back to 21 and an end of 21 is raised to 22, which keeps
  // an orbital of each kind inside.
  const struct {
    int occ, vir;
    int64_t start, end, want_start, want_end;
  } cases[] = {
      {21, 40, 0, 0, 13, 30}, {21, 40, 0, 30, 13, 30},  {21, 40, 22, 30, 21, 30},
      {21, 40, 62, 30, 13, 30}, {21, 40, 13, 21, 13, 22}, {21, 40, 13, 1, 13, 30},
      {21, 40, 13, 99, 13, 61}, {5, 14, 0, 0, 1, 14},    {9, 14, 0, 0, 1, 18},
      {5, 2, 0, 0, 1, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.occ) + "/" + std::to_string(c.vir) + " " + std::to_string(c.start) + "," +
                 std::to_string(c.end));
    core::MainWindowState w = levels(ramp(c.occ, -1.5, 0.05), ramp(c.vir, 0.1, 0.05));
    w.nfc_start = c.start;
    w.nfc_end = c.end;
    normalise_level_window(w);
    EXPECT_EQ(w.nfc_start, c.want_start);
    EXPECT_EQ(w.nfc_end, c.want_end);
  }
  // The window covers the seven levels, so there is no eighth one to take a midpoint with.
  core::MainWindowState small = levels({-0.5, -0.4, -0.3, -0.2, -0.1}, {0.1, 0.7});
  normalise_level_window(small);
  EXPECT_DOUBLE_EQ(level_extremes(small).upper_edge, 0.7) << "a window to the last orbital ends on it";
}

TEST(LevelDiagram, EdgesAndOrder) {
  const struct {
    // The lower edge lies halfway to the level below the window, -0.3125 between -0.375 and -0.25,
    // but no more than 0.1 below the first level: the midpoint -0.5 of the second case becomes
    // -0.35.
    double below, first, want;
  } lower[] = {{-0.375, -0.25, -0.3125}, {-0.75, -0.25, -0.35}};
  for (const auto& c : lower) {
    core::MainWindowState w = levels({c.below, c.first, -0.1}, {0.1, 0.2});
    w.nfc_start = 2;
    w.nfc_end = 4;
    EXPECT_DOUBLE_EQ(level_extremes(w).lower_edge, c.want);
  }
  core::MainWindowState w = levels({-0.5, -0.4}, {0.125, 0.875, 1.0});
  w.nfc_start = 1;
  w.nfc_end = 3;
  // The upper edge is the plain midpoint of 0.125 and 0.875. It lies 0.375 above the last level in
  // the window, so the limit of 0.1 does not hold on this side.
  EXPECT_DOUBLE_EQ(level_extremes(w).upper_edge, 0.5);
  // No level lies below orbital 1, so the edge falls on the level itself.
  EXPECT_DOUBLE_EQ(level_extremes(w).lower_edge, -0.5);
  EXPECT_TRUE(level_extremes(w).ordered);

  core::MainWindowState bad = levels({-0.5, -0.9, -0.3}, {0.1, 0.2});
  normalise_level_window(bad);
  const LevelExtremes e = level_extremes(bad);
  // The first occupied level is -0.5 but the lowest is -0.9, so the list does not start at its
  // minimum.
  EXPECT_FALSE(e.ordered);
  EXPECT_DOUBLE_EQ(e.highest_occupied, -0.3);
  EXPECT_DOUBLE_EQ(e.lowest, -0.9);
  EXPECT_EQ(level_order_message(bad, e, "\n"),
            "orbitals are not ordered properly:\n\nevalocc(1) = -0.5 , xmin = -0.9\nevalocc(nesvir) = 0.2 , xmax = "
            "0.2\n");
  core::MainWindowState inside = levels({-0.9, -0.3, -0.5}, {0.1, 0.05, 0.2});
  normalise_level_window(inside);
  EXPECT_TRUE(level_extremes(inside).ordered) << "only the two ends are compared";
}

TEST(LevelDiagram, AxisAndMappings) {
  // The high end is the highest energy rounded up to a whole number and held to at most 4: 2.2
  // gives 3, -2.6 gives -2 and 4.7 gives 4.
  const struct {
    double highest;
    int64_t high;
  } ends[] = {{0.3, 1}, {0.7, 1}, {-0.3, 0}, {2.2, 3}, {3.6, 4}, {4.7, 4}, {4.0, 4}, {-3.2, -3}, {-2.6, -2}};
  for (const auto& e : ends) EXPECT_EQ(level_axis_high_end(e.highest), e.high) << e.highest;

  // The range -2.2 to 1.2 fills the 750 units from x = 40 to 790, about 220.59 per unit of energy.
  // Energy 0 lands at 40 + 2.2 x 220.59 = 525.29, cut to 525.
  const LevelAxes a = level_axes(800, 600, 0.3);
  const struct {
    double e;
    int64_t x;
  } xs[] = {{-2.2, 40}, {-2, 84}, {0, 525}, {1, 745}, {1.2, 790}, {-0.456, 426}, {-0.45, 426}, {-0.46, 423}, {0.456, 624}};
  // The energy is cut to hundredths toward zero before it is scaled, so -0.456 shares column 426
  // with -0.45 and not 423 with -0.46.
  for (const auto& x : xs) EXPECT_EQ(a.X(x.e), x.x) << x.e;
  // The plot is centred on y = 300. Bottom and top lie 400 / 2.2 = 181.8 away, and cutting 481.8
  // and 118.2 gives 481 and 118.
  EXPECT_EQ(a.bottom, 481);
  EXPECT_EQ(a.top, 118);
  EXPECT_EQ(a.Y(0), 300);

  const LevelAxes b = level_axes(640, 480, 4.7);
  EXPECT_EQ(b.X(-2), 58);
  EXPECT_EQ(b.X(0), 242);
  EXPECT_EQ(b.X(4), 611);
  EXPECT_EQ(b.X(4.2), 630);
  EXPECT_EQ(b.bottom, 367);
  EXPECT_EQ(b.top, 112);
  const LevelAxes c = level_axes(1000, 700, -0.3);
  EXPECT_EQ(c.X(-2), 119);
  EXPECT_EQ(c.X(0), 910);
  EXPECT_EQ(c.bottom, 577);
  EXPECT_EQ(c.top, 122);
}

TEST(LevelDiagram, GridFrameAndTicks) {
  Recorder all;
  draw_level_grid(level_axes(640, 480, 3.9), all);
  // The last check of this test finds 54 lines when the vertical ones are left out, so 38 of these
  // 92 belong to the columns from -2 to 4.
  EXPECT_EQ(all.of('l').size(), 92u) << "L = -2, H = 4";

  const LevelAxes a = level_axes(600, 500, 0.3);
  EXPECT_EQ(a.grid_left(), 72);
  EXPECT_EQ(a.grid_right(), 557);
  Recorder grid;
  draw_level_grid(a, grid);
  std::vector<int64_t> dark_rows, dark_columns;
  for (const Call& l : grid.of('l')) {
    // This colour marks the main grid lines; the finer lines and the frame are skipped.
    if (l.color != 0x7F7FCC) continue;
    // Equal y values at both ends make a horizontal line, so its y is kept; for the others the x
    // is kept.
    if (l.b == l.d) dark_rows.push_back(l.b);
    else dark_columns.push_back(l.a);
  }
  EXPECT_EQ(dark_rows, (std::vector<int64_t>{386, 352, 318, 284, 250, 215, 181, 147, 113}));
  EXPECT_EQ(dark_columns, (std::vector<int64_t>{72, 234, 395, 557}));
  const std::vector<Call> lines = grid.of('l');
  // The last line drawn belongs to the frame: it starts 10 units short of the width of 600 and
  // ends 100 short of the height of 500.
  EXPECT_EQ(lines.back().a, 590);
  EXPECT_EQ(lines.back().d, 400);

  Recorder ticks;
  draw_level_ticks(a, ticks);
  std::vector<std::string> scale;
  std::vector<int64_t> scale_y;
  for (const Call& t : ticks.of('t')) {
    if (t.b == 420) continue;  // the energy numbers' baseline
    scale.push_back(t.text);
    scale_y.push_back(t.b);
  }
  // The numbers run from the bottom row to the top and mirror around 0. They double from row to
  // row while the rows stay about 34 apart, so the scale is not linear.
  EXPECT_EQ(scale, (std::vector<std::string>{"16", "8", "4", "2", "0", "2", "4", "8", "16"}));
  // Each number is placed 5 below its grid row, for example 391 for row 386.
  EXPECT_EQ(scale_y, (std::vector<int64_t>{391, 357, 323, 289, 255, 220, 186, 152, 118}));
  std::vector<std::string> energies;
  for (const Call& t : ticks.of('t'))
    if (t.b == 420) energies.push_back(t.text);
  EXPECT_EQ(energies, (std::vector<std::string>{"-2", "-1", "0", "1"}));
  // The text "-2" has two characters of 8 units, so it starts half of 16 to the left of column 72.
  EXPECT_EQ(ticks.of('t')[0].a, 72 - 8) << "centred on the cut half width";

  Recorder none;
  // The high end for -3.2 is -3, which lies left of the fixed low end of -2.
  draw_level_grid(level_axes(600, 500, -3.2), none);
  EXPECT_EQ(none.of('l').size(), 41u + 9 + 4) << "no vertical line when the high end lies below -2";
}

TEST(LevelDiagram, ReferenceLinesAndCounts) {
  core::MainWindowState w = levels({-2.5, -2.1, -0.3}, {0.1, 1.5});
  normalise_level_window(w);
  const LevelExtremes e = level_extremes(w);
  // The axis is built for 0.3, not for the highest level of 1.5, so that a level is left above its
  // high end of 1.
  const LevelAxes a = level_axes(600, 400, 0.3);
  Recorder r;
  const LevelCounts c = draw_level_reference_lines(w, a, e, r);
  // Both -2.5 and -2.1 count as below: the limit is the grid's low end of -2, although the axis
  // itself reaches to -2.2.
  EXPECT_EQ(c.below, 2);
  EXPECT_EQ(c.above, 1);
  int dots = 0;
  for (const Call& l : r.of('l'))
    if (l.color == 0x010101) {
      EXPECT_EQ(l.b, 200);
      ++dots;
    }
  EXPECT_EQ(dots, 98);
  for (const Call& l : r.of('l'))
    if (l.color == 0x646400) {
      // The vertical line stands in the middle of the gap, at (-0.3 + 0.1) / 2 = -0.1. With 550 /
      // 3.4 = 161.76 units per unit of energy that is 40 + 2.1 x 161.76 = 379.7, cut to 379.
      EXPECT_EQ(l.a, 379);
      EXPECT_EQ(l.b, 290);
      EXPECT_EQ(l.d, 109);
    }
}

TEST(LevelDiagram, CaptionsAndTheCiWindowText) {
  core::Globals g;
  core::MainWindowState w = levels(ramp(21, -2.3, 0.1), ramp(83, 0.1, 0.05));
  w.nfc_start = 14;
  w.nfc_end = 23;
  Recorder r;
  draw_level_captions(g, w, {3, 12}, r);
  const std::vector<Call> t = r.of('t');
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].text, "There are 3 orbitals below and 12 above the plot range (nocc =21, ntot =104)");
  // Of the orbitals 14 to 23 the first eight, 14 to 21, are occupied and 22 and 23 are virtual,
  // which gives 10 in total and the product 8 x 2.
  EXPECT_EQ(t[1].text, "window=(14,23)  , total orbs = 10, CI = 8 x 2");
  EXPECT_EQ(t[2].text.rfind("Use the four keyboard arrows", 0), 0u);
  EXPECT_EQ((std::vector<int64_t>{t[0].b, t[1].b, t[2].b}), (std::vector<int64_t>{40, 60, 80}));
  // Drawing the captions also stores the window text in the window state, without the counts that
  // follow it on screen.
  EXPECT_EQ(w.fcwindow, "window=(14,23)");

  g.Qlistwindow = true;
  Recorder list;
  draw_level_captions(g, w, {0, 5}, list);
  // With a list window set, a single line takes the top position; no count line appears although
  // five levels were passed as above the range.
  ASSERT_EQ(list.of('t').size(), 1u);
  EXPECT_EQ(list.of('t')[0].text, "ListWindow // ");
  EXPECT_EQ(list.of('t')[0].b, 40);
  EXPECT_EQ(w.fcwindow, "ListWindow");
}

TEST(LevelDiagram, TitlePlacement) {
  // Centring exactly would give 149.7 and -3.5, against the whole numbers 150 and -3 expected
  // here. A title wider than the canvas keeps its negative start and is not moved to 0.
  const struct {
    int64_t width;
    double sw;
    int64_t x;
  } cases[] = {{701, 401.6, 150}, {301, 308, -3}};
  for (const auto& c : cases) {
    Recorder r;
    r.width_per_char = c.sw / 114.0;  // the title's two lines and line end
    draw_level_title(level_axes(c.width, 501, 0.3), "\n", r);
    ASSERT_EQ(r.of('t').size(), 1u);
    EXPECT_EQ(r.of('t')[0].a, c.x);
    EXPECT_EQ(r.of('t')[0].b, 501 - 58);
  }
  Recorder label;
  draw_level_density_label(level_axes(600, 501, 0.3), label);
  ASSERT_EQ(label.of('r').size(), 1u);
  EXPECT_EQ(label.of('r')[0].a, 23);
  EXPECT_EQ(label.of('r')[0].b, 250 + 72) << "the middle of its length at mid-height";
}

TEST(LevelDiagram, HistogramBars) {
  const LevelAxes a = level_axes(800, 600, 0.3);
  // Draws the given levels on the shared axis and returns the bars, which are the histogram's line
  // calls.
  const auto bars = [&](std::vector<double> occ, std::vector<double> vir) {
    core::MainWindowState w = levels(occ, vir);
    Recorder r;
    draw_level_histogram(w, a, r);
    return r.of('l');
  };
  const std::vector<Call> one = bars({-0.5}, {});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].a, a.X(-0.5));
  // One level near a step gives the bar value 31, the first entry of the table further down.
  EXPECT_EQ(one[0].d, a.Y(31));
  EXPECT_EQ(one[0].color, 0x006400u);
  const std::vector<Call> purple = bars({}, {0.31});
  // Bars stand on steps of 0.02, and 0.31 lies between 0.30 and 0.32, so it raises both.
  ASSERT_EQ(purple.size(), 2u);
  EXPECT_EQ(purple[0].a, a.X(0.30));
  EXPECT_EQ(purple[1].a, a.X(0.32));
  EXPECT_EQ(purple[0].color, 0x640064u);
  // The number of bars for a single level depends on where it falls: one for -0.5, two for 0.3 and
  // three for 0.0.
  EXPECT_EQ(bars({0.0}, {}).size(), 3u);
  EXPECT_EQ(bars({0.3}, {}).size(), 2u);
  const std::vector<Call> mixed = bars({0.4, 0.41}, {0.405});
  EXPECT_EQ(mixed[0].color, 0x640064u) << "purple once a virtual level is near";
  // 0.58 x 100 is 57.99999999999999: the bar of step 0.58 stands one hundredth to the left.
  std::vector<int64_t> xs58;
  for (const Call& l : bars({0.58}, {})) xs58.push_back(l.a);
  // Xh takes whole hundredths, so the two checks can tell the cut value 57 from the rounded value
  // 58.
  EXPECT_NE(std::find(xs58.begin(), xs58.end(), a.Xh(57)), xs58.end());
  EXPECT_EQ(std::find(xs58.begin(), xs58.end(), a.Xh(58)), xs58.end());
  const struct {
    int64_t n, v;
  } values[] = {{1, 31}, {2, 42}, {3, 51}, {4, 58}, {9, 85}, {12, 97}, {13, 100}, {40, 100}};
  // The bar value grows more slowly than the number of levels, from 31 for one to 58 for four, and
  // stays at 100 from 13 levels on.
  for (const auto& v : values) EXPECT_EQ(level_bar_value(v.n), v.v) << v.n;
  core::MainWindowState low = levels({-3.5}, {-3.4});
  Recorder r;
  // The axis ends at -3 here, left of its low end of -2, so there is no step to draw a bar for.
  draw_level_histogram(low, level_axes(800, 600, -3.4), r);
  EXPECT_TRUE(r.of('l').empty());
}

TEST(LevelDiagram, OddDataNeverIndexesOutsideAList) {
  // The fixed seed makes a failing trial repeatable with the same standard library; the standard
  // does not fix how the real distribution forms its values, so another library may see different
  // levels.
  std::mt19937_64 rng(20261219);
  // The huge values do not fit a 64-bit integer, 4 and -2 sit on the limits of the axis, and 0.58
  // and -0.02 are steps of the histogram. About a quarter of the levels come from this list.
  const double specials[] = {0, 1e300, -1e300, 4, -2, 0.58, -0.02};
  for (int trial = 0; trial < 300; ++trial) {
    // Either count can be 0, so the entry check also meets empty lists.
    const int nocc = static_cast<int>(rng() % 601), nvir = static_cast<int>(rng() % 1201);
    std::vector<double> occ, vir;
    for (int i = 0; i < nocc; ++i)
      occ.push_back(rng() % 4 == 0 ? specials[rng() % 7] : std::uniform_real_distribution<double>(-30, 5)(rng));
    for (int i = 0; i < nvir; ++i)
      vir.push_back(rng() % 4 == 0 ? specials[rng() % 7] : std::uniform_real_distribution<double>(-1, 10)(rng));
    core::MainWindowState w = levels(occ, vir);
    // The picks sit on and just past the borders of the two lists. Start and end are drawn
    // independently, so the end may lie before the start.
    const int64_t picks[] = {0, -5, 1, nocc, nocc + 1, nocc + nvir, nocc + nvir + 3, static_cast<int64_t>(rng() % 2000)};
    w.nfc_start = picks[rng() % 8];
    w.nfc_end = picks[rng() % 8];
    core::Globals g;
    Recorder r;
    // Only an exception is caught here, so the test depends on list access that throws for an
    // index outside the list.
    ASSERT_NO_THROW({
      if (!level_entry_refusal(w)) {
        normalise_level_window(w);
        // After normalising, the start is an existing occupied orbital and the end an existing
        // virtual one; the steps that follow index the lists with them.
        ASSERT_GE(w.nfc_start, 1);
        ASSERT_LE(w.nfc_start, w.nesocc);
        ASSERT_GT(w.nfc_end, w.nesocc);
        ASSERT_LE(w.nfc_end, w.nesocc + w.nesvir);
        const LevelExtremes e = level_extremes(w);
        draw_level_diagram(g, w, e, 200 + static_cast<int64_t>(rng() % 900), 150 + static_cast<int64_t>(rng() % 700), "\n", r);
      }
    }) << "trial " << trial << " nocc " << nocc << " nvir " << nvir;
  }
}

TEST(LevelDiagram, AxisAndCountsOfRealOutputs) {
  const struct {
    const char* name;
    int64_t high, below, above;
  } cases[] = {
      {"g09_Mo4OCl4_sp.log", 3, 2, 0},
      {"g09_am1_freq.log", 1, 0, 0},
      {"g16_water_hf_pcm.log", 1, 1, 0},
      {"g09_modred_opt_130atoms.log.gz", 4, 80, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::DirectRead d;
    d.file(c.name);
    // The refusal is tested first because the window is normalised only for levels that have both
    // kinds of orbital.
    ASSERT_FALSE(level_entry_refusal(d.w));
    normalise_level_window(d.w);
    const LevelExtremes e = level_extremes(d.w);
    EXPECT_TRUE(e.ordered);
    const LevelAxes a = level_axes(550, 450, e.highest);
    EXPECT_EQ(a.high, c.high);
    Recorder r;
    const LevelCounts n = draw_level_reference_lines(d.w, a, e, r);
    EXPECT_EQ(n.below, c.below);
    EXPECT_EQ(n.above, c.above);
  }
}

TEST(LevelDiagram, DivinylbenzeneOnA550By450Canvas) {
  test::DirectRead d;
  d.file("g09_dvb_sp.out");
  core::MainWindowState& w = d.w;
  ASSERT_FALSE(level_entry_refusal(w));
  normalise_level_window(w);
  // With 35 occupied orbitals the default window is 35 - 8 = 27 to 35 + 9 = 44.
  EXPECT_EQ(w.nfc_start, 27);
  EXPECT_EQ(w.nfc_end, 44);
  const LevelExtremes e = level_extremes(w);
  EXPECT_TRUE(e.ordered);
  EXPECT_NEAR(e.lower_edge, -0.34922, 1e-12);
  EXPECT_NEAR(e.upper_edge, 0.39621, 1e-12);
  const LevelAxes a = level_axes(550, 450, e.highest);
  EXPECT_EQ(a.high, 1);
  // The edge -0.34922 is cut to -0.34, and 500 / 3.4 = 147.06 units per unit of energy give 40 +
  // 1.86 x 147.06 = 313.5, cut to 313.
  EXPECT_EQ(a.X(e.lower_edge), 313);
  EXPECT_EQ(a.X(e.upper_edge), 420);
  EXPECT_EQ(a.X((e.highest_occupied + e.first_virtual) * 0.5), 356);
  EXPECT_EQ(a.bottom, 338);
  EXPECT_EQ(a.top, 111);
  EXPECT_EQ(a.Y(0), 225);
  EXPECT_EQ(a.grid_left(), 69);
  EXPECT_EQ(a.grid_right(), 510);

  core::Globals g;
  Recorder r;
  draw_level_diagram(g, w, e, 550, 450, "\n", r);
  const std::vector<Call> texts = r.of('t');
  ASSERT_GE(texts.size(), 2u);
  // The two texts are searched for among the texts of the whole diagram, so this check does not
  // depend on the order in which its parts are drawn.
  bool caption = false, window = false;
  for (const Call& t : texts) {
    caption = caption || t.text == "There are 10 orbitals below and 0 above the plot range (nocc =35, ntot =60)";
    window = window || t.text == "window=(27,44)  , total orbs = 18, CI = 9 x 9";
  }
  EXPECT_TRUE(caption);
  EXPECT_TRUE(window);
  EXPECT_EQ(w.fcwindow, "window=(27,44)");

  Recorder bars;
  draw_level_histogram(w, a, bars);
  const std::vector<Call> b = bars.of('l');
  EXPECT_EQ(b.size(), 61u);
  // Since y grows downward, the tallest bar has the smallest end value; the strict comparison
  // keeps the first of equal bars.
  const Call* tallest = &b[0];
  for (const Call& l : b)
    if (l.d < tallest->d) tallest = &l;
  EXPECT_EQ(tallest->a, 425);
  EXPECT_EQ(tallest->b, 225);
  EXPECT_EQ(tallest->d, 159);
  EXPECT_EQ(tallest->color, 0x640064u);
  // The tallest bar therefore stands for four levels: the value 58 lies 58 x 250 / 220 = 65.9
  // above the middle at 225, which gives 159.
  EXPECT_EQ(a.Y(static_cast<double>(level_bar_value(4))), 159);

  w.nfc_start -= 1;  // the left arrow
  // A start of 26 is already valid, so it is kept and the window grows by one occupied orbital to
  // 10 x 9.
  normalise_level_window(w);
  Recorder left;
  draw_level_captions(g, w, {10, 0}, left);
  EXPECT_EQ(left.of('t')[1].text, "window=(26,44)  , total orbs = 19, CI = 10 x 9");
}

}  // namespace
}  // namespace vextal::fields
