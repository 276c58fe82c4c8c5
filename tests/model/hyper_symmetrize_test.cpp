/*
 * Runs hyper_symmetrize on small molecules and on a deck read from disk, checking the resulting
 * coordinates or the refusal. The first text argument sets the grid in hundredths, so "10" snaps
 * to 0.1 and "2" to 0.02. Index 0 centres and snaps, while index 1 also takes two atom numbers and
 * turns their line along x beforehand.
 */
#include "edit/hyper_symmetrize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "core/deck_cartesian_read.h"
#include "core/geometry.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::edit {
namespace {

using test::Molecule;

TEST(HyperSymmetrize, CentresAndSnapsSymmetricallyAboutZero) {
  Molecule m({{"C", 1.234, 0.06, 0}, {"C", -1.234, -0.06, 0}});
  m.g.Qxyz = true;
  const core::CommandOutcome out = hyper_symmetrize(m.g, m.w, 0, "10", "", "");
  EXPECT_FALSE(out.refused);
  EXPECT_TRUE(out.push_undo && out.rewrite_deck);
  EXPECT_NEAR(m.g.x[1], 1.2, 1e-12);
  EXPECT_NEAR(m.g.x[2], -1.2, 1e-12);
  EXPECT_NEAR(m.g.y[1], 0.1, 1e-12);
  EXPECT_NEAR(m.g.y[2], -0.1, 1e-12);
}

TEST(HyperSymmetrize, RefusalsChangeNothing) {
  struct Case {
    int64_t index;
    const char *n1, *n2, *n3;
    std::string_view message;
  };
  const Case cases[] = {
      {0, "", "", "", kHyperBadStep},     {0, "1", "", "", kHyperBadStep},
      {1, "5", "", "", kHyperBadAtoms},   {1, "5", "2", "2", kHyperBadAtoms},
      {1, "5", "1", "4", kHyperBadAtoms},  // n3 beyond the molecule
      {1, "5", "1", "3", kHyperBadAtoms},  // third atom n2 - 1 = 0
      {1, "5", "4", "3", kHyperBadAtoms},  // no such atom 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.n1) + "/" + c.n2 + "/" + c.n3);
    Molecule m({{"C", 0.3}, {"C", 1.8}, {"H", 2, 1}});
    m.g.Qxyz = true;
    const core::CommandOutcome out = hyper_symmetrize(m.g, m.w, c.index, c.n1, c.n2, c.n3);
    EXPECT_TRUE(out.refused);
    EXPECT_EQ(out.message, c.message);
    EXPECT_FALSE(out.push_undo);
    // The checks must come before centring, which would already have moved this atom.
    EXPECT_EQ(m.g.x[1], 0.3);
  }
  Molecule z({{"C"}});
  z.g.Qint = true;
  EXPECT_EQ(hyper_symmetrize(z.g, z.w, 0, "5", "", "").message, kHyperNeedsCartesian);
}

TEST(HyperSymmetrize, TurnsN2N3AlongXThenSnaps) {
  Molecule m;
  ASSERT_TRUE(core::Collect_Cartesian(m.g, test::read_data("mopac/mopac2016_dvb_gopt.mop")).ok);
  m.g.Qxyz = true;
  // Turning has to precede snapping, since a rotation would take the coordinates off the grid
  // again.
  ASSERT_FALSE(hyper_symmetrize(m.g, m.w, 1, "2", "1", "4").refused);
  for (int64_t i = 1; i <= m.g.natoms; ++i)
    for (double v : {m.g.x[i], m.g.y[i], m.g.z[i]})
      EXPECT_NEAR(v / 0.02, std::round(v / 0.02), 1e-9) << i;
  // Atoms 1 and 4 (para carbons) now share y and z.
  EXPECT_NEAR(m.g.y[1], m.g.y[4], 1e-12);
  EXPECT_NEAR(m.g.z[1], m.g.z[4], 1e-12);
  // The line points from n2 to n3, so atom 4 ends at the larger x.
  EXPECT_GT(m.g.x[4], m.g.x[1]);
}

}  // namespace
}  // namespace vextal::edit
