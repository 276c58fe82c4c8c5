// The splash screen's numbers: the shrinking passes, the restored canvas and the control panel.

#include "app/splash_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vextal::app {
namespace {

// The offset grows by 50 with each pass: 1, 51, 101 and so on up to 251. In a wide window it comes
// off the height, so 579 gives 578, 528, 478; in a tall one it comes off the width, so 600 gives
// 599, 549, 499. The other side shrinks by the same 50 while its origin moves in by 25, which
// keeps the rectangle centred on that axis.
TEST(SplashRules, PassRectanglesOfTheWorkedWindows) {
  using R = SplashRect;
  const struct {
    int64_t w, h;
    std::vector<R> want;
  } cases[] = {
      {729, 579, {R{6, 0, 716, 578}, {31, 0, 666, 528}, {56, 0, 616, 478}, {81, 0, 566, 428},
                  {106, 0, 516, 378}, {131, 0, 466, 328}}},
      {600, 579, {R{0, 47, 599, 484}, {0, 72, 549, 434}, {0, 97, 499, 384}, {0, 122, 449, 334},
                  {0, 147, 399, 284}, {0, 172, 349, 234}}},
      // The smallest window: from the third pass the rectangles are empty and draw nothing.
      {301, 64, {R{111, 0, 79, 63}, {136, 0, 29, 13}, {161, 0, -21, -37}, {186, 0, -71, -87},
                 {211, 0, -121, -137}, {236, 0, -171, -187}}},
  };
  for (const auto& c : cases) {
    const std::vector<R> got = splash_pass_rects(c.w, c.h);
    // The loop below indexes c.want by the length of got, so a longer result has to stop the test
    // here.
    ASSERT_EQ(got.size(), 6u);
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(got[i], c.want[i]) << c.w << " x " << c.h << " pass " << i + 1;
  }
  // Offset 101 is the third pass: 64 - 101 leaves a height of -37, which counts as empty.
  EXPECT_TRUE(splash_pass_rect(301, 64, 101).empty());
  EXPECT_TRUE(splash_pass_rect(0, 579, 1).empty());
  EXPECT_TRUE(splash_pass_rect(729, -3, 1).empty());
}

TEST(SplashRules, ShapeRatioItselfTakesTheWideBranch) {
  // 505 x 408 is exactly the shape ratio: centred across the width, full height less o.
  const SplashRect r = splash_pass_rect(505, 408, 1);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.height, 407);
}

TEST(SplashRules, RestoredCanvasKeepsItsMarginsAndNeverGoesNegative) {
  // 729 - 179 = 550 and 579 - 127 = 452. A window smaller than these margins gets a size of 0,
  // while the left edge stays at 174.
  EXPECT_EQ(restored_canvas(729, 579), (SplashRect{174, 0, 550, 452}));
  EXPECT_EQ(restored_canvas(1029, 779), (SplashRect{174, 0, 850, 652}));
  EXPECT_EQ(restored_canvas(150, 100), (SplashRect{174, 0, 0, 0}));
}

TEST(SplashRules, ControlPanelHoldsFiftyControlsAndRestoresAllButClearExclusions) {
  const auto panel = control_panel();
  ASSERT_EQ(panel.size(), 50u);
  std::set<std::string> names;
  int hidden = 0;
  for (const PanelControl& c : panel) {
    // Name and index together form the key, because a name may repeat within an indexed group.
    names.insert(std::string(c.name) + "#" + std::to_string(c.index));
    EXPECT_NE(c.name, "Canvas1");
    EXPECT_NE(c.name, "creation_canvas");
    if (!visible_after_restore(c)) ++hidden;
  }
  EXPECT_EQ(names.size(), 50u);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(panel.front().name, "StaticText1");
  EXPECT_EQ(panel[26].name, "clear_exclusions");
  EXPECT_EQ(panel.back().name, "imagewellset");
  EXPECT_EQ(panel.back().index, 4);
}

}  // namespace
}  // namespace vextal::app
