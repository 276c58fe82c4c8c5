// Bond cylinders without a picture: the outline's points, the bond order and grey a pair gets,
// the radii round a bond's ends, the cylinder view's sphere sizes and shading, and the listed
// contact pairs.

#include "render/cylinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/atom_style.h"
#include "render/bonds.h"
#include "render/captions.h"
#include "render/frame_plan.h"
#include "render/frame_style.h"
#include "render/render_fixture.h"

namespace vextal::render {
namespace {

using test::Scene;

TEST(CylinderOutline, PointByPointFlatAndTiltedInBothResolutions) {
  const struct {
    int64_t x1, y1, z1, x2, y2, z2, ra, rb;
    bool hr;
    std::vector<std::pair<int64_t, int64_t>> points;
  } cases[] = {
      {100, 100, 0, 200, 100, 0, 31, 31, false,
       {{130, 93}, {169, 93}, {169, 106}, {130, 106}, {128, 102}, {128, 100}, {128, 97}, {130, 93}}},
      {100, 100, 0, 130, 100, 20, 31, 31, false,
       {{127, 94}, {119, 89}, {119, 110}, {127, 105}, {125, 102}, {125, 100}, {125, 97}, {127, 94}}},
      {0, 0, 0, 100, 0, 0, 50, 50, false,
       {{49, -9}, {50, -9}, {50, 9}, {49, 9}, {47, 4}, {47, 0}, {47, -4}, {49, -9}}},
      {0, 0, 0, 100, 0, 0, 50, 50, true,
       {{49, -9}, {50, -9}, {50, 9}, {49, 9}, {40, 4}, {38, 0}, {40, -4}, {49, -9}}},
      {200, 200, 0, 300, 300, 100, 60, 60, false,
       {{244, 230}, {298, 270}, {270, 298}, {230, 244}, {233, 239}, {236, 236}, {239, 233},
        {244, 230}}},
      {200, 200, 0, 300, 300, 100, 60, 60, true,
       {{240, 230}, {298, 270}, {270, 298}, {230, 240}, {227, 231}, {227, 227}, {231, 227},
        {240, 230}}},
  };
  for (const auto& c : cases) {
    const auto outline =
        draw_cylindrical_bond(c.x1, c.y1, c.z1, c.x2, c.y2, c.z2, c.ra, c.rb, 20, 35, c.hr);
    ASSERT_TRUE(outline.has_value());
    for (size_t i = 0; i < 8; ++i) {
      EXPECT_EQ((*outline)[i].x, c.points[i].first) << c.x2 << "," << c.z2 << " hr " << c.hr << " point " << i + 1;
      EXPECT_EQ((*outline)[i].y, c.points[i].second) << c.x2 << "," << c.z2 << " hr " << c.hr << " point " << i + 1;
    }
  }
}

TEST(CylinderOutline, FlatnessBoundaryNoDepthRatioAndOnePoint) {
  // |dx| + |dy| = 8 |dz| counts as tilted: the far end is drawn at half its radius.
  auto far_end = [](int64_t dz, int64_t double_width) {
    const auto o = draw_cylindrical_bond(0, 0, 0, 80, 0, dz, 40, 40, 20, double_width, false);
    return std::hypot(static_cast<double>((*o)[1].x - 80), static_cast<double>((*o)[1].y));
  };
  EXPECT_NEAR(far_end(10, 35), 20, 1.5);
  EXPECT_NEAR(far_end(9, 35), 40, 1.5);
  // No depth ratio: every bond keeps the flat geometry.
  EXPECT_NEAR(far_end(10, 0), 40, 1.5);
  // Both ends on one screen point: no outline, whatever the depths.
  EXPECT_FALSE(draw_cylindrical_bond(5, 5, 0, 5, 5, 30, 31, 31, 20, 35, false));
  EXPECT_FALSE(draw_cylindrical_bond(5, 5, 0, 5, 5, 0, 31, 31, 20, 35, true));
  // Straight up the screen the outline points up: the middle cap point stands above the atom.
  const auto up = draw_cylindrical_bond(0, 100, 0, 0, 0, 0, 31, 31, 20, 35, false);
  EXPECT_EQ((*up)[5].x, 0);
  EXPECT_EQ((*up)[5].y, 72);
}

TEST(CylinderBonds, OrderAndGreyByDistanceAndForcedBonds) {
  const struct {
    const char* a;
    const char* b;
    double r;
    int forced;  // 0 none, 1 single, 2 double, 3 no bond, 4 all three
    bool drawn;
    int64_t gray;
  } cases[] = {
      {"C", "C", 1.20, 0, true, 0},     {"C", "C", 1.34, 0, true, 59},
      {"C", "C", 1.54, 0, true, 233},   {"C", "C", 1.75, 0, false, 0},
      {"C", "N", 1.154, 0, true, 0},    {"C", "O", 1.206, 0, true, 59},
      {"C", "H", 1.09, 0, true, 233},   {"C", "C", 1.54, 2, true, 59},
      {"C", "C", 1.20, 1, true, 233},   {"C", "C", 1.34, 3, false, 0},
      {"C", "C", 1.20, 4, false, 0},    {"C", "C", 1.75, 2, true, 59},
  };
  for (const auto& c : cases) {
    Scene sc{{c.a, 0, 0, 0}, {c.b, c.r, 0, 0}};
    for (auto* m : {&sc.w.forced_singles, &sc.w.forced_doubles, &sc.w.forced_nobond})
      m->redim(2, 2);
    if (c.forced == 1 || c.forced == 4) sc.w.forced_singles.set(1, 2, true);
    if (c.forced == 2 || c.forced == 4) sc.w.forced_doubles.set(1, 2, true);
    if (c.forced == 3 || c.forced == 4) sc.w.forced_nobond.set(1, 2, true);
    const double order = cylinder_bond_order(sc.g, sc.w, 1, 2, c.r);
    EXPECT_EQ(order > 0.25, c.drawn) << c.a << c.b << " " << c.r << " forced " << c.forced;
    if (c.drawn) {
      EXPECT_EQ(cylinder_gray(order), c.gray) << c.a << c.b << " " << c.r;
    }
  }
  // The grey is read at (a, b) only.
  Scene sc{{"C", 0, 0, 0}, {"C", 1.54, 0, 0}};
  sc.w.forced_doubles.redim(2, 2);
  sc.w.forced_doubles.set(2, 1, true);
  EXPECT_EQ(cylinder_gray(cylinder_bond_order(sc.g, sc.w, 1, 2, 1.54)), 233);
  EXPECT_EQ(cylinder_gray(cylinder_bond_order(sc.g, sc.w, 2, 1, 1.54)), 59);
}

TEST(CylinderBonds, EndRadiiBySphereSizeAndSymbol) {
  const struct {
    int64_t ball, a;
  } sizes[] = {{46, 31}, {17, 16}, {15, 10}, {14, 10}, {1, 5}, {0, 5}};
  for (const auto& c : sizes) EXPECT_EQ(atom_radius_a(c.ball), c.a) << c.ball;
  EXPECT_EQ(atom_radius_b("C", 46, 27), 31);
  EXPECT_EQ(atom_radius_b("h", 46, 27), 21);
  EXPECT_EQ(atom_radius_b("D", 46, 27), 31);
}

TEST(CylinderSpheres, SizesAndShadeStepOfTheCylinderView) {
  const struct {
    int64_t atomsize;
    double sm;
    bool small, foggy;
    int64_t ball, h_ball;
    double shade;
  } cases[] = {
      {50, 1, false, false, 30, 18, 8},  {50, 1, false, true, 30, 18, 6},
      {46, 1, false, false, 21, 12, 8},  {46, 1, false, true, 21, 12, 6},
      {100, 1, false, false, 480, 288, 3}, {150, 1, false, false, 2430, 1458, 2},
      {50, 1.55, false, false, 46, 27, 8}, {50, 1, true, false, 15, 9, 8},
      {0, 1, false, false, 0, 0, std::trunc(8 * std::pow(50.0, 1.2))},
  };
  for (const auto& c : cases) {
    Scene sc;
    sc.g.atomsize = c.atomsize;
    sc.w.scale_multiplier = c.sm;
    sc.w.Qsmallatoms = c.small;
    const FrameSizes f = frame_sizes(kCylbond, sc.g, sc.w, c.foggy);
    EXPECT_EQ(f.ball, c.ball) << c.atomsize << " " << c.sm;
    EXPECT_EQ(f.h_ball, c.h_ball) << c.atomsize << " " << c.sm;
    EXPECT_DOUBLE_EQ(f.shade_step, c.shade) << c.atomsize << " fog " << c.foggy;
  }
}

TEST(CylinderCaptions, SizeLineNamesTheDepthRatio) {
  Scene sc{{"C", 0, 0, 0}};
  sc.w.image_magnification = 1;
  EXPECT_EQ(*caption_plan(sc.g, sc.w, sc.s, kCylbond).bottom,
            "atom size = 50, bond width = 20, depth_ratio = 35, mag = 1");
  // Refinement ends at once while contours are hidden.
  sc.w.nresolution = 24;
  EXPECT_TRUE(refine_contour_step(sc.w, true));
  EXPECT_EQ(sc.w.nresolution, 4);
}

TEST(ListedPairs, RowsByLaterPlaceBothParitiesAndOnlyRowsThatExist) {
  Scene sc{{"C", 0, 0, 3}, {"C", 1, 0, 2}, {"C", 2, 0, 1}, {"C", 3, 0, 0}};
  // Drawing order by depth: atom 4 first, then 3, 2, 1.
  base::Array<int64_t> order(4);
  for (int64_t q = 1; q <= 4; ++q) order[q] = 5 - q;
  sc.g.atreps.redim(5, 4);
  const int64_t rows[][2] = {{1, 4}, {4, 1}, {2, 2}, {9, 1}, {3, 2}};
  for (int64_t r = 1; r <= 5; ++r) {
    sc.g.atreps(r, 1) = rows[r - 1][0];
    sc.g.atreps(r, 2) = rows[r - 1][1];
  }
  sc.g.natreps = 100;  // more than the table holds: only its five rows are read
  const ListedPairs listed(sc.g, order);
  // Atom 4 is at place 1, atom 1 at place 4: rows 1 and 2 list that pair.
  const auto& first = listed.later(1);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].place, 4);
  EXPECT_EQ(first[0].row, 1);
  EXPECT_EQ(first[1].row, 2);
  // Row 5 (3, 2): atom 3 at place 2, atom 2 at place 3. Rows 3 (one atom twice) and 4 (atom 9)
  // are passed over.
  ASSERT_EQ(listed.later(2).size(), 1u);
  EXPECT_EQ(listed.later(2)[0].place, 3);
  EXPECT_EQ(listed.later(2)[0].row, 5);
  EXPECT_TRUE(listed.later(3).empty());
  EXPECT_TRUE(listed.later(0).empty());
  EXPECT_TRUE(listed.later(99).empty());
  sc.g.natreps = 1;
  EXPECT_EQ(ListedPairs(sc.g, order).later(1).size(), 1u);
}

TEST(CylinderBonds, CoincidentPartnersMergeOnlyWithTheSameSymbol) {
  Scene sc{{"C", 0, 0, 0}, {"C", 1.2, 0, 0}, {"N", 1.2, 0, 0}, {"N", 1.2, 0, 0}};
  base::Array<int64_t> order(4);
  for (int64_t q = 1; q <= 4; ++q) order[q] = q;
  const base::Array<bool> flags = drawing_flags(sc.g, sc.w);
  const struct {
    CoincidentKey key;
    std::vector<int64_t> later;
  } cases[] = {{CoincidentKey::HydrogenLike, {4}},
               {CoincidentKey::Symbol, {2, 4}},
               {CoincidentKey::None, {2, 3, 4}}};
  for (const auto& c : cases) {
    ClosePairs pairs(sc.g, sc.w, order, flags, sc.w.rij2test, c.key);
    EXPECT_EQ(pairs.later(1), c.later) << static_cast<int>(c.key);
  }
}

TEST(CylinderLabels, IdentifyModeNumbersHydrogensAtTheHeavySizeWhenAsked) {
  AtomSizes sizes;
  sizes.heavy_disc = 30;
  sizes.label_scale = 1.5;
  const struct {
    const char* symbol;
    bool option, number_h;
    bool text;
    float size;
  } cases[] = {{"H", true, true, true, 15}, {"D", true, true, true, 15},
               {"H", false, true, false, 0}, {"H", true, false, false, 0},
               {"Cl", true, true, true, 18}};
  for (const auto& c : cases) {
    const AtomLabel l = atom_label(7, c.symbol, sizes, true, true, c.number_h, c.option);
    EXPECT_TRUE(l.set_black);
    EXPECT_EQ(l.text.has_value(), c.text) << c.symbol << c.option << c.number_h;
    if (!c.text) continue;
    EXPECT_FLOAT_EQ(*l.size, c.size) << c.symbol;
    // "Cl" shows its symbol, never a number; a hydrogen its number, drop D / 5.
    EXPECT_EQ(l.text->text, c.symbol[0] == 'C' ? "Cl" : "7") << c.symbol;
    if (c.symbol[0] != 'C') {
      EXPECT_EQ(l.text->dy, 6);
    }
  }
}

}  // namespace
}  // namespace vextal::render
