// Menu items holding a setting, on a real window: "Base internals on first three atoms only"
// with a real deck (its Z-matrix checked by MOPAC when installed) and the bond-length threshold.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "support/mopac_run.h"
#include "app/menu_bar.h"
#include "base/text.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;

struct Point {
  double x, y, z;
};

// Distances do not change when a molecule is shifted or turned, so two geometries can be compared
// although a Z-matrix does not keep the original position and orientation.
double dist(const Point& a, const Point& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                   (a.z - b.z) * (a.z - b.z));
}

// The atoms of the last "CARTESIAN COORDINATES" table of a MOPAC output.
std::vector<Point> mopac_cartesians(const std::string& out) {
  std::vector<Point> atoms;
  // Searching from the end picks the last table when the output prints several. Without one the
  // result is empty, which the caller's size check reports.
  const size_t at = out.rfind("CARTESIAN COORDINATES");
  if (at == std::string::npos) return atoms;
  std::istringstream in(out.substr(at));
  std::string line;
  // Drops the rest of the heading line, so that parsing starts below it.
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream f(line);
    int n = 0;
    std::string symbol;
    Point p{};
    // A row counts only if a number, a symbol and three coordinates can be read. Lines that fail
    // are skipped until the first atom is found; after that, the first failure ends the table.
    if (!(f >> n >> symbol >> p.x >> p.y >> p.z)) {
      if (!atoms.empty()) break;
      continue;
    }
    atoms.push_back(p);
  }
  return atoms;
}

// The mark sits on the shared bar and outlives the window, so it is cleared both before and after
// each test. TearDown runs while w still exists, as members are destroyed later.
class ReferenceAtoms : public ::testing::Test {
 protected:
  void SetUp() override { menu_item("internals_by_123ref").setChecked(false); }
  void TearDown() override {
    menu_item("internals_by_123ref").setChecked(false);
    w->state().TextHasChanged = false;
  }
  // Messages raised by the clean-up are discarded, so a test sees only those of its own later
  // steps.
  void load(const std::string& deck) {
    w->TextField().setText(deck);
    w->cleanup_input_file(0);
    vextal::test::clear_messages();
  }
  test::TestWindow w;
};

// Compared as a whole, so the double space before "generated" matters.
constexpr const char* kRule =
    "Until this menu option is turned off, all internal coordinates will be  generated using the "
    "first three atoms as reference points.";

TEST_F(ReferenceAtoms, SwitchingOnTellsTheAngleOfTheFirstThreeAtoms) {
  struct Case {
    const char* atoms;
    std::string message;
  };
  // The angle is the one at the second atom. In the first deck the atoms lie at (0,0,0), (1,0,0)
  // and (1,1,0), so the legs from atom 2 are (-1,0,0) and (0,1,0), which gives 90 degrees; at atom
  // 1 it would be 45.
  const Case cases[] = {
      {" O 0 1 0 1 0 1\n H 1 1 0 1 0 1\n H 1 1 1 1 0 1\n",
       std::string(kRule) + "  For reference, they have an angle = 90 degrees"},
      // Two atoms have no angle; neither have coincident atoms.
      {" O 0 1 0 1 0 1\n H 1 1 0 1 0 1\n", kRule},
      {" O 0 1 0 1 0 1\n H 0 1 0 1 0 1\n H 1 1 1 1 0 1\n", kRule},
  };
  for (const Case& c : cases) {
    load(std::string("PM7 XYZ\ntitle\n\n") + c.atoms);
    ASSERT_TRUE(globals().Qclean) << c.atoms;
    // Choosing the item flips its mark, so the second choice below turns it off.
    Menu().choose(menu_item("internals_by_123ref"));
    EXPECT_TRUE(menu_item("internals_by_123ref").Checked());
    EXPECT_EQ(vextal::test::messages(), std::vector<std::string>{c.message}) << c.atoms;
    // Off again: no message.
    vextal::test::clear_messages();
    Menu().choose(menu_item("internals_by_123ref"));
    EXPECT_FALSE(menu_item("internals_by_123ref").Checked());
    EXPECT_TRUE(vextal::test::messages().empty());
  }
}

TEST_F(ReferenceAtoms, RealDeckGetsAZMatrixOnAtomsOneTwoThreeThatMopacReadsBack) {
  load(vextal::test::read_data("mopac/benzene_cart.mop"));
  core::Globals& g = globals();
  ASSERT_EQ(g.natoms, 12);
  std::vector<Point> input;
  // The coordinate arrays count from 1. They are copied now because the deck is loaded again and
  // converted before the comparison.
  for (int64_t i = 1; i <= 12; ++i) input.push_back({g.x[i], g.y[i], g.z[i]});

  Menu().choose(menu_item("internals_by_123ref"));
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_TRUE(vextal::test::messages()[0].ends_with("= 120.0008 degrees"))
      << vextal::test::messages()[0];
  // The mark survives a file's option reset.
  load(vextal::test::read_data("mopac/benzene_cart.mop"));
  EXPECT_TRUE(menu_item("internals_by_123ref").Checked());

  Menu().choose(menu_item("Convertxyzin"));
  ASSERT_TRUE(g.Qint);
  // The loop starts at 4 because the first three atoms are the references themselves and cannot
  // each have three atoms before them.
  for (int64_t i = 4; i <= 12; ++i) {
    EXPECT_EQ(g.n3[i], 1) << i;
    EXPECT_EQ(g.n2[i], 2) << i;
    EXPECT_EQ(g.n1[i], 3) << i;
  }

  // Placed after the reference checks, so those run even where MOPAC is not installed.
  if (!vextal::test::mopac_installed()) GTEST_SKIP() << vextal::test::kMopacMissing;
  std::string deck = w->TextField().Text();
  // Replaces the keyword line and keeps everything from its line break on. 1SCF makes MOPAC
  // compute at the given geometry without optimizing it, so the coordinates it prints can be held
  // against the input.
  deck = "PM7 1SCF" + deck.substr(deck.find_first_of("\r\n"));
  vextal::test::MopacRun mopac("ref_atoms");
  const std::string out = mopac.run("zmat", deck);
  EXPECT_TRUE(mopac.exited_cleanly());
  const std::vector<Point> back = mopac_cartesians(out);
  ASSERT_EQ(back.size(), 12u) << deck << out;
  int pairs = 0;
  for (size_t i = 0; i < 12; ++i) {
    for (size_t j = i + 1; j < 12; ++j, ++pairs)
      EXPECT_NEAR(dist(back[i], back[j]), dist(input[i], input[j]), 1e-4) << i + 1 << "-" << j + 1;
  }
  // Twelve atoms give 12 * 11 / 2 = 66 pairs, which shows that no pair was passed over.
  EXPECT_EQ(pairs, 66);
}

// Each step changes rij2test by 2, while the captions show its square root: from 8 up to 10 gives
// 3.162, shown as 3.2, and from 8 down to 6 gives 2.449, shown as 2.4.
TEST(BondThreshold, StepsRewriteBothCaptionsWithOneDecimal) {
  test::TestWindow w;
  const std::string built0 = menu_item("set_rij_test", 0).Text();
  const std::string built1 = menu_item("set_rij_test", 1).Text();
  w->state().rij2test = 8;
  Menu().choose(*Menu().find("set_rij_test", 0));
  EXPECT_DOUBLE_EQ(w->state().rij2test, 10);
  EXPECT_EQ(menu_item("set_rij_test", 0).Text(), "Increase bond length threshold (R=3.2)");
  EXPECT_EQ(menu_item("set_rij_test", 1).Text(), "Decrease bond length threshold (R=3.2)");
  // Back to 8, so the decrease is measured from the same start as the increase.
  w->state().rij2test = 8;
  Menu().choose(*Menu().find("set_rij_test", 1));
  EXPECT_DOUBLE_EQ(w->state().rij2test, 6);
  EXPECT_EQ(menu_item("set_rij_test", 0).Text(), "Increase bond length threshold (R=2.4)");
  menu_item("set_rij_test", 0).setText(built0);  // the bar is shared with the other tests
  menu_item("set_rij_test", 1).setText(built1);
}

}  // namespace
}  // namespace vextal::app
