// Turning, orienting and exchanging atoms; the Orient menu's commands.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/orient_commands.h"
#include "core_fixture.h"

namespace vextal::core {
namespace {

using test::Molecule;
using P = std::array<double, 3>;

// Pins down how a molecule is turned: first the rotate, orient and flipatoms methods, then the
// menu commands, whose CommandOutcome tells the window what to do next. Each test builds a small
// Molecule, with the atoms in g and the window state in w, calls an operation and compares the
// result with coordinates worked out by hand or with a copy taken beforehand. Atoms count from 1,
// while the P arrays count from 0. A refused alignment must leave the atoms where they were; an
// accepted turn must carry dipole and mode vectors along when their flags are set.
void expect_at(const Molecule& m, int64_t i, P p, double tol) {
  EXPECT_NEAR(m.g.x[i], p[0], tol) << "atom " << i;
  EXPECT_NEAR(m.g.y[i], p[1], tol) << "atom " << i;
  EXPECT_NEAR(m.g.z[i], p[2], tol) << "atom " << i;
}

// The angles are in degrees. A positive X turn takes +y to -z, a positive Y turn +x to -z, and a
// positive Z turn +x to -y.
TEST(Rotate, SenseOrderAndThreshold) {
  struct Case {
    double a, b, c;
    P from, to;
  };
  // The 30, 40 case fixes the order: the X turn leaves (1, 0, 0) alone, then Y gives (cos 40, 0,
  // -sin 40). With Y first, the X turn would bring y to about -0.32. The last two cases show that
  // angles up to 0.001 degree in size are skipped: a turn of 0.0005 would already shift z by
  // 8.7e-6, far over the tolerance.
  for (const Case& c :
       {Case{90, 0, 0, {0, 1, 0}, {0, 0, -1}}, Case{90, 0, 0, {0, 0, 1}, {0, 1, 0}},
        Case{0, 90, 0, {1, 0, 0}, {0, 0, -1}}, Case{0, 0, 90, {1, 0, 0}, {0, -1, 0}},
        Case{30, 40, 0, {1, 0, 0}, {0.766044443, 0, -0.642787610}},
        Case{0.0005, 0, 0, {0, 1, 0}, {0, 1, 0}},
        Case{0.001, -0.001, 0.001, {1, 2, 3}, {1, 2, 3}}}) {
    Molecule m{{"C", c.from[0], c.from[1], c.from[2]}};
    m.g.rotate(c.a, c.b, c.c, m.w);
    expect_at(m, 1, c.to, 1e-9);
  }
  Molecule m{{"C", 0, 1, 0}};
  m.g.rotate(0.002, 0, 0, m.w);
  // 0.002 degree is over the threshold, but y falls by only about 6e-10, less than the 1e-9 used
  // above, so the check asks for any change at all.
  EXPECT_NE(m.g.y[1], 1);
  Molecule nan{{"C", 1, 2, 3}};
  nan.g.rotate(std::numeric_limits<double>::quiet_NaN(), 0, 0, nan.w);
  // Tolerance zero: a NaN angle must count as no turn, or it would spread into the coordinates.
  expect_at(nan, 1, {1, 2, 3}, 0);
}

TEST(Rotate, CarriesExtractionAtomsModesDipoleAndRibbons) {
  Molecule m{{"C", 1, 0, 0}, {"C", 0, 1, 0}};
  m.g.x[3] = 1;  // kept after natoms by the binding-site extraction
  // The turn has to run to natoms_total, not natoms, or atom 3 would be left behind.
  m.g.natoms_total = 3;
  m.g.xmode[1] = 1;
  m.g.rotate(0, 0, 90, m.w);
  expect_at(m, 3, {0, -1, 0}, 1e-11);
  EXPECT_EQ(m.g.xmode[1], 1);  // no mode display: the vectors stay

  // With the display flags set the vectors turn like positions: the mode (1, 0) becomes (0, -1)
  // and the dipole (2, 0) becomes (0, -2).
  m.w.Qshowvibrations = true;
  m.g.Qshowdipole = true;
  m.w.dipole_moment[1] = 2;
  m.g.rotate(0, 0, 90, m.w);
  EXPECT_NEAR(m.g.xmode[1], 0, 1e-11);
  EXPECT_NEAR(m.g.ymode[1], -1, 1e-11);
  EXPECT_NEAR(m.w.dipole_moment[1], 0, 1e-11);
  EXPECT_NEAR(m.w.dipole_moment[2], -2, 1e-11);

  int ribbons = 0;
  m.g.services.select_ribbons = [&] { ++ribbons; };
  m.g.Qribbon_mode = true;
  m.g.Qkeeptrack = true;
  // In ribbon mode even a turn by three zero angles selects the ribbons again.
  m.g.rotate(0, 0, 0, m.w);
  EXPECT_EQ(ribbons, 1);
  EXPECT_TRUE(m.g.Qprotein_rotated);
  m.g.rotate(1, 2, 3, m.w);
  // The totals grow only while Qkeeptrack is set: 1 + 2 + 3 = 6, without the two earlier quarter
  // turns about Z.
  EXPECT_EQ(m.g.Txx + m.g.Tyy + m.g.Tzz, 6);
}

TEST(Rotate, TurnsProteinModeVectorsWithoutTheVibrationDisplay) {
  // Protein normal-mode data are turned with the molecule even while no vibration is shown.
  Molecule m{{"C", 1, 0, 0}, {"C", 0, 1, 0}};
  m.g.Qprotein_mode_data = true;
  m.g.xmode[2] = 1;
  m.g.rotate(0, 0, 90, m.w);
  EXPECT_NEAR(m.g.xmode[2], 0, 1e-11);
  EXPECT_NEAR(m.g.ymode[2], -1, 1e-11);
}

TEST(Orient, ThreeAtomsIntoTheXYPlane) {
  Molecule m{{"C", 1, 2, 3}, {"C", 4, 6, 3}, {"C", 1, 2, 8}, {"C", 2, 2, 2}};
  // n1 goes to the origin, n2 onto +x and n3 into the XY plane on the positive y side. Seen from
  // atom 1, atom 2 lies at (3, 4, 0), hence 5 along x, and atom 3 at (0, 0, 5), hence 5 along y.
  // Atom 4 at (1, 0, -1) projects onto the new axes as 0.6, -1 and 0.8; a mirrored result would
  // give -0.8.
  ASSERT_TRUE(m.g.orient(1, 2, 3, m.w).ok);
  expect_at(m, 1, {0, 0, 0}, 1e-9);
  expect_at(m, 2, {5, 0, 0}, 1e-9);
  expect_at(m, 3, {0, 5, 0}, 1e-9);
  expect_at(m, 4, {0.6, -1, 0.8}, 1e-9);

  // Already oriented: every turn is skipped.
  const Molecule before = m;
  ASSERT_TRUE(m.g.orient(1, 2, 3, m.w).ok);
  // Compared exactly, since even a tiny turn could leave rounding in the coordinates.
  for (int64_t i = 1; i <= 4; ++i) EXPECT_EQ(m.at(i), before.at(i));

  // n3 on the negative y side: a half turn about X.
  Molecule below{{"C", 0, 0, 0}, {"C", 2, 0, 0}, {"C", 1, -1, 0}, {"C", 1, 1, 1}};
  ASSERT_TRUE(below.g.orient(1, 2, 3, below.w).ok);
  expect_at(below, 3, {1, 1, 0}, 1e-10);
  expect_at(below, 4, {1, -1, -1}, 1e-10);

  // A plane x = 5: the X angle is undefined and skipped; the Y turn lays the plane down.
  Molecule wall{{"C", 5, 0, 0}, {"C", 5, 3, 0}, {"C", 5, 1, 2}};
  ASSERT_TRUE(wall.g.orient(1, 2, 3, wall.w).ok);
  expect_at(wall, 2, {3, 0, 0}, 1e-9);
  EXPECT_GT(wall.g.y[3], 0);
  EXPECT_NEAR(wall.g.z[3], 0, 1e-9);
}

TEST(Orient, KeepsDistancesAndTurnsDipoleAndModes) {
  Molecule m{{"O", 0.3, -1.2, 2.2},
             {"C", 1.7, 0.4, -0.5},
             {"N", -2.1, 0.9, 1.1},
             {"H", 0.2, 2.2, -1.9},
             {"S", 3.3, -2.2, 0.7}};
  // Taken before the turn, both for the distance checks and as the start of the vibration half
  // below.
  Molecule ref = m;
  m.g.Qshowdipole = true;
  // The dipole is made the vector from atom 1 to atom 4, so it must still equal that difference
  // after the turn. The shift to the origin cancels out of it.
  for (int k = 1; k <= 3; ++k) m.w.dipole_moment[k] = m.at(4)[k - 1] - m.at(1)[k - 1];
  ASSERT_TRUE(m.g.orient(2, 5, 3, m.w).ok);
  for (int64_t i = 1; i <= 5; ++i)
    for (int64_t j = i + 1; j <= 5; ++j) EXPECT_NEAR(m.g.rij(i, j), ref.g.rij(i, j), 1e-10);
  for (int k = 1; k <= 3; ++k)
    EXPECT_NEAR(m.w.dipole_moment[k], m.at(4)[k - 1] - m.at(1)[k - 1], 1e-10);

  // With vibrations shown the mode vectors turn with the molecule, once.
  Molecule v = ref;
  v.w.Qshowvibrations = true;
  // Each mode vector is its atom's offset from atom 1, so the same comparison works here; a vector
  // turned twice, or not at all, would no longer match.
  for (int64_t i = 1; i <= 5; ++i) {
    v.g.xmode[i] = v.g.x[i] - v.g.x[1];
    v.g.ymode[i] = v.g.y[i] - v.g.y[1];
    v.g.zmode[i] = v.g.z[i] - v.g.z[1];
  }
  ASSERT_TRUE(v.g.orient(2, 5, 3, v.w).ok);
  for (int64_t i = 1; i <= 5; ++i) {
    EXPECT_NEAR(v.g.xmode[i], v.g.x[i] - v.g.x[1], 1e-10);
    EXPECT_NEAR(v.g.ymode[i], v.g.y[i] - v.g.y[1], 1e-10);
    EXPECT_NEAR(v.g.zmode[i], v.g.z[i] - v.g.z[1], 1e-10);
  }
}

TEST(Orient, RefusesTriplesThatDefineNoPlane) {
  struct Case {
    int64_t n1, n2, n3;
  };
  // Atoms 1, 2, 3 on a line, 4 on top of 1, 5 off the line.
  Molecule m{{"C", 0, 0, 0}, {"C", 1, 1, 1}, {"C", 2, 2, 2}, {"C", 0, 0, 0}, {"C", 0, 1, 0}};
  m.g.xmode[0] = 0;
  const Molecule before = m;
  // In 2, 1, 3 the first atom lies between the other two, so the line is straight seen from there
  // too. 0 and 6 fall just outside the five atoms.
  for (const Case& c :
       {Case{1, 2, 3}, Case{1, 4, 5}, Case{2, 1, 3}, Case{1, 1, 2}, Case{0, 1, 2}, Case{1, 2, 6}}) {
    const GeometryResult r = m.g.orient(c.n1, c.n2, c.n3, m.w);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.message.empty());
    for (int64_t i = 1; i <= 5; ++i) EXPECT_EQ(m.at(i), before.at(i));
  }
  EXPECT_TRUE(m.g.orient(1, 2, 5, m.w).ok);
}

TEST(FlipAtoms, CartesianDeckOnly) {
  Molecule m{{"C", 1, 2, 3}, {"Cl", 4, 5, 6}};
  m.g.oppx[1] = 1;
  m.g.atomcharge[1] = 0.5;
  m.g.selected[1] = true;
  m.g.assign_vanderwalls();
  EXPECT_FALSE(m.g.flipatoms(1, 2));  // a Z-matrix deck
  EXPECT_EQ(m.g.atom[1], "C");
  m.g.Qxyz = true;
  EXPECT_TRUE(m.g.flipatoms(1, 2));
  EXPECT_EQ(m.g.atom[1], "Cl");
  EXPECT_EQ(m.at(1), (P{4, 5, 6}));
  // oppx moves with the atom, while atomcharge and selected stay with the number: atom 1 keeps 0.5
  // and its selection although it is now Cl.
  EXPECT_EQ(m.g.oppx[2], 1);
  EXPECT_EQ(m.g.atomcharge[1], 0.5);
  EXPECT_TRUE(m.g.selected[1]);
  EXPECT_EQ(m.g.atom_rstar[1], 2.15f);
  EXPECT_FALSE(m.g.flipatoms(1, 3));
  EXPECT_FALSE(m.g.flipatoms(0, 1));
}

TEST(OrientCommands, CentreOfMass) {
  Molecule m{{"C", 0, 0, 0}, {"C", 2, 4, 6}};
  m.g.Qxyz = true;
  const CommandOutcome out = COM_coordinates(m.g);
  EXPECT_TRUE(out.push_undo);
  EXPECT_TRUE(out.end_renumber_mode);
  EXPECT_TRUE(out.rewrite_deck);
  EXPECT_FALSE(out.redraw);
  // Two equal masses put the centre at (1, 2, 3), which is subtracted from each atom.
  EXPECT_EQ(m.at(1), (P{-1, -2, -3}));
  // With no atoms the undo copy is still asked for, but there is no deck to rewrite.
  Molecule none;
  EXPECT_TRUE(COM_coordinates(none.g).push_undo);
  EXPECT_FALSE(COM_coordinates(none.g).rewrite_deck);
}

TEST(OrientCommands, AlignmentRefusalPushesNoUndoCopy) {
  struct Case {
    Alignment which;
    const char *n1, *n2, *n3;
    const char* message;  // empty: accepted
  };
  // For an axis the third number matters little, so one that repeats n1 or n2 is replaced by n2 +
  // 1. That turns 1, 2, 2 into 1, 2, 3; but 3, 2, 2 becomes 3, 2, 3 and is refused, and 1, 4, 1
  // becomes 1, 4, 5, beyond the four atoms. The plane alignment takes the number as typed. Text is
  // cut to a whole number, so "2.9" reads as 2 and "abc" as 0.
  const Case cases[] = {
      {Alignment::XAxis, "1", "2", "2", ""},
      {Alignment::XAxis, "3", "2", "2",
       "Can't orient molecule, please make sure n1<>n2<>n3; n1=3, n2=2, n3=3"},
      {Alignment::XAxis, "1", "4", "1",
       "Can't orient molecule, please make sure n1<>n2<>n3; n1=1, n2=4, n3=5"},
      {Alignment::XYPlane, "2", "2", "5",
       "Can't orient molecule, please make sure n1<>n2<>n3; n1=2, n2=2, n3=5"},
      {Alignment::XYPlane, "2.9", "abc", "1",
       "Can't orient molecule, please make sure n1<>n2<>n3; n1=2, n2=0, n3=1"},
      {Alignment::YAxis, "-1", "2", "3",
       "Can't orient molecule, please make sure n1<>n2<>n3; n1=-1, n2=2, n3=3"},
      {Alignment::ZAxis, "1", "2", "9",
       "Can't orient molecule, please make sure n1<>n2<>n3; n1=1, n2=2, n3=9"},
      {Alignment::XYPlane, "4", "2", "3", ""},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so that an accepted alignment does not move the atoms of the next.
    Molecule m{{"C", 0.5, 0.1, 0}, {"C", 2, 0.3, 0.2}, {"C", 1, 1.5, -0.4}, {"C", -1, 0.2, 0.9}};
    m.g.Qxyz = true;
    const Molecule before = m;
    const CommandOutcome out = align_molecule(m.g, m.w, c.which, c.n1, c.n2, c.n3);
    EXPECT_EQ(out.message, c.message);
    EXPECT_TRUE(out.end_renumber_mode);
    if (*c.message) {
      EXPECT_TRUE(out.refused);
      EXPECT_FALSE(out.push_undo);
      EXPECT_FALSE(out.rewrite_deck);
      for (int64_t i = 1; i <= 4; ++i) EXPECT_EQ(m.at(i), before.at(i));
      // The numbers are stored only once the alignment is accepted.
      EXPECT_EQ(m.g.n123xyz[1], 0);
    } else {
      EXPECT_FALSE(out.refused);
      EXPECT_TRUE(out.push_undo);
      EXPECT_TRUE(out.redraw);
      EXPECT_TRUE(out.rewrite_deck);
      EXPECT_NE(m.g.n123xyz[1], 0);
    }
  }

  // Atoms on one line are refused before anything is pushed.
  Molecule line{{"C", 0, 0, 0}, {"C", 1, 0, 0}, {"C", 2, 0, 0}};
  // These numbers are distinct and in range, so it is the geometry that gets refused.
  const CommandOutcome out = align_molecule(line.g, line.w, Alignment::XAxis, "1", "2", "3");
  EXPECT_TRUE(out.refused);
  EXPECT_FALSE(out.push_undo);
}

TEST(OrientCommands, AxisAlignments) {
  for (Alignment which : {Alignment::XAxis, Alignment::YAxis, Alignment::ZAxis}) {
    Molecule m{{"C", 0.5, 0.1, 0}, {"C", 2, 0.3, 0.2}, {"C", 1, 1.5, -0.4}};
    const double d = m.g.rij(1, 2);
    const CommandOutcome out = align_molecule(m.g, m.w, which, "1", "2", "2");
    ASSERT_FALSE(out.refused);
    EXPECT_FALSE(out.rewrite_deck);  // a Z-matrix deck keeps its text
    EXPECT_EQ(m.g.n123xyz[3], 3);
    // Atom 2 ends on the positive side of X and Y but on the negative side of Z. The distance d
    // was measured before the turn, which must keep it.
    const P want = which == Alignment::XAxis   ? P{d, 0, 0}
                   : which == Alignment::YAxis ? P{0, d, 0}
                                               : P{0, 0, -d};
    expect_at(m, 2, want, 1e-9);
    expect_at(m, 1, {0, 0, 0}, 1e-9);
  }
}

TEST(OrientCommands, FixedTurnsAnimateAndAddUp) {
  struct Case {
    FixedTurn which;
    P to;  // where (1, 2, 3) ends
    int steps;
    bool contours;
  };
  for (const Case& c : {Case{FixedTurn::Rotate_90_CW, {2, -1, 3}, 18, false},
                        Case{FixedTurn::Rotate_90_CCW, {-2, 1, 3}, 18, false},
                        Case{FixedTurn::Rotate_180, {-1, -2, 3}, 36, false},
                        Case{FixedTurn::Rotate_X_axis_90, {1, 3, -2}, 18, true},
                        Case{FixedTurn::Rotate_X_axis_m90, {1, -3, 2}, 18, true},
                        Case{FixedTurn::Rotate_X_axis_180, {1, -2, -3}, 36, true},
                        Case{FixedTurn::Rotate_Y_axis_90, {3, 2, -1}, 18, true},
                        Case{FixedTurn::Rotate_Y_axis_m90, {-3, 2, 1}, 18, true},
                        Case{FixedTurn::Rotate_Y_axis_180, {-1, 2, -3}, 36, true}}) {
    Molecule m{{"C", 1, 2, 3}};
    m.g.Qxyz = true;
    // A step is 10 / divider degrees, here 5, so a quarter turn takes 18 steps and a half turn 36.
    m.w.resolutiondivider = 2;
    int steps = 0;
    bool flags_during = true;
    const CommandOutcome out = fixed_turn(m.g, m.w, c.which, [&] {
      ++steps;
      // Gathers the flags over all steps: one step without either of them leaves flags_during
      // false.
      flags_during = flags_during && m.w.Q_draw_faster && m.w.Q_rotation_in_progress;
    });
    expect_at(m, 1, c.to, 1e-9);
    EXPECT_EQ(steps, c.steps);
    EXPECT_TRUE(flags_during);
    EXPECT_FALSE(m.w.Q_draw_faster);
    EXPECT_FALSE(m.w.Q_rotation_in_progress);
    // Turns about X and Y ask for the contours to be unchecked; turns in the plane of the screen
    // do not.
    EXPECT_EQ(out.uncheck_show_contours, c.contours);
    EXPECT_TRUE(out.push_undo);
    EXPECT_TRUE(out.rewrite_deck);
    EXPECT_TRUE(out.redraw);
  }
}

TEST(OrientCommands, FixedTurnIsExactWhateverTheDivider) {
  struct Case {
    double divider;
    int steps;
  };
  // 10/1.43 = 7 degrees would overshoot by counting; 0 and NaN would never end or spoil the
  // coordinates; 1000 asks for hundredths of a degree.
  for (const Case& c :
       {Case{1.43, 13}, Case{3, 27}, Case{0, 18},
        Case{std::numeric_limits<double>::quiet_NaN(), 18}, Case{-2, 18}, Case{1000, 900}}) {
    Molecule m{{"C", 1, 0, 0}};
    m.w.resolutiondivider = c.divider;
    int steps = 0;
    fixed_turn(m.g, m.w, FixedTurn::Rotate_90_CW, [&] { ++steps; });
    // The count is 90 over the step size, rounded up: 1.43 gives 12.87, so 13 steps, and 3 gives
    // 27. Zero, NaN and -2 take the same 18 steps as a divider of 2, and 1000 stops at 900 steps
    // of 0.1 degree. Whatever the count, the steps must add up to 90 degrees.
    EXPECT_EQ(steps, c.steps) << c.divider;
    expect_at(m, 1, {0, -1, 0}, 1e-9);
  }
}

}  // namespace
}  // namespace vextal::core
