// The coordinate-conversion self-test.

#include "core/selftest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "base/platform.h"
#include "core/geometry_zmatrix.h"
#include "core_fixture.h"
#include "zmatrix_support.h"

namespace vextal::core {
namespace {

using test::Molecule;

// Drives run_coordinate_test through SelfTestHooks, which put the conversion, random numbers,
// cancelling and display under the test's control. TestRun holds a two-atom molecule, well-behaved
// hooks and lists of what they were told; a test replaces the hooks it cares about and then calls
// go(). The random source has a fixed seed, so runs repeat. Some hooks capture this, so a TestRun
// must not be copied or moved: the copy's hooks would still use the original. The run makes
// nine-atom molecules of its own, and the loaded one must come through unchanged.
struct TestRun {
  Molecule m{{"C", 1, 2, 3}, {"H", 4, 5, 6}};
  SelfTestHooks hooks;
  std::mt19937_64 rng{7};
  std::vector<SelfTestProgress> progress;
  std::vector<int64_t> shown;

  TestRun() {
    m.g.firstline = "AM1";
    m.g.Qxyz = false;
    m.g.Qint = true;
    m.g.rtrn = "\n";
    hooks.internal_to_xyz = [](Globals& g) { test::internal_to_xyz(g); };
    hooks.random01 = [this] { return std::uniform_real_distribution<double>(0, 1)(rng); };
    hooks.cancel = [] { return false; };
    hooks.progress = [this](const SelfTestProgress& p) { progress.push_back(p); };
    hooks.show_molecule = [this](const Globals& t, int64_t j) {
      EXPECT_EQ(t.firstline, " ");
      EXPECT_EQ(t.secondline, "Trial number = " + std::to_string(j));
      EXPECT_EQ(t.thirdline, " ---------------------------  ");
      EXPECT_EQ(t.natoms, 9);
      shown.push_back(j);
    };
  }
  SelfTestResult go() { return run_coordinate_test(m.g, m.w, ZmatOptions{}, hooks); }
};

// The expected values are those TestRun starts with, so a trial molecule left behind would show as
// nine atoms.
void expect_molecule_kept(const Molecule& m) {
  EXPECT_EQ(m.g.natoms, 2);
  EXPECT_EQ(m.g.atom[1], "C");
  EXPECT_EQ(m.g.atom[2], "H");
  EXPECT_EQ(m.at(2), (std::array<double, 3>{4, 5, 6}));
  EXPECT_EQ(m.g.firstline, "AM1");
  EXPECT_TRUE(m.g.Qint);
  EXPECT_FALSE(m.g.Qxyz);
}

TEST(SelfTest, CorrectConversionsRunUntilTheLimitAndKeepTheMolecule) {
  TestRun run;
  run.hooks.max_trials = 60;
  // Both start switched on so that the run can be seen to switch them off.
  run.m.w.Qshowinternals = run.m.w.Qshowonthefly = true;
  bool test_mode_during = false;
  // The flag is down again once go() returns, so it has to be read from inside a hook.
  run.hooks.internal_to_xyz = [&](Globals& g) {
    test_mode_during = run.m.w.Qtest_coords;
    test::internal_to_xyz(g);
  };
  const SelfTestResult r = run.go();
  EXPECT_EQ(r.trials, 60);
  EXPECT_FALSE(r.failed);
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(run.shown, (std::vector<int64_t>{20, 40, 60}));
  ASSERT_EQ(run.progress.size(), 60u);
  EXPECT_EQ(run.progress.back().trial, 60);
  // Never more than the tolerance allows: sqrt(1e-11 / 9) is about 1.05e-6.
  for (const auto& p : run.progress) EXPECT_LT(std::stod(p.rms_text), 1.1e-6) << p.rms_text;
  EXPECT_TRUE(test_mode_during);
  EXPECT_FALSE(run.m.w.Qtest_coords);
  EXPECT_FALSE(run.m.w.Qshowinternals);
  EXPECT_FALSE(run.m.w.Qshowonthefly);
  EXPECT_EQ(r.end_message, "test completed- after clicking OK the status display will be cleared");
  expect_molecule_kept(run.m);
}

TEST(SelfTest, MouseButtonOrEscStopsIt) {
  TestRun run;
  run.hooks.cancel = nullptr;  // the platform's mouse button and Esc
  base::RecordingPlatform& p = base::default_platform();
  p.button = true;
  SelfTestResult r = run.go();
  // Released before the second run, which would otherwise stop at trial 0 as well.
  p.button = false;
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(r.trials, 0);

  // Esc pressed during the run stops it at the next trial.
  int trials = 0;
  run.hooks.progress = [&](const SelfTestProgress&) {
    // Set while trial 3 is being reported: that trial still counts, and the run ends before a
    // fourth.
    if (++trials == 3) p.escape = true;
  };
  r = run.go();
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(r.trials, 3);
  // The platform object outlives this test, so a key left pressed could stop later runs.
  p.clear_escape();
  expect_molecule_kept(run.m);
}

TEST(SelfTest, ReportsTheFirstDisplacedAtom) {
  TestRun run;
  run.hooks.max_trials = 1000;
  run.hooks.internal_to_xyz = [](Globals& g) {
    test::internal_to_xyz(g);
    // The shifts follow the conversion, which would otherwise overwrite them.
    g.x[5] += 1e-3;
    g.z[7] -= 2e-3;
    g.coord_test_comment += ", atom 5 defined by 3 in a line";
  };
  const SelfTestResult r = run.go();
  ASSERT_TRUE(r.failed);
  EXPECT_EQ(r.failed_trial, 1);
  EXPECT_EQ(r.first_problem_atom, 5);
  // The squares 1e-6 and 4e-6 are divided by the nine atoms, not by 27 coordinates, which gives
  // about 7.5e-4.
  EXPECT_NEAR(r.deviation, std::sqrt((1e-6 + 4e-6) / 9), 1e-12);
  // Finding the text at position 0 means that the message starts with it.
  EXPECT_EQ(r.failure_message.rfind(" RMS deviation of trial 1 was ", 0), 0u);
  ASSERT_TRUE(r.failing_molecule);
  EXPECT_EQ(r.failing_molecule->secondline, "First problem noted in atom 5");
  EXPECT_EQ(r.failing_molecule->thirdline, ", atom 5 defined by 3 in a line");
  // One line per atom: ratios 1 except where the rebuilt coordinate moved.
  std::vector<std::string> lines;
  std::istringstream in(r.ratio_table);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 9u);
  // The lines count from 0, so the shifted atoms 5 and 7 are lines[4] and lines[6].
  EXPECT_EQ(lines[0], "1    1 , 1 , 1");
  EXPECT_EQ(lines[3], "4    1 , 1 , 1");
  EXPECT_NE(lines[4], "5    1 , 1 , 1");
  EXPECT_EQ(lines[5], "6    1 , 1 , 1");
  EXPECT_NE(lines[6], "7    1 , 1 , 1");
  expect_molecule_kept(run.m);
}

TEST(SelfTest, GeneratedMoleculesSitInTheConversionFrame) {
  TestRun run;
  run.hooks.max_trials = 100;
  std::vector<Globals> molecules;
  run.hooks.show_molecule = [&](const Globals& t, int64_t) { molecules.push_back(t); };
  run.go();
  // One molecule is shown every 20 trials, so 100 trials give five.
  ASSERT_EQ(molecules.size(), 5u);
  for (const Globals& t : molecules) {
    EXPECT_EQ(t.x[1], 0);
    EXPECT_GT(t.x[2], 0);
    EXPECT_EQ(t.z[2], 0);
    EXPECT_GE(t.y[3], 0);
    EXPECT_EQ(t.z[3], 0);
    for (int64_t i = 1; i <= 9; ++i)
      for (int64_t j = i + 1; j <= 9; ++j) EXPECT_GE(t.rij(i, j), 1);
    // The limit is 160 degrees in radians, which keeps the first three atoms well off a straight
    // line.
    EXPECT_LE(t.bangle(1, 2, 3), 2.792526803190927);
    EXPECT_LE(t.bangle(1, 3, 2), 2.792526803190927);
    EXPECT_EQ(t.atom[1], "F");
    EXPECT_EQ(t.atom[9], "O");
  }
}

TEST(SelfTest, BrokenRandomSourceEndsTheRun) {
  TestRun run;
  // A constant source gives no variety to place atoms at least 1 apart, so the run must give up
  // with a message instead of trying forever.
  run.hooks.random01 = [] { return 0.0; };
  const SelfTestResult r = run.go();
  EXPECT_EQ(r.trials, 0);
  EXPECT_FALSE(r.failure_message.empty());
  EXPECT_FALSE(run.m.w.Qtest_coords);
}

}  // namespace
}  // namespace vextal::core
