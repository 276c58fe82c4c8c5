// The bond-length threshold steps and the reference-atom message, without a window.

#include "app/menu_roles.h"

#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"

namespace vextal::app {
namespace {

TEST(MenuRoles, ThresholdStepsHaveNoBoundAndOneDecimal) {
  struct Case {
    int64_t index;
    int steps;
    const char* r;
  };
  // Eight decreases from 8 leave R below 1: the mask starts the number with the point.
  const Case cases[] = {{0, 1, "3.2"}, {1, 1, "2.4"}, {1, 8, ".9"}, {0, 20, "26.3"}};
  for (const Case& c : cases) {
    RijThreshold t{8, {}, {}};
    for (int k = 0; k < c.steps; ++k) t = set_rij_test(t.rij2test, c.index);
    EXPECT_EQ(t.increase_caption, std::string("Increase bond length threshold (R=") + c.r + ")");
    EXPECT_EQ(t.decrease_caption, std::string("Decrease bond length threshold (R=") + c.r + ")");
  }
}

TEST(MenuRoles, ReferenceMessageWithoutThreeAtomsEndsAfterTheRule) {
  core::Globals g;
  g.natoms = 0;
  EXPECT_TRUE(internals_by_123ref_message(g).ends_with("as reference points."));
}

}  // namespace
}  // namespace vextal::app
