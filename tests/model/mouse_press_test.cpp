/*
 * Sends presses to Canvas1_MouseDown and checks which mode takes them and whether the gesture is
 * accepted. A press stores its point, clears the atom to move and goes to the mode that claims it.
 * Creation mode gets the closest look: palette atoms near the left edge, picks of the nearest
 * atom, the selection rules of its options and the dihedral tool, which follows the number of
 * selected atoms. The last test covers save_the_board, which keeps the start positions for a drag
 * of many atoms.
 */
#include "interact/mouse_press.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/mouse_fixture.h"

namespace vextal::interact {
namespace {

using test::CanvasMolecule;
using test::three_atoms;
using Log = std::vector<std::string>;

struct RouteCase {
  const char* name;
  // May change the input as well as the molecule, so the loop builds both afresh for each row.
  std::function<void(CanvasMolecule&, PressInput&)> setup;
  bool accepted;
  Log log;
};

TEST(CanvasPress, RoutesByModeInItsFixedOrder) {
  const RouteCase cases[] = {
      {"level diagram refuses the gesture",
       [](CanvasMolecule& c, PressInput&) { c.w.Qshow_levels = true; },
       false,
       {}},
      {"renumbering ends on a press over nothing",
       [](CanvasMolecule& c, PressInput& in) {
         in.renumber_by_mouse = true;
         c.w.Qnothing_selected = true;
         c.w.Qselectbymouse = true;
         c.g.Qribbon_mode = true;
       },
       true,
       {}},
      {"ribbon mode", [](CanvasMolecule& c, PressInput&) { c.g.Qribbon_mode = true; }, true, {}},
      {"hand tool beats creation mode",
       [](CanvasMolecule& c, PressInput&) {
         c.w.Qhand = true;
         c.w.Qcreation_mode = true;
         c.w.icreation_option = 17;
       },
       true,
       {}},
      {"select mode redraws",
       [](CanvasMolecule& c, PressInput&) { c.w.Qselectbymouse = true; },
       true,
       {"drawmolfancy"}},
      {"no redraw in residue display",
       [](CanvasMolecule& c, PressInput&) {
         c.w.Qselectbymouse = true;
         c.w.Qprotein_mode = true;
       },
       true,
       {}},
      {"rotate mode draws nothing", [](CanvasMolecule&, PressInput&) {}, true, {}},
      {"empty canvas shows the splash",
       [](CanvasMolecule& c, PressInput&) { c.w.Qdata = false; },
       true,
       {"splash"}},
      {"creation mode without a molecule",
       [](CanvasMolecule& c, PressInput&) {
         c.w.Qdata = false;
         c.w.Qcreation_mode = true;
         c.w.icreation_option = 3;
       },
       true,
       {}},
  };
  for (const RouteCase& k : cases) {
    SCOPED_TRACE(k.name);
    CanvasMolecule c = three_atoms();
    // Non-zero start values let the ribbon row show that its press clears them.
    c.g.Txx = 5, c.g.Tyy = 6, c.g.Tzz = 7;
    // A leftover atom number must be gone after the press on each route, or a following drag could
    // move that atom.
    c.w.imoveatom = 9;
    PressInput in{150, 160, {}, false};
    k.setup(c, in);
    const CanvasOutcome out = Canvas1_MouseDown(c.g, c.w, c.m, in, c.s);
    EXPECT_EQ(out.accepted, k.accepted);
    EXPECT_EQ(c.log, k.log);
    EXPECT_EQ(c.w.xdown, 150);
    // Both corners start at the press point, even when the press is refused, so a rectangle begins
    // with no size.
    EXPECT_EQ(c.w.xup, 150);
    EXPECT_EQ(c.w.ydown, 160);
    EXPECT_EQ(c.w.yup, 160);
    EXPECT_EQ(c.w.imoveatom, 0);
    // Only the refusal by the level diagram keeps the focus on the canvas and carries a message.
    EXPECT_EQ(out.focus, c.w.Qshow_levels ? CanvasFocus::canvas : CanvasFocus::n1_input);
    EXPECT_EQ(out.message.empty(), !c.w.Qshow_levels);
    EXPECT_EQ(out.end_renumber_mode, in.renumber_by_mouse);
    if (in.renumber_by_mouse) {
      EXPECT_FALSE(c.w.Qselectbymouse);
    }
    if (c.g.Qribbon_mode && !in.renumber_by_mouse) {
      EXPECT_EQ(c.g.Txx + c.g.Tyy + c.g.Tzz, 0);
    }
  }
}

TEST(CanvasPress, OnlyTheFirstCheckedChartInPressOrderIsUnchecked) {
  CanvasMolecule c = three_atoms();
  const PressInput in{10, 10, {true, true, true}, false};
  const CanvasOutcome out = Canvas1_MouseDown(c.g, c.w, c.m, in, c.s);
  ASSERT_TRUE(out.charts);
  // One press takes away one chart: with three checked, the middle one goes and the others stay.
  EXPECT_EQ(*out.charts, (render::HelpChartChecks{true, false, true}));
  EXPECT_TRUE(out.accepted);
}

TEST(CanvasPress, DismissingTheAboutScreenRestoresThePanelAndEndsTheGesture) {
  CanvasMolecule c = three_atoms();
  c.w.Qabout = c.w.Qsplash = true;
  c.w.Qcreation_mode = true;
  const PressInput in{10, 10, {false, true, false}, false};
  const CanvasOutcome out = Canvas1_MouseDown(c.g, c.w, c.m, in, c.s);
  EXPECT_FALSE(out.accepted);
  EXPECT_TRUE(out.restore_panel);
  EXPECT_TRUE(out.run_enabling_pass);
  // Creation mode ends along with the two screen flags, and the chart is unchecked by the same
  // press although the gesture is refused.
  EXPECT_FALSE(c.w.Qabout || c.w.Qsplash || c.w.Qcreation_mode);
  EXPECT_EQ(c.w.itime, 100);
  EXPECT_EQ(*out.charts, (render::HelpChartChecks{}));
  EXPECT_TRUE(c.log.empty());
}

struct PickCase {
  const char* name;
  int64_t x, y;  // press point; atom 1 is drawn at (200, 200)
  bool hide_first;
  // 0 stands for no atom, since atom numbers start at 1.
  int64_t picked;
};

TEST(CanvasPress, CreationPickHitsStrictlyInsideTheRadiusAndPrefersTheLowerNumber) {
  // Atoms 2 and 3 are drawn at the same point, (230, 200).
  const PickCase cases[] = {
      {"197 square pixels hit", 214, 201, false, 1},
      {"200 square pixels miss", 210, 210, false, 0},
      {"a tie goes to the lower number", 230, 205, false, 2},
      {"a hidden atom is not picked", 200, 200, true, 0},
      {"nearest wins", 222, 200, false, 2},
  };
  // Squared distances decide: 14 * 14 + 1 * 1 = 197 hits, while 10 * 10 + 10 * 10 = 200 misses. At
  // (230, 205) atoms 2 and 3 are both at 25, and the lower number wins.
  for (const PickCase& k : cases) {
    SCOPED_TRACE(k.name);
    CanvasMolecule c{{"C", 0, 0, 0, 200, 200}, {"C", 1, 0, 0, 230, 200}, {"O", 2, 0, 0, 230, 200}};
    c.w.Qhide[1] = k.hide_first;
    EXPECT_EQ(creation_pick(c.g, c.w, k.x, k.y), k.picked);
  }
}

// Creation option 24 with palette atom 1 ("N") drawn at (20, 300) and atom 3 of the molecule
// under the press point too, so a press that skips the palette picks the molecule's atom.
CanvasMolecule palette_molecule() {
  CanvasMolecule c = three_atoms();
  c.w.Qcreation_mode = true;
  c.w.Qselectbymouse = true;
  c.w.icreation_option = 24;
  c.w.bucketatom[1] = "N";
  c.w.bucketx[1] = 30;
  c.w.buckety[1] = 300;
  // Atom 3 lies one pixel from a press at x = 39, so the row that takes the palette atom also
  // shows that the palette goes before the pick.
  c.g.igx[3] = 40, c.g.igy[3] = 300;
  return c;
}

TEST(CanvasPress, PaletteAtomsAreTakenOnlyNearTheLeftEdge) {
  struct Case {
    int64_t x;
    int64_t natoms, imoveatom;
    Log log;
  };
  const Case cases[] = {
      // Appended, selected and placed at the palette point; select mode then redraws.
      {39, 4, 4, {"move 30,300", "drawmolfancy"}},
      // Only the nearest-atom pick: atom 3 becomes the one to move, and with atom 1 it makes
      // two selected atoms for the dihedral tool.
      {40, 3, 3, {"set_dihedral"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.x);
    CanvasMolecule c = palette_molecule();
    // The existing selection must be kept, and it brings the count to two in the second row.
    c.select({1});
    const CanvasOutcome out = Canvas1_MouseDown(c.g, c.w, c.m, {k.x, 300, {}, false}, c.s);
    EXPECT_TRUE(out.accepted);
    EXPECT_EQ(c.g.natoms, k.natoms);
    EXPECT_EQ(c.w.imoveatom, k.imoveatom);
    EXPECT_EQ(c.log, k.log);
    EXPECT_TRUE(c.g.selected[1]) << "the earlier selection stays";
    EXPECT_TRUE(c.g.selected[k.imoveatom]);
  }
  CanvasMolecule c = palette_molecule();
  // Pressed again with nothing selected beforehand, so Qselected can only come from the new atom.
  Canvas1_MouseDown(c.g, c.w, c.m, {39, 300, {}, false}, c.s);
  EXPECT_EQ(c.g.atom[4], "N");
  EXPECT_EQ(c.g.oppx[4], 1);
  EXPECT_TRUE(c.g.Qselected);
}

TEST(CanvasPress, PaletteAtomBeyondTheCapacityIsRefused) {
  CanvasMolecule c = palette_molecule();
  // Three atoms fill the molecule, so the fourth must be refused before anything is added,
  // selected or moved.
  c.g.maxatoms = 3;
  const CanvasOutcome out = Canvas1_MouseDown(c.g, c.w, c.m, {39, 300, {}, false}, c.s);
  EXPECT_FALSE(out.accepted);
  EXPECT_EQ(out.message, full_molecule_message(3));
  EXPECT_EQ(c.g.natoms, 3);
  EXPECT_EQ(c.w.imoveatom, 0);
  EXPECT_TRUE(c.log.empty());
}

TEST(CanvasPress, CreationOptionsSelectAndTheDihedralToolFollowsTheCount) {
  // Option 26: four picks of different atoms from an empty selection.
  CanvasMolecule c{{"C", 0, 0, 0, 100, 100},
                   {"C", 1, 0, 0, 150, 100},
                   {"C", 2, 0, 0, 200, 100},
                   {"C", 3, 0, 0, 250, 100}};
  c.w.Qcreation_mode = true;
  c.w.icreation_option = 26;
  std::vector<bool> dihedral_calls;
  for (int64_t k = 1; k <= 4; ++k) {
    c.log.clear();
    c.w.iscan = 0;
    // The presses fall at x = 100, 150, 200 and 250, straight on atoms 1 to 4.
    const CanvasOutcome out = Canvas1_MouseDown(c.g, c.w, c.m, {50 + 50 * k, 100, {}, false}, c.s);
    EXPECT_TRUE(out.accepted);
    EXPECT_TRUE(c.w.Qselectbymouse);
    EXPECT_EQ(c.w.nselected, k);
    // From the second selected atom on, a drag has to move the whole selection.
    EXPECT_EQ(c.w.Qmovemany, k > 1);
    EXPECT_EQ(c.log.back(), "drawmol_creation");
    // The log is cleared before each press, so its first entry shows whether the tool ran ahead of
    // the redraw. It must at counts 2 and 4, not at 1 and 3.
    dihedral_calls.push_back(c.log.front() == "set_dihedral");
  }
  EXPECT_EQ(dihedral_calls, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(c.w.xboard[4], 3) << "the start positions of a many-atom drag are saved";

  // Option 25: only the picked atom stays selected; the dihedral tool gives the slider back.
  c.w.icreation_option = 25;
  c.w.iscan = 7;
  // The dihedral tool holds the slider from here on, and the saved label, maximum and value below
  // are what the outcome must hand back.
  c.w.Qslider_borrowed = true;
  c.w.Qset_dihedral = true;
  c.w.statictext3_save = "significant digits:";
  c.w.sym_slider_max_save = 12;
  c.w.sym_level_save = "5";
  c.w.sym_slider_value_save = 4;
  const CanvasOutcome out = Canvas1_MouseDown(c.g, c.w, c.m, {150, 100, {}, false}, c.s);
  // All four atoms were selected before; the pick of atom 2 at (150, 100) must drop the other
  // three.
  EXPECT_EQ(c.selection(), (std::set<int64_t>{2}));
  EXPECT_EQ(c.w.nselected, 1);
  EXPECT_FALSE(c.w.Qmovemany);
  EXPECT_FALSE(c.w.Qset_dihedral);
  EXPECT_EQ(c.w.iscan, 0);
  ASSERT_TRUE(out.slider_restore);
  EXPECT_EQ(out.slider_restore->label, "significant digits:");
  EXPECT_EQ(out.slider_restore->maximum, 12);
  EXPECT_EQ(out.slider_restore->value, 4);
}

TEST(CanvasPress, CreationPressOnNothingGoesOnAsOutsideCreationMode) {
  CanvasMolecule c = three_atoms();
  c.w.Qcreation_mode = true;
  c.w.icreation_option = 17;
  c.w.Qsplash = true;
  // (400, 400) is far from the three drawn atoms, so the pick finds nothing and the press goes on
  // to the splash.
  const CanvasOutcome out = Canvas1_MouseDown(c.g, c.w, c.m, {400, 400, {}, false}, c.s);
  EXPECT_TRUE(out.restore_panel) << "no atom picked: the splash is dismissed";
  EXPECT_FALSE(out.accepted);
  EXPECT_TRUE(c.selection().empty());
}

TEST(CanvasPress, BoardSaveGrowsToMoleculesAboveItsOldBound) {
  CanvasMolecule c;
  const int64_t n = 3000;
  for (int64_t i = 1; i <= n; ++i) c.add({"C", 0.5 * i, -1.0 * i, 2.0});
  c.g.mgx[1] = 7;
  save_the_board(c.g, c.w);
  // The reads below index up to n, so a board that has not grown must stop the test here.
  ASSERT_GE(c.w.xboard.ubound(), n);
  // Atom 3000 was added at x = 0.5 * 3000 = 1500.
  EXPECT_EQ(c.w.xboard[n], 1500);
  EXPECT_EQ(c.w.yboard[n], -3000);
  EXPECT_EQ(c.w.zboard[n], 2);
  EXPECT_EQ(c.g.mgx[1], 7) << "the mode vectors are not the start copy";
}

}  // namespace
}  // namespace vextal::interact
