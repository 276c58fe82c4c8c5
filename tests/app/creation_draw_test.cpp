// The window draws creation mode with the building view: its frames land on Canvas1, an empty
// molecule gets one too, the canvas palette shows, the charge verdict reads the Create menu.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/menu_bar.h"
#include "base/color.h"
#include "core/deck_cartesian_read.h"
#include "mainwindow_support.h"
#include "render/creation_frame.h"
#include "render/drawmolfancy_creation.h"
#include "support/test_data.h"
#include "ui/picture.h"

namespace vextal::app {
namespace {

using base::Color;
using test::TestWindow;

// The canvas colour where nothing is drawn; a pixel that differs from it shows that something was
// painted there.
constexpr Color kWhite{0xFFFFFF};

// Puts a window into creation mode with data present, then reads single pixels of the finished
// picture to see what was drawn.
class CreationDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    test::set_drawing_defaults(*w);
    w->state().Qcreation_mode = true;
    w->state().Qdata = true;
    globals().Qshowgrids = false;
    test::clear_assumed_charge_and_multiplicity(*w);
    // The check mark is remembered before it is cleared, so TearDown can give it back. Numbers
    // drawn over the atoms would change the pixels read at their centres.
    m_numbers = w->number_heavies().Checked();
    w->number_heavies().setChecked(false);
  }
  void TearDown() override {
    w->number_heavies().setChecked(m_numbers);
    test::clear_assumed_charge_and_multiplicity(*w);
  }
  Color canvas_at(int64_t x, int64_t y) const { return w->Canvas1().picture().Pixel(x, y); }
  TestWindow w;
  bool m_numbers = false;
};

TEST_F(CreationDraw, BenzeneWithTheCanvasPaletteLandsOnCanvas1) {
  core::Globals& g = globals();
  ASSERT_TRUE(core::Collect_Cartesian(g, vextal::test::read_data("mopac/benzene_cart.mop")).ok);
  // Set before drawing, because the frame is made from the state as it stands at that moment.
  w->state().icreation_option = render::kCanvasPaletteOption;
  w->drawmolfancy();
  EXPECT_TRUE(w->state().last_frame_creation);
  // Atoms count from 1. Drawing leaves each atom's canvas position in igx and igy, so these are
  // valid only after drawmolfancy.
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const Color base = render::creation_color(g, g.atom[i], g.selected[i]);
    EXPECT_EQ(canvas_at(g.igx[i], g.igy[i]), render::creation_ring_color(base, 11)) << i;
  }
  EXPECT_EQ(w->state().bucketatom[2], "C");
  EXPECT_NE(canvas_at(30, 110), kWhite);
  // The waste bin of the program's pictures is drawn.
  EXPECT_NE(canvas_at(42, 360), kWhite);
  // Nothing checked in the Create menu: the lower line asks for both.
  EXPECT_EQ(w->state().gtext[4],
            "Error: You must assign both the assumed charge and multiplicity prior to "
            "optimization.");
  // Writes the picture out for viewing only when the variable names a folder; otherwise the test
  // leaves no file.
  if (const char* dir = std::getenv("VEXTAL_SCREENSHOT_DIR")) {
    ASSERT_TRUE(w->Canvas1().picture().SavePNG(
        (std::filesystem::path(dir) / "creation_benzene.png").string()));
  }
}

TEST_F(CreationDraw, AnEmptyMoleculeGetsABuildingFrameAndTheVerdictReadsTheMenu) {
  globals().natoms = 0;
  w->set_charge(5).setChecked(true);  // "Assume Charge = 0 "
  w->set_multiplicity(1).setChecked(true);
  // Emptied so that a verdict left from an earlier frame cannot satisfy the check below.
  w->state().gtext[4] = "";
  w->state().icreation_option = render::kCanvasPaletteOption;
  w->drawmolfancy();
  EXPECT_EQ(w->state().gtext[4],
            "The assigned charge (0) and multiplicity (1) are compatible with this molecule.");
  EXPECT_NE(canvas_at(30, 80), kWhite) << "the hydrogen palette atom";
  EXPECT_TRUE(w->state().last_frame_creation);
}

TEST_F(CreationDraw, LeavingCreationModeDrawsWithTheDefaultRendererAndForgetsTheMapping) {
  core::Globals& g = globals();
  ASSERT_TRUE(core::Collect_Cartesian(g, vextal::test::read_data("mopac/benzene_cart.mop")).ok);
  w->drawmolfancy();
  // Shows that the creation frame did set up a mapping; without this, its absence after leaving
  // the mode would prove nothing.
  ASSERT_TRUE(render::creation_map_point(w->state(), 100, 100).has_value());
  w->state().Qcreation_mode = false;
  w->drawmolfancy();
  EXPECT_FALSE(w->state().last_frame_creation);
  EXPECT_FALSE(render::creation_map_point(w->state(), 100, 100).has_value());
}

}  // namespace
}  // namespace vextal::app
