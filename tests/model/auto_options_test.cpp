// The automatic model's option boxes: what a checked box clears, and the cut-offs decoded from
// the flags.

#include "protein/auto_options.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace vextal::protein {
namespace {

// Checks which option boxes a click clears and how a set of flags becomes cut-offs. Flags are
// indexed by box number; click() plays a series of clicks through option_exclusions, and
// decode_auto_options turns flags into squared distances and switches.
AutoFlags flags(std::initializer_list<int> on) {
  AutoFlags f{};
  for (const int k : on) f[static_cast<size_t>(k)] = true;
  return f;
}

// Clicks boxes in order on a set of checked boxes, as the window's handler does.
AutoFlags click(std::initializer_list<int> boxes) {
  AutoFlags f{};
  for (const int k : boxes) {
    f[static_cast<size_t>(k)] = !f[static_cast<size_t>(k)];
    // Clearing happens only when the click has checked the box; unchecking touches no other.
    // Clicking 10, 16, 11 ends with 11 and 16, since 11 clears 10 but not 16.
    if (f[static_cast<size_t>(k)])
      for (const int other : option_exclusions(k)) f[static_cast<size_t>(other)] = false;
  }
  return f;
}

TEST(AutoOptions, CheckedBoxesClearTheirGroup) {
  const struct {
    std::initializer_list<int> clicks, checked;
  } cases[] = {
      {{11, 10}, {10}},
      {{10, 16}, {10, 16}},
      {{10, 16, 11}, {11, 16}},
      {{21, 25, 27}, {27}},
      {{28, 22}, {28, 22}},
      {{12, 14}, {14}},
      {{15, 30, 10}, {10, 15, 30}},
      {{13, 13}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(click(c.clicks), flags(c.checked));
  // The comparison includes the order, so 13 must come before 12.
  EXPECT_EQ(option_exclusions(14), (std::vector<int>{13, 12}));
  EXPECT_TRUE(option_exclusions(30).empty());
}

TEST(AutoOptions, Decode) {
  const struct {
    std::initializer_list<int> on;
    double water, arg_lys, glu_asp, polar;
    bool carbonyls, any, plane;
  } cases[] = {
      {{}, 0, 0, 0, 0, false, false, false},
      {{21, 29}, 0, 256, 256, 256, false, true, false},
      {{27}, 0, 16, 16, 16, false, true, false},
      {{12}, 0, 0, 0, 0, true, false, false},
      {{10, 11, 16}, 144, 0, 0, 0, false, true, false},
      {{10, 24, 30, 15}, 16, 0, 16, 0, false, true, true},
      {{23, 27}, 0, 256, 16, 16, false, true, false},
  };
  // Box 27 alone sets the polar and both charged classes to 16. With 23 added, ARG and LYS go to
  // 256 while the others stay at 16. Box 12 by itself sets carbonyls but leaves any_addon false.
  for (const auto& c : cases) {
    const AutoCutoffs d = decode_auto_options(flags(c.on));
    EXPECT_EQ(d.water_sq, c.water);
    EXPECT_EQ(d.arg_lys_sq, c.arg_lys);
    EXPECT_EQ(d.glu_asp_sq, c.glu_asp);
    EXPECT_EQ(d.polar_sq, c.polar);
    EXPECT_EQ(d.add_carbonyls, c.carbonyls);
    EXPECT_EQ(d.any_addon, c.any);
    EXPECT_EQ(d.plane_filter, c.plane);
  }
  // Squares of 6, 12 and 24 A; when two boxes are set, the larger reach wins.
  EXPECT_EQ(carbonyl_cutoff_sq(flags({12})), 36);
  EXPECT_EQ(carbonyl_cutoff_sq(flags({12, 13})), 144);
  EXPECT_EQ(carbonyl_cutoff_sq(flags({13, 14})), 576);
}

}  // namespace
}  // namespace vextal::protein
