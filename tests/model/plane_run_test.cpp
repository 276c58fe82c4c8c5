/*
 * Checks the command that turns a molecule so that a run of atoms, given as two text fields, lies
 * in the XY plane. The accepted case tilts a planar molecule first, then looks at the atoms' z,
 * the centred x and the flags of the outcome. The refused cases look at the message and at atom 1,
 * which must not have moved. Each case builds its own molecule, so no state carries over.
 */
#include "edit/plane_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/deck_cartesian_read.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::edit {
namespace {

using test::Molecule;

TEST(N1N2XYPlane, PutsAPlanarRunIntoTheXYPlane) {
  Molecule m;
  ASSERT_TRUE(core::Collect_Cartesian(m.g, test::read_data("mopac/mopac2016_dvb_gopt.mop")).ok);
  m.g.Qxyz = true;
  // Tilt the molecule out of the XY plane first.
  for (int64_t i = 1; i <= m.g.natoms; ++i) {
    // Both old values are read before either is overwritten, since each new one needs both. The
    // factors 0.6 and 0.8 make a pure rotation about x (0.36 + 0.64 = 1), so the molecule stays
    // planar; the 3 lifts it off the plane.
    const double y = m.g.y[i], z = m.g.z[i];
    m.g.y[i] = 0.6 * y - 0.8 * z;
    m.g.z[i] = 0.8 * y + 0.6 * z + 3;
  }
  const core::CommandOutcome out = n1_n2_XY_plane(m.g, m.w, "2.9", "6.9");  // atoms 2..6
  ASSERT_FALSE(out.refused) << out.message;
  EXPECT_TRUE(out.push_undo && out.rewrite_deck && out.end_renumber_mode);
  double cx = 0;
  for (int64_t i = 1; i <= m.g.natoms; ++i) {
    EXPECT_NEAR(m.g.z[i], 0, 1e-4) << i;
    cx += m.g.x[i];
  }
  EXPECT_NEAR(cx, 0, 1e-9);
}

TEST(N1N2XYPlane, RefusesBeforeMovingAnything) {
  struct Case {
    const char *n1, *n2;
    std::string message;
  };
  // Atoms 1 to 3 are already too short a run, and the range in the messages follows the five atoms
  // of the molecule.
  const Case cases[] = {
      {"1", "3", std::string(kPlaneRunTooShort)},
      {"0", "4", "n1 must be an atom number from 1 to 5."},
      {"1", "9", "n2 must be an atom number from 1 to 5."},
      {"1", "5", std::string(kPlaneRunNoPlane)},  // all on one line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Molecule m({{"C", 1}, {"C", 2}, {"C", 3}, {"C", 4}, {"C", 5}});
    m.g.Qxyz = true;
    const core::CommandOutcome out = n1_n2_XY_plane(m.g, m.w, c.n1, c.n2);
    EXPECT_TRUE(out.refused);
    EXPECT_EQ(out.message, c.message);
    EXPECT_FALSE(out.push_undo);
    EXPECT_EQ(m.g.x[1], 1);  // not even centred
  }
}

}  // namespace
}  // namespace vextal::edit
