/*
 * Checks the numeric path from atom charges to drawn contour lines. grid_shape fixes the step and
 * counts, the charge functions supply the sources, evaluate_grid fills a ContourGrid with
 * potentials and their extremes, contour_levels picks the values and trace_contours cuts the cells
 * at them. Expected figures are worked by hand or recomputed by a plain loop, and positions are
 * run at one and four times the canvas to show that the scale cancels out. Later groups cover
 * stabilisation energies and a protein drawn from its charged residues. Atoms, columns and rows
 * count from 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "fields/contour_charges.h"
#include "fields/contour_grid.h"
#include "fields/contour_levels.h"
#include "fields/contour_trace.h"
#include "fields/stabilisation.h"
#include "io/pdb_reader.h"
#include "jobs/mopac_output_read.h"
#include "support/crambin_charges.h"
#include "support/test_data.h"

namespace vextal::fields {
namespace {

// Columns and rows are the canvas size times the scale, divided by the step and cut to whole
// numbers. At resolution 4 and scale 4 the step starts at 16, and in these cases it grows until at
// most 480 columns and 320 rows remain: 2000 x 1000 would give 500 columns at 16, so it takes 17,
// and 8000 / 17 gives 470.
TEST(ContourGridShape, SpacingAndCountsFitTheGrid) {
  struct Case {
    int64_t w, h, resolution;
    int scale;
    int64_t step, columns, rows;
  };
  // 2880 x 100 sits exactly on the column limit and 3000 x 2000 on both limits, while 100 x 1284
  // shows that rows alone can widen the step: 5136 / 16 is 321, one too many. Resolution 0 acts as
  // 6 here, since 24 = 4 x 6. A width of 0 yields 0 columns but keeps the step and the rows.
  const Case cases[] = {
      {800, 600, 0, 4, 24, 133, 100},   {800, 600, 4, 4, 16, 200, 150},
      {800, 600, 24, 4, 96, 33, 25},    {800, 600, 4, 1, 4, 200, 150},
      {800, 600, 0, 1, 6, 133, 100},    {2000, 1000, 4, 4, 17, 470, 235},
      {2560, 1440, 4, 4, 22, 465, 261}, {2880, 100, 0, 4, 24, 480, 16},
      {100, 1284, 4, 4, 17, 23, 302},   {3000, 2000, 4, 4, 25, 480, 320},
      {0, 600, 4, 4, 16, 0, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " r" +
                 std::to_string(c.resolution) + " s" + std::to_string(c.scale));
    const GridShape s = grid_shape(c.w, c.h, c.resolution, c.scale);
    EXPECT_EQ(s.step, c.step);
    EXPECT_EQ(s.columns, c.columns);
    EXPECT_EQ(s.rows, c.rows);
  }
}

// Node n lies at n times the step in supersampled pixels, so column 1 is at 16 and not at 0, and
// the last of 200 columns is at 3200 = 4 x 800.
TEST(ContourGridShape, PointsAreDrawnWhereTheyWereSampled) {
  const GridShape s = grid_shape(800, 600, 4, 4);
  EXPECT_EQ(grid_x(s, 1), 16.0);
  EXPECT_EQ(grid_x(s, s.columns), 3200.0);
  EXPECT_EQ(grid_y(s, s.rows), 2400.0);
  // Widened by the size search: the points follow the step that gave the counts, never the
  // requested one, and never stretched past it to the picture's edge.
  const GridShape wide = grid_shape(3000, 2000, 6, 1);
  // A step of 6 would give 500 columns, so it becomes 7 with 428 columns. The last node is at 428
  // x 7 = 2996, four pixels short of the edge.
  EXPECT_EQ(wide.step, 7);
  EXPECT_EQ(wide.columns, 428);
  EXPECT_EQ(grid_x(wide, wide.columns), 2996.0);
  EXPECT_EQ(grid_y(wide, wide.rows), 1995.0);
}

TEST(ContourPotential, BothScalesGiveOneValue) {
  // +1 at the point itself, eps 1: 1 / 20 canvas pixels at either scale.
  EXPECT_DOUBLE_EQ(potential_at({{100, 50, 0, 1}}, {1, 1, false, false}, 100, 50), 0.05);
  // At scale 4 the offset in the denominator grows from 20 to 80 and the result is multiplied by
  // 4, so 4 x 1 / 80 is 0.05 again. Without both corrections the high-resolution picture would be
  // cut at different levels.
  EXPECT_DOUBLE_EQ(potential_at({{400, 200, 0, 1}}, {4, 1, false, false}, 400, 200), 0.05);
  EXPECT_DOUBLE_EQ(potential_at({{400, 200, 0, 1}}, {4, 3, false, false}, 400, 200), 1.0 / 60);
  // The same molecule at four times the positions.
  const std::vector<ScreenCharge> one{{10, 20, 5, 0.3}, {70, 33, -2, -0.7}};
  std::vector<ScreenCharge> four = one;
  // The depth is scaled along with x and y; left alone, it would break the match once the depth
  // flag is set.
  for (ScreenCharge& a : four) a.x *= 4, a.y *= 4, a.depth *= 4;
  for (bool damp : {false, true})
    for (bool depth : {false, true})
      EXPECT_NEAR(potential_at(one, {1, 2, damp, depth}, 40, 12),
                  potential_at(four, {4, 2, damp, depth}, 160, 48), 1e-15);
  // The depth counts only in the plane of an atom.
  EXPECT_DOUBLE_EQ(potential_at({{0, 0, 300, 1}}, {1, 1, false, false}, 0, 0), 0.05);
  // At zero distance in the plane the depth of 300 is the whole distance: 1 / (300 + 20).
  EXPECT_DOUBLE_EQ(potential_at({{0, 0, 300, 1}}, {1, 1, false, true}, 0, 0), 1.0 / 320);
}

TEST(ContourPotential, NodesAreSampledAtMultiplesOfTheStep) {
  // +1 at (100, 100), eps 1, step 10: node (10, 10) lies on it, (13, 10) 30 pixels away.
  const GridShape s = grid_shape(400, 300, 10, 1);
  ContourGrid g;
  // The atom's depth of 40 is ignored while the last flag is false, so node (13, 10) gives 1 / (30
  // + 20) = 0.02.
  ASSERT_TRUE(evaluate_grid({{100, 100, 40, 1}}, {1, 1, false, false}, s, g));
  EXPECT_DOUBLE_EQ(g.at(10, 10), 0.05);
  EXPECT_DOUBLE_EQ(g.at(13, 10), 0.02);
  // The same grid object is filled again, so the call must replace the old values and not add to
  // them. With the depth on, the node over the atom is 40 away: 1 / (40 + 20).
  ASSERT_TRUE(evaluate_grid({{100, 100, 40, 1}}, {1, 1, false, true}, s, g));
  EXPECT_DOUBLE_EQ(g.at(10, 10), 1.0 / 60);
  // External: 0 within 60 pixels, node (21, 10) 110 pixels away.
  ASSERT_TRUE(evaluate_grid({{100, 100, 0, 1}}, {1, 1, true, false}, s, g));
  // Node (16, 10) is exactly 60 pixels out, so the zero zone includes its edge.
  EXPECT_EQ(g.at(16, 10), 0.0);
  // 110 pixels is 50 past that edge, where the damping factor has reached 1 - exp(-1). It
  // multiplies the plain 1 / (110 + 20).
  EXPECT_DOUBLE_EQ(g.at(21, 10), (1 - std::exp(-1.0)) / 130);
}

// With damping on and epsilon 1, a point close to an atom gets exactly 0, whatever the other atoms
// add there. The uncharged atom at 2000 must therefore stay in the list: it adds nothing to the
// sum but clears its own surroundings.
TEST(ContourPotential, DampingZeroesNearEveryIncludedAtom) {
  const PotentialSettings eps1{4, 1, true, false}, eps6{4, 6, true, false};
  // Within 240 supersampled pixels of any included atom, exactly 0; an atom of charge 0 damps.
  const std::vector<ScreenCharge> atoms{{0, 0, 0, 1}, {2000, 0, 0, 0}};
  EXPECT_EQ(potential_at(atoms, eps1, 240, 0), 0.0);
  // x = 1760 is 240 from the uncharged atom and far from the charged one, so only the uncharged
  // atom can cause this zero.
  EXPECT_EQ(potential_at(atoms, eps1, 2000 - 240, 0), 0.0);
  EXPECT_GT(potential_at(atoms, eps1, 1000, 0), 0.0);
  EXPECT_LT(potential_at(atoms, eps1, 1000, 0), potential_at(atoms, {4, 1, false, false}, 1000, 0));
  // One pixel from an atom the value is above 0 at epsilon 6, so the zero zone seen at epsilon 1
  // depends on epsilon.
  EXPECT_GT(potential_at(atoms, eps6, 1, 0), 0.0);
  // Normal resolution: the same 60 canvas pixels.
  EXPECT_EQ(potential_at(atoms, {1, 1, true, false}, 60, 0), 0.0);
  EXPECT_GT(potential_at(atoms, {1, 1, true, false}, 61, 0), 0.0);
}

// The thread count must not change a single bit. Floating-point sums depend on the order of
// addition, so exact equality needs each node to add the atoms in the same order however the
// columns are shared out.
TEST(ContourPotential, GridEqualsPointValuesOnEveryThreadCount) {
  std::vector<ScreenCharge> atoms;
  // fmod scatters 300 atoms over the 3200 x 2400 picture in a repeatable way, and the i % 3 term
  // makes both signs of charge occur.
  for (int i = 0; i < 300; ++i)
    atoms.push_back({std::fmod(i * 37.0, 3200), std::fmod(i * 53.0, 2400), std::fmod(i * 7.0, 90),
                     (i % 3) - 1.0 + 0.01 * i});
  const GridShape s = grid_shape(800, 600, 4, 4);
  for (bool damp : {false, true}) {
    const PotentialSettings p{4, 1, damp, true};
    ContourGrid one, many;
    // The empty argument stands for the gate and the last one is the thread count.
    ASSERT_TRUE(evaluate_grid(atoms, p, s, one, {}, 1));
    ASSERT_TRUE(evaluate_grid(atoms, p, s, many, {}, 4));
    EXPECT_EQ(one.values, many.values);
    double lo = 0, hi = 0;
    for (int64_t c = 1; c <= s.columns; c += 7)
      for (int64_t r = 1; r <= s.rows; r += 5) {
        const double v = potential_at(atoms, p, grid_x(s, c), grid_y(s, r));
        // The comparison is exact: the grid and the single-point function must do the same
        // arithmetic, not merely agree closely.
        ASSERT_EQ(one.at(c, r), v) << c << "," << r;
      }
    // Starting both extremes at 0 mirrors the rule for the stored ones: 0 counts as a value, so a
    // grid of positive values has a minimum of 0.
    for (double v : one.values) lo = std::min(lo, v), hi = std::max(hi, v);
    EXPECT_EQ(one.potential_min, lo);
    EXPECT_EQ(one.potential_max, hi);
  }
}

// The gate receives a column number and its false answer ends the run, with evaluate_grid
// returning false. The grid is then incomplete and must not be drawn as a result.
TEST(ContourPotential, GateStopsBetweenColumnsAndEmptyGridsStayZero) {
  const GridShape s = grid_shape(100, 100, 4, 1);
  ContourGrid g;
  int64_t asked = 0;
  // Columns 1 and 2 pass and column 3 is refused. asked stays at 3, so no later column was
  // offered.
  EXPECT_FALSE(evaluate_grid({{1, 1, 0, 1}}, {}, s, g, [&](int64_t c) {
    asked = c;
    return c < 3;
  }));
  EXPECT_EQ(asked, 3);
  // Positive values only: the minimum is 0, not the smallest value.
  ASSERT_TRUE(evaluate_grid({{1, 1, 0, 1}}, {}, s, g));
  EXPECT_EQ(g.potential_min, 0.0);
  // A request without atoms is valid and succeeds. The maximum of 0 also shows that the extremes
  // of the previous run are reset.
  ASSERT_TRUE(evaluate_grid({}, {}, s, g));
  EXPECT_EQ(g.potential_max, 0.0);
  // A 0 x 0 canvas has no nodes: the call succeeds with an empty value list, again replacing what
  // the grid held.
  EXPECT_TRUE(evaluate_grid({{1, 1, 0, 1}}, {}, grid_shape(0, 0, 4, 1), g));
  EXPECT_TRUE(g.values.empty());
}

// Formaldehyde's MOPAC charges at a plain projection four times the canvas.
struct Formaldehyde {
  core::Globals g;
  Formaldehyde() {
    // The capacity is set and the arrays sized before the MOPAC result is copied in, because the
    // copy writes into those arrays.
    g.maxatoms = 20;
    g.size_to_capacity();
    const jobs::MopacOutput r =
        jobs::read_mopac_output(test::read_data("mopac/formaldehyde_zmat.out"));
    jobs::apply_mopac_output(g, r);
    for (int64_t i = 1; i <= g.natoms; ++i) {
      // 60 canvas pixels per coordinate unit around (300, 200), times 4. y is subtracted because
      // screen rows run downwards, and the cast drops the fraction, so the atoms sit on whole
      // supersampled pixels.
      g.igx[i] = static_cast<int64_t>(4 * (300 + 60 * g.x[i]));
      g.igy[i] = static_cast<int64_t>(4 * (200 - 60 * g.y[i]));
      g.igz[i] = 0;
    }
  }
};

// Recomputes the field independently, as charge over the distance in the picture plane plus 80,
// times 4 for the scale. The lowest node must then lie within one step of the most negative atom.
TEST(ContourPotential, FormaldehydeMatchesAPlainLoopAndHasItsMinimumAtOxygen) {
  Formaldehyde f;
  core::Globals& g = f.g;
  ASSERT_EQ(g.natoms, 4);
  ASSERT_TRUE(g.Qcharges);
  const GridShape s = grid_shape(600, 400, 4, 4);
  ContourGrid grid;
  ASSERT_TRUE(
      evaluate_grid(contour_screen_charges(g, g.natoms, {}), {4, 1, false, false}, s, grid));
  double lo = 1e300;
  int64_t lc = 0, lr = 0;
  for (int64_t c = 1; c <= s.columns; ++c)
    for (int64_t r = 1; r <= s.rows; ++r) {
      const double x = grid_x(s, c), y = grid_y(s, r);
      double sum = 0;
      for (int64_t i = 1; i <= g.natoms; ++i) {
        const double dx = static_cast<double>(g.igx[i]) - x, dy = static_cast<double>(g.igy[i]) - y;
        sum += g.atomcharge[i] / (std::sqrt(dx * dx + dy * dy) + 80.0);
      }
      // The tolerance scales with the value, because a fixed one would be too loose for nodes far
      // from the atoms.
      ASSERT_NEAR(grid.at(c, r), 4 * sum, 1e-12 * std::fabs(4 * sum));
      if (grid.at(c, r) < lo) lo = grid.at(c, r), lc = c, lr = r;
    }
  int64_t oxygen = 0;
  // While oxygen is 0, atom 1 is the lowest so far and the comparison falls back to it. If no
  // later atom is lower, the line after the loop turns the 0 into 1.
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (g.atomcharge[i] < g.atomcharge[oxygen == 0 ? 1 : oxygen]) oxygen = i;
  if (oxygen == 0) oxygen = 1;
  // The lowest node need not coincide with the atom, so a miss of up to one step, 16 pixels, is
  // accepted each way.
  EXPECT_LE(std::fabs(grid_x(s, lc) - static_cast<double>(g.igx[oxygen])), s.step);
  EXPECT_LE(std::fabs(grid_y(s, lr) - static_cast<double>(g.igy[oxygen])), s.step);

  // Neutral: renormalising moves nothing.
  ChargeChoice renorm;
  renorm.renormalize = true;
  const std::vector<double> plain = contour_charges(g, g.natoms, {});
  const std::vector<double> moved = contour_charges(g, g.natoms, renorm);
  for (int64_t i = 1; i <= g.natoms; ++i) EXPECT_NEAR(plain[i], moved[i], 1e-12);
}

// Renormalising takes the mean of the unmerged charges from each atom, here 1 / 10 = 0.1. The
// returned list is indexed by atom number, so entry 0 belongs to no atom.
TEST(ContourCharges, RenormaliseMergeAndAtomRules) {
  core::Globals g;
  g.maxatoms = 12;
  g.size_to_capacity();
  g.natoms = 10;
  for (int64_t i = 1; i <= 10; ++i) g.atomcharge[i] = 0.1 * static_cast<double>(i % 2);  // +0.5
  g.atomcharge[10] = 0.5;        // +1 in all
  // The merge of a 3-atom molecule: its list has 5 spare entries it never wrote.
  g.atomcharge_merged.redim(8);
  // The spare entries get -1 as well, which makes a wrong read visible: an atom past the third
  // that took its merged entry would come out at -1.1.
  for (int64_t i = 1; i <= 8; ++i) g.atomcharge_merged[i] = -1.0;
  g.selected[2] = g.selected[4] = true;
  ChargeChoice c;
  c.renormalize = true;
  std::vector<double> q = contour_charges(g, 10, c);
  for (int64_t i = 1; i <= 10; ++i) EXPECT_NEAR(q[i], g.atomcharge[i] - 0.1, 1e-12);
  c.merge = true;
  q = contour_charges(g, 10, c);
  EXPECT_NEAR(q[2], -1.1, 1e-12);                   // merged, less the unmerged mean
  EXPECT_NEAR(q[3], -1.1, 1e-12);
  // Past the atoms the merge covered (spare entries too): their own charge.
  for (int64_t i : {4, 8, 9}) EXPECT_NEAR(q[i], g.atomcharge[i] - 0.1, 1e-12) << i;

  // contour_screen_charges returns one source per atom that passes the choice, so the size of its
  // result shows the effect of each rule.
  const auto count = [&](ChargeChoice::Atoms a, int64_t n1, int64_t n2) {
    ChargeChoice r;
    r.atoms = a;
    r.n1 = n1;
    r.n2 = n2;
    return contour_screen_charges(g, 10, r).size();
  };
  EXPECT_EQ(count(ChargeChoice::Atoms::All, 0, 0), 10u);
  // Both ends of a range count: 3, 4, 5, 6 and 7. A range given backwards selects nothing; it is
  // not swapped.
  EXPECT_EQ(count(ChargeChoice::Atoms::Range, 3, 7), 5u);
  EXPECT_EQ(count(ChargeChoice::Atoms::Range, 7, 3), 0u);
  EXPECT_EQ(count(ChargeChoice::Atoms::Selected, 0, 0), 2u);
  EXPECT_EQ(count(ChargeChoice::Atoms::Unselected, 0, 0), 8u);
  // Far more atoms than the arrays hold read as uncharged, never beyond them.
  EXPECT_EQ(contour_charges(g, 50, {}).at(40), 0.0);
}

// The extreme of larger magnitude sets the scale, here 5, and the levels are 5 x (k / n)^3 for k =
// -n to n without 0. The cube crowds them near zero: with n = 20 the innermost ones are at 5 /
// 8000 on either side.
TEST(ContourLevels, FittedAndRequestedCounts) {
  LevelRequest r{3, -5, false, 0, 1, "±", false};
  ContourLevels l = contour_levels(r);
  ASSERT_EQ(l.values.size(), 40u);
  EXPECT_DOUBLE_EQ(l.values.front(), -5);
  EXPECT_DOUBLE_EQ(l.values.back(), 5);
  EXPECT_DOUBLE_EQ(l.values[19], -5.0 / 8000);
  EXPECT_DOUBLE_EQ(l.values[20], 5.0 / 8000);
  EXPECT_EQ(l.legend.rfind("Contours: {0, ", 0), 0u) << l.legend;

  struct Case {
    double n3;
    size_t stored;
  };
  // The requested count is cut to a whole number, halved and capped at 20 a side: 39 gives 19 a
  // side and so 38 levels, 7.9 gives 3 and so 6, and 1.5 gives none.
  for (const Case& c : {Case{20, 20}, Case{39, 38}, Case{40, 40}, Case{1000, 40}, Case{7.9, 6},
                        Case{2, 2}, Case{3, 2}, Case{1, 0}, Case{1.5, 0}}) {
    SCOPED_TRACE(c.n3);
    r.n3_checked = true;
    r.n3 = c.n3;
    l = contour_levels(r);
    EXPECT_EQ(l.values.size(), c.stored);
    // An empty list has no last value to read. Otherwise the outermost level stays at the extreme,
    // however few levels there are.
    if (c.stored > 0) {
      EXPECT_DOUBLE_EQ(l.values.back(), 5);
    }
  }
  r.n3 = 1;  // no level: the legend still reads
  EXPECT_EQ(contour_levels(r).legend,
            "Contours: {0, ±0, ±0, ±0,  ... , ±00 J/mol} with epsilon = 1");
  r.n3 = 0;  // the table of zeros
  l = contour_levels(r);
  // A request of 0 does not mean no levels: the list keeps its 40 entries.
  EXPECT_EQ(l.values.size(), 40u);
  EXPECT_EQ(l.values.back(), 0.0);
}

// A negative n3 picks a fixed table, and the extremes 123 and -7 no longer count. The legend
// quotes the first three levels and the last, which follow the cubes 1, 8, 27 and 8000.
TEST(ContourLevels, FixedTablesAndTheirLegend) {
  LevelRequest r{123, -7, true, -1, 1, "±", false};
  EXPECT_EQ(
      contour_levels(r).legend,
      "Contours from Table 1 {0, ±0.652, ±5.22, ±17.6,  ... , ±5,220 J/mol} with epsilon = 1");
  r.n3 = -10;
  // Epsilon changes only the text at the end here: the figures are ten times those of Table 1,
  // which was written with epsilon 1.
  r.epsilon = 4;
  EXPECT_EQ(
      contour_levels(r).legend,
      "Contours from Table 10 {0, ±6.52, ±52.2, ±176,  ... , ±52,200 J/mol} with epsilon = 4");
  // The fraction is cut toward zero, so -5.9 means table 5. Its top level is 0.025 x (20 / 22)^3,
  // 22^3 being 10648, and so stops short of 0.025.
  r.n3 = -5.9;
  const ContourLevels l = contour_levels(r);
  EXPECT_EQ(l.t, -5);
  EXPECT_NEAR(l.values.back(), 0.025 / 10648 * 8000, 1e-15);
}

// The last field asks for a zero level between the two sides, which makes 2n + 1 levels and moves
// the positive ones up by one index: 20 is now zero and 21 is 5 / 8000.
TEST(ContourLevels, ProteinLevelsHoldZero) {
  LevelRequest r{3, -5, false, 0, 2, "±", true};
  ContourLevels l = contour_levels(r);
  ASSERT_EQ(l.values.size(), 41u);
  EXPECT_EQ(l.values[20], 0.0);
  EXPECT_DOUBLE_EQ(l.values[21], 0.000625);
  r.n3_checked = true;
  r.n3 = 10;
  l = contour_levels(r);
  // Five levels a side at 5 x (k / 5)^3, for instance 5 x 64 / 125 = 2.56 at k = 4.
  const std::vector<double> want{-5, -2.56, -1.08, -0.32, -0.04, 0, 0.04, 0.32, 1.08, 2.56, 5};
  ASSERT_EQ(l.values.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(l.values[i], want[i], 1e-12);
  r.n3 = 1;  // the lone zero level
  l = contour_levels(r);
  ASSERT_EQ(l.values.size(), 1u);
  EXPECT_EQ(l.shades[0], base::rgb(0, 170, 110));
}

// Positive levels are reds, negative ones greens and blues, and odd and even k follow different
// series. The outermost level, where k reaches n in magnitude, comes out black at n = 20 and at n
// = 3.
TEST(ContourLevels, ShadesFollowTheParityOfK) {
  struct Case {
    int64_t k, n;
    base::Color c;
  };
  for (const Case& c : {Case{1, 20, base::rgb(185, 0, 0)}, Case{-1, 20, base::rgb(0, 240, 185)},
                        Case{2, 20, base::rgb(160, 0, 0)}, Case{-2, 20, base::rgb(0, 150, 160)},
                        Case{-5, 20, base::rgb(0, 180, 227)}, Case{16, 20, base::rgb(2, 0, 0)},
                        Case{-16, 20, base::rgb(0, 10, 2)}, Case{-14, 20, base::rgb(0, 30, 52)},
                        Case{0, 20, base::rgb(0, 170, 110)}, Case{20, 20, base::rgb(0, 0, 0)},
                        Case{-3, 3, base::rgb(0, 0, 0)}}) {
    SCOPED_TRACE(std::to_string(c.k) + "/" + std::to_string(c.n));
    EXPECT_EQ(level_shade(c.k, c.n), c.c);
  }
  // With n = 3 the even k = -2 is darkened, the odd k = -3 is not (and folds past 255).
  EXPECT_EQ(level_shade(-2, 3), base::rgb(0, 36, 69));
}

// The code adds 1, 2, 4 and 8 for corners 0 to 3 whose value is above the level. In the unit cell
// these corners are (0, 0), (0, 4), (4, 4) and (4, 0). They go round the cell, so codes 5 and 10
// have opposite corners above and draw two segments.
TEST(ContourCell, CodesAndSegments) {
  const base::Color ink = base::rgb(1, 2, 3);
  struct Case {
    Cell cell;
    double level;
    int code;
    std::vector<ContourSegment> drawn;
  };
  // The first four numbers are the corner values; then come the low x and y and the high x and y.
  const Cell unit{0, 0, 0, 0, 0, 0, 4, 4};
  const auto cell = [&](double p0, double p1, double p2, double p3) {
    Cell c = unit;
    c.p0 = p0, c.p1 = p1, c.p2 = p2, c.p3 = p3;
    return c;
  };
  // With corner values 0 and 1 the level 0.5 is crossed at mid-edge, so code 1 runs from (0, 2) to
  // (2, 0). Codes 0 and 15 have every corner on one side and draw nothing.
  const Case cases[] = {
      {cell(0, 0, 0, 0), 0.5, 0, {}},
      {cell(1, 1, 1, 1), 0.5, 15, {}},
      // Saddles: each corner above the level cut off by its own segment.
      {cell(1, 0, 1, 0), 0.5, 5, {{0, 2, 2, 0, ink}, {2, 4, 4, 2, ink}}},
      {cell(0, 1, 0, 1), 0.5, 10, {{0, 2, 2, 4, ink}, {2, 0, 4, 2, ink}}},
      // A corner equal to the level is not above it: a point at corner 0.
      {cell(0.5, 1, 1, 1), 0.5, 14, {{0, 0, 0, 0, ink}}},
      {cell(1, 0, 0, 0), 0.5, 1, {{0, 2, 2, 0, ink}}},
      {cell(1, 1, 0, 0), 0.5, 3, {{2, 4, 2, 0, ink}}},
      // Ends are truncated: 3.225 across a 4-pixel edge at 0.8 of it draws at 3.
      {cell(1, 0, 0, 1), 0.2, 9, {{0, 3, 4, 3, ink}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::vector<ContourSegment> out;
    EXPECT_EQ(contour_cell(c.cell, c.level, ink, out), c.code);
    EXPECT_EQ(out, c.drawn);
  }
  // Cell (2, 3) of 4-pixel cells: edge 0-1 crossed a quarter from corner 1, edge 2-3 three.
  std::vector<ContourSegment> out;
  // Corners 0 and 3 are above the level, so the segment joins the two vertical edges. From 1 to
  // 0.25 the level is met three quarters along, at y = 8 + 3 = 11; from 0.25 at y = 12 to 0.5 at y
  // = 8 it is again three quarters along, at y = 9.
  contour_cell({1, 0.25, 0.25, 0.5, 4, 8, 8, 12}, 0.4375, ink, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], (ContourSegment{4, 11, 8, 9, ink}));
  // 12.9 draws at 12.
  out.clear();
  // The cell runs from x = 9.3 to 13.3, and level 0.1 is met at 0.9 of each edge: x = 12.9 and y =
  // 3.6. Rounding would give 13 and 4 where truncation gives 12 and 3.
  contour_cell({1, 0, 0, 0, 12.9 - 0.9 * 4, 0, 12.9 + 0.1 * 4, 4}, 0.1, ink, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].y1, 3);
  EXPECT_EQ(out[0].x2, 12);
  // Values that are not finite draw nothing.
  out.clear();
  // Three corners are above -1 while a comparison with NaN is false, so the cell looks crossed.
  // Interpolating from NaN gives no usable position, hence no segment.
  contour_cell({NAN, 0, 0, 0, 0, 0, 4, 4}, -1, ink, out);
  EXPECT_TRUE(out.empty());
}

// The sign picks the hue and the parity of the index one of two strengths, so neighbouring lines
// of one sign can be told apart. Zero is black even when shades are asked for.
TEST(ContourTrace, ColoursSkipsAndStops) {
  const LineColors lc = charge_line_colors(false);
  const base::Color shade = base::rgb(9, 9, 9);
  EXPECT_EQ(contour_line_color(lc, 20, -1, false, shade), base::rgb(0, 0, 150));
  EXPECT_EQ(contour_line_color(lc, 21, 1, false, shade), base::rgb(220, 0, 0));
  EXPECT_EQ(contour_line_color(lc, 19, -1, false, shade), base::rgb(0, 0, 220));
  EXPECT_EQ(contour_line_color(lc, 22, 1, false, shade), base::rgb(180, 0, 0));
  EXPECT_EQ(contour_line_color(lc, 3, 0.0, true, shade), base::rgb(0, 0, 0));
  // -0.0 compares equal to 0 and must not be coloured as a negative level.
  EXPECT_EQ(contour_line_color(lc, 3, -0.0, false, shade), base::rgb(0, 0, 0));
  EXPECT_EQ(contour_line_color(lc, 3, 2, true, shade), shade);
  EXPECT_EQ(charge_line_colors(true).positive_even, base::rgb(10, 10, 10));

  // A 2 x 2 grid is one cell from (100, 100) to (200, 200).
  ContourGrid g;
  g.shape = {100, 2, 2, 400, 300};
  g.values = {1, 0, 0, 0};  // p0 = 1 at (100, 100)
  const base::Color a = base::rgb(1, 0, 0), b = base::rgb(2, 0, 0);
  // Each level takes the colour at its own index. From 1 to 0 over 100 pixels, 0.25 is met after
  // 75, at coordinate 175. Level 2 lies above the highest value and adds nothing.
  std::vector<ContourSegment> s = trace_contours(g, {0.25, 0.5, 2}, {a, b, b});
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0], (ContourSegment{100, 175, 175, 100, a}));
  EXPECT_EQ(s[1].color, b);
  // Above the top level: skipped.
  EXPECT_TRUE(trace_contours(g, {-2, -1}, {a, a}).empty());
  EXPECT_TRUE(trace_contours(g, {}, {}).empty());
  // Stopped before the first column: nothing.
  EXPECT_TRUE(trace_contours(g, {0.5}, {a}, [](int64_t) { return false; }).empty());
}

}  // namespace
}  // namespace vextal::fields

namespace vextal::fields {
namespace {

// Atoms 1 to 3 form the range, and the atom outside it gets an energy from its charge and theirs,
// while those inside read 0. Opposite unit charges 2.5 apart give -1 / 3 here, and the total is
// that times 332.064, or -110.688.
TEST(Stabilisation, EnergiesOfTheAtomsOutsideTheRange) {
  core::Globals g;
  g.maxatoms = 6;
  g.size_to_capacity();
  g.natoms = 4;
  const double q[] = {0, 1, 0, 0, -1};
  // q[0] is a filler, so that the list is indexed by atom number. The commas keep the charge and
  // the three coordinates in one loop body.
  for (int64_t i = 1; i <= 4; ++i) g.atomcharge[i] = q[i], g.x[i] = g.y[i] = g.z[i] = 0;
  g.x[4] = 2.5;
  Stabilisation s = electrostatic_stabilisation(g, 1, 3);
  EXPECT_NEAR(s.energy[4], -1.0 / 3, 1e-15);
  EXPECT_EQ(s.energy[1], 0.0);
  EXPECT_NEAR(s.total, -110.688, 1e-12);
  EXPECT_EQ(s.net_charge, 0.0);
  EXPECT_EQ(g.atomcharge[4], -1.0);  // the molecule keeps its charges

  Formaldehyde f;
  // The range 2 to 4 leaves only atom 1 outside, so the total is its energy times the same factor:
  // -0.0222444 x 332.064 = -7.3866.
  s = electrostatic_stabilisation(f.g, 2, 4);
  EXPECT_NEAR(s.energy[1], -0.0222444, 5e-7);
  EXPECT_NEAR(s.total, -7.38657, 5e-5);
  EXPECT_EQ(s.energy[3], 0.0);
}

// An empty string means that the range is accepted. n2 must lie between 1 and the atom count and
// n3 between n2 and that count, which is why the reversed range 3 to 2 reports 3 as the lower
// bound.
TEST(Stabilisation, RangesOutsideTheMoleculeAreRefused) {
  EXPECT_EQ(stabilisation_range_refusal(2, 4, 4), "");
  EXPECT_EQ(stabilisation_range_refusal(0, 4, 4), "n2 must be an atom number from 1 to 4.");
  EXPECT_EQ(stabilisation_range_refusal(1, 5, 4), "n3 must be an atom number from 1 to 4.");
  EXPECT_EQ(stabilisation_range_refusal(3, 2, 4), "n3 must be an atom number from 3 to 4.");
}

}  // namespace
}  // namespace vextal::fields

namespace vextal::fields {
namespace {

void crambin(core::Globals& g, double scale) {
  g.maxatoms = 400;
  g.size_to_capacity();
  test::crambin_charges(g, scale);
}

// Steps of 4 and 16 give equal counts at the two scales, so the grids can be compared node by
// node.
TEST(ProteinContours, ChargedResiduesAgreeAtBothResolutions) {
  core::Globals g, g4;
  crambin(g, 1);
  crambin(g4, 4);
  const ResidueCharges c = residue_contour_charges(g, false);
  EXPECT_EQ(c.count, 6);
  EXPECT_EQ(c.net, 0.0);
  const GridShape s1 = grid_shape(550, 450, 4, 1), s4 = grid_shape(550, 450, 4, 4);
  EXPECT_EQ(s1.columns, 137);
  EXPECT_EQ(s1.rows, 112);
  EXPECT_EQ(s4.columns, 137);
  ContourGrid one, four;
  ASSERT_TRUE(evaluate_grid(c.charged, {1, 2, false, false}, s1, one));
  ASSERT_TRUE(
      evaluate_grid(residue_contour_charges(g4, false).charged, {4, 2, false, false}, s4, four));
  ASSERT_EQ(one.values.size(), four.values.size());
  // The tolerance comes from the largest magnitude in the grid. Charges of both signs cancel, and
  // a node near zero can have a large relative error.
  double top = 0;
  for (double v : one.values) top = std::max(top, std::fabs(v));
  EXPECT_GT(top, 0.0);
  for (size_t i = 0; i < one.values.size(); ++i)
    ASSERT_NEAR(one.values[i], four.values[i], 1e-12 * top) << i;
  // Wide canvases: the grid widens to fit.
  EXPECT_EQ(grid_shape(1924, 1283, 4, 1).columns, 384);
  // 1924 / 4 is 481 columns, one over the limit, so at scale 1 the step goes from 4 to 5 and the
  // grid drops to 384 x 256. At scale 4 it goes from 16 to 17 and keeps 452 columns, so the two
  // scales no longer sample the same points.
  EXPECT_EQ(grid_shape(1924, 1283, 4, 1).rows, 256);
  EXPECT_EQ(grid_shape(1924, 1283, 4, 4).columns, 452);
}

// The mean of 1 / 4 is taken away, leaving 0.75 on the charged atom. The three uncharged atoms
// stay out of the list, because the set is fixed by the charges before the shift, and net reports
// the sum before it too.
TEST(ProteinContours, RenormalisingKeepsTheChargedSet) {
  core::Globals g;
  g.maxatoms = 8;
  g.size_to_capacity();
  g.nselected_residue_atoms = 4;
  const double q[] = {0, 1.0, 0, 0, 0};
  for (int64_t i = 1; i <= 4; ++i) g.residue_atom_charge[i] = q[i];
  ResidueCharges c = residue_contour_charges(g, true);
  ASSERT_EQ(c.count, 1);
  EXPECT_EQ(c.charged[0].q, 0.75);
  EXPECT_EQ(c.net, 1.0);
  g.residue_atom_charge[2] = -0.0;
  g.residue_atom_charge[3] = NAN;
  EXPECT_EQ(residue_contour_charges(g, false).count, 1);
  g.nselected_residue_atoms = 50;  // beyond the list: only what it holds
  EXPECT_EQ(residue_contour_charges(g, false).count, 1);
  EXPECT_EQ(protein_line_colors(true).negative_even, base::rgb(130, 130, 130));
}

}  // namespace
}  // namespace vextal::fields
