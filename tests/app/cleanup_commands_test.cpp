// The structure-cleanup commands on a real main window: renumbering from the menu with its undo
// copy and refusals, standard geometry from typed text, and the forced-bond clearing.

#include <gtest/gtest.h>

#include <string>

#include "app/menu_bar.h"
#include "core/deck_cartesian_write.h"
#include "core/globals.h"
#include "core/sizing.h"
#include "edit/cleanup_renumber.h"
#include "edit/symmetry_pairs.h"
#include "mainwindow_support.h"
#include "support/ui_scripts.h"

namespace vextal::app {
namespace {

using test::TestWindow;

// Puts a Cartesian deck into the window and reads it into the shared molecule. The keyword line,
// title and blank line are added here, so `atoms` holds only atom lines, each a symbol followed by
// three coordinate and flag pairs and a newline. The globals belong to no window, so they are set
// up again before each deck goes in.
void load_cartesian(MainWindow& w, const std::string& atoms) {
  core::Globals& g = globals();
  core::setmemory(4, g, w.state(), {});
  g.loadelements();
  w.load_deck_text(" PM7\ntitle\n\n" + atoms);
  w.cleanup_input_file(1);
}

// Joins the symbols in molecule order, counting from 1 as the atom arrays do. It reads the
// molecule and not the text area, so a match shows that the deck really was read in.
std::string order() {
  std::string s;
  for (int64_t i = 1; i <= globals().natoms; ++i) s += globals().atom[i];
  return s;
}

TEST(CleanupCommands, OptimizeNumberingPushesUndoAndRewritesTheDeck) {
  TestWindow w;
  load_cartesian(*w,
                 "H  2.0 1 0.0 1 0.0 1\nC  0.0 1 0.0 1 0.0 1\nO  5.0 1 0.0 1 0.0 1\n"
                 "C  1.5 1 0.0 1 0.0 1\n");
  ASSERT_EQ(order(), "HCOC");
  const std::string before = w->TextField().Text();
  // Both mouse modes are switched on first, so finding them off afterwards shows that the command
  // ended them.
  w->renumber_n1_via_mouse().setChecked(true);
  w->state().Qselectbymouse = true;

  Menu().choose(*Menu().find("optimize_numbers", 1));
  // The carbons come first, then the oxygen, and the hydrogen moves from first to last.
  EXPECT_EQ(order(), "CCOH");
  EXPECT_TRUE(vextal::test::messages().empty());
  EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");
  EXPECT_FALSE(w->renumber_n1_via_mouse().Checked());
  EXPECT_FALSE(w->state().Qselectbymouse);
  EXPECT_NE(w->TextField().Text(), before);
  EXPECT_LT(w->TextField().Text().find("O "), w->TextField().Text().find("H "));

  // n1 past the molecule: refused, the deck and the undo count as they were.
  const std::string renumbered = w->TextField().Text();
  // The molecule has four atoms, so 9 names none of them.
  w->n1_input().setText("9");
  Menu().choose(*Menu().find("optimize_numbers", 2));
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], edit::kRenumberBadStart);
  EXPECT_EQ(w->TextField().Text(), renumbered);
  EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");

  // Undo gives the user's deck back.
  Menu().choose(w->EditUndo());
  EXPECT_EQ(order(), "HCOC");
}

TEST(CleanupCommands, StandardGeometryWorksOnTypedText) {
  TestWindow w;
  load_cartesian(*w, "C  0.0 1 0.0 1 0.0 1\nO  1.4 1 0.0 1 0.0 1\n");
  // The user types a hydrogen in before choosing the command.
  w->TextField().setText(w->TextField().Text() + "H -1.2 1 0.0 1 0.0 1\n");
  // The molecule still holds two atoms here, as setText changed only the text area. COH below
  // therefore needs the command to read the text first.
  Menu().choose(*Menu().find("cleanup_structure", 1));
  ASSERT_EQ(order(), "COH");
  const double dx = globals().x[3] - globals().x[1], dy = globals().y[3] - globals().y[1],
               dz = globals().z[3] - globals().z[1];
  // Squared lengths are compared, so the hydrogen typed 1.2 from the carbon must end 1.09 away, in
  // whatever direction.
  EXPECT_NEAR(dx * dx + dy * dy + dz * dz, 1.09 * 1.09, 1e-9);
  EXPECT_TRUE(globals().Qxyz);
  EXPECT_NE(w->TextField().Text().find("H "), std::string::npos);
  EXPECT_GE(w->state().undo_windows_available, 1);
}

TEST(CleanupCommands, ClearForcedBondsItemClearsTheTables) {
  TestWindow w;
  load_cartesian(*w, "C  0.0 1 0.0 1 0.0 1\nC  1.5 1 0.0 1 0.0 1\n");
  // The pair is entered in both directions, and a count of 0 needs both entries gone.
  w->state().forced_doubles.set(1, 2, true);
  w->state().forced_doubles.set(2, 1, true);
  w->state().forced_numbers[2] = true;
  Menu().choose(w->clear_bonds());
  EXPECT_EQ(w->state().forced_doubles.count(), 0);
  EXPECT_FALSE(w->state().forced_numbers[2]);
}

TEST(CleanupCommands, ForceCsRewritesTheDeckAndRefusesWhatItCannotMirror) {
  TestWindow w;
  load_cartesian(*w, "C  0.0 1 0.0 1 0.01 1\nH  1.0 1 1.0 1 0.70 1\nH  1.01 1 1.0 1 -0.69 1\n");
  w->n1_input().setText("7");
  Menu().choose(*Menu().find("force_symmetry", 0));
  EXPECT_TRUE(vextal::test::messages().empty());
  // The two hydrogens become mirror images at their mean height: (0.70 + 0.69) / 2 = 0.695.
  EXPECT_NEAR(globals().z[2], 0.695, 1e-9);
  EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");
  EXPECT_EQ(w->n1_input().Text(), "1");  // the deck was read back as freshly loaded
  EXPECT_NE(w->TextField().Text().find("0.695"), std::string::npos);

  // An odd count off the plane: refused, no undo copy.
  load_cartesian(*w, "C  0.0 1 0.0 1 0.0 1\nH  1.0 1 1.0 1 0.70 1\n");
  const std::string deck = w->TextField().Text();
  // The successful run above pushed a copy of its own, so the refusal is measured against the
  // count at this point.
  const int64_t copies = w->state().undo_windows_available;
  Menu().choose(*Menu().find("force_symmetry", 0));
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], edit::kMirrorRefused);
  EXPECT_EQ(w->TextField().Text(), deck);
  EXPECT_EQ(w->state().undo_windows_available, copies);

  // A Z-matrix deck.
  globals().Qxyz = false;
  globals().Qint = true;
  // Only the flags were switched and the text is still Cartesian, so this refusal rests on the
  // flags. The earlier message was not cleared, which puts the new one at index 1.
  Menu().choose(*Menu().find("force_symmetry", 1));
  ASSERT_EQ(vextal::test::messages().size(), 2u);
  EXPECT_EQ(vextal::test::messages()[1], edit::kSymmetryNeedsCartesian);
}

TEST(CleanupCommands, AssumeXYPlaneFlattensOnceAndUncheckingChangesNothing) {
  TestWindow w;
  // Only the fourth carbon, at z = 0.6, lies off the plane.
  load_cartesian(*w,
                 "C  0.0 1 0.0 1 0.0 1\nC  1.5 1 0.0 1 0.0 1\nC  2.0 1 1.4 1 0.0 1\n"
                 "C  3.4 1 1.5 1 0.6 1\n");
  w->assume_xy_plane().setChecked(false);
  // Choosing the item toggles its check mark, so it has to start unchecked for this to be the
  // flattening step.
  Menu().choose(w->assume_xy_plane());
  EXPECT_TRUE(w->assume_xy_plane().Checked());
  EXPECT_TRUE(globals().Qxyz);
  for (int64_t i = 1; i <= 4; ++i) EXPECT_EQ(globals().z[i], 0) << i;
  const std::string deck = w->TextField().Text();
  // The second choice only takes the mark away; the 0.6 does not come back.
  Menu().choose(w->assume_xy_plane());
  EXPECT_FALSE(w->assume_xy_plane().Checked());
  EXPECT_EQ(w->TextField().Text(), deck);
}

}  // namespace
}  // namespace vextal::app
