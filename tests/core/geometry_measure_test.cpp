// Distances, bond angles, dihedrals and the small operations built on them.

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry.h"
#include "core_fixture.h"

namespace vextal::core {
namespace {

const double kPi = 2 * std::asin(1.0);

TEST(PlaneAngle, MinusTheClockwiseTurn) {
  struct Case {
    double a1, a2, b1, b2, expected;
  };
  for (const Case& c :
       {Case{1, 0, 0, 1, -3 * kPi / 2}, Case{1, 0, 0, -1, -kPi / 2}, Case{1, 0, -1, 0, -kPi},
        Case{1, 0, 1, 0, 0}, Case{0, 0, 1, 1, 0}, Case{1, 1, 0, 0, 0}, Case{1e-17, -1e-17, 1, 0, 0},
        Case{2, 0, 0, 5, -3 * kPi / 2}})
    EXPECT_NEAR(Globals::dang(c.a1, c.a2, c.b1, c.b2), c.expected, 1e-12)
        << c.a1 << "," << c.a2 << " -> " << c.b1 << "," << c.b2;
}

TEST(BondAngle, StraightFoldedRightAndDegenerate) {
  test::Molecule m{{"C", 0, 0, 0}, {"C", 1, 0, 0}, {"C", 2, 0, 0},
                   {"C", 1, 1, 0}, {"C", 3, 0, 0}, {"C", 1, 0, 0}};
  EXPECT_NEAR(m.g.bangle(1, 2, 3), kPi, 1e-12);
  EXPECT_NEAR(m.g.bangle(3, 1, 5), 0, 1e-12);  // both ends on one side
  EXPECT_NEAR(m.g.bangle(1, 2, 4), kPi / 2, 1e-12);
  EXPECT_NEAR(m.g.bond_angle(1, 2, 4), 90, 1e-9);
  EXPECT_NEAR(m.g.abdeg(1, 2, 4), 90, 1e-9);
  EXPECT_TRUE(std::isnan(m.g.bangle(6, 2, 3)));  // end atom on the vertex
  EXPECT_NEAR(m.g.bangle(3, 2, 3), 0, 1e-12);    // ends coincide

  // A cosine that rounds past -1 still gives a straight angle, not NaN.
  test::Molecule s{{"C", 0.1, 0.2, 0.3}, {"C", 0.4, 0.8, 1.2}, {"C", 0.7, 1.4, 2.1}};
  EXPECT_FALSE(std::isnan(s.g.bangle(1, 2, 3)));
  EXPECT_NEAR(s.g.bangle(1, 2, 3), kPi, 1e-7);
}

// Atom i placed for a torsion of `torsion` degrees about the bond j-k, with the bond along
// `axis` (0 x, 1 y, 2 z, 3 -z).
test::Molecule torsion_molecule(double torsion, int axis) {
  const double t = torsion * kPi / 180;
  // In a frame with the bond along +z: j above k, l off along +x from k, i off j.
  double pts[4][3] = {{std::cos(t), std::sin(t), 1}, {0, 0, 1}, {0, 0, 0}, {1, 0, 0}};
  test::Molecule m;
  for (auto& p : pts) {
    double q[3];
    switch (axis) {
      case 0:
        q[0] = p[2], q[1] = p[0], q[2] = p[1];
        break;
      case 1:
        q[0] = p[1], q[1] = p[2], q[2] = p[0];
        break;
      case 3:
        q[0] = p[0], q[1] = -p[1], q[2] = -p[2];
        break;
      default:
        q[0] = p[0], q[1] = p[1], q[2] = p[2];
    }
    m.add({"C", q[0] + 0.3, q[1] - 0.7, q[2] + 1.1});
  }
  return m;
}

TEST(Dihedral, IupacSenseInEveryOrientation) {
  struct Case {
    double torsion, expected;
  };
  for (int axis = 0; axis < 4; ++axis)
    for (const Case& c : {Case{0, 0}, Case{180, kPi}, Case{-150, 7 * kPi / 6},
                          Case{-60, 5 * kPi / 3}, Case{60, kPi / 3}, Case{120, 2 * kPi / 3}}) {
      test::Molecule m = torsion_molecule(c.torsion, axis);
      EXPECT_NEAR(m.g.dihed(1, 2, 3, 4), c.expected, 1e-9)
          << "torsion " << c.torsion << " axis " << axis;
    }
  test::Molecule m = torsion_molecule(-60, 1);
  EXPECT_NEAR(m.g.dihedral(1, 2, 3, 4), 300, 1e-7);
}

TEST(Dihedral, DegenerateChains) {
  test::Molecule m{{"C", 1, 0, 1},  {"C", 0, 0, 1}, {"C", 0, 0, 0},
                   {"C", 0, 0, -2}, {"C", 0, 0, 1}, {"C", 1, 0, 0}};
  EXPECT_EQ(m.g.dihed(1, 2, 3, 4), 0);             // l on the j-k axis
  EXPECT_TRUE(std::isnan(m.g.dihed(1, 2, 5, 6)));  // j and k coincide
  EXPECT_EQ(m.g.dihed(1, 2, 3, 6), 0);             // cis, same direction
}

TEST(Centre, PlainMeanToOrigin) {
  test::Molecule m{{"C", 0, 0, 0}, {"Br", 2, 4, 6}};
  centerofmass(m.g);
  EXPECT_EQ(m.at(1), (std::array<double, 3>{-1, -2, -3}));
  EXPECT_EQ(m.at(2), (std::array<double, 3>{1, 2, 3}));

  test::Molecule one{{"O", 3, -4, 5}};
  one.g.xmode[1] = 7;
  centerofmass(one.g);
  EXPECT_EQ(one.at(1), (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(one.g.xmode[1], 7);

  test::Molecule none;
  none.g.x[1] = 5;
  centerofmass(none.g);
  EXPECT_EQ(none.g.x[1], 5);
}

TEST(DihedralAverage, CircularMeanNotAcrossTheHalfTurn) {
  struct Case {
    double a, b, expected;
  };
  for (const Case& c :
       {Case{170, -170, 180}, Case{-60, -70, -65}, Case{60, 70, 65}, Case{190, 190, -170},
        Case{10, 350, 0}, Case{180, 180, 180}, Case{10, -10, 0}, Case{-10, 10, 0},
        Case{-179, 179, 180}, Case{0, 90, 45}, Case{-90, 90, 0}, Case{720, 0, 0}}) {
    EXPECT_NEAR(dihedave(c.a, c.b), c.expected, 1e-12) << c.a << " and " << c.b;
    EXPECT_GT(dihedave(c.a, c.b), -180);
    EXPECT_LE(dihedave(c.a, c.b), 180);
  }
}

TEST(SnapToStep, NearestMultiple) {
  EXPECT_EQ(mod_round(1.26, 0.1), 13 * 0.1);
  EXPECT_EQ(mod_round(-1.26, 0.5), -1.5);
  EXPECT_EQ(mod_round(7, 2), 8);  // halves go away from zero
}

}  // namespace
}  // namespace vextal::core
