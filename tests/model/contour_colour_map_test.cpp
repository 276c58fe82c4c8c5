// The charge-field colour map and the supersampled carbonyl contours: grid sizes, the fit of
// the whole molecule to the picture, the potential in picture pixels, the centring and scaling
// of the map and the painter's colours; and the traced lines against analytic contours.

#include "fields/contour_colour_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "fields/contour_carbonyl.h"
#include "fields/contour_grid.h"
#include "fields/contour_levels.h"
#include "fields/contour_trace.h"

namespace vextal::fields {
namespace {

TEST(ColourMapGrid, SixWideningsAndNoMore) {
  struct Case {
    int64_t w, h, resolution;
    int scale;
    int64_t step, columns, rows;
  };
  const Case cases[] = {
      {600, 400, 4, 1, 4, 150, 100},    {600, 400, 0, 1, 6, 100, 66},
      {2000, 1000, 4, 1, 5, 400, 200},  {5000, 1000, 4, 1, 10, 500, 100},
      {600, 400, 4, 4, 16, 150, 100},   {2000, 1000, 4, 4, 17, 470, 235},
      {5000, 1000, 4, 4, 22, 909, 181},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " s" + std::to_string(c.scale));
    const GridShape s = grid_shape(c.w, c.h, c.resolution, c.scale, true);
    EXPECT_EQ(s.step, c.step);
    EXPECT_EQ(s.columns, c.columns);
    EXPECT_EQ(s.rows, c.rows);
  }
}

TEST(SupersampledCarbonylGrid, StepsOnA550By450Canvas) {
  struct Case {
    int64_t w, resolution, step, columns, rows;
  };
  const Case cases[] = {{550, 4, 16, 137, 112},
                        {550, 24, 96, 22, 18},
                        {550, 0, 24, 91, 75},
                        {550, 2, 8, 275, 225},
                        {550, 1, 6, 366, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resolution);
    const GridShape s = grid_shape(c.w, 450, c.resolution, 4);
    EXPECT_EQ(s.step, c.step);
    EXPECT_EQ(s.columns, c.columns);
    EXPECT_EQ(s.rows, c.rows);
  }
  const GridShape exact = grid_shape(2645, 1765, 4, 4);
  EXPECT_EQ(exact.step, 22);
  EXPECT_EQ(exact.columns, 480);
  EXPECT_EQ(exact.rows, 320);
  // One pixel wider: past the sixth widening the step keeps growing until the grid fits.
  const GridShape wider = grid_shape(2646, 1765, 4, 4);
  EXPECT_EQ(wider.step, 23);
  EXPECT_LE(wider.columns, 480);
}

core::Globals molecule(int64_t atoms) {
  core::Globals g;
  g.maxatoms = atoms + 1;
  g.size_to_capacity();
  g.natoms = g.natoms_total = atoms;
  g.xyscale = 0.8;
  g.edge = 40;
  return g;
}

TEST(SupersampledCarbonylFit, WholeMoleculeFittedToFourTimesTheCanvas) {
  core::Globals g = molecule(4);
  g.natoms = 3;  // atom 4 is appended
  g.x[2] = 10, g.y[2] = 5;
  g.x[3] = 5, g.y[3] = 2.5, g.z[3] = 2;
  g.x[4] = 12, g.y[4] = 6;
  place_atoms(g, carbonyl_fit(g, 2200, 1800), 1, 4, true, 1, true);
  const int64_t igx[] = {0, 240, 2000, 1120, 2352}, igy[] = {0, 1320, 440, 880, 264};
  for (int64_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(g.igx[i], igx[i]) << i;
    EXPECT_EQ(g.igy[i], igy[i]) << i;
  }
  EXPECT_EQ(g.igz[3], 352);
  // n1 names no atom: depths from z = 0.
  g.z[1] = 5;
  place_atoms(g, carbonyl_fit(g, 2200, 1800), 1, 4, true, 0, true);
  EXPECT_EQ(g.igz[3], 352);
  EXPECT_EQ(g.igz[1], 880);

  core::Globals tall = molecule(2);
  tall.x[2] = 2, tall.y[2] = 10;
  place_atoms(tall, carbonyl_fit(tall, 2200, 1800), 1, 2, false, 0);
  EXPECT_EQ(tall.igx[1], 976);
  EXPECT_EQ(tall.igx[2], 1264);
  EXPECT_EQ(tall.igy[1], 1600);
  EXPECT_EQ(tall.igy[2], 160);
}

TEST(SupersampledCarbonylPotential, ChargePerPicturePixel) {
  // 0.5 at (100, 50), depth 20; eps 2.7 counts as 2; step 16, point (6, 3) at (96, 48).
  const std::vector<ScreenCharge> q{{100, 50, 20, 0.5}};
  EXPECT_NEAR(potential_at(q, {1, 2, false, false}, 96, 48), 0.0112430, 1e-7);
  EXPECT_NEAR(potential_at(q, {1, 2, false, true}, 96, 48), 0.0082653, 1e-7);
}

TEST(ColourMapScale, CentredUnlessBalancedAndScaledIntoMinusOneToOne) {
  // One +1 charge: all raw values positive, so the mean goes; near cells red, far ones blue.
  ContourGrid g;
  const GridShape s = grid_shape(600, 400, 4, 1, true);
  ASSERT_TRUE(evaluate_grid({{300, 200, 0, 1}}, {}, s, g));
  EXPECT_EQ(g.potential_min, 0.0);
  scale_colour_field(g);
  EXPECT_GT(g.at(75, 50), 0);
  EXPECT_LT(g.at(1, 1), 0);
  EXPECT_DOUBLE_EQ(std::max(g.potential_max, -g.potential_min), 1.0);

  // Balanced extremes: only scaled.
  ContourGrid b;
  b.shape = {4, 2, 1, 8, 4};
  b.values = {0.5, -0.5};
  b.potential_max = 0.5;
  b.potential_min = -0.5;
  scale_colour_field(b);
  EXPECT_EQ(b.values, (std::vector<double>{1.0, -1.0}));
  // No field at all, or one that is not finite: white.
  ContourGrid z;
  z.shape = {4, 2, 1, 8, 4};
  z.values = {0, 0};
  scale_colour_field(z);
  EXPECT_EQ(z.values, (std::vector<double>{0, 0}));
  z.values = {INFINITY, 1};
  z.potential_max = INFINITY;
  scale_colour_field(z);
  EXPECT_EQ(z.values, (std::vector<double>{0, 0}));
}

TEST(ColourMapPainter, RedWhiteBlueOnTheLargestValue) {
  struct Case {
    double v, top;
    base::Color c;
  };
  const Case cases[] = {
      {1, 1, base::rgb(255, 0, 0)},          {0.5, 1, base::rgb(255, 128, 128)},
      {-0.5, 1, base::rgb(128, 128, 255)},   {0.003, 1, base::rgb(255, 255, 255)},
      {-0.003, 1, base::rgb(255, 255, 255)}, {0, 1, base::rgb(255, 255, 255)},
      {-1, 1, base::rgb(0, 0, 255)},         {-3, 1, base::rgb(0, 0, 255)},
      {0.25, 0.25, base::rgb(255, 0, 0)},    {-0.25, 0.25, base::rgb(0, 0, 255)},
      {NAN, 1, base::rgb(255, 255, 255)},
  };
  for (const Case& c : cases) EXPECT_EQ(painter_colour(c.v, c.top), c.c) << c.v << "/" << c.top;
  EXPECT_EQ(painter_top({0.25, -1}), 0.25);
  EXPECT_EQ(painter_top({-0.25, -1}), 1.0) << "no positive value: the scale is 1";
  EXPECT_EQ(painter_top({}), 1.0);
}

TEST(ContourTraceAnalytic, OneChargeGivesCirclesWhereTheyBelong) {
  // +1 at the middle of a 2400 x 1600 picture at step 16: level v lies on r = 1 / v - 20.
  const GridShape s = grid_shape(600, 400, 4, 4);
  const std::vector<ScreenCharge> q{{1200, 800, 0, 1}};
  LevelRequest r;
  r.potential_max = 0.05;
  const ContourLevels l = contour_levels(r);
  ContourGrid g;
  evaluate_grid(q, {1, 1, false, false}, s, g);
  int64_t checked = 0;
  for (size_t k = 0; k < l.values.size(); ++k) {
    const double v = l.values[k];
    if (!(v > 0)) continue;
    const double radius = 1 / v - 20;
    if (radius < 6 * 16 || radius > 700) continue;
    for (const ContourSegment& seg : trace_contours(g, {v}, {base::Color{}})) {
      for (const auto& [x, y] : {std::pair{seg.x1, seg.y1}, {seg.x2, seg.y2}}) {
        // Within a pixel of the circle, and a pixel more for the truncation to whole pixels.
        EXPECT_NEAR(std::hypot(static_cast<double>(x) - 1200, static_cast<double>(y) - 800), radius,
                    2.0);
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 200);
}

TEST(ContourTraceAnalytic, MirroredPairPutsTheZeroLevelOnItsColumn) {
  // +0.5 and -0.5 mirrored about the grid column at x = 64 x 16 = 1024.
  const GridShape s = grid_shape(600, 400, 4, 4);
  const std::vector<ScreenCharge> q{{1024 - 300, 700, 0, 0.5}, {1024 + 300, 700, 0, -0.5}};
  LevelRequest r;
  r.potential_max = 0.02;
  r.potential_min = -0.02;
  r.with_zero = true;
  const ContourLevels l = contour_levels(r);
  ContourGrid g;
  evaluate_grid(q, {1, 1, false, false}, s, g);
  int64_t zero = 0;
  for (const ContourSegment& seg : trace_contours(g, {0.0}, {base::Color{}})) {
    EXPECT_EQ(seg.x1, 1024);
    EXPECT_EQ(seg.x2, 1024);
    ++zero;
  }
  EXPECT_GT(zero, 10);
  // Every positive level left of the column, every negative one right of it.
  const LineColors lc = charge_line_colors(false);
  std::vector<base::Color> colors;
  for (size_t k = 0; k < l.values.size(); ++k)
    colors.push_back(contour_line_color(lc, static_cast<int64_t>(k) + 1, l.values[k], false, {}));
  for (const ContourSegment& seg : trace_contours(g, l.values, colors)) {
    if (seg.color.red() > 0) {
      EXPECT_LE(std::max(seg.x1, seg.x2), 1024);
    }
    if (seg.color.blue() > 0) {
      EXPECT_GE(std::min(seg.x1, seg.x2), 1024);
    }
  }
}

}  // namespace
}  // namespace vextal::fields
