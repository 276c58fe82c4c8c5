// The window commands over the molecule on a real main window: the text undo and its caption,
// the Orient menu, the charge column, the coordinate self-test, the atom-line tools and the
// window's deck synchronisation.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/symbols.h"
#include "core/deck_cartesian_read.h"
#include "core/globals.h"
#include "core/sizing.h"
#include "mainwindow_support.h"
#include "support/ui_scripts.h"

namespace vextal::app {
namespace {

/// A test window whose edited document closes without the save question.
class TestWindow {
 public:
  // This body runs before m_w is destroyed, so the flag is already off when the window closes.
  ~TestWindow() { (*m_w).state().TextHasChanged = false; }
  MainWindow& operator*() const { return *m_w; }
  MainWindow* operator->() const { return &*m_w; }

 private:
  test::TestWindow m_w;
};

struct Atom {
  const char* symbol;
  double x, y, z;
};

// std::to_string writes six decimals, so 1.09 becomes 1.090000 and finer input would be rounded.
// The 1 after each coordinate is MOPAC's flag for a value to optimise.
std::string atom_line(const Atom& a) {
  return std::string(" ") + a.symbol + "  " + std::to_string(a.x) + " 1 " + std::to_string(a.y) +
         " 1 " + std::to_string(a.z) + " 1";
}

// Three header lines come first (keywords, title, blank), then the atoms; the lines of blanks end
// the geometry.
std::string deck_of(const std::vector<Atom>& atoms) {
  std::string d = " PM7\nsmall molecule\n\n";
  for (const Atom& a : atoms) d += atom_line(a) + "\n";
  return d + "  \n \n";
}

/// Sizes the process molecule as an opened window does, reads a Cartesian deck of `atoms`
/// into it and lets the window write its deck; the undo store starts empty.
void load(MainWindow& w, const std::vector<Atom>& atoms) {
  core::Globals& g = globals();
  core::setmemory(4, g, w.state(), {});
  g.loadelements();
  g.chksym = std::string(base::bullet);
  g.rtrn = "\n";
  g.natoms = 0;
  g.charge = 0;
  g.Qcharges = false;
  // A fatal failure leaves this helper but not the test that called it, which then runs on with a
  // half-prepared molecule.
  ASSERT_TRUE(core::Collect_Cartesian(g, deck_of(atoms)).ok);
  g.Qxyz = true;
  g.Qint = false;
  g.Qselected = false;
  // The window's own empty text, so the deck written next replaces it.
  w.put_deck_text("");
  w.update_text();
  // The count and the caption are separate values, so both are reset, and after update_text, so
  // that its work does not show in a test's undo count.
  w.state().undo_windows_available = 0;
  w.EditUndo().setText("Undo (0)");
  w.Show_Contours().setChecked(false);
  vextal::test::clear_messages();
}

// Atoms are numbered from 1. The trace adds the atom number to a failure, since the three checks
// look alike for each atom.
void expect_atom(int64_t i, double x, double y, double z) {
  const core::Globals& g = globals();
  SCOPED_TRACE("atom " + std::to_string(i));
  EXPECT_NEAR(g.x[i], x, 1e-9);
  EXPECT_NEAR(g.y[i], y, 1e-9);
  EXPECT_NEAR(g.z[i], z, 1e-9);
}

// Joins the symbols in order, each followed by a comma, as in "C,N,O,", so one comparison covers
// both the number and the order of the atoms.
std::string symbols() {
  std::string s;
  for (int64_t i = 1; i <= globals().natoms; ++i) s += globals().atom[i] + ",";
  return s;
}

// Atoms 1 and 2 differ by (3, 4, 0) and atoms 1 and 3 by (0, 0, 5), so both distances are 5 and
// the angle at atom 1 is a right one. The mean position is (2, 10/3, 14/3), which the centring
// tests rely on.
const std::vector<Atom> kTriangle = {{"C", 1, 2, 3}, {"N", 4, 6, 3}, {"O", 1, 2, 8}};

TEST(TextUndo, PushesAndPopsNewestFirstWithTheCountInTheCaption) {
  TestWindow w;
  load(*w, kTriangle);
  // Six pushes into a store that keeps five: T1 falls out, so the pops below return T6 down to T2.
  for (int i = 1; i <= 6; ++i) {
    w->TextField().setText("T" + std::to_string(i));
    // Argument 0 pushes the current text and argument 1 pops the newest copy.
    w->save_restore_undo_state(0);
  }
  EXPECT_EQ(w->EditUndo().Text(), "Undo (5)");
  EXPECT_EQ(w->TextField().Text(), "T6");
  for (int i = 6; i >= 2; --i) {
    // Overwrites the text first, so that the value found after the pop must have come from the
    // store.
    w->TextField().setText("other");
    w->save_restore_undo_state(1);
    EXPECT_EQ(w->TextField().Text(), "T" + std::to_string(i));
    // The first pass, with i = 6, leaves four copies, and the last, with i = 2, leaves none.
    EXPECT_EQ(w->EditUndo().Text(), "Undo (" + std::to_string(i - 2) + ")");
  }
  EXPECT_TRUE(vextal::test::messages().empty());

  // Edit > Undo says nothing with no copy; the window method itself says so.
  w->EditUndo_Action();
  EXPECT_TRUE(vextal::test::messages().empty());
  w->save_restore_undo_state(1);
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], "no more undo windows available");
  EXPECT_EQ(w->EditUndo().Text(), "Undo (0)");
}

TEST(TextUndo, EditUndoPutsTheTextBeforeACommandBack) {
  TestWindow w;
  load(*w, kTriangle);
  const std::string before = w->TextField().Text();
  w->COM_coordinates_Action();
  // Without a visible change here, the comparison after the undo would prove nothing.
  ASSERT_NE(w->TextField().Text(), before);
  // Set by hand to show that undoing also ends renumbering by mouse, whose atom numbers may no
  // longer fit the restored text.
  w->renumber_n1_via_mouse().setChecked(true);
  w->EditUndo_Action();
  EXPECT_EQ(w->TextField().Text(), before);
  EXPECT_EQ(w->EditUndo().Text(), "Undo (0)");
  EXPECT_FALSE(w->renumber_n1_via_mouse().Checked());
}

// Runs the five commands through one table of member pointers, so they share the same checks on
// position, undo copy, mouse renumbering and rewritten deck.
TEST(OrientCommands, MoveTheMoleculeRewriteTheDeckAndPushOneUndoCopy) {
  struct Case {
    const char* name;
    bool (MainWindow::*command)();
    Atom expect2;  // atom 2 afterwards
  };
  const double d = 5;  // atoms 1 and 2 are 5 Angstrom apart
  // Centring subtracts the plain mean (2, 10/3, 14/3), so N at (4, 6, 3) goes to (2, 8/3, -5/3).
  // The other commands put atom 2 on an axis, 5 from the origin; for the Z axis it lands on the
  // negative side.
  const Case cases[] = {
      {"centre", &MainWindow::COM_coordinates_Action, {"N", 2, 8.0 / 3, -5.0 / 3}},
      {"XY plane", &MainWindow::n1n2n3_XY_plane_Action, {"N", d, 0, 0}},
      {"X axis", &MainWindow::n1n2_Xaxis_Action, {"N", d, 0, 0}},
      {"Y axis", &MainWindow::n1n2_Yaxis_Action, {"N", 0, d, 0}},
      {"Z axis", &MainWindow::n1n2_Zaxis_Action, {"N", 0, 0, -d}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new window and molecule for each case, so that the moves do not add up and a count of 1
    // means the copy of this command.
    TestWindow w;
    load(*w, kTriangle);
    w->n1_input().setText("1");
    w->n2_input().setText("2");
    w->n3_input().setText("3");
    const std::string before = w->TextField().Text();
    w->renumber_n1_via_mouse().setChecked(true);
    ((*w).*c.command)();
    expect_atom(2, c.expect2.x, c.expect2.y, c.expect2.z);
    EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");
    // The copy must hold the text from before the move; one taken after it would make the undo
    // useless.
    EXPECT_EQ(w->state().undo_window[1], before);
    EXPECT_FALSE(w->renumber_n1_via_mouse().Checked());
    EXPECT_TRUE(vextal::test::messages().empty());
    // The deck shows the moved atoms: reading it back gives the same coordinates.
    core::Globals copy = globals();
    // The deck is read into a copy of the globals, so the check does not disturb the live
    // molecule. The tolerance is wider than in expect_atom because the numbers went through text.
    ASSERT_TRUE(core::Collect_Cartesian(copy, w->TextField().Text()).ok);
    EXPECT_NEAR(copy.x[2], c.expect2.x, 1e-6);
    EXPECT_NEAR(copy.z[2], c.expect2.z, 1e-6);
  }
}

// Four ways to fail: a repeated number, a number beyond the three atoms, text that is no number,
// and atoms on one line, which fix no plane. In the first case 5 is out of range too, but the
// message names the repetition.
TEST(OrientCommands, ARefusedAlignmentChangesNothingAndPushesNoCopy) {
  struct Case {
    const char* n1;
    const char* n2;
    const char* n3;
    std::vector<Atom> atoms;
    const char* message;  // nullptr: any message
  } cases[] = {
      {"2", "2", "5", kTriangle,
       "Can't orient molecule, please make sure n1<>n2<>n3; n1=2, n2=2, n3=5"},
      {"1", "2", "9", kTriangle, nullptr},
      {"abc", "2", "3", kTriangle, nullptr},
      {"1", "2", "3", {{"C", 0, 0, 0}, {"C", 1, 0, 0}, {"C", 2, 0, 0}}, nullptr},  // collinear
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.n1) + " " + c.n2 + " " + c.n3);
    TestWindow w;
    load(*w, c.atoms);
    const std::string before = w->TextField().Text();
    // Kept for an exact comparison, because a refused command must not move atoms even by a
    // rounding error.
    const double x2 = globals().x[2], y2 = globals().y[2];
    w->n1_input().setText(c.n1);
    w->n2_input().setText(c.n2);
    w->n3_input().setText(c.n3);
    w->n1n2n3_XY_plane_Action();
    ASSERT_EQ(vextal::test::messages().size(), 1u);
    if (c.message) {
      EXPECT_EQ(vextal::test::messages()[0], c.message);
    }
    EXPECT_EQ(w->EditUndo().Text(), "Undo (0)");
    EXPECT_EQ(w->TextField().Text(), before);
    EXPECT_EQ(globals().x[2], x2);
    EXPECT_EQ(globals().y[2], y2);
  }
}

// The turns are about the coordinate origin, not the molecule's centre. For (1, 2, 3) the results
// follow (y, -x, z), (-x, -y, z), (x, z, -y) and (-z, y, x). The contour mark survives the two
// turns that keep z and is cleared by the two that change it.
TEST(OrientCommands, FixedTurnsEndAtTheirQuarterOrHalfTurn) {
  struct Case {
    bool (MainWindow::*command)();
    Atom expect;  // where (1, 2, 3) goes
    bool contours_kept;
  } cases[] = {
      {&MainWindow::Rotate_90_CW_Action, {"C", 2, -1, 3}, true},
      {&MainWindow::Rotate_180_Action, {"C", -1, -2, 3}, true},
      {&MainWindow::Rotate_X_axis_90_Action, {"C", 1, 3, -2}, false},
      {&MainWindow::Rotate_Y_axis_m90_Action, {"C", -3, 2, 1}, false},
  };
  for (const Case& c : cases) {
    TestWindow w;
    load(*w, {{"C", 1, 2, 3}, {"H", 0, 0, 0}});
    w->Show_Contours().setChecked(true);
    ((*w).*c.command)();
    expect_atom(1, c.expect.x, c.expect.y, c.expect.z);
    EXPECT_EQ(w->Show_Contours().Checked(), c.contours_kept);
    // The progress flag must be down again when the command returns, and the whole turn counts as
    // one undo step.
    EXPECT_FALSE(w->state().Q_rotation_in_progress);
    EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");
  }
}

// Centring still moves the atoms of a Z-matrix deck, but the text is left alone, since moving the
// whole molecule alters no internal coordinate.
TEST(OrientCommands, OnAZmatrixDeckTheTextStays) {
  TestWindow w;
  load(*w, kTriangle);
  globals().Qxyz = false;
  globals().Qint = true;
  w->TextField().setText("the Z-matrix deck as typed");
  // Records the text as the window's own, so that it does not count as typed text waiting to be
  // read.
  w->deck_record().wrote(w->TextField().Text());
  w->COM_coordinates_Action();
  EXPECT_EQ(w->TextField().Text(), "the Z-matrix deck as typed");
  // Atom 1 at (1, 2, 3) less the mean (2, 10/3, 14/3) gives (-1, -4/3, -5/3).
  expect_atom(1, -1, -4.0 / 3, -5.0 / 3);
}

TEST(ChargeCommands, NullColumnTotalsAndMerge) {
  TestWindow w;
  load(*w, {{"C", 0, 0, 0}, {"H", 1.09, 0, 0}, {"H", -1.09, 0, 0}});
  core::Globals& g = globals();
  // The charges add up to 0.25, shown with a sign and five decimals. Both hydrogens are bonded to
  // the carbon, so its merged charge is the same sum.
  g.atomcharge[1] = -0.2;
  g.atomcharge[2] = 0.2;
  g.atomcharge[3] = 0.25;

  w->calculate_total_charges_Action();
  EXPECT_EQ(w->statictexthof().Text(), "charge");
  EXPECT_EQ(w->hof().Text(), "+0.25000");

  w->merge_charges_Action();
  EXPECT_TRUE(w->merge_charges().Checked());
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_NE(vextal::test::messages()[0].find("merged into the heavy atoms"), std::string::npos);
  EXPECT_NEAR(g.atomcharge_merged[1], 0.25, 1e-12);
  // The command is a switch: the second call takes the mark off and adds no message.
  w->merge_charges_Action();
  EXPECT_FALSE(w->merge_charges().Checked());
  EXPECT_EQ(vextal::test::messages().size(), 1u);

  const std::string before = w->TextField().Text();
  // Turning the charge column on overwrites the charges set above with zeros, and the rewritten
  // deck shows them as +0.0000.
  w->add_charge_column_Action(1);
  EXPECT_TRUE(g.Qcharges);
  EXPECT_EQ(g.atomcharge[3], 0);
  EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");
  EXPECT_EQ(w->state().undo_window[1], before);
  EXPECT_NE(w->TextField().Text(), before);
  EXPECT_NE(w->TextField().Text().find("+0.0000"), std::string::npos);

  // Emptied first, so that the zero total must have been written by the command.
  w->hof().setText("");
  w->clear_charges_on_visible_Action();
  EXPECT_EQ(w->hof().Text(), "+0.00000");
}

TEST(ChargeCommands, NullColumnIsRefusedOnAZmatrixDeck) {
  TestWindow w;
  load(*w, kTriangle);
  // Only Qxyz is cleared and Qint stays false as load left it, so the refusal depends on Qxyz
  // alone.
  globals().Qxyz = false;
  w->add_charge_column_Action(0);
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0],
            "You must convert to cartesian before calling this module.");
  EXPECT_EQ(w->EditUndo().Text(), "Undo (0)");
  EXPECT_FALSE(globals().Qcharges);
}

// The test run borrows the molecule, the text area and the status fields, so it must hand all of
// them back: atoms, deck, captions, an empty heat field and the Qtest_coords flag.
TEST(CoordinateSelfTest, LeavesTheMoleculeAndTheTextAsTheyWere) {
  TestWindow w;
  load(*w, kTriangle);
  const std::string before = w->TextField().Text();
  // Cleared beforehand, so that finding it set afterwards shows that the run wrote to the text
  // area.
  w->state().TextHasChanged = false;
  w->coordinate_test_run(45);
  // Trials 20 and 40 were shown in the text area before the user's text came back.
  EXPECT_TRUE(w->state().TextHasChanged);
  EXPECT_EQ(globals().natoms, 3);
  EXPECT_EQ(symbols(), "C,N,O,");
  expect_atom(2, 4, 6, 3);
  EXPECT_EQ(w->TextField().Text(), before);
  ASSERT_FALSE(vextal::test::messages().empty());
  EXPECT_EQ(vextal::test::messages().back(),
            "test completed- after clicking OK the status display will be cleared");
  EXPECT_EQ(vextal::test::messages().size(), 1u);  // no trial failed
  EXPECT_EQ(w->statictexthof().Text(), "HOF (kcal/mol)");
  EXPECT_EQ(w->StaticText9().Text(), "Gradient");
  EXPECT_EQ(w->StaticText8().Text(), "Cycle");
  EXPECT_EQ(w->hof().Text(), "");
  EXPECT_FALSE(w->state().Qtest_coords);
}

TEST(LineTools, SelectedToBottomReordersTheAtomsAndRewritesTheDeck) {
  TestWindow w;
  load(*w, kTriangle);
  // The per-atom mark and the overall Qselected flag are separate, and a selection made by hand
  // needs both.
  globals().selected[1] = true;
  globals().Qselected = true;
  const std::string before = w->TextField().Text();
  w->Selectedtobottom_Action();
  EXPECT_EQ(symbols(), "N,O,C,");
  // The mark travels with its atom: C moves from place 1 to place 3 and takes the selection along.
  EXPECT_TRUE(globals().selected[3]);
  EXPECT_FALSE(globals().selected[1]);
  EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");
  EXPECT_EQ(w->state().undo_window[1], before);
  const std::string& text = w->TextField().Text();
  // The blanks round the symbols keep letters inside words from matching.
  EXPECT_LT(text.find(" N "), text.find(" C "));
  EXPECT_TRUE(vextal::test::messages().empty());
}

TEST(LineTools, RemovalAndRefusals) {
  TestWindow w;
  // XX is the dummy atom and Xe a real element, so the removal must compare whole symbols and not
  // the first letter.
  load(*w, {{"C", 0, 0, 0}, {"XX", 1, 0, 0}, {"H", 0, 1, 0}, {"Xe", 0, 0, 4}});
  w->add_remove_dummy_atoms_Action(0);
  EXPECT_EQ(symbols(), "C,H,Xe,");

  // Numbers shift after a removal: with the dummy gone, hydrogen is atom 2 and no longer atom 3.
  globals().selected[2] = true;
  globals().Qselected = true;
  w->selected_to_lallaland_Action(0);
  EXPECT_EQ(symbols(), "C,Xe,");
  // Deleting the selected atoms must also drop the overall flag, or later tools would look for a
  // selection that no longer exists.
  EXPECT_FALSE(globals().Qselected);
  EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");

  // Nothing selected: the tool says so and no undo copy is pushed.
  w->SelectedToTop_Action();
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], "no atoms were selected, and no action was taken");
  EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");

  vextal::test::clear_messages();
  globals().Qxyz = false;
  w->selected_to_lallaland_Action(1);
  w->add_remove_dummy_atoms_Action(0);
  // Both tools refuse once the deck is not Cartesian, and the messages arrive in the order of the
  // two calls.
  ASSERT_EQ(vextal::test::messages().size(), 2u);
  EXPECT_EQ(vextal::test::messages()[0],
            "Please convert to Cartesian coordinates before selecting this option");
  EXPECT_EQ(vextal::test::messages()[1], "Please convert to cartesian before removing dummy atoms");
  EXPECT_EQ(symbols(), "C,Xe,");
}

// Covers the three states update_text tells apart: typed text that reads, typed text that does
// not, and text the window wrote itself. Mixing them up would lose either the user's typing or the
// latest change to the molecule.
TEST(DeckSync, TypedTextIsReadFirstAndUnreadableTextIsKept) {
  TestWindow w;
  load(*w, kTriangle);
  // A typed deck that reads: the molecule takes it, then the deck is written anew.
  w->TextField().setText(deck_of({{"C", 0, 0, 0}, {"H", 0, 0, 1.1}}));
  w->update_text();
  EXPECT_EQ(symbols(), "C,H,");
  expect_atom(2, 0, 0, 1.1);
  // The typed deck has a bare H, so the numbered H2 shows that the window wrote the deck anew from
  // the molecule.
  EXPECT_NE(w->TextField().Text().find("H2"), std::string::npos);

  // Typed text that does not read stays as typed, and the molecule as it was.
  w->TextField().setText("half-typed\nC 1.0");
  w->update_text();
  EXPECT_EQ(w->TextField().Text(), "half-typed\nC 1.0");
  EXPECT_EQ(symbols(), "C,H,");

  // Untouched text follows the molecule.
  w->put_deck_text("");
  globals().x[1] = 0.5;
  w->update_text();
  core::Globals copy = globals();
  ASSERT_TRUE(core::Collect_Cartesian(copy, w->TextField().Text()).ok);
  EXPECT_NEAR(copy.x[1], 0.5, 1e-9);
}

TEST(DeckSync, ScantextReadsAZmatrixAndEndsZmatrixModeOnARefusal) {
  TestWindow w;
  load(*w, kTriangle);
  // Z-matrix mode is switched on by hand, so that the failed read has something to end. The typed
  // text and the molecule must both survive the refusal.
  globals().Qint = true;
  w->TextField().setText("no deck at all");
  w->scantext();
  EXPECT_FALSE(globals().Qint);
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_NE(vextal::test::messages()[0].find("Please run cleanup on this file"), std::string::npos);
  EXPECT_EQ(w->TextField().Text(), "no deck at all");
  EXPECT_EQ(symbols(), "C,N,O,");
}

}  // namespace
}  // namespace vextal::app
