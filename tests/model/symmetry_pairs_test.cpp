/*
 * Drives functions that move nearly symmetric atoms onto exact symmetry, by matching atoms whose
 * coordinates almost agree up to sign and giving them averaged values. The force functions change
 * the molecule in place and return the unpaired atoms together with an outcome: whether the
 * request was refused, the message, and whether to save an undo step and rewrite the deck. A
 * refusal must leave the coordinates untouched. In the MOPAC tests mopac_deck writes the resulting
 * atoms and point_group reads the verdict from the output, as an independent check of the
 * symmetry.
 */
#include "edit/symmetry_pairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/deck_cartesian_read.h"
#include "core/geometry_zmatrix.h"
#include "support/molecule.h"
#include "support/mopac_run.h"
#include "support/test_data.h"

namespace vextal::edit {
namespace {

using test::Molecule;

TEST(ForceMirrorXY, PairsImagesAcrossThePlane) {
  Molecule m({{"C"}, {"H", 1.00, 1.00, 0.70}, {"H", 1.01, 1.00, -0.69}});
  const PairSymmetryResult r = force_mirror_xy(m.g);
  EXPECT_FALSE(r.outcome.refused);
  EXPECT_TRUE(r.outcome.message.empty());
  EXPECT_TRUE(r.outcome.push_undo && r.outcome.rewrite_deck);
  EXPECT_DOUBLE_EQ(m.g.z[1], 0);
  EXPECT_NEAR(m.g.z[2], 0.695, 1e-12);
  EXPECT_NEAR(m.g.z[3], -0.695, 1e-12);
  // The pair is an exact image: it shares X and Y.
  EXPECT_NEAR(m.g.x[2], 1.005, 1e-12);
  // Compared exactly, not with a tolerance: both atoms have to receive the same stored number, or
  // the image is only approximate.
  EXPECT_EQ(m.g.x[2], m.g.x[3]);
  EXPECT_EQ(m.g.y[2], m.g.y[3]);
}

TEST(ForceMirrorXY, EdgeCases) {
  struct Case {
    const char* name;
    Molecule m;
    bool refused;
    std::vector<int64_t> unpaired;
  };
  // The plane test takes |z| up to 0.05. Only the atoms off the plane are counted for the
  // odd-number refusal; an even number that finds no partners is not refused but reported in
  // unpaired.
  Case cases[] = {
      // |z| exactly 0.05 is on the plane; 0.0500001 is off it (then odd).
      {"on the plane", Molecule({{"C", 0, 0, 0.05}, {"C", 1, 0, -0.05}}), false, {}},
      {"odd count", Molecule({{"C", 0, 0, 0.0500001}, {"C", 1, 0, 0}}), true, {}},
      // 0.10 apart: found in sweep 3.
      {"third sweep", Molecule({{"O", 0, 0, 1}, {"O", 0.1, 0, -1}}), false, {}},
      // 2.0 apart: never.
      {"too far", Molecule({{"O", 0, 0, 1}, {"O", 2.0, 0, -1}}), false, {1, 2}},
      // Stacked on one side: no image.
      {"same side", Molecule({{"O", 0, 0, 1}, {"O", 0, 0, 2}, {"C", 5, 0, -1.5}, {"C", 5, 0, -1.5}}),
       false, {1, 2, 3, 4}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Kept as text with six decimals, which is enough to tell the starting 0.050000 from a z that
    // was set to 0 before the refusal.
    const std::string before = std::to_string(c.m.g.z[1]);
    const PairSymmetryResult r = force_mirror_xy(c.m.g);
    EXPECT_EQ(r.outcome.refused, c.refused);
    EXPECT_EQ(r.unpaired, c.unpaired);
    if (c.refused) {
      EXPECT_EQ(r.outcome.message, kMirrorRefused);
      EXPECT_FALSE(r.outcome.push_undo);
      EXPECT_EQ(std::to_string(c.m.g.z[1]), before);
    }
    if (!c.unpaired.empty()) {
      // Both cases with leftovers begin with atoms 1 and 2, so this fragment of the atom list fits
      // either message.
      EXPECT_NE(r.outcome.message.find("1, 2"), std::string::npos);
    }
  }
}

// The y magnitudes 0.80 and 0.82 meet at 0.81 with their signs kept, and x is averaged to 1.005.
// Both atoms are oxygen on opposite sides of y = 0.
TEST(ForceTwofoldX, EqualisesYAcrossTheAxis) {
  Molecule m({{"O", 1.00, 0.80, 0.3}, {"O", 1.01, -0.82, -0.3}});
  const PairSymmetryResult r = force_twofold_x(m.g);
  EXPECT_TRUE(r.unpaired.empty());
  EXPECT_NEAR(m.g.y[1], 0.81, 1e-12);
  EXPECT_NEAR(m.g.y[2], -0.81, 1e-12);
  EXPECT_NEAR(m.g.x[1], 1.005, 1e-12);
  EXPECT_EQ(m.g.x[1], m.g.x[2]);
  EXPECT_EQ(m.g.z[1], 0.3);  // Z is left alone
}

TEST(ForceTwofoldXBounded, GroupsOfEvenSizeWithinTheTolerance) {
  struct Case {
    const char* name;
    Molecule m;
    double tolerance;
    std::vector<int64_t> unpaired;
  };
  // In the first case z is 7 and 8, so z plays no part in the match. With tolerance 0 even atoms
  // that agree exactly stay unpaired. In the group of four, two atoms lie on each side of y = 0,
  // and the even size lets all four through.
  Case cases[] = {
      {"pair", Molecule({{"O", 1.00, 0.50, 7}, {"O", 1.01, -0.52, 8}}), 0.05, {}},
      {"no tolerance", Molecule({{"O", 1.00, 0.50}, {"O", 1.00, -0.50}}), 0, {1, 2}},
      // {1, 2, 3} is odd and rejected; 2 then leads {2, 3}.
      {"odd group", Molecule({{"O", 0, 1}, {"O", 0.01, 1}, {"O", 0.02, 1}}), 0.025, {1}},
      {"four", Molecule({{"O", 0, 1}, {"O", 0.01, 1}, {"O", 0.01, -1}, {"O", 0, -1}}), 0.05, {}},
      {"one atom", Molecule({{"O", 1, 1}}), 0.05, {1}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PairSymmetryResult r = force_twofold_x_bounded(c.m.g, c.tolerance);
    EXPECT_EQ(r.unpaired, c.unpaired);
    for (int64_t i = 1; i <= c.m.g.natoms; ++i) {
      // The selection has to mirror the unpaired list: leftovers end up selected for the user to
      // see, and the matched atoms are not selected.
      const bool left = std::find(c.unpaired.begin(), c.unpaired.end(), i) != c.unpaired.end();
      EXPECT_EQ(c.m.g.selected[i], left) << i;
    }
  }
  // The table checks only the grouping, so the coordinates get their own molecule. Here |y| is
  // averaged, (0.50 + 0.52) / 2 = 0.51, and z stays as it was.
  Molecule m({{"O", 1.00, 0.50, 7}, {"O", 1.01, -0.52, 8}});
  force_twofold_x_bounded(m.g, 0.05);
  EXPECT_NEAR(m.g.x[1], 1.005, 1e-12);
  EXPECT_EQ(m.g.x[1], m.g.x[2]);
  EXPECT_NEAR(m.g.y[1], 0.51, 1e-12);
  EXPECT_NEAR(m.g.y[2], -0.51, 1e-12);
  EXPECT_EQ(m.g.z[2], 8);
  // A group straddling x = 0 takes its mean x.
  Molecule s({{"O", 0.01, 1}, {"O", -0.02, -1}});
  force_twofold_x_bounded(s.g, 0.05);
  // The signed mean is (0.01 - 0.02) / 2 = -0.005. Averaging magnitudes would give 0.015 and push
  // the two atoms apart.
  EXPECT_NEAR(s.g.x[1], -0.005, 1e-12);
  EXPECT_EQ(s.g.x[1], s.g.x[2]);
}

// Each magnitude is the mean over the four carbons: x from 1.01, 0.99, 1.00, 1.02 is 1.005, y from
// 2.00, 2.02, 1.98, 2.00 is 2.0, and z from 0.10, 0.12, 0.11, 0.10 is 0.1075. The oxygen at the
// origin has no partners and is the one leftover.
TEST(ForceFourfold, PairStagesThenGroupsOfFour) {
  Molecule m({{"C", 1.01, 2.00, 0.10},
              {"C", 0.99, -2.02, -0.12},
              {"C", -1.00, 1.98, 0.11},
              {"C", -1.02, -2.00, -0.10},
              {"O", 0, 0, 0}});
  const PairSymmetryResult r = force_fourfold(m.g, 0.05);
  EXPECT_FALSE(r.outcome.refused);
  EXPECT_EQ(r.unpaired, std::vector<int64_t>{5});
  // The signs of atoms 1 to 4 as they were given; only magnitudes may change, so no atom may cross
  // an axis or the plane.
  const double sx[] = {1, 1, -1, -1}, sy[] = {1, -1, 1, -1}, sz[] = {1, -1, 1, -1};
  for (int64_t i = 1; i <= 4; ++i) {
    EXPECT_NEAR(m.g.x[i], sx[i - 1] * 1.005, 1e-12) << i;
    EXPECT_NEAR(m.g.y[i], sy[i - 1] * 2.0, 1e-12) << i;
    EXPECT_NEAR(m.g.z[i], sz[i - 1] * 0.1075, 1e-12) << i;
  }
  EXPECT_EQ(r.outcome.message,
            "Using a cartesian error of 0.05 there were 1 atoms left unsymmetrized.  You may "
            "wish to select undo and increase n1.\nFor reference, here are the missing atoms: 5,");

  // Magnitudes within the tolerance of each other go onto the diagonals.
  Molecule d({{"C", 1.00, 1.02}, {"C", -1.01, 1.00}, {"C", 0.99, -1.01}, {"C", -1.00, -0.99}});
  const PairSymmetryResult rd = force_fourfold(d.g, 0.05);
  EXPECT_TRUE(rd.outcome.message.empty()) << rd.outcome.message;
  for (int64_t i = 1; i <= 4; ++i) {
    // All eight magnitudes are pooled here: the x values add up to 4.00 and the y values to 4.02,
    // and 8.02 / 8 = 1.0025.
    EXPECT_NEAR(std::abs(d.g.x[i]), 1.0025, 1e-12) << i;
    EXPECT_NEAR(std::abs(d.g.y[i]), 1.0025, 1e-12) << i;
  }
}

TEST(ForceFourfold, XStageRefusalLeavesTheMoleculeAsItWas) {
  // Two atoms off the X axis (so the Y stage runs), three off the Y axis.
  Molecule m({{"C", 1, 1}, {"C", 1.01, -1}, {"C", 2, 0}});
  const PairSymmetryResult r = force_fourfold(m.g, 0.05);
  EXPECT_TRUE(r.outcome.refused);
  EXPECT_EQ(r.outcome.message, kYAxisRefused);
  EXPECT_EQ(m.g.y[1], 1);
  // This is the telling check. Pairing atoms 1 and 2 in the earlier stage would bring their x to
  // 1.005, so 1.01 shows that the work of that stage was not left behind when the later one
  // refused.
  EXPECT_EQ(m.g.x[2], 1.01);
}

// Returns the word after the colon of the heading, so "MOLECULAR POINT GROUP   :   C2v" gives
// "C2v". Output without the heading, as from a failed run, gives an empty string, which matches
// none of the expected groups.
std::string point_group(const std::string& out) {
  const size_t at = out.find("MOLECULAR POINT GROUP");
  if (at == std::string::npos) return {};
  const size_t colon = out.find(':', at);
  const size_t b = out.find_first_not_of(' ', colon + 1);
  return out.substr(b, out.find_first_of(" \n", b) - b);
}

// The flags of 0 hold each coordinate fixed. The keywords are for the acetate anion and fill the
// first line alone, so that a test with another molecule can replace that line as a whole.
std::string mopac_deck(const core::Globals& g) {
  std::string d = " PM7 1SCF CHARGE=-1\nacetate\n\n";
  char line[160];
  for (int64_t i = 1; i <= g.natoms; ++i) {
    std::snprintf(line, sizeof line, "%-2s %16.10f 0 %16.10f 0 %16.10f 0\n", g.atom[i].c_str(),
                  g.x[i], g.y[i], g.z[i]);
    d += line;
  }
  return d;
}

TEST(ForceMirrorXY, MopacFindsTheMirrorOfADisplacedAcetate) {
  if (!test::mopac_installed()) GTEST_SKIP() << test::kMopacMissing;
  // The optimised acetate anion, mirror z = 0, displaced off its symmetry.
  Molecule m({{"C", 0.01165347, 0.00264471, -0.00000310},
              {"C", 1.57434029, 0.00221196, 0.00000260},
              {"O", 2.11587213, 1.11523595, -0.00000061},
              {"O", 2.10756399, -1.11535288, -0.00000077},
              {"H", -0.35740975, 1.02435850, 0.00000137},
              {"H", -0.33767945, -0.52032957, 0.88567882},
              {"H", -0.33767937, -0.52032867, -0.88567297}});
  // The first five atoms move at most 0.03 in z, which keeps them within 0.05 of the plane. The
  // last two hydrogens end up 0.25 apart in x and 0.26 in y, about 0.36 in all, so they still have
  // to be matched as a pair.
  const double shift[7][3] = {{0.02, -0.01, 0.02}, {-0.02, 0.01, -0.02}, {0.01, 0.02, 0.03},
                              {-0.01, -0.02, -0.01}, {0.02, 0.02, 0.02}, {0.15, -0.12, 0.10},
                              {-0.10, 0.14, -0.05}};
  for (int64_t i = 1; i <= 7; ++i) {
    m.g.x[i] += shift[i - 1][0];
    m.g.y[i] += shift[i - 1][1];
    m.g.z[i] += shift[i - 1][2];
  }
  test::MopacRun mopac("force_mirror");
  // The starting point must have no symmetry by MOPAC's own judgement, otherwise the Cs found at
  // the end would prove nothing about the call between.
  EXPECT_EQ(point_group(mopac.run("before", mopac_deck(m.g))), "C1");

  const PairSymmetryResult r = force_mirror_xy(m.g);
  ASSERT_TRUE(r.unpaired.empty());
  for (int64_t i = 1; i <= 5; ++i) EXPECT_EQ(m.g.z[i], 0) << i;
  EXPECT_NEAR(m.g.x[6], m.g.x[7], 1e-9);
  EXPECT_NEAR(m.g.y[6], m.g.y[7], 1e-9);
  EXPECT_NEAR(m.g.z[6], -m.g.z[7], 1e-9);
  const std::string out = mopac.run("after", mopac_deck(m.g));
  EXPECT_TRUE(mopac.exited_cleanly());
  EXPECT_EQ(point_group(out), "Cs");
}

}  // namespace
}  // namespace vextal::edit

namespace vextal::edit {
namespace {

TEST(ForceOopDihedral, SnapsDihedralsNearMultiplesOfThirty) {
  // 25 is 5 away from 30 and moves; 15 and 45 lie midway between two multiples and stay. 352 goes
  // to 360 and is not wrapped to 0. The result for -5 may be negative zero, which compares equal
  // to 0.
  const std::pair<double, double> cases[] = {
      {-178, -180}, {352, 360}, {25, 30}, {45, 45}, {15, 15}, {0, 0}, {-9.9, 0}, {-5, -0.0}};
  for (const auto& [in, out] : cases) EXPECT_EQ(snap_dihedral(in), out) << in;
}

TEST(ForceOopDihedral, FlattensANoisyDivinylbenzeneSoMopacFindsTheMirror) {
  Molecule m;
  ASSERT_TRUE(core::Collect_Cartesian(m.g, test::read_data("mopac/mopac2016_dvb_gopt.mop")).ok);
  m.g.Qxyz = true;
  // A fixed seed gives the same noise on each run with a given standard library.
  std::mt19937 rng(38);
  std::uniform_real_distribution<double> noise(-0.05, 0.05);
  for (int64_t i = 1; i <= m.g.natoms; ++i) m.g.z[i] += noise(rng);

  const PairSymmetryResult r = force_oop_dihedral(m.g, m.w, core::ZmatOptions{}, 0.05);
  ASSERT_FALSE(r.outcome.refused);
  EXPECT_TRUE(r.unpaired.empty()) << r.outcome.message;
  EXPECT_NE(r.outcome.message.find("are being set to |z|=0"), std::string::npos);
  for (int64_t i = 1; i <= m.g.natoms; ++i) EXPECT_LE(std::abs(m.g.z[i]), 1e-6) << i;
  for (int64_t i = 1; i <= 10; ++i) EXPECT_EQ(m.g.atom[i], "C") << i;  // renumbered, H last

  // The skip comes after the geometry checks, so those still run where MOPAC is missing.
  if (!test::mopac_installed()) GTEST_SKIP() << test::kMopacMissing;
  std::string deck = mopac_deck(m.g);
  // Divinylbenzene is neutral, so the keyword line with the acetate's charge has to go.
  deck.replace(0, deck.find('\n'), " PM7 1SCF");
  test::MopacRun mopac("force_oop");
  const std::string group = point_group(mopac.run("dvb", deck));
  EXPECT_TRUE(mopac.exited_cleanly());
  // Flattening secures the mirror plane only. Whether MOPAC also finds the twofold axis depends on
  // the positions within the plane, which got no noise but are not forced to match either.
  EXPECT_TRUE(group == "Cs" || group == "C2h") << group;
}

}  // namespace
}  // namespace vextal::edit
