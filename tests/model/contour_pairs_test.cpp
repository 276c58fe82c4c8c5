// The pair-field and carbonyl share of the contour engine: pair sources and their field, the
// levels and legends of those overlays, and the placement of appended backbone atoms.

#include "fields/contour_pairs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "fields/contour_carbonyl.h"
#include "fields/contour_charges.h"
#include "fields/contour_grid.h"
#include "fields/contour_levels.h"
#include "fields/contour_switches.h"
#include "fields/contour_trace.h"

namespace vextal::fields {
namespace {

// Builds a molecule with arrays sized for two more atoms than it has. An index just past natoms
// thus stays inside the arrays, and only a test against the atom count can catch it. Coordinates
// and charges are left for each test to set.
core::Globals molecule(int64_t atoms) {
  core::Globals g;
  g.maxatoms = atoms + 2;
  g.size_to_capacity();
  g.natoms = atoms;
  return g;
}

// A row holds the stored energy in column 0 and the two atom numbers in columns 1 and 2.
void pair(core::Globals& g, int64_t row, int64_t stored, int64_t i, int64_t j) {
  g.atreps(row, 0) = stored;
  g.atreps(row, 1) = i;
  g.atreps(row, 2) = j;
}

// Each accepted row yields three sources of equal weight, in this order: the midpoint, the first
// atom, the second atom. The weight is the stored number times 0.04184, cut toward zero. Rows 1, 3
// and 8 are positive with valid atoms, hence 9 sources; rows 2 and 4 are negative, hence 6.
TEST(ContourPairs, SourcesFollowTheShownRowsInListOrder) {
  core::Globals g = molecule(6);
  const int64_t xs[] = {0, 10, 13, -3, 0, 40, 50}, ys[] = {0, 20, 27, 0, 0, 5, 9};
  for (int64_t i = 1; i <= 6; ++i) g.igx[i] = xs[i], g.igy[i] = ys[i];
  g.atreps.redim(8, 2);
  g.natreps = 8;
  pair(g, 1, 12345, 1, 2);   // 516.5148 J/mol
  pair(g, 2, -12345, 3, 4);  // -516, truncated toward zero
  pair(g, 3, 2390, 5, 6);    // 99.9976
  pair(g, 4, -23, 1, 6);     // weight 0, still a source
  pair(g, 5, 0, 0, 0);       // no pair
  pair(g, 6, 500, 1, 7);     // an atom the molecule does not have
  pair(g, 7, -500, 0, 2);
  pair(g, 8, 9999, 2, 1);

  const std::vector<PairSource> rep = pair_sources(g, {true, false, false});
  ASSERT_EQ(rep.size(), 9u);
  // Halfway between (10, 20) and (13, 27) is (11.5, 23.5), cut to (11, 23).
  EXPECT_EQ(rep[0], (PairSource{516, 11, 23}));
  EXPECT_EQ(rep[1], (PairSource{516, 10, 20}));
  EXPECT_EQ(rep[2], (PairSource{516, 13, 27}));
  EXPECT_EQ(rep[3].weight, 99);
  // Row 8 is the third accepted row: 9999 x 0.04184 = 418.36. Its atoms are named in reverse,
  // which leaves the midpoint as it was.
  EXPECT_EQ(rep[6], (PairSource{418, 11, 23}));

  // Attractions, and the hydrogen bonds alone, take the rows of negative energy.
  for (const PairChoice c : {PairChoice{false, true, false}, PairChoice{false, false, true}}) {
    const std::vector<PairSource> att = pair_sources(g, c);
    ASSERT_EQ(att.size(), 6u);
    // The midpoint of -3 and 0 is -1.5, cut toward zero to -1 and not down to -2.
    EXPECT_EQ(att[0], (PairSource{-516, -1, 0}));
    // -23 x 0.04184 = -0.96 is cut to 0. The row is chosen by its stored sign, before the cut, and
    // so still counts as an attraction.
    EXPECT_EQ(att[3].weight, 0);
  }
  EXPECT_EQ(pair_sources(g, {true, true, false}).size(), 15u);
  EXPECT_TRUE(pair_sources(g, {}).empty());
  g.natreps = 0;
  EXPECT_TRUE(pair_sources(g, {true, true, true}).empty());
  g.natreps = 50;  // past the list's rows: only the rows it has
  EXPECT_EQ(pair_sources(g, {true, true, false}).size(), 15u);
}

// The number is cut to a whole one. Text that is unreadable, below 1 or infinite gives 1, so
// epsilon can be divided by, and a huge finite value stops at 1000000000.
TEST(ContourEpsilon, WholeAtLeastOneAndBoundedSoSumsStayExact) {
  const std::pair<const char*, int64_t> cases[] = {
      {"", 1},    {"0", 1},   {"0.5", 1},           {"-3", 1}, {"abc", 1},
      {"2.9", 2}, {"81", 81}, {"1e30", 1000000000}, {"inf", 1}};
  for (const auto& [text, eps] : cases) EXPECT_EQ(contour_epsilon(text), eps) << text;
}

// 300 identical rows at three sources each give 900: repeats of one pair are not merged.
TEST(ContourPairs, EveryPairTakenWithNoCapOnTheSources) {
  core::Globals g = molecule(2);
  g.atreps.redim(300, 2);
  g.natreps = 300;
  for (int64_t k = 1; k <= 300; ++k) pair(g, k, 100000, 1, 2);
  EXPECT_EQ(pair_sources(g, {true, false, false}).size(), 900u);
}

// Unlike the potential, this field falls with the squared distance: at (103, 104) that is 9 + 16 =
// 25, giving 1000 / (40 + 25).
TEST(ContourPairs, FieldIsWeightOverOffsetPlusSquaredDistance) {
  const std::vector<PairSource> one{{1000, 100, 100}};
  EXPECT_DOUBLE_EQ(pair_field_at(one, 20, 100, 100), 50.0);
  EXPECT_DOUBLE_EQ(pair_field_at(one, 40, 103, 104), 1000.0 / 65);
  EXPECT_DOUBLE_EQ(pair_field_at(one, 80, 100, 110), 1000.0 / 180);
  EXPECT_EQ(pair_field_at({}, 20, 0, 0), 0.0);
  // A grid point lies at (c, r) x step.
  const GridShape s = grid_shape(400, 300, 10, 1);
  ContourGrid grid;
  ASSERT_TRUE(evaluate_pair_grid(one, 20, s, grid));
  EXPECT_DOUBLE_EQ(grid.at(10, 10), 50.0);
  // The node is 30 pixels away: 1000 / (20 + 900).
  EXPECT_DOUBLE_EQ(grid.at(13, 10), 1000.0 / 920);
  EXPECT_DOUBLE_EQ(grid.potential_max, 50.0);
  EXPECT_EQ(grid.potential_min, 0.0);
  int64_t asked = 0;
  // The gate stores the column and compares it in one expression. Column 1 passes, column 2 ends
  // the run.
  EXPECT_FALSE(evaluate_pair_grid(one, 20, s, grid, [&](int64_t c) { return (asked = c) < 2; }));
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(pair_line_colors(false).negative_even, base::rgb(0, 100, 0));
  EXPECT_EQ(pair_line_colors(false).negative_odd, base::rgb(0, 180, 0));
  EXPECT_EQ(pair_line_colors(true).positive_odd, base::rgb(50, 50, 50));
}

// A field of extreme 2 (max 2, min -1), the plus-minus sign as "+-".
LevelRequest request(bool pairs, bool zero) {
  // The pair request drops the levels with k from -2 to 2 and divides the legend figures by 1000,
  // without touching the level values. With lone_zero off, a zero level is not kept when it would
  // be the only one.
  LevelRequest r;
  r.potential_max = 2.0;
  r.potential_min = -1.0;
  r.pomsym = "+-";
  r.with_zero = zero;
  r.lone_zero = false;
  r.drop_inner = pairs;
  if (pairs) r.legend_divisor = 1000;
  return r;
}

// With extreme 2 a level is 2 x (k / 20)^3. Without the inner ones 18 remain a side, the innermost
// at 2 x 27 / 8000 = 0.00675. The legend still quotes k = 1, 2 and 3, although the first two are
// not drawn.
TEST(ContourPairLevels, InnerLevelsDroppedAndLegendInThousandths) {
  LevelRequest r = request(true, false);
  r.heading = "Erep/EQ Contours:";
  r.epsilon_in_legend = false;
  ContourLevels l = contour_levels(r);
  ASSERT_EQ(l.values.size(), 36u);
  EXPECT_DOUBLE_EQ(l.values[0], -2.0);
  EXPECT_DOUBLE_EQ(l.values[17], -0.00675);
  EXPECT_DOUBLE_EQ(l.values[18], 0.00675);
  EXPECT_DOUBLE_EQ(l.values[35], 2.0);
  EXPECT_EQ(l.k[17], -3);
  EXPECT_EQ(l.shades[17], base::rgb(0, 210, 235));
  EXPECT_EQ(l.legend, "Erep/EQ Contours: {0, +-0.347, +-2.78, +-9.38,  ... , +-2,780 J/mol}");
  // A table keeps its heading and epsilon in either pair legend.
  r.n3_checked = true;
  r.n3 = -5;
  l = contour_levels(r);
  EXPECT_EQ(l.legend.rfind("Contours from Table 5 {0, ", 0), 0u);
  EXPECT_NE(l.legend.find(" with epsilon = 1"), std::string::npos);
  // Two levels a side or fewer leave nothing to draw.
  r.n3 = 5;
  // A request of 5 gives two levels a side, both among the dropped ones; 7 gives three and keeps
  // only k = -3 and 3.
  EXPECT_TRUE(contour_levels(r).values.empty());
  r.n3 = 7;
  EXPECT_EQ(contour_levels(r).values.size(), 2u);
  // The high-resolution twin: the potential's heading and epsilon, still in thousandths.
  l = contour_levels(request(true, false));
  EXPECT_EQ(l.legend,
            "Contours: {0, +-0.347, +-2.78, +-9.38,  ... , +-2,780 J/mol} with epsilon = 1");
}

// The extremes are those of the pair levels, but no inner level is dropped and the legend is not
// divided: 347 stands where the pairs show 0.347. A request of 5 gives two levels a side and zero.
TEST(ContourCarbonylLevels, ZeroLevelInTheMiddleButNeverAlone) {
  LevelRequest r = request(false, true);
  ContourLevels l = contour_levels(r);
  ASSERT_EQ(l.values.size(), 41u);
  EXPECT_EQ(l.values[20], 0.0);
  EXPECT_EQ(l.shades[20], base::rgb(0, 170, 110));
  EXPECT_EQ(l.legend,
            "Contours: {0, +-347, +-2780, +-9380,  ... , +-2,780,000 J/mol} with epsilon = 1");
  r.n3_checked = true;
  r.n3 = 5;
  EXPECT_EQ(contour_levels(r).values.size(), 5u);
  r.n3 = 1;
  l = contour_levels(r);
  EXPECT_TRUE(l.values.empty());
  EXPECT_EQ(l.level_base, 0.0);
  EXPECT_EQ(l.legend, "Contours: {0, +-0, +-0, +-0,  ... , +-00 J/mol} with epsilon = 1");
}

// The tighter side of the box sets the scale: 600 x 0.8 / 10 = 48 against 400 x 0.8 / 5 = 64 gives
// 48 pixels per unit. In the second case the height decides, with 320 / 8 = 40. The centre lands
// at (320, 180), half of edge to the right of and above the canvas centre.
TEST(ContourCarbonylFit, BoxOfTheOwnAtomsFittedAndCentred) {
  struct Case {
    double x2, y2;
    int64_t igx1, igy1, igx2, igy2;
  };
  for (const Case& c : {Case{10, 5, 80, 300, 560, 60}, Case{2, 8, 280, 340, 360, 20}}) {
    core::Globals g = molecule(2);
    g.xyscale = 0.8;
    g.edge = 40;
    g.x[2] = c.x2;
    g.y[2] = c.y2;
    const render::Projection p = carbonyl_fit(g, 600, 400);
    place_atoms(g, p, 1, 2, false, 0);
    EXPECT_EQ(g.igx[1], c.igx1);
    EXPECT_EQ(g.igy[1], c.igy1);
    EXPECT_EQ(g.igx[2], c.igx2);
    EXPECT_EQ(g.igy[2], c.igy2);
  }
}

TEST(ContourCarbonylFit, AppendedAtomsFollowTheMapAndDepthsTheirPlane) {
  core::Globals g = molecule(3);
  g.xyscale = 0.8;
  g.edge = 40;
  g.x[2] = 10;
  g.y[2] = 5;
  // natoms must drop to 2 before the fit, so that atom 3 does not shape the box. It is then placed
  // by the same map: x = 80 + 12 x 48 = 656 and y = 300 - 6 x 48 = 12.
  g.natoms = 2;
  g.natoms_total = 3;
  g.x[3] = 12;
  g.y[3] = 6;
  g.z[3] = 2.5;
  const render::Projection p = carbonyl_fit(g, 600, 400);
  g.igz[3] = 777;
  place_atoms(g, p, 3, 3, false, 1);
  EXPECT_EQ(g.igx[3], 656);  // outside the fitted box, moving neither box nor centring
  EXPECT_EQ(g.igy[3], 12);
  EXPECT_EQ(g.igz[3], 777) << "depths only in the plane of n1";
  place_atoms(g, p, 3, 3, true, 1);
  EXPECT_EQ(g.igz[3], 120);  // 48 pixels per Angstrom
  place_atoms(g, p, 3, 3, true, 9);
  EXPECT_EQ(g.igz[3], 0) << "n1 names no atom: no depth";

  // One atom: its flat box counts as 1 Angstrom each way.
  core::Globals one = molecule(1);
  one.xyscale = 0.8;
  one.edge = 40;
  const render::Projection q = carbonyl_fit(one, 600, 400);
  // Without this floor a single atom would give a box of width 0, and fitting it to the canvas
  // would divide by 0.
  EXPECT_EQ(q.dx, 1.0);
  place_atoms(one, q, 1, 1, false, 0);
  EXPECT_GE(one.igx[1], 0);
  EXPECT_LE(one.igx[1], 600);
}

// Appended atoms are those after natoms, here 41 to 46. Odd ones hold 0.5 and even ones -0.5,
// which sets them apart from the 0.01 of the own atoms.
TEST(ContourCarbonylCharges, OnlyTheAppendedAtomsAndTheirOwnChargesWhenMerged) {
  core::Globals g = molecule(46);
  g.natoms = 40;
  g.natoms_total = 46;
  for (int64_t i = 1; i <= 46; ++i) g.atomcharge[i] = i > 40 ? (i % 2 ? 0.5 : -0.5) : 0.01;
  ChargeChoice c;
  c.atoms = ChargeChoice::Atoms::Appended;
  const std::vector<ScreenCharge> s = contour_screen_charges(g, 46, c);
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[0].q, 0.5);  // atom 41
  // A merge of the 40 own atoms covers them alone; the appended keep +-0.5.
  g.atomcharge_merged.redim(45);
  // The list has 40 merged entries and 5 spare ones. Entries 41 to 45 also hold 0.02, so an
  // appended atom that read the merged list would fail the check below.
  for (int64_t i = 1; i <= 45; ++i) g.atomcharge_merged[i] = 0.02;
  c.merge = true;
  const std::vector<double> q = contour_charges(g, 46, c);
  EXPECT_EQ(q[40], 0.02);
  for (int64_t i = 41; i <= 46; ++i) EXPECT_EQ(q[i], g.atomcharge[i]) << i;
}

}  // namespace
}  // namespace vextal::fields
