/*
 * Drives Canvas1_MouseUp through the ways a canvas gesture can end: a pick, a rectangle selection,
 * a creation edit, a renumbering, or the end of a rotation. The press point (xdown, ydown), the
 * last drag point (xup, yup) and the release point are separate inputs, and the tests give them
 * different values to show which one each branch uses. Some tests set this state directly, while
 * the rotation tests call Canvas1_MouseDown and Canvas1_MouseDrag first, since the release
 * completes what those calls accumulated. Results are read from the returned outcome, the changed
 * globals and window state, and the service log.
 */
#include "interact/mouse_release.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/deck_cartesian_read.h"
#include "interact/mouse_drag.h"
#include "interact/mouse_press.h"
#include "model/mouse_fixture.h"
#include "support/test_data.h"

namespace vextal::interact {
namespace {

using test::CanvasMolecule;
using test::three_atoms;
using Log = std::vector<std::string>;

ReleaseInput released(int64_t x, int64_t y) {
  ReleaseInput in;
  in.x = x;
  in.y = y;
  return in;
}

// Select mode: pressed at atom 1's point (100, 100), last drag point (xup, yup), released at
// (210, 110), a rectangle around atom 2 only.
struct SelectCase {
  const char* name;
  int64_t xup, yup;
  bool show_internals, select_fragment, renumber;
  bool by_area;
};

// The drag length is the sum of the horizontal and vertical distances, and a rectangle needs more
// than 6. (103, 103) gives 3 + 3 = 6 and picks; (104, 103) gives 4 + 3 = 7 and selects by area,
// although its straight-line length is only 5. Show internals, fragment and renumber modes pick
// even after a drag of 50 + 50.
TEST(CanvasRelease, ShortDragsPickAtThePressPointLongOnesSelectByArea) {
  const SelectCase cases[] = {
      {"click", 100, 100, false, false, false, false},
      {"3 across and 3 down", 103, 103, false, false, false, false},
      {"6 across", 106, 100, false, false, false, false},
      {"7 pixels", 104, 103, false, false, false, true},
      {"show internals picks", 150, 150, true, false, false, false},
      {"fragment mode picks", 150, 150, false, true, false, false},
      {"renumber mode picks", 150, 150, false, false, true, false},
  };
  for (const SelectCase& k : cases) {
    SCOPED_TRACE(k.name);
    CanvasMolecule c = three_atoms();
    c.w.Qselectbymouse = true;
    c.w.Qdrawarea = true;
    c.w.Q_none_selected = true;
    c.w.Qshowinternals = k.show_internals;
    c.w.Qselectfragment = k.select_fragment;
    c.w.xdown = c.w.ydown = 100;
    c.w.xup = k.xup;
    c.w.yup = k.yup;
    ReleaseInput in;
    // The release lies far from both the press and the last drag point, so using it for the length
    // test would turn the click cases into area selections.
    in.x = 210;
    in.y = 110;
    in.renumber_by_mouse = k.renumber;
    in.n1_text = "1";
    const CanvasOutcome out = Canvas1_MouseUp(c.g, c.w, c.m, in, c.s);
    EXPECT_FALSE(c.w.Qdrawarea);
    EXPECT_FALSE(c.w.Q_none_selected);
    EXPECT_EQ(out.area.has_value(), k.by_area);
    EXPECT_EQ(out.pick.has_value(), !k.by_area);
    if (k.by_area) {
      // The press corner coincides with atom 1, so that atom counts as inside along with atom 2.
      EXPECT_EQ(c.selection(), (std::set<int64_t>{1, 2})) << "the rectangle ends at the release";
    } else {
      // Atom 1 is at the press point, which shows that the pick ignores the release position even
      // after the long drags.
      EXPECT_EQ(out.pick->atom, 1);
    }
  }
}

// The setup is a plain click on atom 1 that would otherwise pick it. High resolution returns the
// message instead, leaves the selection empty and still redraws the molecule once.
TEST(CanvasRelease, HighResolutionWarnsAndSelectsNothing) {
  CanvasMolecule c = three_atoms();
  c.w.Qselectbymouse = true;
  c.w.Q_none_selected = true;
  c.w.xdown = c.w.ydown = c.w.xup = c.w.yup = 100;
  ReleaseInput in;
  in.x = in.y = 100;
  in.high_resolution = true;
  const CanvasOutcome out = Canvas1_MouseUp(c.g, c.w, c.m, in, c.s);
  EXPECT_EQ(out.message, kLowResolutionMessage);
  EXPECT_FALSE(out.pick || out.area);
  EXPECT_TRUE(c.selection().empty());
  EXPECT_TRUE(c.w.Q_none_selected) << "the hover selection is still dropped on exit";
  EXPECT_EQ(c.log, (Log{"drawmolfancy"}));
}

// Level display, hand mode and the pi-system pick each end the release before any drawing, so the
// log stays empty even with ribbon mode on. Only the pi-system case returns a pick.
TEST(CanvasRelease, EarlyEndsAndThePiSystemPick) {
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    CanvasMolecule c = three_atoms();
    c.w.Qselectbymouse = true;
    c.g.Qribbon_mode = true;
    c.w.xdown = c.w.ydown = c.w.xup = c.w.yup = 200;
    ReleaseInput in;
    in.x = in.y = 500;
    if (k == 0) c.w.Qshow_levels = true;
    if (k == 1) c.w.Qhand = true;
    in.pi_system_mode = k == 2;
    const CanvasOutcome out = Canvas1_MouseUp(c.g, c.w, c.m, in, c.s);
    EXPECT_TRUE(c.log.empty());
    EXPECT_EQ(out.pick.has_value(), k == 2);
    if (k == 2) {
      // A pick that hits nothing still fills the optional, so callers must look at handoff and not
      // only at whether a pick is present.
      EXPECT_EQ(out.pick->handoff, PickHandoff::none) << "nothing at (200, 200): a miss";
    }
  }
}

// A rewrite needs a turn and also either a Cartesian deck or Gaussian mode. The deck_behind mark
// is cleared in all four cases, including the turned Z-matrix whose text is kept.
TEST(CanvasRelease, DeckFollowsOnlyCoordinatesTheGestureTurned) {
  struct Case {
    const char* name;
    bool turned, xyz, gaussian, rewrite;
  };
  const Case cases[] = {
      {"plain click", false, true, false, false},
      {"turned Cartesian deck", true, true, false, true},
      {"turned Z-matrix deck keeps its text", true, false, false, false},
      {"turned, Gaussian mode", true, false, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CanvasMolecule c = three_atoms();
    c.g.Qxyz = k.xyz;
    c.w.xdown = c.w.ydown = 100;
    const CanvasOutcome down = Canvas1_MouseDown(c.g, c.w, c.m, {100, 100, {}, false}, c.s);
    ASSERT_TRUE(down.accepted);
    // Without this call the release at (130, 90) follows a press only, and its 30 pixel distance
    // alone must not count as a turn.
    if (k.turned) Canvas1_MouseDrag(c.g, c.w, c.m, {130, 90, true}, c.s);
    ReleaseInput in;
    in.x = 130;
    in.y = 90;
    in.gaussian_mode = k.gaussian;
    const CanvasOutcome out = Canvas1_MouseUp(c.g, c.w, c.m, in, c.s);
    EXPECT_EQ(out.rewrite_deck, k.rewrite);
    EXPECT_FALSE(c.m.deck_behind);
    EXPECT_EQ(c.log.back(), "drawmolfancy");
  }
}

TEST(CanvasRelease, WithoutAMoleculeTheSplashCoversTheCanvas) {
  CanvasMolecule c = three_atoms();
  c.w.Qdata = false;
  // Marks the deck as outdated beforehand, to show that without a molecule even a pending change
  // asks for no rewrite.
  c.m.deck_behind = true;
  const CanvasOutcome out = Canvas1_MouseUp(c.g, c.w, c.m, {}, c.s);
  EXPECT_EQ(c.log, (Log{"drawmolfancy", "splash"}));
  EXPECT_FALSE(out.rewrite_deck);
}

// Option 27 selects by rectangle and draws twice, option 24 draws and then creates an atom, and
// options 25 and 26 only draw.
TEST(CanvasRelease, CreationModeFinishesItsEdit) {
  struct Case {
    int64_t option;
    bool selectbymouse;
    Log log;
    bool area;
  };
  const Case cases[] = {
      {27, false, {"drawmolfancy", "drawmolfancy"}, true},
      {25, true, {"drawmolfancy"}, false},
      {26, true, {"drawmolfancy"}, false},
      {24, true, {"drawmolfancy", "create_atom"}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.option);
    CanvasMolecule c = three_atoms();
    c.w.Qcreation_mode = true;
    c.w.icreation_option = k.option;
    // Select mode is on for options 24 to 26, yet no area results: the creation option decides
    // what the release does.
    c.w.Qselectbymouse = k.selectbymouse;
    c.w.Qdrawarea = true;
    c.w.xdown = c.w.ydown = 90;
    ReleaseInput in;
    in.x = 150;
    in.y = 120;
    const CanvasOutcome out = Canvas1_MouseUp(c.g, c.w, c.m, in, c.s);
    EXPECT_EQ(c.log, k.log);
    EXPECT_EQ(out.area.has_value(), k.area);
    if (k.area) {
      EXPECT_FALSE(c.w.Qdrawarea);
      // The rectangle from (90, 90) to (150, 120) encloses atom 1 at (100, 100) and leaves out
      // atom 3 at (100, 200).
      EXPECT_EQ(c.selection(), (std::set<int64_t>{1}));
    }
    if (k.option == 24 || k.option == 27) {
      EXPECT_EQ(c.w.xup, 150);
      EXPECT_EQ(c.w.yup, 120);
    }
  }
}

TEST(CanvasRelease, AClickInRenumberModeGivesThePickedAtomTheNumberN1) {
  CanvasMolecule c = three_atoms();
  c.w.Qselectbymouse = true;
  c.w.xdown = c.w.xup = 100;
  c.w.ydown = c.w.yup = 200;  // atom 3, the hydrogen
  ReleaseInput in = released(100, 200);
  in.renumber_by_mouse = true;
  in.n1_text = "1";
  const CanvasOutcome out = Canvas1_MouseUp(c.g, c.w, c.m, in, c.s);
  ASSERT_TRUE(out.pick && out.renumber);
  EXPECT_EQ(out.pick->atom, 3);
  EXPECT_EQ(c.g.atom[1], "H");
  EXPECT_EQ(c.g.atom[3], "C");
  // The field moves on from 1 to 2, so a following click would assign the next number.
  EXPECT_EQ(out.renumber->n1_field, "2");
  EXPECT_TRUE(c.selection().empty());
}

// Rotations do not commute: the ribbons turned about X, then Y, then X again show an
// orientation that summed angles (X total, then Y total) would not give the atoms.
TEST(CanvasRelease, RibbonReleaseTurnsTheAtomsAsTheRibbonsWereTurned) {
  CanvasMolecule c = three_atoms();
  c.g.Qribbon_mode = true;
  // This copy is taken before any turn, so it starts from the same coordinates as the atoms and
  // can serve as the reference after the release.
  core::Globals ribbons = c.g;  // stands in for the ribbon model
  core::MainWindowState rw = c.w;
  ribbons.Qribbon_mode = false;
  // Replaces the fixture's service. It adds to the running totals and applies each turn to the
  // copy at once, in drag order, while the atoms wait for the release.
  c.s.rotate_ribbons = [&](double a, double b, double e) {
    c.g.Txx += a, c.g.Tyy += b, c.g.Tzz += e;
    ribbons.rotate(a, b, e, rw);
  };
  ASSERT_TRUE(Canvas1_MouseDown(c.g, c.w, c.m, {100, 100, {}, false}, c.s).accepted);
  Canvas1_MouseDrag(c.g, c.w, c.m, {100, 160, false}, c.s);  // 60 down: about X
  Canvas1_MouseDrag(c.g, c.w, c.m, {170, 160, false}, c.s);  // 70 right: about Y
  Canvas1_MouseDrag(c.g, c.w, c.m, {170, 110, false}, c.s);  // 50 up: about X
  // Drops the entries of the press and drags, so the comparison below sees only what the release
  // does.
  c.log.clear();
  Canvas1_MouseUp(c.g, c.w, c.m, released(170, 110), c.s);
  EXPECT_EQ(c.log, (Log{"zero xrot", "zero yrot", "zero zrot", "drawribbons 1"}));
  for (int64_t i = 1; i <= 3; ++i) {
    EXPECT_NEAR(c.g.x[i], ribbons.x[i], 1e-9) << i;
    EXPECT_NEAR(c.g.y[i], ribbons.y[i], 1e-9) << i;
    EXPECT_NEAR(c.g.z[i], ribbons.z[i], 1e-9) << i;
  }
  // The totals are plain sums, -60 + 50 = -10 about X and 70 about Y, and the release leaves them
  // as they are. They cannot reproduce the orientation, because the Y turn came between the two X
  // turns.
  EXPECT_EQ(c.g.Txx, -10);
  EXPECT_EQ(c.g.Tyy, 70);
  // Unlike an ordinary release, this one leaves the deck marked as outdated after turning the
  // atoms.
  EXPECT_TRUE(c.m.deck_behind);
}

TEST(CanvasRelease, DragTurnsARealMoleculeRigidly) {
  CanvasMolecule c;
  const core::DeckReadResult r =
      core::Collect_Cartesian(c.g, test::read_data("mopac/benzene_cart.mop"));
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(c.g.natoms, 12);
  c.w.Qdata = true;
  const core::Globals before = c.g;
  ASSERT_TRUE(Canvas1_MouseDown(c.g, c.w, c.m, {300, 200, {}, false}, c.s).accepted);
  // Ten drags of 9 right and 4 down end at (390, 240), the release point, so the full movement is
  // already applied before the release.
  for (int step = 1; step <= 10; ++step)
    Canvas1_MouseDrag(c.g, c.w, c.m, {300 + 9 * step, 200 + 4 * step, true}, c.s);
  const CanvasOutcome out = Canvas1_MouseUp(c.g, c.w, c.m, released(390, 240), c.s);
  EXPECT_TRUE(out.rewrite_deck);
  double moved = 0;
  for (int64_t i = 1; i <= 12; ++i) {
    moved = std::max(moved, std::fabs(c.g.x[i] - before.x[i]) + std::fabs(c.g.z[i] - before.z[i]));
    // Each pair distance must match its value before the drag, so errors built up over ten
    // rotations would show here.
    for (int64_t j = i + 1; j <= 12; ++j) EXPECT_NEAR(c.g.rij(i, j), before.rij(i, j), 1e-9);
  }
  EXPECT_GT(moved, 0.5) << "a 90 pixel drag turns the ring by 90 degrees about Y";
}

}  // namespace
}  // namespace vextal::interact
