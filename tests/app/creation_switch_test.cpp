// Switching a window into creation mode and back: panel positions, the popup's rows, captions,
// the mode-arrow thickness and the deck rewritten as a Cartesian deck.

#include "edit/creation_switch.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/menu_bar.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"

namespace vextal::app {
namespace {

using test::TestWindow;

// Toggles creation mode through the menu command of a live window and checks what changes in each
// direction. The fixture gives each test a fresh window with the drawing defaults, and its
// TearDown unchecks two marks on the shared menu bar, which outlasts that window. One test makes
// the round trip from a Z-matrix deck, another picks template rows with and without atoms present,
// and the last tests the thickness rule alone, without a window.
class CreationSwitch : public ::testing::Test {
 protected:
  void SetUp() override { test::set_drawing_defaults(*w); }
  void TearDown() override {
    menu_item("gaussian_mode").setChecked(false);
    menu_item("high_resolution").setChecked(false);
    w->state().TextHasChanged = false;
  }
  int64_t top(const char* name) const { return w->findControl(name)->Top(); }
  TestWindow w;
};

TEST_F(CreationSwitch, InAndOutAgain) {
  core::Globals& g = globals();
  const std::string zmat = vextal::test::read_data("mopac/water_zmat.mop");
  ASSERT_TRUE(core::Collect_Internals(g, zmat).ok);
  ASSERT_TRUE(core::internal_to_xyz(g).ok);
  // Starting with Qint set and Qxyz clear gives the later checks their meaning: the switch has to
  // swap both flags.
  g.Qint = true;
  g.Qxyz = false;
  w->load_deck_text(zmat);
  w->state().Qdata = true;
  // The tops expected below are absolute pixels, so a different layout scale is caught here first,
  // with a clear reason.
  ASSERT_EQ(w->TextField().Top(), 454) << "the layout scale";
  // Both marks are set beforehand, so finding them unchecked later is an effect of the switch and
  // not their resting state.
  menu_item("gaussian_mode").setChecked(true);
  menu_item("high_resolution").setChecked(true);
  w->state().kmodethickness = 10;
  const int64_t canvas_height = w->Canvas1().Height();

  EXPECT_FALSE(Menu().choose(*Menu().find("switch_to_create")));
  EXPECT_TRUE(w->state().Qcreation_mode);
  // One array comparison prints all four tops together on failure. The controls do not move by one
  // common offset: against the normal-mode tops checked later they sit 4, 2, 3 and 7 pixels
  // higher.
  EXPECT_EQ((std::array<int64_t, 4>{top("GroupBox1"), top("rotate_button"), top("select_button"),
                                    top("MethodMenu")}),
            (std::array<int64_t, 4>{118, 121, 142, 164}));
  EXPECT_EQ(w->MethodMenu().RowCount(), 22);
  EXPECT_EQ(w->MethodMenu().RowText(3), "benzene (d6h)");
  // No row is chosen after the refill. A refill that acted like a pick of heading row 0 would
  // build methane and leave 5 atoms instead of the water's 3.
  EXPECT_EQ(w->MethodMenu().ListIndex(), -1);
  EXPECT_EQ(g.natoms, 3) << "changing the rows builds no methane";
  EXPECT_EQ(w->StaticText10().Text(), "Fragment:");
  EXPECT_EQ(menu_item("switch_to_create").Text(), "Switch back to Normal Mode");
  EXPECT_FALSE(menu_item("gaussian_mode").Checked());
  EXPECT_FALSE(menu_item("high_resolution").Checked());
  EXPECT_EQ(w->state().kmodethickness, 2);
  EXPECT_TRUE(w->state().Qshowfunnies);
  EXPECT_TRUE(w->creation_canvas().Visible());
  EXPECT_TRUE(g.Qxyz);
  EXPECT_FALSE(g.Qint);
  EXPECT_NE(w->TextField().Text(), zmat) << "the Z-matrix deck came out Cartesian";

  w->select_button().setValue(true);
  EXPECT_FALSE(Menu().choose(*Menu().find("switch_to_create")));
  EXPECT_FALSE(w->state().Qcreation_mode);
  EXPECT_EQ((std::array<int64_t, 4>{top("GroupBox1"), top("rotate_button"), top("select_button"),
                                    top("MethodMenu")}),
            (std::array<int64_t, 4>{122, 123, 145, 171}));
  EXPECT_EQ(w->MethodMenu().RowCount(), 3);
  EXPECT_EQ(w->MethodMenu().RowText(1), "verivu");
  EXPECT_EQ(menu_item("switch_to_create").Text(), "Switch to Create Mode");
  EXPECT_EQ(w->StaticText4().Text(), "atom:");
  EXPECT_EQ(w->StaticText5().Text(), "width");
  EXPECT_EQ(w->StaticText6().Text(), "ratio");
  EXPECT_FALSE(w->creation_canvas().Visible());
  EXPECT_EQ(w->Canvas1().Height(), canvas_height) << "leaving does not shorten the canvas";
  EXPECT_EQ(g.natoms, 3);
}

TEST_F(CreationSwitch, PickingATemplateRowOnAnEmptyMolecule) {
  core::Globals& g = globals();
  g.natoms = 0;
  g.Qxyz = true;
  g.Qint = false;
  w->load_deck_text("");
  EXPECT_FALSE(Menu().choose(*Menu().find("switch_to_create")));
  // Emptied again after the switch, so the pick below meets a molecule without atoms whatever the
  // switch left there.
  g.natoms = 0;
  w->MethodMenu().setListIndex(3);
  // Reports each message box by its text before the atom count below can end the test.
  for (const auto& m : vextal::test::messages()) ADD_FAILURE() << m;
  ASSERT_EQ(g.natoms, 12);
  EXPECT_EQ(g.firstline, "Coordinates of molecule being created are below:");
  EXPECT_EQ(g.secondline, "");
  EXPECT_EQ(g.thirdline, "benzene (d6h)");
  EXPECT_EQ(w->Title(), "benzene (d6h)");
  for (int64_t i = 1; i <= 12; ++i) EXPECT_EQ(g.oppx[i], 1) << i;
  EXPECT_NE(w->TextField().Text().find("benzene (d6h)"), std::string::npos);
  // The heading row gives methane.
  g.natoms = 0;
  w->MethodMenu().setListIndex(0);
  EXPECT_EQ(g.natoms, 5);
  // The heading row writes a shorter first line than the benzene row did, without "are below:".
  EXPECT_EQ(g.firstline, "Coordinates of molecule being created");
  // With atoms present no template is loaded.
  w->MethodMenu().setListIndex(14);
  EXPECT_EQ(g.natoms, 5);
  test::clear_assumed_charge_and_multiplicity(*w);
}

// The pairs fit a whole-number division by four that never goes under one: 10 gives 2, while 3
// would give 0 and is held at 1.
TEST(CreationSwitchRules, ModeArrowThickness) {
  for (auto [in, out] : {std::pair{3, 1}, {8, 2}, {10, 2}, {1, 1}})
    EXPECT_EQ(edit::low_resolution_thickness(in), out) << in;
}

}  // namespace
}  // namespace vextal::app
