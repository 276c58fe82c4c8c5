// The hydrogen, valence and forced-bond commands from the menus of a real main window: undo
// copies, refusals, captions and the deck they leave.

#include <gtest/gtest.h>

#include <string>

#include "app/menu_bar.h"
#include "core/deck_cartesian_read.h"
#include "core/globals.h"
#include "core/sizing.h"
#include "edit/hydrogen_valence.h"
#include "mainwindow_support.h"
#include "support/ui_scripts.h"

namespace vextal::app {
namespace {

using test::TestWindow;

// Builds a molecule from deck text in a fixed order: element data and atomic radii are in place
// before the deck is parsed and cleaned up. globals() is shared by every test here while each test
// has its own window, so this must run before a test reads atoms or presses a menu item.
void load(MainWindow& w, const std::string& deck) {
  core::Globals& g = globals();
  core::setmemory(4, g, w.state(), {});
  g.loadelements();
  w.state().load_atomic_radii();
  w.load_deck_text(deck);
  w.cleanup_input_file(1);
  // Cleared last, so that nothing the load reports is counted: the tests below index messages from
  // 0.
  vextal::test::clear_messages();
}

// Atoms 1 and 2 are the heavy ones, C and O, and 3 to 6 are hydrogens. The tests rely on these
// numbers and on the count of six.
const char* kMethanol =
    " PM7\nmethanol\n\n"
    "C   0.000 1  0.000 1  0.000 1\n"
    "O   1.430 1  0.000 1  0.000 1\n"
    "H   1.750 1  0.900 1  0.000 1\n"
    "H  -0.360 1  1.030 1  0.000 1\n"
    "H  -0.360 1 -0.510 1  0.890 1\n"
    "H  -0.360 1 -0.510 1 -0.890 1\n";

// Joins the symbols of atoms 1 to natoms without separators, so one comparison checks both count
// and order; an empty molecule gives an empty string.
std::string symbols() {
  std::string s;
  for (int64_t i = 1; i <= globals().natoms; ++i) s += globals().atom[i];
  return s;
}

TEST(HydrogenCommands, DerectifyRectifyAndBothUndos) {
  TestWindow w;
  load(*w, kMethanol);
  ASSERT_EQ(symbols(), "COHHHH");
  w->state().Qcreation_mode = true;
  Menu().choose(*Menu().find("derectify"));
  EXPECT_EQ(symbols(), "CO");
  EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");
  EXPECT_TRUE(vextal::test::messages().empty());
  // The structure undo brings all six back.
  w->undo_last_creation();
  EXPECT_EQ(symbols(), "COHHHH");
  Menu().choose(*Menu().find("derectify"));
  // Bare CO must gain exactly four hydrogens, three on the carbon and one on the oxygen, appended
  // after the heavy atoms.
  Menu().choose(*Menu().find("add_hydrogens", 0));
  EXPECT_EQ(symbols(), "COHHHH");
  // The count runs on from 1: the second derectify and the add bring it to 3, so the structure
  // undo in between has not lowered it.
  EXPECT_EQ(w->EditUndo().Text(), "Undo (3)");
  EXPECT_TRUE(globals().Qxyz);
  EXPECT_NE(w->TextField().Text().find("H "), std::string::npos);
  // Nothing selected: nothing added, the deck still rewritten with its undo copy.
  Menu().choose(*Menu().find("add_hydrogens", 10));
  EXPECT_EQ(globals().natoms, 6);
  w->state().Qcreation_mode = false;
}

TEST(HydrogenCommands, DerectifyOnAZmatrixIsRefusedWithoutAnUndoCopy) {
  TestWindow w;
  load(*w,
       " PM7\nwater\n\n O 0 0 0 0 0 0 0 0 0\n H 0.96 1 0 0 0 0 1 0 0\n"
       " H 0.96 1 104.5 1 0 0 1 2 0\n");
  // A precondition: if the deck were read as Cartesian, derectify would not be refused and the
  // checks below would mean nothing.
  ASSERT_FALSE(globals().Qxyz);
  // Both are taken before the command, because a refusal must leave the deck text and the undo
  // caption exactly as they were.
  const std::string before = w->TextField().Text();
  const std::string undo = w->EditUndo().Text();
  Menu().choose(*Menu().find("derectify"));
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], edit::kDerectifyNeedsCartesian);
  EXPECT_EQ(w->EditUndo().Text(), undo);
  EXPECT_EQ(w->TextField().Text(), before);
  // Saturated already: the completion adds nothing and the deck stays a Z-matrix.
  Menu().choose(*Menu().find("rectify"));
  EXPECT_EQ(globals().natoms, 3);
  EXPECT_FALSE(globals().Qxyz);
}

TEST(HydrogenCommands, ValenceToggleCheckAndRebuild) {
  TestWindow w;
  load(*w, kMethanol);
  // The flag lives in the shared globals, so it is forced off here and again at the end instead of
  // relying on what another test left.
  globals().Qshow_valence = false;
  const std::string mark = globals().chksym;
  const std::string undo = w->EditUndo().Text();
  // Flag off: the message, the flag and caption on, nothing else.
  Menu().choose(*Menu().find("rectify_using_valencies"));
  // Messages pile up through this test without being cleared. Each stage therefore looks one index
  // further, and the size is asserted first where an index might not exist yet.
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], edit::kVerifyValences);
  EXPECT_TRUE(globals().Qshow_valence);
  EXPECT_EQ(w->show_valence().Text(), mark + "Show valencies");
  EXPECT_EQ(w->EditUndo().Text(), undo);
  // No codes yet: the first heavy atom is named.
  Menu().choose(*Menu().find("rectify_using_valencies"));
  ASSERT_EQ(vextal::test::messages().size(), 2u);
  EXPECT_EQ(vextal::test::messages()[1], std::string(edit::kInvalidValence) + "1");
  // Codes are checked atom by atom from 1: with the carbon filled in, the complaint moves on to
  // atom 2, the oxygen.
  globals().atom_valence[1] = "4T(sp3)";
  Menu().choose(*Menu().find("rectify_using_valencies"));
  EXPECT_EQ(vextal::test::messages()[2], std::string(edit::kInvalidValence) + "2");
  globals().atom_valence[2] = "2B";
  w->state().Qcreation_mode = true;
  Menu().choose(*Menu().find("rectify_using_valencies"));
  w->state().Qcreation_mode = false;
  // Still three messages after the fourth call, so this run was accepted. It rebuilds the same six
  // atoms, takes one undo copy and writes the codes into the deck.
  EXPECT_EQ(vextal::test::messages().size(), 3u);
  EXPECT_EQ(symbols(), "COHHHH");
  EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");
  EXPECT_NE(w->TextField().Text().find("4T(sp3)"), std::string::npos);
  // The toggle: off, then on again; the column follows at once.
  Menu().choose(w->show_valence());
  EXPECT_FALSE(globals().Qshow_valence);
  EXPECT_EQ(w->show_valence().Text(), "Show valencies");
  EXPECT_EQ(w->TextField().Text().find("4T(sp3)"), std::string::npos);
  Menu().choose(w->show_valence());
  EXPECT_EQ(w->show_valence().Text(), mark + "Show valencies");
  EXPECT_NE(w->TextField().Text().find("4T(sp3)"), std::string::npos);
  globals().Qshow_valence = false;
}

TEST(HydrogenCommands, FunnyAtomsToggleAndRemoveBondRefusal) {
  TestWindow w;
  load(*w, kMethanol);
  // The starting value is read, not assumed; two choices must lead back to it.
  const bool was = w->state().Qshowfunnies;
  Menu().choose(w->identify_funny_atoms());
  EXPECT_NE(w->state().Qshowfunnies, was);
  Menu().choose(w->identify_funny_atoms());
  EXPECT_EQ(w->state().Qshowfunnies, was);
  // 7 is one past the last of the six atoms. The range check must refuse it before any pair is
  // recorded, hence the count of 0.
  w->n1_input().setText("2");
  w->n2_input().setText("7");
  Menu().choose(w->remove_bond_n1_n2());
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], "n2 must be an atom number from 1 to 6.");
  EXPECT_EQ(w->state().forced_nobond.count(), 0);
  // The pair is entered as 2 and 1 but looked up as (1, 2), so the order of the two fields must
  // not matter.
  w->n2_input().setText("1");
  Menu().choose(w->remove_bond_n1_n2());
  EXPECT_TRUE(w->state().forced_nobond(1, 2));
  // The automatic setting overrides the removal: the C-O pair moves from the no-bond table to the
  // singles, and must not remain in both.
  Menu().choose(w->auto_set_forced_bonds());
  EXPECT_TRUE(w->state().forced_singles(1, 2));
  EXPECT_FALSE(w->state().forced_nobond(1, 2));
}

}  // namespace
}  // namespace vextal::app
