// Clicks on the creation palette of a window: status texts, the quiet cell, valence cells, the
// remove and undo cells, and the clear with each answer of its question.

#include <gtest/gtest.h>

#include <string>

#include "app/menu_bar.h"
#include "core/deck_cartesian_read.h"
#include "edit/creation_edits.h"
#include "clear_dialog_script.h"
#include "mainwindow_support.h"
#include "support/ui_scripts.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using test::answer_clear;
using test::TestWindow;

const std::string kWater =
    "PM7 XYZ\nwater\n\nO 0 1 0 1 0 1\nH 0.96 1 0 1 0 1\nH -0.24 1 0.93 1 0 1\n";

class CreationPalette : public ::testing::Test {
 protected:
  void SetUp() override {
    test::set_drawing_defaults(*w);
    core::Globals& g = globals();
    ASSERT_TRUE(core::Collect_Cartesian(g, kWater).ok);
    g.Qxyz = true;
    g.Qint = false;
    g.Qshow_valence = false;
    w->load_deck_text(kWater);
    w->state().Qdata = true;
    w->state().Qcreation_mode = true;
    w->drawmolfancy();
    vextal::test::clear_messages();
  }
  void TearDown() override {
    globals().Qshow_valence = false;
    w->state().TextHasChanged = false;
    w->selectnone();
    MainWindowLife::set_save_question(nullptr, nullptr);
    // The start of a new molecule in creation mode checks charge 0 and multiplicity 1 on the
    // shared menu bar.
    test::clear_assumed_charge_and_multiplicity(*w);
  }
  TestWindow w;
};

TEST_F(CreationPalette, CellChoiceShowsItsHelpWithPositionAndCode) {
  EXPECT_FALSE(w->creation_canvas_MouseDown(35, 40));
  EXPECT_EQ(w->state().icreation_option, 2);
  EXPECT_EQ(w->state().atom_to_create, "C");
  EXPECT_EQ(w->hof().Text(), "35,40 {2}");
  EXPECT_EQ(w->state().gtext[1], "add a C atom to selected atom via double bond [ 35,40 {2} ]");
  EXPECT_TRUE(w->state().Qselectbymouse);
  // The quiet cell: code 26, true, the texts left as they were.
  EXPECT_TRUE(w->creation_canvas_MouseDown(10, 210));
  EXPECT_EQ(w->state().icreation_option, 26);
  EXPECT_EQ(w->state().gtext[1], "add a C atom to selected atom via double bond [ 35,40 {2} ]");
  EXPECT_EQ(w->hof().Text(), "10,210");
  // Rotate deselects and turns on Rotate mode, yet reads as select by click.
  globals().selected[1] = true;
  w->creation_canvas_MouseDown(10, 10);
  EXPECT_FALSE(globals().selected[1]);
  EXPECT_TRUE(w->rotate_button().Value());
  EXPECT_EQ(w->state().creation_mode, "select multiple by mouse click");
}

TEST_F(CreationPalette, ValenceCellsByRow) {
  core::Globals& g = globals();
  g.selected[1] = true;                   // the oxygen
  w->creation_canvas_MouseDown(80, 210);  // row 11, "3P"
  EXPECT_EQ(g.atom_valence[1], "3P");
  EXPECT_FALSE(g.Qshow_valence) << "row 11 marks the column only for a carbon hybrid";
  EXPECT_FALSE(g.selected[1]);
  g.selected[1] = true;
  w->creation_canvas_MouseDown(80, 230);  // row 12, "3P"
  EXPECT_TRUE(g.Qshow_valence);
  g.atom[2] = "C";
  g.selected[2] = true;
  g.Qshow_valence = false;
  w->creation_canvas_MouseDown(40, 210);  // row 11, "2L"
  EXPECT_EQ(g.atom_valence[2], "2L(sp)");
  EXPECT_TRUE(g.Qshow_valence);
  EXPECT_EQ(w->state().icreation_option, 19);
}

TEST_F(CreationPalette, RemoveAndUndoCells) {
  core::Globals& g = globals();
  g.selected[3] = true;
  g.Qselected = true;
  w->creation_canvas_MouseDown(100, 190);  // remove selected
  EXPECT_EQ(g.natoms, 2);
  EXPECT_EQ(w->state().gtext[1], edit::kRemovedText);
  EXPECT_EQ(w->hof().Text(), "100,190 {8}");
  EXPECT_EQ(w->state().icreation_option, 0);
  w->creation_canvas_MouseDown(150, 190);  // undo
  EXPECT_EQ(g.natoms, 3);
  EXPECT_EQ(w->state().creation_mode, "Undo last operation");
  w->creation_canvas_MouseDown(150, 190);
  ASSERT_FALSE(vextal::test::messages().empty());
  EXPECT_EQ(vextal::test::messages().back(), edit::kNothingToUndoText);
}

TEST_F(CreationPalette, ClearByEachAnswer) {
  core::Globals& g = globals();
  menu_item("assume_xy_plane").setChecked(true);
  answer_clear("calcel_button");
  w->creation_canvas_MouseDown(10, 190);
  EXPECT_EQ(g.natoms, 3);
  EXPECT_EQ(w->TextField().Text(), kWater);
  EXPECT_TRUE(menu_item("assume_xy_plane").Checked()) << "a cancelled choice switches no mode";

  w->state().iclear_dialog_selection = 2;  // as an earlier "Yes, Clear" left it
  answer_clear(nullptr);                   // the close box
  w->creation_canvas_MouseDown(10, 190);
  EXPECT_EQ(g.natoms, 3) << "closing the question is Cancel";

  // A save that is not written clears nothing.
  int saves = 0;
  MainWindowLife::set_save_question(nullptr,
                                    [&saves](MainWindow&, const std::string&, const std::string&) {
                                      ++saves;
                                      return false;
                                    });
  answer_clear("save_button");
  w->creation_canvas_MouseDown(10, 190);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(g.natoms, 3);
  EXPECT_TRUE(menu_item("assume_xy_plane").Checked());

  w->state().forced_singles.set(1, 2, true);
  w->state().Qhide[2] = true;
  answer_clear("clear_button");
  w->creation_canvas_MouseDown(10, 190);
  EXPECT_EQ(g.natoms, 0);
  EXPECT_FALSE(menu_item("assume_xy_plane").Checked());
  EXPECT_FALSE(w->state().Qdata);
  EXPECT_EQ(w->TextField().Text(), "");
  EXPECT_EQ(w->Title(), "Vextal");
  EXPECT_EQ(w->state().forced_singles.count(), 0);
  EXPECT_FALSE(w->state().Qhide[2]);
  EXPECT_EQ(w->state().icreation_option, 0);
  // Edit > Undo gives back the deck that was cleared.
  w->save_restore_undo_state(1);
  EXPECT_EQ(w->TextField().Text(), kWater);
}

TEST_F(CreationPalette, ClearFromTheMenuOutsideCreationMode) {
  core::Globals& g = globals();
  w->state().Qcreation_mode = false;
  g.Qribbon_mode = true;
  answer_clear("clear_button");
  EXPECT_FALSE(Menu().choose(*Menu().find("clear_entire_molecule", 0)));
  EXPECT_EQ(g.natoms, 0);
  EXPECT_FALSE(g.Qribbon_mode);
  EXPECT_EQ(w->TextField().Text(), "");
  w->save_restore_undo_state(1);
  EXPECT_EQ(w->TextField().Text(), kWater) << "not the directions text";
}

}  // namespace
}  // namespace vextal::app
