/*
 * Feeds drag events to Canvas1_MouseDrag and checks which mode takes each one, what it changes and
 * which window services it calls, in order. The press point is written into xdown and ydown by
 * hand, because no press handler runs here. Turns are compared with a copy turned by direct rotate
 * calls, the other modes with logged calls and stored corners. In creation mode a drag can draw a
 * bond line, move atoms or drop them in the trash zone.
 */
#include "interact/mouse_drag.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/geometry_inset.h"
#include "model/mouse_fixture.h"

namespace vextal::interact {
namespace {

using test::CanvasMolecule;
using test::three_atoms;
using Log = std::vector<std::string>;

void expect_same_coordinates(const core::Globals& a, const core::Globals& b) {
  // ASSERT_EQ leaves only this helper on a mismatch, not the calling test; it keeps the loop from
  // reading atoms that one side lacks.
  ASSERT_EQ(a.natoms, b.natoms);
  for (int64_t i = 1; i <= a.natoms; ++i) {
    EXPECT_NEAR(a.x[i], b.x[i], 1e-12) << i;
    EXPECT_NEAR(a.y[i], b.y[i], 1e-12) << i;
    EXPECT_NEAR(a.z[i], b.z[i], 1e-12) << i;
  }
}

struct TurnCase {
  const char* name;
  // Runs before the reference copy is taken, so the copy already holds the mode flags set here.
  std::function<void(CanvasMolecule&, DragInput&)> setup;
  // The turns the drag must make, applied to a copy of the molecule.
  std::function<void(core::Globals&, core::MainWindowState&)> expected;
  // An empty log also means that no turn is expected; the loop derives its other checks from that.
  Log log;
};

// A press at (100, 100), then one drag event 5 pixels right and 3 down.
TEST(CanvasDrag, TurnsOneDegreePerPixelXBeforeY) {
  const TurnCase cases[] = {
      {"rotate button",
       [](CanvasMolecule&, DragInput& in) { in.rotate_button = true; },
       [](core::Globals& g, core::MainWindowState& w) {
         // Vertical travel of 3 becomes -3 about x, and horizontal travel of 5 becomes 5 about y.
         // Turns about different axes do not commute, so swapping these calls would give other
         // coordinates.
         g.rotate(-3, 0, 0, w);
         g.rotate(0, 5, 0, w);
       },
       {"zero xrot", "zero yrot", "drawmol_fast"}},
      {"z-rotation tool drops the vertical travel",
       [](CanvasMolecule& c, DragInput& in) {
         in.rotate_button = true;
         // With this flag the 5 pixels of horizontal travel become a turn of -5 about z.
         c.w.Qzonly = true;
       },
       [](core::Globals& g, core::MainWindowState& w) { g.rotate(0, 0, -5, w); },
       {"zero xrot", "zero yrot", "drawmol_fast"}},
      {"creation mode with neither rectangle nor edit turns too",
       [](CanvasMolecule& c, DragInput&) {
         c.w.Qcreation_mode = true;
         c.w.icreation_option = 17;
       },
       [](core::Globals& g, core::MainWindowState& w) {
         g.rotate(-3, 0, 0, w);
         g.rotate(0, 5, 0, w);
       },
       {"zero xrot", "zero yrot", "drawmol_fast"}},
      {"an option 25 left from creation mode does not stop turns",
       [](CanvasMolecule& c, DragInput& in) {
         in.rotate_button = true;
         c.w.icreation_option = 25;
       },
       [](core::Globals& g, core::MainWindowState& w) {
         g.rotate(-3, 0, 0, w);
         g.rotate(0, 5, 0, w);
       },
       {"zero xrot", "zero yrot", "drawmol_fast"}},
      {"option 25 in creation mode ends the drag",
       [](CanvasMolecule& c, DragInput& in) {
         in.rotate_button = true;
         c.w.Qcreation_mode = true;
         c.w.icreation_option = 25;
       },
       [](core::Globals&, core::MainWindowState&) {},
       {}},
      {"About screen",
       [](CanvasMolecule& c, DragInput&) { c.w.Qabout = true; },
       [](core::Globals&, core::MainWindowState&) {},
       {}},
      {"no molecule",
       [](CanvasMolecule& c, DragInput&) { c.w.Qdata = false; },
       [](core::Globals&, core::MainWindowState&) {},
       {}},
      {"level diagram",
       [](CanvasMolecule& c, DragInput&) { c.w.Qshow_levels = true; },
       [](core::Globals&, core::MainWindowState&) {},
       {}},
  };
  for (const TurnCase& k : cases) {
    SCOPED_TRACE(k.name);
    CanvasMolecule c = three_atoms();
    c.w.xdown = c.w.ydown = 100;
    DragInput in{105, 103, false};
    k.setup(c, in);
    // Copied after the setup and before the drag, so both sides start from the same coordinates.
    // rotate takes a window state as well, hence the second copy.
    core::Globals ref = c.g;
    core::MainWindowState ref_w = c.w;
    k.expected(ref, ref_w);

    Canvas1_MouseDrag(c.g, c.w, c.m, in, c.s);
    expect_same_coordinates(c.g, ref);
    EXPECT_EQ(c.log, k.log);
    const bool turned = !k.log.empty();
    EXPECT_EQ(c.m.deck_behind, turned);
    // The next event must measure its travel from here; with 100 kept, a move on to 106 would turn
    // by 6 instead of 1.
    EXPECT_EQ(c.w.xdown, turned ? 105 : 100) << "turns move the stored point along";
    EXPECT_EQ(c.w.ydown, turned ? 103 : 100);
  }
}

TEST(CanvasDrag, StillPointerTurnsNothingButRedraws) {
  CanvasMolecule c = three_atoms();
  c.w.xdown = c.w.ydown = 50;
  const core::Globals ref = c.g;
  Canvas1_MouseDrag(c.g, c.w, c.m, {50, 50, true}, c.s);
  expect_same_coordinates(c.g, ref);
  // A turn of zero leaves the deck text current, so the mark stays clear although the sliders are
  // reset and the picture is drawn.
  EXPECT_FALSE(c.m.deck_behind);
  EXPECT_EQ(c.log, (Log{"zero xrot", "zero yrot", "drawmol_fast"}));
}

TEST(CanvasDrag, HandToolPansTenUnitsPerPixelBeforeEveryOtherMode) {
  CanvasMolecule c = three_atoms();
  c.w.Qhand = true;
  c.w.Qabout = true;
  c.w.Qdata = false;
  c.g.Qribbon_mode = true;
  c.w.xdown = c.w.ydown = 100;
  c.w.image_x_shift = 7;
  Canvas1_MouseDrag(c.g, c.w, c.m, {103, 98, true}, c.s);
  // The travel adds to the shift already there: 7 + 3 * 10 = 37 across, and 0 - 2 * 10 = -20 for
  // y.
  EXPECT_EQ(c.w.image_x_shift, 37);
  EXPECT_EQ(c.w.image_y_shift, -20);
  EXPECT_EQ(c.w.xdown, 103);
  EXPECT_EQ(c.w.ydown, 98);
  EXPECT_EQ(c.log, (Log{"drawmol_fast"}));
}

TEST(CanvasDrag, RibbonsAndResidueInsetTurnWithTheMoleculeDragSigns) {
  CanvasMolecule c = three_atoms();
  c.g.Qribbon_mode = true;
  c.w.Qdata = false;
  c.w.xdown = c.w.ydown = 100;
  // The fixture installs no rotate_ribbons, so the test supplies one that writes its angles to
  // this molecule's log.
  c.s.rotate_ribbons = [&c](double a, double b, double e) {
    c.log.push_back("ribbons " + std::to_string(static_cast<int>(a)) + "," +
                    std::to_string(static_cast<int>(b)) + "," +
                    std::to_string(static_cast<int>(e)));
  };
  const core::Globals ref = c.g;
  Canvas1_MouseDrag(c.g, c.w, c.m, {105, 103, false}, c.s);
  EXPECT_EQ(c.log,
            (Log{"zero xrot", "zero yrot", "ribbons -3,0,0", "ribbons 0,5,0", "drawribbons 0"}));
  expect_same_coordinates(c.g, ref);  // the atoms follow at the release

  // Residue display: the inset turns (with the Rotate button too), with the same signs.
  CanvasMolecule r = three_atoms();
  r.w.Qprotein_mode = true;
  r.g.nresidueatoms = 2;
  r.g.mgx[1] = 1, r.g.mgy[1] = 2, r.g.mgz[1] = 3;
  r.g.mgx[2] = -1, r.g.mgy[2] = 0.5, r.g.mgz[2] = 2;
  r.w.xdown = r.w.ydown = 100;
  core::Globals inset = r.g;
  // resrotate turns mgx, mgy and mgz; the order, x before y, must match that of the drag for the
  // coordinates to agree.
  core::resrotate(inset, -3, 0, 0);
  core::resrotate(inset, 0, 5, 0);
  const core::Globals molecule = r.g;
  Canvas1_MouseDrag(r.g, r.w, r.m, {105, 103, true}, r.s);
  EXPECT_EQ(r.log, (Log{"zero xrot", "zero yrot", "drawresidue"}));
  for (int64_t i = 1; i <= 2; ++i) {
    EXPECT_NEAR(r.g.mgx[i], inset.mgx[i], 1e-12);
    EXPECT_NEAR(r.g.mgy[i], inset.mgy[i], 1e-12);
    EXPECT_NEAR(r.g.mgz[i], inset.mgz[i], 1e-12);
  }
  // The inset takes the whole drag, so the main coordinates must stay where they were.
  expect_same_coordinates(r.g, molecule);
}

TEST(CanvasDrag, RectanglesKeepThePressPointAndMoveTheSecondCorner) {
  struct Case {
    bool creation;
    bool draw_faster;
  };
  for (const Case k : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(k.creation);
    CanvasMolecule c = three_atoms();
    c.w.Qselectbymouse = !k.creation;
    c.w.Qcreation_mode = k.creation;
    // Option 27 is set in both rounds, so only the mode flags decide which rectangle is meant.
    c.w.icreation_option = 27;
    c.w.Q_none_selected = true;
    c.w.xdown = c.w.ydown = 100;
    Canvas1_MouseDrag(c.g, c.w, c.m, {140, 90, false}, c.s);
    EXPECT_TRUE(c.w.Qdrawarea);
    EXPECT_FALSE(c.w.Q_none_selected);
    // The press point is the fixed corner of the rectangle, so unlike a turn this drag must not
    // carry it along.
    EXPECT_EQ(c.w.xdown, 100);
    EXPECT_EQ(c.w.xup, 140);
    EXPECT_EQ(c.w.yup, 90);
    EXPECT_EQ(c.w.Q_draw_faster, k.draw_faster);
    EXPECT_EQ(c.log, (Log{"drawmolfancy"}));
  }
}

// Creation edit with atom 2 selected and being moved, pressed at (200, 100).
CanvasMolecule creation_edit() {
  CanvasMolecule c = three_atoms();
  c.w.Qcreation_mode = true;
  c.w.Qselectbymouse = true;
  c.w.icreation_option = 24;
  c.w.imoveatom = 2;
  c.select({2});
  c.w.xdown = 200;
  c.w.ydown = 100;
  return c;
}

TEST(CanvasDrag, CreationEditsDrawTheBondLineOrMoveAtoms) {
  CanvasMolecule c = creation_edit();
  // With no atom to move, the drag runs a line from the press point to the pointer.
  c.w.imoveatom = 0;
  Canvas1_MouseDrag(c.g, c.w, c.m, {220, 130, false}, c.s);
  EXPECT_EQ(c.log, (Log{"line 200,100-220,130"}));

  // Just outside the trash zone the atom moves and nothing is removed.
  for (const auto& [x, y] : {std::pair<int64_t, int64_t>{60, 400}, {10, 320}}) {
    // The zone needs x below 60 and y above 320 together. Each point misses by one coordinate,
    // (60, 400) by x and (10, 320) by y.
    CanvasMolecule e = creation_edit();
    const CanvasOutcome out = Canvas1_MouseDrag(e.g, e.w, e.m, {x, y, false}, e.s);
    EXPECT_EQ(e.log, (Log{"move " + std::to_string(x) + "," + std::to_string(y)}));
    EXPECT_EQ(e.g.natoms, 3);
    EXPECT_FALSE(out.deck_text);
  }
  CanvasMolecule many = creation_edit();
  many.w.Qmovemany = true;
  Canvas1_MouseDrag(many.g, many.w, many.m, {250, 90, false}, many.s);
  EXPECT_EQ(many.log, (Log{"move many 200,100-250,90"}));
}

TEST(CanvasDrag, TrashDropsTheSelectedAtomsOncePerGestureAfterAnUndoCopy) {
  CanvasMolecule c = creation_edit();
  // Adds atom 3 to the already selected atom 2, so that only the carbon survives the drop.
  c.select({3});
  c.g.rtrn = "\n";
  c.g.firstline = "PM7";
  c.g.secondline = "trash";
  c.g.thirdline = "";
  // Slot 3 has no atom after the drop, so its flag must read false, while atom 1 keeps its own.
  c.w.Qhide[3] = true;
  c.w.Qhide[1] = true;
  const CanvasOutcome out = Canvas1_MouseDrag(c.g, c.w, c.m, {59, 321, false}, c.s);
  EXPECT_TRUE(c.w.Qhide[1]) << "the hidden flags follow the atoms that stay";
  EXPECT_FALSE(c.w.Qhide[3]);
  EXPECT_TRUE(out.push_undo);
  ASSERT_TRUE(out.deck_text);
  EXPECT_TRUE(out.cleanup_deck);
  EXPECT_TRUE(out.message.empty());
  EXPECT_EQ(c.g.natoms, 1);
  EXPECT_EQ(c.g.atom[1], "C");
  EXPECT_NE(out.deck_text->find("C "), std::string::npos);
  EXPECT_EQ(out.deck_text->find("O "), std::string::npos);
  EXPECT_EQ(c.w.imoveatom, 0) << "the moved atom is gone";

  // Later events of the same gesture, in the zone or out of it, touch nothing.
  c.select({1});
  // The selected carbon gives a wrong second drop something to remove, and the point outside the
  // zone would show up in the log if editing went on.
  for (const auto& [x, y] : {std::pair<int64_t, int64_t>{40, 400}, {300, 200}}) {
    const CanvasOutcome again = Canvas1_MouseDrag(c.g, c.w, c.m, {x, y, false}, c.s);
    EXPECT_FALSE(again.push_undo);
    EXPECT_FALSE(again.deck_text);
    EXPECT_EQ(c.g.natoms, 1);
  }
  EXPECT_TRUE(c.log.empty());
}

}  // namespace
}  // namespace vextal::interact
