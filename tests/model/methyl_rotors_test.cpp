// The methyl-rotor minimisation: the groups found, the step schedule, and two turned methyl
// groups of a real molecule brought back to where they were.

#include "edit/methyl_rotors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "conformation_fixture.h"
#include "core/geometry_internal.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::edit {
namespace {

using test::Molecule;

// The partner is the carbon that holds a methyl carbon to the rest of the molecule, and 0 means
// there is none. The mixed "C", "c", "H" and "h" check that element letters match in either case.
// In ethane each carbon is the other's partner.
TEST(MethylRotors, GroupsAndTheirPartners) {
  Molecule ethane{{"C", 0, 0, 0},
                  {"c", 1.54, 0, 0},
                  {"H", -0.36, 1.03, 0},
                  {"h", -0.36, -0.51, 0.89},
                  {"H", -0.36, -0.51, -0.89},
                  {"H", 1.90, -1.03, 0},
                  {"H", 1.90, 0.51, 0.89},
                  {"H", 1.90, 0.51, -0.89}};
  EXPECT_EQ(methyl_partner(ethane.g, 1), 2);
  EXPECT_EQ(methyl_partner(ethane.g, 2), 1);
  Molecule methane{{"C", 0, 0, 0},
                   {"H", 1.09, 0, 0},
                   {"H", -0.36, 1.03, 0},
                   {"H", -0.36, -0.51, 0.89},
                   {"H", -0.36, -0.51, -0.89}};
  // Four hydrogens leave no bond to a partner, so methane must not count as a methyl group.
  EXPECT_EQ(methyl_partner(methane.g, 1), 0);
  methane.g.natoms = 4;  // CH3 alone
  EXPECT_EQ(methyl_partner(methane.g, 1), 0);
}

TEST(MethylRotors, WithoutMethylsThirteenShrinkingSteps) {
  Molecule m{{"O", 0, 0, 0}, {"H", 0.96, 0, 0}, {"H", -0.24, 0.93, 0}};
  m.g.assign_vanderwalls();
  std::vector<std::string> lines;
  MethylRunHooks hooks;
  hooks.after_pass = [&](const std::string& s) { lines.push_back(s); };
  const MethylRunResult r = minimize_methyl_groups(m.g, m.w, hooks);
  EXPECT_EQ(r.passes, 13);
  // This has to stop the test on failure, because lines[0] and lines[12] are read below.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_NE(lines[0].find("shifts = 0, delta angle = 5.5422, N(methyls)=0, iter=1"),
            std::string::npos)
      << lines[0];
  EXPECT_NE(lines[12].find("delta angle = 0.01206416"), std::string::npos) << lines[12];
  EXPECT_EQ(r.report.rfind("0 methyl groups minimized to give Erep = ", 0), 0u) << r.report;
  EXPECT_FALSE(m.w.Qoptmethyls);
}

TEST(MethylRotors, TurnedGroupsComeBack) {
  Molecule m = test::read_xyz_molecule("gaussian/ob_test3d.xyz");
  // The copy has to be taken before the turns, since it is the reference for every position check
  // below.
  const Molecule file = m;
  // Turn both methyl groups on C7 by 60 degrees with the dihedral tool.
  for (int64_t carbon : {18, 19}) {
    // The dihedral tool works from the selection, so marks left by the previous round are cleared
    // and just atom 7 and the methyl carbon are set.
    for (int64_t i = 1; i <= m.g.natoms; ++i) m.g.selected[i] = false;
    m.g.selected[7] = m.g.selected[carbon] = true;
    ASSERT_TRUE(set_dihedral(m.g, m.w, {}, false, false).ready);
    // set_dihedral leaves in iscan the row whose dihedral turns the group. The new angle reaches
    // x, y and z only through internal_to_xyz.
    m.g.t4321[m.w.iscan] += 60;
    ASSERT_TRUE(core::internal_to_xyz(m.g).ok);
  }
  // Proves that the turn moved atom 20. Otherwise the comparison at the end would pass even if the
  // minimiser did nothing.
  EXPECT_GT(std::hypot(m.g.x[20] - file.g.x[20], m.g.y[20] - file.g.y[20]), 0.5);
  int64_t rewrites = 0;
  MethylRunHooks hooks;
  hooks.rewrite_deck = [&] { ++rewrites; };
  const MethylRunResult r = minimize_methyl_groups(m.g, m.w, hooks);
  EXPECT_EQ(r.groups, 2);
  EXPECT_TRUE(r.messages.empty()) << r.messages[0];
  // The deck is rewritten at every tenth pass from the twentieth on: 25 passes give 25 / 10 - 1 =
  // 1 rewrite and 34 give 2. Below 20 the count is 0, which the formula alone would miss for fewer
  // than 10 passes, where it gives -1.
  EXPECT_EQ(rewrites, r.passes >= 20 ? r.passes / 10 - 1 : 0);
  for (int64_t i = 1; i <= m.g.natoms; ++i) {
    const double off =
        std::hypot(m.g.x[i] - file.g.x[i], m.g.y[i] - file.g.y[i], m.g.z[i] - file.g.z[i]);
    // Atoms from 20 up include the turned ones and may end within the minimiser's 1e-3, while the
    // others may differ by no more than conversion rounding.
    EXPECT_LT(off, i >= 20 ? 1e-3 : 1e-6) << i;
    EXPECT_FALSE(m.g.selected[i]);
  }
}

// The first form: three passes of scans for the lowest inverse-distance sum.
TEST(MethylRotors, FirstFormScansEveryGroupThreeTimes) {
  Molecule m = test::read_xyz_molecule("gaussian/ob_test3d.xyz");
  const double before = inverse_distance_sum(m.g);
  int64_t trials = 0;
  MethylScanHooks hooks;
  hooks.after_trial = [&](const std::string&, const std::string&, const std::string&) { ++trials; };
  std::string status;
  const std::string report = minimize_methyl_groups_old(m.g, m.w, hooks, &status);
  EXPECT_EQ(report.rfind("Analysis of methyl group minimization\n\nStart of iteraction 1", 0), 0u);
  size_t scans = 0;
  // Searching again from at + 1 finds each later heading once. Two groups in three passes make the
  // six scans expected below.
  for (size_t at = report.find("Start low resolution scan for C"); at != std::string::npos;
       at = report.find("Start low resolution scan for C", at + 1))
    ++scans;
  EXPECT_EQ(scans, 6u);
  EXPECT_NE(report.find(" start high resolution scan for C18"), std::string::npos);
  // That is 156 trials for each of the two groups, 312 in all, so a change to the number of points
  // in a scan shows up here.
  EXPECT_EQ(trials, 2 * (41 + 41 + 41 + 33));
  EXPECT_LE(inverse_distance_sum(m.g), before + 1e-9);
  EXPECT_EQ(status.rfind("Erep = ", 0), 0u);
  // The run must leave neither flag set, or later edits would still act as if it were going on.
  EXPECT_FALSE(m.w.Qoptmethyls || m.g.Qlock_first_three);
}

}  // namespace
}  // namespace vextal::edit
