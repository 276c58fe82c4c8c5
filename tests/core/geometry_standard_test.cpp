// The standardising Z-matrix builder: reference choice, the snapping tables, the repair of a
// straight dihedral reference, and the entries atoms 1 to 3 cannot have.

#include "core/geometry_standard.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry_internal.h"
#include "core_fixture.h"

namespace vextal::core {
namespace {

using test::Molecule;

struct Refs {
  int64_t n3, n2, n1;
  bool operator==(const Refs&) const = default;
};
Refs refs(const Molecule& m, int64_t i) { return {m.g.n3[i], m.g.n2[i], m.g.n1[i]}; }

// A carbon chain 1-2-3-4 (bonds 1.5, angle 1-2-3 of 110 degrees) with the given angle 2-3-4 and
// dihedral 1-2-3-4, built by internal_to_xyz.
Molecule chain(double angle, double dihedral) {
  Molecule m{{"C", 0, 0, 0}, {"C", 0, 0, 0}, {"C", 0, 0, 0}, {"C", 0, 0, 0}};
  m.g.r43[2] = m.g.r43[3] = m.g.r43[4] = 1.5;
  m.g.n3[2] = 1;
  m.g.n3[3] = 2;
  m.g.n2[3] = 1;
  m.g.a432[3] = 110;
  m.g.n3[4] = 3;
  m.g.n2[4] = 2;
  m.g.n1[4] = 1;
  m.g.a432[4] = angle;
  m.g.t4321[4] = dihedral;
  EXPECT_TRUE(internal_to_xyz(m.g).ok);
  return m;
}

TEST(StandardInternals, BondLengths) {
  struct Case {
    const char *a, *b;
    double r, expected;
  };
  for (const Case& k :
       {Case{"C", "C", 1.54, 1.5}, Case{"C", "C", 1.46, 1.45}, Case{"C", "C", 1.40, 1.397},
        Case{"C", "C", 1.34, 1.35}, Case{"C", "C", 1.20, 1.21}, Case{"C", "C", 1.38, 1.38},
        Case{"c", "C", 2.5, 1.5}, Case{"C", "H", 1.01, 1.09}, Case{"h", "c", 1.2, 1.09},
        Case{"N", "H", 1.02, 1.02}, Case{"C", "O", 1.43, 1.43}}) {
    Molecule m{{k.a, 0, 0, 0}, {k.b, k.r, 0, 0}};
    XYZ_to_standard_internal(m.g, false);
    EXPECT_EQ(refs(m, 2), (Refs{1, 0, 0}));
    EXPECT_NEAR(m.g.r43[2], k.expected, 1e-12) << k.a << "-" << k.b << " " << k.r;
    EXPECT_EQ(m.g.a432[2], 0);
    EXPECT_EQ(m.g.t4321[2], 0);
  }
}

TEST(StandardInternals, AnglesFromTheFourthAtomOn) {
  struct Case {
    double angle, expected;
  };
  for (const Case& k : {Case{104, 109}, Case{112, 109}, Case{114.5, 114.5}, Case{118, 120},
                        Case{124.9, 120}, Case{125, 125}, Case{95, 95}}) {
    Molecule m = chain(k.angle, 60);
    XYZ_to_standard_internal(m.g, false);
    EXPECT_EQ(refs(m, 4), (Refs{3, 2, 1}));
    EXPECT_NEAR(m.g.a432[4], k.expected, 1e-9) << k.angle;
    EXPECT_NEAR(m.g.a432[3], 110, 1e-9);  // atom 3 keeps its measured angle
    EXPECT_EQ(m.g.n1[3], 0);
    EXPECT_EQ(m.g.t4321[3], 0);
  }
}

TEST(StandardInternals, Dihedrals) {
  struct Case {
    double dihedral, expected;
  };
  for (const Case& k : {Case{7, 0}, Case{-7, 0}, Case{175, 180}, Case{-175, -180}, Case{180, -180},
                        Case{169, 169}, Case{60, 60}, Case{-60, -60}}) {
    Molecule m = chain(110, k.dihedral);
    XYZ_to_standard_internal(m.g, false);
    // A straight chain measures a hair either side of 180, and either sign is that chain.
    const double error = std::fabs(k.dihedral) == 180
                             ? std::remainder(m.g.t4321[4] - k.expected, 360)
                             : m.g.t4321[4] - k.expected;
    EXPECT_NEAR(error, 0, 1e-6) << k.dihedral;
    EXPECT_FALSE(std::signbit(m.g.t4321[4]) && m.g.t4321[4] == 0);
  }
}

TEST(StandardInternals, ReferencePenaltiesTiesAndCreationMode) {
  // A carbon 1.5 away (score 2.25) beats a hydrogen 1.0 away (score 101).
  Molecule m{{"C", 0, 0, 0}, {"H", 1.5, 1.0, 0}, {"C", 1.5, 0, 0}};
  XYZ_to_standard_internal(m.g, false);
  EXPECT_EQ(m.g.n3[3], 1);

  // Equal scores go to the lower number.
  m.set({{"C", 0, 0, 0}, {"C", 2, 0, 0}, {"C", 1, 0, 0}});
  XYZ_to_standard_internal(m.g, false);
  EXPECT_EQ(refs(m, 3), (Refs{1, 2, 0}));

  // Creation mode gives the last atom the atom it was attached to.
  m.set({{"C", 0, 0, 0},
         {"C", 1.5, 0, 0},
         {"C", 2.2, 1.3, 0},
         {"C", 3.7, 1.3, 0},
         {"C", 4.4, 2.6, 0.4}});
  m.g.iatom3 = 2;
  XYZ_to_standard_internal(m.g, true);
  EXPECT_EQ(m.g.n3[5], 2);
  XYZ_to_standard_internal(m.g, false);
  EXPECT_EQ(m.g.n3[5], 4);
  m.g.iatom3 = 5;  // not an earlier atom: searched as usual
  XYZ_to_standard_internal(m.g, true);
  EXPECT_EQ(m.g.n3[5], 4);
}

TEST(StandardInternals, StraightDihedralReferenceIsSwappedOrRepaired) {
  // 1-2-3 on a line: atom 4's dihedral reference 1 lies in line with 3 and 2, so angle and
  // dihedral references are exchanged.
  Molecule m{{"C", 0, 0, 0}, {"C", 1.2, 0, 0}, {"C", 2.4, 0, 0}, {"C", 3.0, 1.0, 0}};
  XYZ_to_standard_internal(m.g, false);
  EXPECT_EQ(refs(m, 4), (Refs{3, 1, 2}));

  // Angle 1-2-3 of 168 degrees is below the search's 170 but above the value step's 165: the
  // dihedral reference of atom 5 becomes atom 4, nearest to atom 2 at a usable angle.
  const double c12 = std::cos(12 * 0.017453292519943295), s12 = std::sin(12 * 0.017453292519943295);
  const double x3 = 1.5 + 1.5 * c12, y3 = 1.5 * s12;
  m.set({{"C", 0, 0, 0},
         {"C", 1.5, 0, 0},
         {"C", x3, y3, 0},
         {"C", 1.5, 0, 2.0},
         {"C", x3, y3 + 1.5, 0}});
  XYZ_to_standard_internal(m.g, false);
  EXPECT_EQ(refs(m, 5), (Refs{3, 2, 4}));
}

TEST(StandardInternals, FlagsAndTheEntriesTheFirstAtomsLack) {
  Molecule m{{"O", 1, 2, 3}};
  for (int64_t i = 1; i <= 3; ++i) {
    m.g.n1[i] = m.g.n2[i] = m.g.n3[i] = 9;
    m.g.r43[i] = m.g.a432[i] = m.g.t4321[i] = 9;
  }
  m.g.oppr43[1] = m.g.oppa432[1] = m.g.oppt4321[1] = 0;
  XYZ_to_standard_internal(m.g, false);
  EXPECT_EQ(m.g.n4[1], 1);
  EXPECT_EQ(refs(m, 1), (Refs{0, 0, 0}));
  EXPECT_EQ(m.g.n2[2], 0);
  EXPECT_EQ(m.g.n1[2], 0);
  EXPECT_EQ(m.g.n1[3], 0);
  for (double v : {m.g.r43[1], m.g.a432[1], m.g.t4321[1], m.g.a432[2], m.g.t4321[2], m.g.t4321[3]})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(m.g.oppr43[1] + m.g.oppa432[1] + m.g.oppt4321[1], 3);
}

TEST(StandardInternals, UnmeasurableValuesAreStoredAsZero) {
  // Atoms 2 and 3 at one place: the angle and the dihedral through them have no value.
  Molecule m{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 1.5, 0, 0}, {"C", 1.5, 1.5, 0.3}};
  XYZ_to_standard_internal(m.g, false);
  for (int64_t i = 1; i <= 4; ++i) {
    EXPECT_TRUE(std::isfinite(m.g.r43[i])) << i;
    EXPECT_TRUE(std::isfinite(m.g.a432[i])) << i;
    EXPECT_TRUE(std::isfinite(m.g.t4321[i])) << i;
  }
}

TEST(StandardInternals, RebuiltStructureIsStandardised) {
  // A slightly distorted ethylene: the cleanup's two steps give the standard shape.
  Molecule m{{"C", 0, 0, 0},         {"C", 1.33, 0.02, 0},    {"H", -0.55, 0.95, 0.03},
             {"H", -0.57, -0.93, 0}, {"H", 1.9, 0.95, -0.04}, {"H", 1.88, -0.93, 0.05}};
  XYZ_to_standard_internal(m.g, false);
  ASSERT_TRUE(internal_to_xyz(m.g).ok);
  EXPECT_NEAR(m.g.rij(1, 2), 1.35, 1e-9);
  for (int64_t h = 3; h <= 6; ++h) EXPECT_NEAR(std::min(m.g.rij(h, 1), m.g.rij(h, 2)), 1.09, 1e-9);
  for (int64_t i = 1; i <= 6; ++i) EXPECT_NEAR(m.g.z[i], 0, 1e-9);  // dihedrals snapped flat
}

}  // namespace
}  // namespace vextal::core
