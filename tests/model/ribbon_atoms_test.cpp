// The residue atoms of the cylinder ribbon, planned without a picture: the frame's sizes, the
// shaded spheres, which pairs draw which link from which side, and the labels.

#include "render/ribbon_atoms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "support/molecule.h"

namespace vextal::render {
namespace {

TEST(RibbonAtoms, SizesClampAndDashWidth) {
  test::Molecule m;
  m.w.image_magnification = 1;
  struct Case {
    int64_t atomsize;
    bool small;
    int64_t bond_width;
    int64_t clamped, ball, h_ball;
    double step;
    int64_t dash;
  };
  const Case cases[] = {
      {50, false, 25, 50, 30, 18, 8, 2},         {50, true, 20, 50, 15, 9, 8, 2},
      {46, false, 9, 46, 21, 12, 8, 0},          {150, false, -1, 150, 2430, 1458, 2, 0},
      {151, false, 20, 50, 30, 18, 8, 2},        {-1, false, 20, 50, 30, 18, 8, 2},
      {1000000000, false, 20, 50, 30, 18, 8, 2}, {10, false, 20, 10, 0, 0, 55, 2},
      {0, false, 20, 0, 0, 0, 874, 2},
  };
  for (const Case& c : cases) {
    m.g.atomsize = c.atomsize;
    m.g.single_bond_width = c.bond_width;
    m.w.Qsmallatoms = c.small;
    RibbonView v;
    v.p.box_width = v.p.box_height = 100;
    v.p.xyscale = 0.8;
    begin_ribbon_atoms(m.g, m.w, v, kCylbond);
    EXPECT_EQ(m.g.atomsize, c.clamped) << c.atomsize << ": written back";
    const RibbonAtomSizes s = ribbon_atom_sizes(kCylbond, m.g, m.w, 1.0);
    EXPECT_EQ(s.ball, c.ball) << c.atomsize;
    EXPECT_EQ(s.h_ball, c.h_ball) << c.atomsize;
    EXPECT_EQ(s.shade_step, c.step) << c.atomsize;
    EXPECT_EQ(s.dash_width, c.dash) << c.bond_width;
  }
  // Four times: the sizes of four times the scale, the dash width times four.
  m.g.atomsize = 50;
  m.g.single_bond_width = 20;
  m.w.Qsmallatoms = false;
  const RibbonAtomSizes hq = ribbon_atom_sizes(kRibbonCylindersHq, m.g, m.w, 4.0 * 0.2);
  EXPECT_EQ(hq.ball, 24);
  EXPECT_EQ(hq.dash_width, 8);
  EXPECT_DOUBLE_EQ(hq.label.label_scale, 0.8 + 0.5);
}

TEST(RibbonAtoms, ShadedBallsByElement) {
  test::Molecule m;
  RibbonAtomSizes s;
  struct Case {
    int64_t ball, carbon;
    size_t rings;
    int64_t first_side, first_gray, last_gray, radius;
  };
  const Case cases[] = {{30, 100, 24, 46, 36, 220, 23}, {10, 100, 11, 20, 60, 140, 8},
                        {15, 100, 15, 29, 44, 156, 10}, {16, 100, 17, 32, 36, 164, 16},
                        {0, 100, 1, 0, 100, 100, 5},    {20, 127, 19, 36, 63, 207, 18},
                        {12, 127, 13, 24, 79, 175, 9}};
  for (const Case& c : cases) {
    s.ball = c.ball;
    s.shade_step = 8;
    m.g.carbon_color = base::rgb(c.carbon, c.carbon, c.carbon);
    const RibbonBall b = ribbon_ball(m.g, s, "c", 11);
    ASSERT_EQ(b.rings.size(), c.rings) << c.ball;
    EXPECT_EQ(b.rings.front().side, c.first_side) << c.ball;
    EXPECT_EQ(ring_color(b.color, 8, b.rings.front().k, 0).red(), c.first_gray) << c.ball;
    EXPECT_EQ(ring_color(b.color, 8, b.rings.back().k, 0).red(), c.last_gray) << c.ball;
    EXPECT_EQ(b.radius_a, c.radius) << c.ball;
  }
  s.ball = 30;
  s.h_ball = 18;
  const RibbonBall alpha = ribbon_ball(m.g, s, "C", 20);
  EXPECT_TRUE(alpha.rings.empty()) << "a selected C-alpha has no sphere";
  EXPECT_EQ(alpha.radius_a, 23);
  for (const char* h : {"H", "h", "D", "d"}) {
    const RibbonBall b = ribbon_ball(m.g, s, h, 11);
    EXPECT_EQ(b.diameter, 18) << h;
    EXPECT_EQ(b.color, m.g.H_color) << h;
  }
  for (const char* other : {"Cl", "CA", ""})
    EXPECT_EQ(ribbon_ball(m.g, s, other, 11).color, m.g.w_color) << other;
  EXPECT_EQ(ribbon_ball(m.g, s, "S", 11).color, m.g.sulfur_color);
  // A dark colour lowered further clamps at 0.
  EXPECT_EQ(ring_color(base::rgb(10, 10, 10), 8, -8, -25), base::rgb(0, 0, 0));
}

// Three C-alphas, then residue atoms along x (symbol, x, z, code), drawn in depth order.
struct Residues {
  test::Molecule m;
  base::Array<int64_t> order;
  RibbonAtomPass pass;

  void set(std::initializer_list<std::tuple<const char*, double, double, int64_t>> atoms,
           double rij2test = 8.0) {
    core::Globals& g = m.g;
    g.nstart_chrom = 4;
    g.nribbon_atoms = 3;
    for (int k = 1; k <= 3; ++k) {
      g.xca[k] = 10.0 * k;
      g.yca[k] = 10;
      g.zca[k] = -50;
      g.inca[k] = 0;
    }
    for (const auto& [symbol, x, z, code] : atoms) {
      const int64_t e = ++g.nribbon_atoms;
      g.xca[e] = x;
      g.yca[e] = 0;
      g.zca[e] = z;
      g.inca[e] = code;
      g.chromophore_atom[e - 3] = symbol;
    }
    g.edge = 40;
    g.xyscale = 0.8;
    m.w.image_magnification = 1;
    m.w.rij2test = rij2test;
    const RibbonView v = ribbon_view(g, m.w, 600, 450, 1);
    project_residue_atoms(g, v);
    order = drawing_order(g.zca, g.nribbon_atoms);
    RibbonAtomSizes s;
    s.ball = 30;
    s.h_ball = 18;
    pass = ribbon_atom_pass(g, m.w, v, order, s);
  }
  // (partner, dotted, gray, radius_b) of every link of list position p.
  std::vector<std::tuple<int64_t, bool, int64_t, int64_t>> links(int64_t p) {
    std::vector<std::tuple<int64_t, bool, int64_t, int64_t>> out;
    for (const RibbonLink& l : ribbon_links(m.g, m.w, pass, p, 23, false))
      out.emplace_back(l.partner, l.dotted, l.gray, l.radius_b);
    return out;
  }
};

using Links = std::vector<std::tuple<int64_t, bool, int64_t, int64_t>>;

// x of a partner half an Angstrom deeper at the distance given.
double along(double distance) { return std::sqrt(distance * distance - 0.25); }

TEST(RibbonAtoms, CylindersByBondOrderFromTheAtomDrawnFirst) {
  Residues r;
  struct Case {
    const char *a, *b;
    double distance;
    Links from_first;
  };
  const Case cases[] = {
      {"C", "C", 1.54, {{2, false, 233, 23}}},
      {"C", "C", 1.34, {{2, false, 59, 23}}},
      {"C", "O", 1.23, {{2, false, 59, 23}}},
      {"C", "H", 1.09, {{2, false, 233, 17}}},
      {"C", "D", 1.09, {{2, false, 233, 23}}},
      {"C", "C", 1.2, {{2, false, 0, 23}}},  // a triple bond is black
      {"C", "C", 2.0, {}},
      {"N", "C", 1.28, {{2, false, 59, 23}}},  // the Schiff base
  };
  for (const Case& c : cases) {
    r.set({{c.a, 0, 0, 11}, {c.b, along(c.distance), 0.5, 11}});
    EXPECT_EQ(r.links(1), c.from_first) << c.a << c.b << c.distance;
    EXPECT_EQ(r.links(2), Links{}) << "drawn once, from the farther atom";
  }
  // Equal depths: the pair is still drawn once, from the atom placed first in the order.
  r.set({{"C", 0, 0, 11}, {"C", 1.54, 0, 11}});
  const int64_t first = r.pass.place[1] < r.pass.place[2] ? 1 : 2;
  EXPECT_EQ(r.links(first), (Links{{3 - first, false, 233, 23}}));
  EXPECT_EQ(r.links(3 - first), Links{});
  // A squared distance equal to rij2test reaches no bond test; NaN tests nothing.
  r.set({{"C", 0, 0, 11}, {"C", along(1.54), 0.5, 11}});
  r.m.w.rij2test = entry_d2(r.m.g, 4, 5);
  EXPECT_EQ(r.links(1), Links{});
  r.m.w.rij2test = std::nan("");
  EXPECT_EQ(r.links(1), Links{});
  // Two atoms on one spot: a cylinder without an outline.
  r.set({{"C", 0, 0, 11}, {"C", 0, 0, 11}});
  auto spot = ribbon_links(r.m.g, r.m.w, r.pass, 1, 23, false);
  if (spot.empty()) spot = ribbon_links(r.m.g, r.m.w, r.pass, 2, 23, false);
  ASSERT_EQ(spot.size(), 1u);
  EXPECT_FALSE(spot.front().outline);
  // Apart on screen, the outline is there.
  r.set({{"C", 0, 0, 11}, {"C", along(1.54), 0.5, 11}});
  EXPECT_TRUE(ribbon_links(r.m.g, r.m.w, r.pass, 1, 23, false).front().outline);
}

TEST(RibbonAtoms, DottedLinksToSelectedCAlphas) {
  Residues r;
  // The C-alpha drawn first: a cylinder to the nearer side-chain atom, which then dots back.
  r.set({{"C", 0, 0, 20}, {"C", 1.2, 0.9, 13}, {"C", 2.4, 1.8, 13}});
  EXPECT_EQ(r.links(1), (Links{{2, false, 233, 23}}));
  EXPECT_EQ(r.links(2), (Links{{1, true, 0, 0}, {3, false, 233, 23}}));
  EXPECT_EQ(r.links(3), Links{}) << "r^2 9 to the C-alpha: past 6.5 and rij2test";
  // The side-chain atom drawn first: the dotted link alone.
  r.set({{"C", 0, 0.9, 20}, {"C", 1.2, 0, 13}});
  EXPECT_EQ(r.links(2), (Links{{1, true, 0, 0}}));
  EXPECT_EQ(r.links(1), Links{});
  // r^2 exactly 6.5: no dots but the bond search, from both sides (a C-alpha partner is
  // looked at from every atom).
  r.set({{"C", 0, 0, 20}, {"Fe", 2.5, 0.5, 13}});
  EXPECT_EQ(r.links(1), (Links{{2, false, 233, 23}}));
  EXPECT_EQ(r.links(2), (Links{{1, false, 233, 23}}));
}

TEST(RibbonAtoms, LabelsPlainAndIdentifyMode) {
  AtomSizes s;
  s.heavy_disc = 30;
  s.label_scale = 1;
  struct Case {
    bool identify, heavies;
    const char* symbol;
    int64_t p;
    const char* text;  // nullptr: none
    bool centred;
    float size;
    int64_t dx, dy;
  };
  const Case cases[] = {
      {true, false, "S", 5, "S", false, 12, -7, 5},
      {true, true, "Fe", 5, "Fe", false, 12, -7, 5},
      {true, true, "C", 99, "99", true, 10, 0, 6},
      {true, true, "n", 100, "100", true, 9, 0, 5},
      {true, false, "O", 5, nullptr, false, 0, 0, 0},
      {true, true, "H", 5, nullptr, false, 0, 0, 0},
      {false, true, "S", 99, "99", false, 10, -7, 6},
      {false, true, "C", 100, "100", false, 9, -10, 5},
      {false, true, "C", 1000, "1000", false, 9, -10, 5},
      {false, true, "d", 5, nullptr, false, 0, 0, 0},
      {false, false, "C", 5, nullptr, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const AtomLabel l = ribbon_atom_label(c.p, c.symbol, s, c.identify, c.heavies);
    ASSERT_EQ(l.text.has_value(), c.text != nullptr) << c.symbol << c.p << c.identify;
    if (!c.text) continue;
    EXPECT_TRUE(l.set_black);
    EXPECT_EQ(l.text->text, c.text);
    EXPECT_EQ(l.text->centred, c.centred) << c.symbol << c.p;
    EXPECT_FLOAT_EQ(*l.size, c.size) << c.symbol << c.p;
    if (!c.centred) {
      EXPECT_EQ(l.text->dx, c.dx) << c.symbol << c.p;
    }
    EXPECT_EQ(l.text->dy, c.dy) << c.symbol << c.p;
  }
}

}  // namespace
}  // namespace vextal::render
