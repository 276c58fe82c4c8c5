// Z-matrix to Cartesian coordinates: the frame of the first atoms, placement and torsion sense,
// turned frames, flags, the locked frame, the reports and the refusal of bad references.

#include "core/geometry_internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core_fixture.h"

namespace vextal::core {
namespace {

using test::Molecule;
using P = std::array<double, 3>;

// One Z-matrix row. r is the distance to atom n3, a the angle at n3 towards n2, and t the torsion
// about n3-n2 counted from n1; angles are in degrees. The field order lets a row be written as
// {1.5, 90, 90, 1, 2, 3}. A plain {} leaves everything zero, which suits atom 1, as it has no
// references.
struct ZAtom {
  double r = 0, a = 0, t = 0;
  int64_t n3 = 0, n2 = 0, n1 = 0;
};

// A Z-matrix molecule with the atoms given (symbols all C).
Molecule zmatrix(std::initializer_list<ZAtom> atoms) {
  Molecule m;
  for (const ZAtom& z : atoms) {
    // The zero coordinates are placeholders that internal_to_xyz must replace. The returned index
    // is 1-based, so row k of the list becomes atom k + 1 counting k from zero, and the references
    // in the rows use the same numbering.
    const int64_t i = m.add({"C", 0, 0, 0});
    m.g.r43[i] = z.r;
    m.g.a432[i] = z.a;
    m.g.t4321[i] = z.t;
    m.g.n3[i] = z.n3;
    m.g.n2[i] = z.n2;
    m.g.n1[i] = z.n1;
  }
  return m;
}

// Atoms 1 to 3 at fixed places (the locked frame), then atom 4 from them.
Molecule locked(const P& c, const P& b, const P& a, const ZAtom& k) {
  // The arguments become atoms 1, 2 and 3 in that order, so a row ending in 1, 2, 3 bonds atom 4
  // to c, takes the angle at c towards b, and counts the torsion from a.
  Molecule m{{"C", c[0], c[1], c[2]}, {"C", b[0], b[1], b[2]}, {"C", a[0], a[1], a[2]}};
  m.g.Qlock_first_three = true;
  // Starting at (7, 7, 7) makes an atom 4 that was never placed fail the position checks.
  const int64_t i = m.add({"C", 7, 7, 7});
  m.g.r43[i] = k.r;
  m.g.a432[i] = k.a;
  m.g.t4321[i] = k.t;
  m.g.n3[i] = k.n3;
  m.g.n2[i] = k.n2;
  m.g.n1[i] = k.n1;
  return m;
}

void expect_at(const Molecule& m, int64_t i, const P& p, double tol = 1e-12) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(m.at(i)[k], p[k], tol) << "atom " << i << " axis " << k;
}

// Atom 1 goes to the origin, atom 2 on +X and atom 3 in the XY plane with positive y. With bond
// partner 1 the angle opens from +X at the origin: 0.9 at 104.5 degrees gives about (-0.225,
// 0.871). With partner 2 it opens at atom 2 back towards atom 1, so x becomes 1.2 + 0.225 = 1.425.
TEST(InternalToXyz, FrameOfTheFirstThreeAtoms) {
  const double c = std::cos(104.5 * 0.017453292519943295),
               s = std::sin(104.5 * 0.017453292519943295);
  struct Case {
    int64_t natoms, n3_of_3;
    P second, third;
  };
  // The last case names atom 3 as its own bond partner. It is accepted and placed as if the
  // partner were atom 2, unlike atom 4, where a reference to itself is refused.
  for (const Case& k : {Case{1, 1, {0, 0, 0}, {0, 0, 0}}, Case{2, 1, {1.2, 0, 0}, {0, 0, 0}},
                        Case{3, 1, {1.2, 0, 0}, {0.9 * c, 0.9 * s, 0}},
                        Case{3, 2, {1.2, 0, 0}, {1.2 - 0.9 * c, 0.9 * s, 0}},
                        Case{3, 3, {1.2, 0, 0}, {1.2 - 0.9 * c, 0.9 * s, 0}}}) {
    Molecule m = zmatrix({{}, {1.2, 0, 0, 1}, {0.9, 104.5, 0, k.n3_of_3, 1}});
    // Atom 1 is moved off the origin first, so the check below proves that the origin is written
    // and not just left over.
    m.g.x[1] = m.g.y[1] = 5;
    // The molecule always has three rows; lowering natoms gives the one- and two-atom cases, and
    // only atoms within the count are checked.
    m.g.natoms = k.natoms;
    const InternalToXyzResult r = internal_to_xyz(m.g);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, "");
    expect_at(m, 1, {0, 0, 0});
    if (k.natoms >= 2) expect_at(m, 2, k.second);
    if (k.natoms >= 3) expect_at(m, 3, k.third);
  }
}

TEST(InternalToXyz, TorsionSenseAndEclipsedReference) {
  // C at the origin, B on +X, A = (1, 1, 0): a right angle and torsion 90 give (0, 0, -r).
  struct Case {
    double angle, torsion;
    P expected;
  };
  // Torsion 0 puts the atom on the same side as A, at +Y, and 180 opposite it. Changing the sign
  // of the torsion mirrors the atom through the XY plane. At a bond angle of 180 the torsion of 37
  // has no effect, because the atom lies on the extended bond line.
  for (const Case& k :
       {Case{90, 90, {0, 0, -1.5}}, Case{90, 0, {0, 1.5, 0}}, Case{90, 180, {0, -1.5, 0}},
        Case{90, -90, {0, 0, 1.5}}, Case{180, 37, {-1.5, 0, 0}}}) {
    Molecule m = zmatrix({{}, {1, 0, 0, 1}, {1, 90, 0, 2, 1}, {1.5, k.angle, k.torsion, 1, 2, 3}});
    ASSERT_TRUE(internal_to_xyz(m.g).ok);
    // The expected places of atom 4 hold only if atom 3 really is at (1, 1, 0), so that is checked
    // first.
    expect_at(m, 3, {1, 1, 0});
    expect_at(m, 4, k.expected, 1e-12);
  }
}

TEST(InternalToXyz, TorsionReferenceOnTheBondLineUsesAFixedDirection) {
  // Along +X the torsion counts from +Y towards -Z; along +Z the frame is turned and torsion 0
  // points along +Y, 90 along +X. Neither is reported.
  struct Case {
    P b, a;
    double torsion;
    P expected;
  };
  for (const Case& k :
       {Case{{1, 0, 0}, {2, 0, 0}, 0, {0, 1, 0}}, Case{{1, 0, 0}, {2, 0, 0}, 90, {0, 0, -1}},
        Case{{0, 0, 1}, {0, 0, 2}, 0, {0, 1, 0}}, Case{{0, 0, 1}, {0, 0, 2}, 90, {1, 0, 0}}}) {
    Molecule m = locked({0, 0, 0}, k.b, k.a, {1, 90, k.torsion, 1, 2, 3});
    const InternalToXyzResult r = internal_to_xyz(m.g);
    // Exactly collinear references stay silent here, while a reference slightly off the line is
    // reported in the nearly collinear test below.
    EXPECT_EQ(r.message, "");
    expect_at(m, 4, k.expected, 1e-12);
  }
}

TEST(InternalToXyz, MeasuresGiveTheInternalsBackInNormalAndTurnedFrames) {
  // The bond partner's frame: C-B along a general direction, along +Z (turned) and along -Z.
  const P frames[][3] = {{{0.3, -0.2, 0.5}, {1.1, 0.7, -0.4}, {2.0, 0.1, 0.9}},
                         {{0.1, 0.2, 0.3}, {0.12, 0.21, 1.8}, {1.0, -0.5, 2.2}},
                         {{0.1, 0.2, 0.3}, {0.05, 0.2, -1.2}, {-0.8, 1.0, -1.5}}};
  for (const auto& f : frames)
    for (double angle : {12.0, 70.0, 109.47, 150.0, 179.0})
      for (double torsion : {-179.5, -120.0, -1.0, 0.0, 33.0, 90.0, 180.0}) {
        // Each combination of frame, angle and torsion is built and then measured again, so an
        // error in the turned frames shows up without working out coordinates by hand.
        Molecule m = locked(f[0], f[1], f[2], {1.37, angle, torsion, 1, 2, 3});
        ASSERT_TRUE(internal_to_xyz(m.g).ok);
        EXPECT_NEAR(m.g.rij(4, 1), 1.37, 1e-12);
        EXPECT_NEAR(m.g.bond_angle(4, 1, 2), angle, 1e-9);
        // dihed works through an arc cosine, good to about 1e-6 degrees near 0 and 180.
        const double expected = std::fmod(torsion + 360, 360);
        // dihedral answers in 0 to 360, so -179.5 is expected as 180.5. The remainder compares
        // around the circle: a measured 359.999999 against 0 counts as -0.000001, not as almost a
        // full turn.
        EXPECT_NEAR(std::remainder(m.g.dihedral(4, 1, 2, 3) - expected, 360), 0, 1e-5)
            << "angle " << angle << " torsion " << torsion;
      }
}

TEST(InternalToXyz, CartesianFlagsFollowTheInternalOnes) {
  struct Case {
    int64_t r, a, t, expected;
  };
  // The three Cartesian flags share one value. A length or angle flag counts only when positive,
  // so -1 there gives 0, but a torsion flag of -1 counts as set and gives 1.
  for (const Case& k : {Case{0, 0, -1, 1}, Case{-1, 0, 0, 0}, Case{0, -1, 0, 0}, Case{1, 0, 0, 1},
                        Case{0, 1, 0, 1}, Case{0, 0, 1, 1}, Case{0, 0, 0, 0}}) {
    Molecule m = zmatrix({{}, {1, 0, 0, 1}, {1, 90, 0, 2, 1}, {1.5, 90, 90, 1, 2, 3}});
    // The value 7 is neither expected result, so both the 0 and the 1 must be written.
    m.g.oppx[4] = m.g.oppy[4] = m.g.oppz[4] = 7;
    m.g.oppr43[4] = k.r;
    m.g.oppa432[4] = k.a;
    m.g.oppt4321[4] = k.t;
    ASSERT_TRUE(internal_to_xyz(m.g).ok);
    EXPECT_EQ(m.g.oppx[4], k.expected);
    EXPECT_EQ(m.g.oppy[4], k.expected);
    EXPECT_EQ(m.g.oppz[4], k.expected);
  }
}

TEST(InternalToXyz, LockedFrameKeepsTheFirstThreeAtoms) {
  Molecule m = locked({0.5, 0.5, 0.5}, {2, 0, 0}, {2, 2, 0}, {0, 0, 0, 1, 2, 3});
  m.g.r43[2] = 9;  // disagrees with the coordinates, and is ignored
  // With oppr43 at 1, atom 2 would get Cartesian flags of 1 if it were rebuilt. Its -1 surviving
  // shows that locking protects the flags as well as the coordinates.
  m.g.oppx[2] = -1;
  m.g.oppr43[2] = 1;
  ASSERT_TRUE(internal_to_xyz(m.g).ok);
  expect_at(m, 1, {0.5, 0.5, 0.5});
  expect_at(m, 2, {2, 0, 0});
  EXPECT_EQ(m.g.oppx[2], -1);
  expect_at(m, 4, {0.5, 0.5, 0.5});  // r43 = 0 puts the atom on its bond partner

  m.g.natoms = 3;  // nothing to rebuild
  m.g.x[2] = 3;
  ASSERT_TRUE(internal_to_xyz(m.g).ok);
  EXPECT_EQ(m.g.x[2], 3);
}

TEST(InternalToXyz, CoincidentReferencesAreReportedOnceAndLaterAtomsPlaced) {
  // Atoms 4 and 5 name the same atom as bond partner and angle reference.
  Molecule m = zmatrix({{},
                        {1, 0, 0, 1},
                        {1, 90, 0, 2, 1},
                        {1.5, 90, 90, 1, 1, 3},
                        {1.5, 90, 90, 2, 2, 3},
                        {1.2, 100, 60, 1, 2, 3}});
  const InternalToXyzResult r = internal_to_xyz(m.g);
  EXPECT_TRUE(r.ok);
  // The result lists the atoms being placed, 4 and 5, whereas the message names the pair of
  // references that coincide, here the same atom twice.
  EXPECT_EQ(r.coincident, (std::vector<int64_t>{4, 5}));
  EXPECT_EQ(r.message,
            "atom numbers 1 and 1 are coincident- please fix\n"
            "atom numbers 2 and 2 are coincident- please fix");
  for (int64_t i = 4; i <= 6; ++i)
    for (double v : m.at(i)) EXPECT_TRUE(std::isfinite(v)) << "atom " << i;
  // The angle has no meaning for atom 4, but its bond length is still honoured. Atom 6 uses
  // distinct references and must come out exact.
  EXPECT_NEAR(m.g.rij(4, 1), 1.5, 1e-12);
  EXPECT_NEAR(m.g.bond_angle(6, 1, 2), 100, 1e-9);
}

TEST(InternalToXyz, NearlyCollinearReferencesReportedOrCountedInTestMode) {
  // The torsion reference lies 0.01 Angstrom off the line C-B.
  auto make = [](double angle) {
    return locked({0, 0, 0}, {1, 0, 0}, {2, 0.01, 0}, {1.2, angle, 60, 1, 2, 3});
  };
  Molecule m = make(109.5);
  InternalToXyzResult r = internal_to_xyz(m.g);
  EXPECT_EQ(r.collinear, (std::vector<int64_t>{4}));
  EXPECT_EQ(r.message,
            "the atoms being used to define atom 4 whose bond-angle is not zero or 180 degreees, "
            "are in an almost straight line");
  EXPECT_NEAR(m.g.dihedral(4, 1, 2, 3), 60, 1e-9);  // placed normally all the same

  m = make(109.5);
  // A nonzero count and an existing comment show that test mode adds to both instead of starting
  // them afresh.
  m.g.nbadinternals = 2;
  m.g.coord_test_comment = "x";
  r = internal_to_xyz(m.g, true);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(m.g.nbadinternals, 3);
  EXPECT_EQ(m.g.coord_test_comment, "x, atom 4 defined by 3 in a line");

  m = make(180);  // a straight bond angle needs no torsion reference
  EXPECT_EQ(internal_to_xyz(m.g).message, "");

  // A turned frame is noted in test mode only.
  m = locked({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 90, 0, 1, 2, 3});
  EXPECT_EQ(internal_to_xyz(m.g, true).message, "");
  // The separator is written even when the comment was empty, hence the leading comma.
  EXPECT_EQ(m.g.coord_test_comment, ", internal_to_text k>=1");
}

TEST(InternalToXyz, ManyBadAtomsGiveOneShortReport) {
  Molecule m = zmatrix({{}, {1, 0, 0, 1}, {1, 90, 0, 2, 1}});
  for (int k = 0; k < 12; ++k) {
    const int64_t i = m.add({"C", 0, 0, 0});
    m.g.r43[i] = 1;
    m.g.a432[i] = 90;
    m.g.n3[i] = m.g.n2[i] = 2;
    m.g.n1[i] = 1;
  }
  const InternalToXyzResult r = internal_to_xyz(m.g);
  EXPECT_EQ(r.coincident.size(), 12u);
  // Eight atoms get a line each and a closing line counts the other 12 - 8 = 4. That makes nine
  // lines, joined by eight newlines; the coincident list still holds all twelve.
  EXPECT_EQ(std::count(r.message.begin(), r.message.end(), '\n'), 8);
  EXPECT_NE(r.message.find("... and 4 more atoms like these"), std::string::npos);
}

TEST(InternalToXyz, ReferencesThatAreNoEarlierAtomAreRefused) {
  struct Case {
    int64_t n3, n2, n1;
    std::string message;
  };
  // The cases cover zero, a negative number, the atom itself, a later atom that exists, and a
  // number far beyond the molecule. Each message names the offending kind of reference.
  for (const Case& k :
       {Case{0, 2, 3,
             "Atom 4 of the Z-matrix has bond reference atom 0; a reference must be an "
             "earlier atom, 1 to 3."},
        Case{1, -2, 3,
             "Atom 4 of the Z-matrix has angle reference atom -2; a reference must be "
             "an earlier atom, 1 to 3."},
        Case{1, 2, 4,
             "Atom 4 of the Z-matrix has dihedral reference atom 4; a reference must "
             "be an earlier atom, 1 to 3."},
        Case{5, 2, 3,
             "Atom 4 of the Z-matrix has bond reference atom 5; a reference must be an "
             "earlier atom, 1 to 3."},
        Case{1, 2, 99999,
             "Atom 4 of the Z-matrix has dihedral reference atom 99999; a "
             "reference must be an earlier atom, 1 to 3."}}) {
    Molecule m = zmatrix({{},
                          {1, 0, 0, 1},
                          {1, 90, 0, 2, 1},
                          {1.5, 90, 90, k.n3, k.n2, k.n1},
                          {1.5, 90, 90, 1, 2, 3}});
    // The marks 41 to 45 must survive the refusal, even for atoms 1 to 3 whose rows are valid. The
    // references therefore have to be checked before any coordinate is written.
    for (int64_t i = 1; i <= 5; ++i) m.g.x[i] = 40 + static_cast<double>(i);
    EXPECT_EQ(zmatrix_reference_error(m.g), k.message);
    const InternalToXyzResult r = internal_to_xyz(m.g);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, k.message);
    for (int64_t i = 1; i <= 5; ++i) EXPECT_EQ(m.g.x[i], 40 + static_cast<double>(i));
  }

  Molecule big;
  // An atom count one past the upper bound of the coordinate array must be refused too.
  big.g.natoms = big.g.x.ubound() + 1;
  EXPECT_FALSE(internal_to_xyz(big.g).ok);
}

}  // namespace
}  // namespace vextal::core
