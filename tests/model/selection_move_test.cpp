/*
 * Checks how the selected atoms are moved and turned, first through move_selected and then through
 * the arrow keys that drive it. Its arguments are two directions, a step, and a last value that
 * chooses between moving (0) and turning (1 or -1). The outcome tells the caller whether to record
 * an undo step, rewrite the deck and redraw. Only Cartesian molecules can be changed this way.
 */
#include "interact/selection_move.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/selection_fixture.h"

namespace vextal::interact {
namespace {

using test::SelectionMolecule;

// Atoms 1 and 2 selected at (1, 0, 0) and (3, 0, 0); atom 3 unselected at (0, 5, 0).
SelectionMolecule three() {
  SelectionMolecule m({{"C", 1, 0, 0}, {"C", 3, 0, 0}, {"O", 0, 5, 0}});
  m.select({1, 2});
  return m;
}

void expect_at(const SelectionMolecule& m, int64_t i, double x, double y, double z) {
  EXPECT_NEAR(m.g.x[i], x, 1e-9) << i;
  EXPECT_NEAR(m.g.y[i], y, 1e-9) << i;
  EXPECT_NEAR(m.g.z[i], z, 1e-9) << i;
}

TEST(MoveSelected, Moves) {
  SelectionMolecule m = three();
  // A step counts tenths of an Angstrom when moving, so 5 shifts x by 0.5 and a step of 1 by 0.1.
  SelectionOutcome out = move_selected(m.g, 1, 0, 5, 0);
  expect_at(m, 1, 1.5, 0, 0);
  expect_at(m, 2, 3.5, 0, 0);
  expect_at(m, 3, 0, 5, 0);
  EXPECT_TRUE(out.push_undo && out.rewrite_deck && out.redraw);
  move_selected(m.g, -1, 1, 1, 0);
  expect_at(m, 1, 1.4, 0.1, 0);
}

TEST(MoveSelected, TurnsAboutTheCentreOfTheSelection) {
  const double c = std::cos(5 * std::numbers::pi / 180), s = std::sin(5 * std::numbers::pi / 180);
  SelectionMolecule m = three();
  move_selected(m.g, 0, 1, 5, 1);  // 5 degrees about Y: x' = x c + z s, z' = z c - x s
  // The selection's centre (2, 0, 0) is first taken to the origin. Atom 1 is then at x = -1, and
  // the turn gives x' = -c and z' = s.
  expect_at(m, 1, -c, 0, s);
  expect_at(m, 2, c, 0, -s);
  expect_at(m, 3, -2, 5, 0);       // shifted with the molecule, not turned
  // A second turn shifts nothing further, so repeated key presses do not make the unselected atoms
  // drift.
  move_selected(m.g, 0, 1, 5, 1);  // the selection's centre stays at the origin
  expect_at(m, 3, -2, 5, 0);

  // About X by dy, then about Z by dx.
  SelectionMolecule n({{"C", 0, 1, 0}, {"C", 0, -1, 0}});
  // This selection is already centred, so only the two turns show. Their order matters: z stays at
  // -s because the turn about Z comes last.
  n.select({1, 2});
  move_selected(n.g, 1, 1, 5, -1);
  // (0, 1, 0) about X: (0, c, -s); then about Z: x = y s, y = y c.
  expect_at(n, 1, c * s, c * c, -s);
}

TEST(MoveSelected, ZMatrixAndEmptySelection) {
  SelectionMolecule z = three();
  z.g.Qxyz = false;
  // A Z-matrix molecule is refused outright, with its coordinates unchanged and no request to the
  // caller.
  const SelectionOutcome none = move_selected(z.g, 1, 0, 5, 0);
  EXPECT_FALSE(none.rewrite_deck || none.redraw || none.push_undo);
  expect_at(z, 1, 1, 0, 0);

  SelectionMolecule m({{"C", 1, 0, 0}});
  // An empty selection has no centre to turn about. The coordinates stay as they are, and the deck
  // rewrite is the only one of the three requests made.
  const SelectionOutcome out = move_selected(m.g, 0, 1, 5, 1);
  EXPECT_TRUE(out.rewrite_deck);
  EXPECT_FALSE(out.redraw || out.push_undo);
  expect_at(m, 1, 1, 0, 0);
}

TEST(ArrowKeys, GateAndArguments) {
  const struct {
    const char* name;
    ArrowKeys keys;
    bool allow, rotating, zmatrix, none_selected, levels;
    std::string_view message;
    double x1, y1;  // atom 1 afterwards
    // Rows that leave this out expect the key to be consumed; a refused key is reported as not
    // handled, even when a message comes with it.
    bool handled = true;
  } cases[] = {
      {"right moves 0.5", {.right = true}, true, false, false, false, false, "", 1.5, 0},
      {"option steps 0.1",
       {.up = true, .option = true},
       true,
       false,
       false,
       false,
       false,
       "",
       1,
       0.1},
      {"left with up is a diagonal",
       {.left = true, .up = true},
       true,
       false,
       false,
       false,
       false,
       "",
       0.5,
       0.5},
      {"no arrow", {.shift = true}, true, false, false, false, false, "", 1, 0, false},
      {"arrows not allowed", {.right = true}, false, false, false, false, false, "", 1, 0, false},
      {"arrows rotate the view", {.right = true}, true, true, false, false, false, "", 1, 0, false},
      {"level diagram", {.right = true}, true, false, false, false, true, "", 1, 0, false},
      {"Z-matrix",
       {.right = true},
       true,
       false,
       true,
       false,
       false,
       kArrowCartesianMessage,
       1,
       0,
       false},
      {"nothing selected",
       {.right = true},
       true,
       false,
       false,
       true,
       false,
       kArrowSelectionMessage,
       1,
       0,
       false},
  };
  for (const auto& c : cases) {
    SelectionMolecule m = three();
    m.g.Qxyz = !c.zmatrix;
    m.g.Qselected = true;  // possibly stale: the selection itself decides
    // Qselected stays true here on purpose, so the refusal can only come from the per-atom flags.
    if (c.none_selected) m.g.selected[1] = m.g.selected[2] = false;
    m.w.Qshow_levels = c.levels;
    const ArrowKeyOutcome out = n1_input_KeyDown(m.g, m.w, c.keys, c.allow, c.rotating);
    EXPECT_EQ(out.message, c.message) << c.name;
    EXPECT_EQ(out.handled, c.handled) << c.name;
    EXPECT_NEAR(m.g.x[1], c.x1, 1e-9) << c.name;
    EXPECT_NEAR(m.g.y[1], c.y1, 1e-9) << c.name;
  }
  SelectionMolecule m = three();
  n1_input_KeyDown(m.g, m.w, {.right = true, .control = true}, true, false);
  // Control turns about Z, after centring on the selection.
  EXPECT_NEAR(m.g.x[1], -std::cos(5 * std::numbers::pi / 180), 1e-9);
}

}  // namespace
}  // namespace vextal::interact
