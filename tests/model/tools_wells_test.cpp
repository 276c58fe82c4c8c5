// The tool wells: zoom factors, the tool in force and the magnification read-out.

#include "interact/tools_wells.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/main_window_state.h"
#include "tools_fixture.h"

namespace vextal::interact {
namespace {

TEST(ToolWellsTest, ZoomsMultiplyWithoutBound) {
  struct Case {
    std::initializer_list<int64_t> presses;
    double magnification;
  };
  const Case cases[] = {
      {{0}, 0.82},
      {{1}, 1.05},
      {{1, 0}, 0.861},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.137448},
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1.628895},
      {{2, 3, 4}, 1.0},
  };
  for (const Case& c : cases) {
    // A new window state for each row keeps one row's zoom out of the next.
    core::MainWindowState w;
    w.image_magnification = 1.0;
    for (int64_t i : c.presses) imagewellset_MouseDown(w, i, 450);
    EXPECT_NEAR(w.image_magnification, c.magnification, 1e-6);
  }
}

TEST(ToolWellsTest, ToolFlagsHighlightAndReadout) {
  struct Case {
    int64_t well;
    bool hand, zonly, zoom;
    int64_t highlight;
  };
  // A well number past the last, such as 9, acts like well 4: no tool and highlight 4.
  const Case cases[] = {{0, false, false, true, 0},  {1, false, false, true, 1},
                        {2, true, false, false, 2},  {3, false, true, false, 3},
                        {4, false, false, false, 4}, {9, false, false, false, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.well);
    // The flags start opposite to each other and then swap, so each is seen both being set and
    // being cleared.
    for (bool hand_before : {false, true}) {
      core::MainWindowState w;
      w.image_magnification = 0.5;
      w.Qhand = hand_before;
      w.Qzonly = !hand_before;
      const WellOutcome out = imagewellset_MouseDown(w, c.well, 600);
      EXPECT_EQ(w.Qhand, c.hand);
      EXPECT_EQ(w.Qzonly, c.zonly);
      EXPECT_EQ(out.zoom, c.zoom);
      EXPECT_EQ(out.highlight, c.highlight);
      EXPECT_EQ(out.readout_x, 20);
      // The read-out sits 40 above the given height of 600.
      EXPECT_EQ(out.readout_y, 560);
      // The text must show the magnification after the press, 0.41 for well 0.
      EXPECT_EQ(out.readout, magnification_readout(w.image_magnification));
    }
  }
  EXPECT_EQ(magnification_readout(0.861), "mag = 0.861");
}

// Picking the hand arms a tool and moves no atom.
TEST(ToolWellsTest, PressLeavesTheCoordinatesAlone) {
  test::ToolsMolecule m({{"C", 4, 5, 6}, {"O", 5, 5, 6}});
  imagewellset_MouseDown(m.w, 2, 450);
  EXPECT_DOUBLE_EQ(m.g.x[1], 4);
  EXPECT_DOUBLE_EQ(m.g.z[2], 6);
}

}  // namespace
}  // namespace vextal::interact
