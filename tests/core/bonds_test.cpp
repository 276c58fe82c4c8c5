// The bond decision: orders by element pair and distance, and standard bond lengths.

#include <gtest/gtest.h>

#include <limits>

#include "core/main_window_state.h"

namespace vextal::core {
namespace {

// One question to bond_analysis and its answer. Mode 0 asks for the bond order at distance r;
// modes 1 to 3 ask for the standard length of a bond of that order, and r is 0 in those rows.
struct BondCase {
  const char* a;
  const char* b;
  double r;
  int64_t mode;
  double expected;
};

class BondDecision : public ::testing::TestWithParam<BondCase> {
 protected:
  // Runs once before the first case, so the radii are loaded a single time into the static window
  // that the cases share.
  static void SetUpTestSuite() { window().load_atomic_radii(); }
  static MainWindowState& window() {
    static MainWindowState w;
    return w;
  }
};

// Each pair is asked both ways round, since the answer must not depend on which atom comes first.
// The small tolerance allows for lengths that are products or quotients, such as 1.2 * 1.23.
TEST_P(BondDecision, BothOrdersOfThePair) {
  const BondCase& c = GetParam();
  EXPECT_NEAR(window().bond_analysis(c.a, c.b, c.r, c.mode), c.expected, 1e-12)
      << c.a << "-" << c.b << " at " << c.r << " mode " << c.mode;
  EXPECT_NEAR(window().bond_analysis(c.b, c.a, c.r, c.mode), c.expected, 1e-12)
      << c.b << "-" << c.a << " at " << c.r << " mode " << c.mode;
}

// Many rows sit close to a cut-off: C-C is triple at 1.30 and double at 1.31, single at 1.41 and
// gone at 1.7. The cut-offs depend on the pair, for C-N is still single at 1.8. "CA" is not read
// as carbon: it gives 2 at 3.0, far beyond where C-C ends. Cases are named by index because labels
// such as " C " are not valid in test names.
INSTANTIATE_TEST_SUITE_P(
    Orders, BondDecision,
    ::testing::Values(BondCase{"C", "C", 1.30, 0, 3}, BondCase{"C", "C", 1.31, 0, 2},
                      BondCase{"C", "C", 1.41, 0, 1}, BondCase{"C", "C", 1.7, 0, 0},
                      BondCase{"C", "O", 1.29, 0, 2}, BondCase{"C", "O", 1.3, 0, 1},
                      BondCase{"C", "O", 1.7, 0, 0}, BondCase{"C", "N", 1.17, 0, 3},
                      BondCase{"C", "N", 1.18, 0, 2}, BondCase{"C", "N", 1.42, 0, 1},
                      BondCase{"C", "N", 1.8, 0, 1}, BondCase{"C", "N", 2.0, 0, 0},
                      BondCase{"C", "H", 1.09, 0, 1}, BondCase{"C", "H", 1.40, 0, 1},
                      BondCase{"C", "H", 1.46, 0, 0}, BondCase{"H", "H", 0.74, 0, 1},
                      BondCase{"H", "H", 1.3, 0, 0}, BondCase{"H", "Si", 1.50, 0, 1},
                      BondCase{"H", "Si", 1.55, 0, 0}, BondCase{"N", "N", 1.10, 0, 2},
                      BondCase{"O", "O", 1.21, 0, 1}, BondCase{"Si", "Si", 2.35, 0, 1},
                      BondCase{"Si", "Si", 4.0, 0, 0}, BondCase{"C", "N", 4.0, 0, 0},
                      // Symbols: blanks, case, deuterium, labels.
                      BondCase{" C ", "c", 1.30, 0, 3}, BondCase{"d", "C", 1.09, 0, 1},
                      BondCase{"D", "SI", 1.50, 0, 1}, BondCase{"Qz", "Qz", 0.5, 0, 0},
                      BondCase{"CA", "CA", 3.0, 0, 2}),
    [](const ::testing::TestParamInfo<BondCase>& i) { return "case" + std::to_string(i.index); });

// C-N shrinks from 1.476 for mode 1 to 1.23 and then 1.025, and mode 7 gives the same as mode 3,
// while -1 gives 0. With hydrogen the length stays 1.0 for the modes tried. Two unknown symbols
// give 0, but one unknown beside carbon still gives a length.
INSTANTIATE_TEST_SUITE_P(
    Lengths, BondDecision,
    ::testing::Values(BondCase{"C", "C", 0, 1, 1.5}, BondCase{"C", "O", 0, 1, 1.4},
                      BondCase{"C", "N", 0, 1, 1.2 * 1.23}, BondCase{"C", "C", 0, 2, 1.35},
                      BondCase{"C", "O", 0, 2, 1.22}, BondCase{"C", "N", 0, 2, 1.23},
                      BondCase{"C", "C", 0, 3, 1.21}, BondCase{"C", "O", 0, 3, 1.22},
                      BondCase{"C", "N", 0, 3, 1.23 / 1.2}, BondCase{"C", "N", 0, 7, 1.23 / 1.2},
                      BondCase{"h", "C", 0, 1, 1.0}, BondCase{"h", "C", 0, 2, 1.0},
                      BondCase{"h", "N", 0, 3, 1.0}, BondCase{"Qz", "Xq", 0, 1, 0},
                      BondCase{"Qz", "C", 0, 2, 0.67}, BondCase{"C", "C", 0, -1, 0}),
    [](const ::testing::TestParamInfo<BondCase>& i) { return "case" + std::to_string(i.index); });

TEST(BondDecisionEdges, NotANumberDistanceGivesNoBond) {
  MainWindowState w;
  w.load_atomic_radii();
  // Every ordered comparison with not-a-number is false, so a chain of distance tests could fall
  // through to its last branch and report a bond.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(w.bond_analysis("C", "C", nan, 0), 0);
  EXPECT_EQ(w.bond_analysis("N", "N", nan, 0), 0);
}

}  // namespace
}  // namespace vextal::core
