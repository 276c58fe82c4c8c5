// Building on the canvas of a window in creation mode with press, drag and release events:
// adds at standard lengths, the undo, drags of one and of several atoms.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "core/deck_cartesian_read.h"
#include "edit/creation_edits.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_choice.h"

namespace vextal::app {
namespace {

using test::TestWindow;

// Distance in the model's coordinates, not in pixels; i and j count from 1.
double distance(int64_t i, int64_t j) {
  const core::Globals& g = globals();
  return std::hypot(g.x[i] - g.x[j], g.y[i] - g.y[j], g.z[i] - g.z[j]);
}

// A window in creation mode with the selecting mouse on. Tests load a deck with open, which also
// draws it, and then act through canvas events at the drawn positions.
class CreationEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    menu_item("high_resolution").setChecked(false);
    test::set_drawing_defaults(*w);
    core::MainWindowState& s = w->state();
    s.Qdata = true;
    s.Qcreation_mode = true;
    s.Qselectbymouse = true;
    w->select_button().setValue(true);
    // Set a second time so that creation mode is on whatever the change of the select button did
    // to it.
    s.Qcreation_mode = true;
  }
  void TearDown() override {
    w->state().TextHasChanged = false;
    // The selection is in the shared globals, which outlive this window, so it is cleared for the
    // next test.
    w->selectnone();
  }
  // The globals and the text field are filled from the same deck so that they agree. The drawing
  // must follow, as it gives the canvas positions that gestures aim at; messages are cleared last,
  // leaving only those the test causes.
  void open(const std::string& relative) {
    core::Globals& g = globals();
    const std::string deck = vextal::test::read_data(relative);
    ASSERT_TRUE(core::Collect_Cartesian(g, deck).ok);
    g.Qxyz = true;
    g.Qint = false;
    w->load_deck_text(deck);
    w->drawmolfancy();
    vextal::test::clear_messages();
  }
  // The first point is the press, the later ones are drags, and the last is also the release, so a
  // single point makes a click. The list must not be empty.
  void gesture(std::vector<std::pair<int64_t, int64_t>> points) {
    w->Canvas1_MouseDown(points.front().first, points.front().second);
    for (size_t k = 1; k < points.size(); ++k)
      w->Canvas1_MouseDrag(points[k].first, points[k].second);
    w->Canvas1_MouseUp(points.back().first, points.back().second);
  }
  TestWindow w;
};

TEST_F(CreationEdit, AddToBenzeneKeepsTheRingAndUndoGivesItBack) {
  open("mopac/benzene_cart.mop");
  core::Globals& g = globals();
  ASSERT_EQ(g.natoms, 12);
  // All 12 * 11 / 2 = 66 pair distances, stored in the order that the check after each add walks
  // through again.
  std::vector<double> before;
  for (int64_t i = 1; i <= 12; ++i)
    for (int64_t j = i + 1; j <= 12; ++j) before.push_back(distance(i, j));
  // Rewrites the deck in the program's own form, so the text after an undo is compared with text
  // that the program wrote itself.
  w->write_cartesian_deck();
  const std::string deck = w->TextField().Text();
  struct Case {
    int64_t option;
    const char* symbol;
    double length;
  };
  // The same gesture is used for all three, so the differing lengths come from the option and the
  // element, not from how far the mouse went.
  for (const Case c : {Case{1, "C", 1.5}, Case{2, "C", 1.35}, Case{1, "H", 1.0}}) {
    w->state().icreation_option = c.option;
    w->state().atom_to_create = c.symbol;
    const int64_t x = g.igx[1], y = g.igy[1];
    gesture({{x, y}, {x + 30, y - 60}, {x + 40, y - 80}});
    ASSERT_EQ(g.natoms, 13) << c.symbol << c.option;
    EXPECT_NEAR(distance(1, 13), c.length, 1e-6);
    // Restarts with each case and steps through the stored distances in step with the two loops.
    size_t k = 0;
    for (int64_t i = 1; i <= 12; ++i)
      for (int64_t j = i + 1; j <= 12; ++j) EXPECT_NEAR(distance(i, j), before[k++], 1e-6);
    EXPECT_NE(w->TextField().Text(), deck);
    EXPECT_TRUE(Menu().find("undo_creation") != nullptr);
    // Takes the count back to 12, so every case starts from the same ring and its new atom is
    // number 13 again.
    w->undo_last_creation();
    EXPECT_EQ(g.natoms, 12);
    EXPECT_EQ(w->TextField().Text(), deck);
  }
  // Each add has been undone already, so this one finds nothing and must answer with a message.
  w->undo_last_creation();
  ASSERT_FALSE(vextal::test::messages().empty());
  EXPECT_EQ(vextal::test::messages().back(), edit::kNothingToUndoText);
}

TEST_F(CreationEdit, DraggingTheSelectedVinylGroupMovesItRigidly) {
  open("mopac/dvb_cart.mop");
  core::Globals& g = globals();
  // One vinyl group: the atoms more than 2.6 Angstrom above the ring centre (atoms 9 to 13).
  double cx = 0, cy = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) cx += g.x[i], cy += g.y[i];
  cx /= static_cast<double>(g.natoms);
  cy /= static_cast<double>(g.natoms);
  std::vector<int64_t> group;
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (g.y[i] - cy > 2.6) group.push_back(i);
  ASSERT_EQ(group, (std::vector<int64_t>{9, 10, 11, 12, 13}));
  // Both the marks on the atoms and the flag that a selection exists are set by hand, in place of
  // selecting with the mouse.
  for (int64_t i : group) g.selected[i] = true;
  g.Qselected = true;
  // Counts from 0 while atoms count from 1, so atom i is entry i - 1.
  std::vector<std::array<double, 3>> start;
  for (int64_t i = 1; i <= g.natoms; ++i) start.push_back({g.x[i], g.y[i], g.z[i]});
  const std::string deck = w->TextField().Text();
  w->state().icreation_option = 17;
  const int64_t a = group.front(), x = g.igx[a], y = g.igy[a];
  w->Canvas1_MouseDown(x, y);
  // Confirms that pressing a selected atom began a move of the whole selection; the checks below
  // would make no sense for a single atom.
  ASSERT_TRUE(w->state().Qmovemany);
  w->Canvas1_MouseDrag(x + 25, y + 10);
  // The shift is measured on the grabbed atom and then required of the whole group. Canvas y grows
  // downwards, so a drag by +10 pixels lowers the model's y.
  const double dx = g.x[a] - start[static_cast<size_t>(a - 1)][0];
  const double dy = g.y[a] - start[static_cast<size_t>(a - 1)][1];
  EXPECT_GT(dx, 0.1);
  EXPECT_LT(dy, -0.05);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const auto& s0 = start[static_cast<size_t>(i - 1)];
    const bool moved = g.selected[i];
    // Unselected atoms are expected to shift by 0, so the same line checks both that the group
    // moves as one and that the rest stays.
    EXPECT_NEAR(g.x[i], s0[0] + (moved ? dx : 0), 1e-12) << i;
    EXPECT_NEAR(g.y[i], s0[1] + (moved ? dy : 0), 1e-12) << i;
    EXPECT_EQ(g.z[i], s0[2]) << i;
  }
  EXPECT_EQ(w->TextField().Text(), deck) << "a many-atom drag leaves the deck";
  // Back at the pressed point the coordinates must be exactly the starting ones, with no
  // tolerance; rounding left over from summed steps would show here.
  w->Canvas1_MouseDrag(x, y);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    EXPECT_EQ(g.x[i], start[static_cast<size_t>(i - 1)][0]) << i;
    EXPECT_EQ(g.y[i], start[static_cast<size_t>(i - 1)][1]) << i;
  }
}

// The user's way in: Create Mode, the formaldehyde template, "C-" on the palette, then presses
// on the drawn atoms. No atom lands on another, the template stays where it was drawn, and the
// status line says what happened.
TEST(CreationBuild, FormaldehydeTemplateTakesACarbonWhereThereIsRoom) {
  TestWindow w;
  test::set_drawing_defaults(*w);
  core::Globals& g = globals();
  w->load_deck_text("");
  Menu().choose(*Menu().find("switch_to_create"));
  // Emptied first, so the 4 atoms asserted below can come only from the template.
  g.natoms = 0;
  // Finds the template by its text, so the order of the menu does not matter. With no match
  // nothing is loaded and the assertion below stops the test.
  for (int64_t r = 0; r < w->MethodMenu().RowCount(); ++r)
    if (w->MethodMenu().RowText(r) == "formaldehyde (c2v)") w->MethodMenu().setListIndex(r);
  ASSERT_EQ(g.natoms, 4);
  w->drawmolfancy();
  std::vector<std::array<double, 3>> drawn;
  for (int64_t i = 1; i <= 4; ++i) drawn.push_back({g.x[i], g.y[i], g.z[i]});
  // With both offsets 0 no drag event is sent, which makes it a true click. Otherwise one drag
  // goes halfway, in whole pixels: (4, -3) passes through (2, -1) before the release.
  const auto press_release = [&](int64_t on, int64_t dx, int64_t dy) {
    w->creation_canvas_MouseDown(10, 50);  // "C-": a carbon by a single bond
    const int64_t x = g.igx[on], y = g.igy[on];
    w->Canvas1_MouseDown(x, y);
    if (dx || dy) w->Canvas1_MouseDrag(x + dx / 2, y + dy / 2);
    w->Canvas1_MouseUp(x + dx, y + dy);
  };
  // Offsets in pixels from the pressed atom: none, a few as from an unsteady hand, and a long pull
  // towards an occupied place.
  const struct {
    const char* what;
    int64_t on, dx, dy;
  } adds[] = {{"click on the carbon", 2, 0, 0},
              {"a wobble on the carbon", 2, 4, -3},
              {"a drag from the carbon towards H4", 2, -38, 59}};
  for (const auto& a : adds) {
    SCOPED_TRACE(a.what);
    press_release(a.on, a.dx, a.dy);
    ASSERT_EQ(g.natoms, 5);
    // The bond has its standard length even for a click, which gives no direction; the next check
    // requires at least 1.0 to each other atom.
    EXPECT_NEAR(distance(2, 5), 1.5, 1e-9);
    for (int64_t i : {1, 3, 4}) EXPECT_GE(distance(i, 5), 1.0) << i;
    // Compared exactly: adding an atom may not shift or recentre the ones already drawn.
    for (int64_t i = 1; i <= 4; ++i) {
      const auto& p = drawn[static_cast<size_t>(i - 1)];
      EXPECT_EQ((std::array<double, 3>{g.x[i], g.y[i], g.z[i]}), p) << "atom " << i << " moved";
    }
    EXPECT_EQ(w->state().gtext[1], "A C atom (5) was added, bonded to atom 2 (C).");
    // Undone so that the next way of adding again yields atom 5; the redraw then renews the canvas
    // positions that the next press reads.
    w->undo_last_creation();
    ASSERT_EQ(g.natoms, 4);
    w->drawmolfancy();
  }
  // Atom 3 is a hydrogen that already has its bond, so the press must leave the count at 4 and
  // explain why.
  press_release(3, 0, 0);
  EXPECT_EQ(g.natoms, 4);
  EXPECT_EQ(w->state().gtext[1],
            "Atom 3 is a hydrogen bonded to atom 2 and takes no second bond: nothing was added.");

  Menu().choose(*Menu().find("switch_to_create"));
  w->state().TextHasChanged = false;
  test::clear_assumed_charge_and_multiplicity(*w);
}

}  // namespace
}  // namespace vextal::app
