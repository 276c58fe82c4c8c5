// Out-of-plane measures, coordinate spreads, the flat-along-X orientation and the residue
// inset turn.

#include "core/geometry_plane.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/geometry_inset.h"
#include "core_fixture.h"

namespace vextal::core {
namespace {

using test::Molecule;
using P = std::array<double, 3>;

TEST(Dzsqrd, SumsOverTheRangeOfAtoms) {
  Molecule m{{"C", 0, 0, 1}, {"C", 0, 0, -2}, {"C", 5, 5, 0}, {"C", 0, 0, 3}};
  struct Case {
    int64_t i, j;
    double expected;
  };
  // The result is the sum of squared z over i to j inclusive: 1 + 4 + 0 + 9 = 14 for all four
  // atoms. A range reaching outside the molecule is cut to it, so -5..2 gives 1 + 4 = 5, and a
  // reversed range gives 0.
  for (const Case& k : {Case{1, 1, 1}, Case{1, 4, 14}, Case{2, 3, 4}, Case{3, 3, 0}, Case{4, 3, 0},
                        Case{-5, 2, 5}, Case{3, 9000, 9}})
    EXPECT_EQ(dzsqrd(m.g, k.i, k.j), k.expected) << k.i << ".." << k.j;
}

TEST(Distpoc, DistanceFromTheChromophorePlane) {
  Molecule m;
  // cxyz is filled from index 1 with the three points one after another: x, y, z of a in 1 to 3,
  // of b in 4 to 6 and of c in 7 to 9.
  auto plane = [&](P a, P b, P c) {
    for (int k = 0; k < 3; ++k) {
      m.g.cxyz[1 + k] = a[k];
      m.g.cxyz[4 + k] = b[k];
      m.g.cxyz[7 + k] = c[k];
    }
  };
  plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_NEAR(distpoc(m.g, 5, -3, 2), 2, 1e-12);
  // The distance has no sign, so a point below the plane measures the same as one above it.
  EXPECT_NEAR(distpoc(m.g, 5, -3, -2), 2, 1e-12);
  EXPECT_NEAR(distpoc(m.g, 1, 0, 0), 0, 1e-12);
  plane({1, 2, 3}, {2, 2, 4}, {0, 5, 1});
  // The fourth point is no corner: from the first it is offset by (0, 1.5, -0.5), which is at
  // right angles to the plane's normal (-3, 1, 3).
  for (P p : {P{1, 2, 3}, P{2, 2, 4}, P{0, 5, 1}, P{1, 3.5, 2.5}})
    EXPECT_NEAR(distpoc(m.g, p[0], p[1], p[2]), 0, 1e-12);

  // No plane: from the line, or from the one point.
  plane({0, 0, 0}, {1, 0, 0}, {3, 0, 0});
  // The three points lie on the X axis, so only y and z count: sqrt(9 + 16) = 5. With all points
  // equal, the offset (0, 3, 4) from that point gives 5 again.
  EXPECT_NEAR(distpoc(m.g, 7, 3, 4), 5, 1e-12);
  plane({1, 1, 1}, {1, 1, 1}, {1, 1, 1});
  EXPECT_NEAR(distpoc(m.g, 1, 4, 5), 5, 1e-12);
}

TEST(Dxdydz, SpreadsOfTheCoordinates) {
  Molecule m{{"C", 1, -2, 3}, {"C", -4, 5, 3.5}, {"C", 0, 0, -1}};
  double dx = 9, dy = 9, dz = 9;
  dxdydz(m.g.x, m.g.y, m.g.z, 3, dx, dy, dz);
  EXPECT_EQ(dx, 5);
  EXPECT_EQ(dy, 7);
  EXPECT_EQ(dz, 4.5);
  // The spreads still hold 5, 7 and 4.5 from the call above, so a count of one or less must
  // actively set them to zero.
  for (int64_t n : {1, 0, -3}) {
    dxdydz(m.g.x, m.g.y, m.g.z, n, dx, dy, dz);
    EXPECT_EQ(dx + dy + dz, 0) << n;
  }
}

// Plain mean of the atoms up to natoms, without masses; an empty molecule gives the origin because
// the loop never runs.
P centroid(const Molecule& m) {
  P c{0, 0, 0};
  for (int64_t i = 1; i <= m.g.natoms; ++i)
    for (int k = 0; k < 3; ++k) c[k] += m.at(i)[k] / static_cast<double>(m.g.natoms);
  return c;
}

TEST(OrientAlongX, LaysTheMoleculeFlatAlongX) {
  struct Case {
    std::vector<P> atoms;
  };
  // Every case is a rod of length 2 along Z, the direction that must be turned furthest. The
  // second also starts away from the origin, and the third has an off-centre middle atom.
  for (const Case& k : {Case{{{0, 0, -1}, {0, 0, 1}}}, Case{{{5, 5, 4}, {5, 5, 6}}},
                        Case{{{0, 0, -1}, {0, 0, 0.3}, {0, 0, 1}}}}) {
    Molecule m;
    for (const P& p : k.atoms) m.add({"C", p[0], p[1], p[2]});
    const Molecule before = m;
    orient_along_x_in_plane(m.g, m.w);
    EXPECT_FALSE(m.w.Q_rotation_in_progress);
    EXPECT_FALSE(m.w.Q_draw_faster);
    double dx, dy, dz;
    dxdydz(m.g.x, m.g.y, m.g.z, m.g.natoms, dx, dy, dz);
    EXPECT_GT(dx, 1.999);
    EXPECT_LT(dz, 1e-6);
    // A tilt of 1.5 degrees in the plane is allowed, which is a y spread of about 0.052 over the
    // length of 2. The same tilt leaves dx at about 1.9993, hence the 1.999 above.
    EXPECT_LT(dy, 2 * std::sin(1.5 * 0.017453292519943295));  // on X within about a degree
    for (double c : centroid(m)) EXPECT_NEAR(c, 0, 1e-12);
    // Unchanged pair distances show that the molecule was only moved and turned, not distorted.
    for (int64_t i = 1; i <= m.g.natoms; ++i)
      for (int64_t j = i + 1; j <= m.g.natoms; ++j)
        EXPECT_NEAR(m.g.rij(i, j), before.g.rij(i, j), 1e-12);
  }

  Molecule one{{"C", 3, -4, 7}};
  orient_along_x_in_plane(one.g, one.w);
  EXPECT_EQ(one.at(1), (P{0, 0, 0}));

  Molecule none;
  orient_along_x_in_plane(none.g, none.w);  // ends, changing nothing
  EXPECT_FALSE(none.w.Q_draw_faster);
}

TEST(OrientAlongX, ModeVectorsAndAppendedAtomsGoAlong) {
  // A bent, non-planar molecule centred at the origin; its mode vectors equal its positions,
  // so after the same net turn they still do. Atom 5 is appended beyond natoms.
  Molecule m{
      {"C", 0.5, 0.2, 1.1}, {"O", -0.9, 0.4, 0.3}, {"N", 0.1, -1.3, -0.6}, {"C", 0.3, 0.7, -0.8}};
  const P c = centroid(m);
  // Centring first matters because the orientation moves the centroid to the origin. Positions
  // would take part in that shift but mode vectors would not, and the two could no longer be
  // compared.
  for (int64_t i = 1; i <= 4; ++i) {
    m.g.x[i] -= c[0];
    m.g.y[i] -= c[1];
    m.g.z[i] -= c[2];
    m.g.xmode[i] = m.g.x[i];
    m.g.ymode[i] = m.g.y[i];
    m.g.zmode[i] = m.g.z[i];
  }
  m.g.x[5] = 2.5;
  m.g.y[5] = 1;
  m.g.z[5] = -1;
  // natoms stays 4 while the total is 5, so atom 5 has no part in the centroid but must still turn
  // with the rest.
  m.g.natoms_total = 5;
  m.w.Qshowvibrations = true;
  const Molecule before = m;
  orient_along_x_in_plane(m.g, m.w);
  for (int64_t i = 1; i <= 4; ++i) {
    EXPECT_NEAR(m.g.xmode[i], m.g.x[i], 1e-9) << i;
    EXPECT_NEAR(m.g.ymode[i], m.g.y[i], 1e-9) << i;
    EXPECT_NEAR(m.g.zmode[i], m.g.z[i], 1e-9) << i;
    EXPECT_NEAR(m.g.rij(i, 5), before.g.rij(i, 5), 1e-9) << i;
  }
}

TEST(Resrotate, TurnsTheInsetWithTheRotationSense) {
  struct Case {
    double a, b, c;
    P from, to;
  };
  // The 90, 90 case fixes the order of the turns: X first takes +Y to -Z, then Y takes -Z to -X.
  // The other order would end at -Z. In the last case angles of 0.001 degrees are too small to act
  // on, and the point stays where it is.
  for (const Case& k :
       {Case{90, 0, 0, {0, 1, 0}, {0, 0, -1}}, Case{0, 90, 0, {1, 0, 0}, {0, 0, -1}},
        Case{0, 0, 90, {1, 0, 0}, {0, -1, 0}}, Case{90, 90, 0, {0, 1, 0}, {-1, 0, 0}},
        Case{0.001, -0.001, 0, {1, 2, 3}, {1, 2, 3}}}) {
    Molecule m;
    m.g.nresidueatoms = 1;
    m.g.mgx[1] = k.from[0];
    m.g.mgy[1] = k.from[1];
    m.g.mgz[1] = k.from[2];
    m.g.mgx[2] = 5;  // beyond the inset: untouched
    resrotate(m.g, k.a, k.b, k.c);
    EXPECT_NEAR(m.g.mgx[1], k.to[0], 1e-11);
    EXPECT_NEAR(m.g.mgy[1], k.to[1], 1e-11);
    EXPECT_NEAR(m.g.mgz[1], k.to[2], 1e-11);
    EXPECT_EQ(m.g.mgx[2], 5);
  }

  Molecule m;
  m.g.mgy[1] = 1;
  m.g.nresidueatoms = 1;
  // Just above that threshold the turn is carried out, so z leaves zero.
  resrotate(m.g, 0.0011, 0, 0);
  EXPECT_NE(m.g.mgz[1], 0);
  m.g.nresidueatoms = 0;
  const double z = m.g.mgz[1];
  resrotate(m.g, 45, 45, 45);
  EXPECT_EQ(m.g.mgz[1], z);
  m.g.nresidueatoms = 1 << 20;  // more than the inset holds: cut, not overrun
  resrotate(m.g, 10, 0, 0);
}

}  // namespace
}  // namespace vextal::core
