// The creation-mode edits and moves on a molecule whose last building-view frame is given by
// its view coefficients and pixel positions.

#include "edit/creation_edits.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/deck_cartesian_read.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "interact/mouse_press.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::edit {
namespace {

using test::Molecule;

// A frame of 50 pixels per Angstrom: canvas (px, py) is model (px / 50, (500 - py) / 50).
struct Built : Molecule {
  Built() {
    w.Qcreation_mode = true;
    // Adds and moves read the pointer through the last frame and are refused unless that frame was
    // the building view's, so the fixture claims it was. Tests clear this flag to provoke the
    // refusal.
    w.last_frame_creation = true;
    auto& t = w.tfcm;
    t[1] = 0, t[2] = 1, t[3] = 500, t[4] = 0, t[5] = 10, t[6] = 500;
    t[7] = 0, t[8] = 10, t[9] = 500, t[10] = 0, t[11] = 0;
  }
  // Returns the new atom's number, counted from 1. The pixel position is set here because picking
  // compares the pointer with igx and igy, not with the model coordinates.
  int64_t put(const std::string& symbol, double x, double y, double z = 0) {
    const int64_t i = add({symbol, x, y, z});
    pixels(i);
    g.oppx[i] = g.oppy[i] = g.oppz[i] = 1;
    return i;
  }
  // Must be called again for atoms that did not come through put, such as those read from a deck.
  // Canvas y runs downwards, so y = 2 gives 500 - 100 = 400. Rounding to whole pixels can shift a
  // position by up to 0.01 Angstrom along each axis.
  void pixels(int64_t i) {
    g.igx[i] = std::lround(g.x[i] * 50);
    g.igy[i] = std::lround(500 - g.y[i] * 50);
  }
  void press_release(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    w.xdown = x0, w.ydown = y0, w.xup = x1, w.yup = y1;
  }
  double distance(int64_t a, int64_t b) const {
    return std::hypot(g.x[a] - g.x[b], g.y[a] - g.y[b], g.z[a] - g.z[b]);
  }
  // Passes an empty input, so no deck text reaches the edit. A test that needs the deck calls
  // create_atom itself.
  CreateOutcome run(int64_t option, const std::string& symbol = "C") {
    w.icreation_option = option;
    w.atom_to_create = symbol;
    return create_atom(g, w, {});
  }
};

// The point (114, 400) is 14 pixels from both atoms, so the squared distance is 14 * 14 = 196 for
// each and the lower number wins.
TEST(CreationEdits, AnchorIsTheNearestAtomLowestNumberOnATie) {
  Built b;
  b.put("C", 2, 2);     // pixel (100, 400)
  b.put("C", 2.56, 2);  // (128, 400)
  int64_t d2 = 0;
  EXPECT_EQ(creation_anchor(b.g, 114, 400, &d2), 1) << "a tie";
  EXPECT_EQ(d2, 196);
  EXPECT_EQ(creation_anchor(b.g, 500, 0), 2) << "no distance limit";
  // Option 0 picks within a squared distance below 200.
  b.press_release(114, 400, 114, 400);
  b.run(0);
  // 196 is below 200, so the click picks atom 1.
  EXPECT_TRUE(b.g.selected[1]);
  EXPECT_EQ(b.w.icreation_option, 0);
  // Ten pixels off on both axes gives 100 + 100 = 200, which is no longer below the limit. The
  // miss also clears the earlier selection.
  b.press_release(110, 410, 0, 0);  // 200 from atom 1
  b.run(0);
  EXPECT_FALSE(b.g.selected[1]);
}

// The bond length follows from the option and the two elements, not from how far the pointer was
// dragged. Carbon on carbon gets 1.5, 1.35 or 1.21 for options 1 to 3, and hydrogen on carbon gets
// 1.0.
TEST(CreationEdits, AddsAtTheStandardLengthTowardsTheRelease) {
  struct Case {
    int64_t option;
    const char* symbol;
    double length;
  };
  for (const Case c :
       {Case{1, "C", 1.5}, Case{2, "C", 1.35}, Case{3, "C", 1.21}, Case{1, "H", 1.0}}) {
    Built b;
    b.put("C", 2, 2);
    b.put("O", 3.4, 2.1);
    b.put("H", 1.5, 2.9, 0.3);
    // Selected beforehand so that the check after the add can show that the selection is cleared.
    b.g.selected[2] = true;
    // Distances inside the old molecule are taken before the add, to show afterwards that its
    // shape did not change.
    const double d12 = b.distance(1, 2), d13 = b.distance(1, 3), d23 = b.distance(2, 3);
    // The drag is 150 pixels, or 3 Angstrom, longer than each length in the table, so a new atom
    // placed at the release point would fail.
    b.press_release(100, 400, 100, 250);  // straight up from atom 1
    const CreateOutcome out = b.run(c.option, c.symbol);
    ASSERT_EQ(b.g.natoms, 4) << c.symbol << c.option;
    EXPECT_TRUE(out.write_deck);
    EXPECT_EQ(b.g.atom[4], c.symbol);
    EXPECT_NEAR(b.distance(1, 4), c.length, 1e-6);
    EXPECT_NEAR(b.distance(1, 2), d12, 1e-6);
    EXPECT_NEAR(b.distance(1, 3), d13, 1e-6);
    EXPECT_NEAR(b.distance(2, 3), d23, 1e-6);
    EXPECT_EQ(b.w.icreation_option, c.option) << "an add keeps its option";
    EXPECT_FALSE(b.g.selected[2]) << "nothing is selected afterwards";
    EXPECT_EQ(b.g.oppx[4], 1);
    EXPECT_EQ(b.g.atomcharge[4], 0);
    EXPECT_TRUE(b.w.Qundo);
    // The snapshot holds the three atoms from before the add, not the four after it.
    EXPECT_EQ(b.w.natoms_undo, 3);
  }
}

TEST(CreationEdits, AddsRefusedBeforeTheSnapshot) {
  Built b;
  b.put("C", 2, 2);
  // Without a building-view frame the pixels cannot be turned into model positions, so the add
  // stops with a status and leaves no undo behind.
  b.w.last_frame_creation = false;  // the last frame was not the building view's
  b.press_release(100, 400, 200, 400);
  CreateOutcome out = b.run(1);
  EXPECT_EQ(b.g.natoms, 1);
  EXPECT_EQ(out.status, kNoViewText);
  EXPECT_FALSE(b.w.Qundo);

  b.w.last_frame_creation = true;
  // One atom already fills a molecule limited to one. This refusal is reported in message, whereas
  // the missing view is reported in status.
  b.g.maxatoms = 1;
  out = b.run(1);
  EXPECT_EQ(b.g.natoms, 1);
  EXPECT_EQ(out.message, interact::full_molecule_message(1));

  // A symbol of three characters adds nothing but takes the snapshot.
  b.g.maxatoms = 8000;
  out = b.run(1, "Abc");
  EXPECT_EQ(b.g.natoms, 1);
  EXPECT_TRUE(b.w.Qundo);
}

// Formaldehyde as the template gives it, 50 pixels per Angstrom: O 1, C 2, H 3 and H 4.
struct Formaldehyde : Built {
  Formaldehyde() {
    put("O", 4.677585, 5);
    put("C", 3.47077, 5);
    put("H", 2.8773, 5.9382);
    put("H", 2.8773, 4.0618);
  }
  /// The canvas pixel of atom i, moved by (dx, dy).
  std::pair<int64_t, int64_t> at(int64_t i, int64_t dx = 0, int64_t dy = 0) const {
    return {g.igx[i] + dx, g.igy[i] + dy};
  }
  void press_release(std::pair<int64_t, int64_t> a, std::pair<int64_t, int64_t> b) {
    // The qualified name is needed: this overload hides the four-argument one of the base, and an
    // unqualified call would not find it.
    Built::press_release(a.first, a.second, b.first, b.second);
  }
};

// A release on or close to another atom would put the new atom on top of it or too near, so the
// add has to choose another direction. The bond length to the pressed atom still holds, and the
// others stay at least 1.0 away.
TEST(CreationEdits, ANewAtomNeverLandsOnAnotherNorMovesThem) {
  const struct {
    const char* what;
    int64_t from;  ///< the atom pressed on
    int64_t to;    ///< the atom released on (0: a click with a few pixels' wobble)
  } cases[] = {
      {"click on the carbon", 2, 0},
      {"drag from the carbon onto a hydrogen", 2, 4},
      {"drag from the carbon onto the oxygen", 2, 1},
      {"click on the oxygen", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Formaldehyde b;
    std::vector<std::array<double, 3>> before;
    // Positions are copied before the edit and later compared for exact equality, so even a
    // rounding change in an old atom fails.
    for (int64_t i = 1; i <= 4; ++i) before.push_back({b.g.x[i], b.g.y[i], b.g.z[i]});
    // A zero target stands for a click: the release is then 3 pixels right of and 2 above the
    // press, too little to mean a direction.
    b.press_release(b.at(c.from), c.to ? b.at(c.to) : b.at(c.from, 3, -2));
    const CreateOutcome out = b.run(1, "C");
    ASSERT_EQ(b.g.natoms, 5) << out.status;
    EXPECT_NEAR(b.distance(c.from, 5), c.from == 2 ? 1.5 : 1.4, 1e-9);
    for (int64_t i = 1; i <= 4; ++i) {
      // The pressed atom is left out because its distance is the bond length, checked above. Its
      // position is still compared below.
      if (i != c.from) {
        EXPECT_GE(b.distance(i, 5), 1.0) << i;
      }
      EXPECT_EQ(b.g.x[i], before[static_cast<size_t>(i - 1)][0]) << i;
      EXPECT_EQ(b.g.y[i], before[static_cast<size_t>(i - 1)][1]) << i;
      EXPECT_EQ(b.g.z[i], before[static_cast<size_t>(i - 1)][2]) << i;
    }
    EXPECT_EQ(out.status, "A C atom (5) was added, bonded to atom " + std::to_string(c.from) +
                              " (" + b.g.atom[c.from] + ").");
  }
  // A drag into open space keeps its own direction.
  Formaldehyde b;
  // The oxygen's x of 4.677585 falls on pixel 234, which reads back as 4.68. The pointer is thus
  // about 0.0024 Angstrom beside the atom, and x is compared with a tolerance.
  b.press_release(b.at(1), b.at(1, 0, -100));  // straight up from the oxygen
  b.run(1, "C");
  ASSERT_EQ(b.g.natoms, 5);
  EXPECT_NEAR(b.g.x[5], b.g.x[1], 0.01);  // the pixel grid
  EXPECT_NEAR(b.g.y[5], b.g.y[1] + 1.4, 1e-4);
}

TEST(CreationEdits, NoAddWhereNoBondOrNoRoomAndTheStatusSaysSo) {
  {
    Formaldehyde b;
    // The press lands a little off the hydrogen, which is still the nearest atom. It already has
    // its bond to the carbon, so the add is refused before a snapshot is taken.
    b.press_release(b.at(3), b.at(3, 2, 1));
    const CreateOutcome out = b.run(1, "C");
    EXPECT_EQ(b.g.natoms, 4);
    EXPECT_FALSE(b.w.Qundo);
    EXPECT_EQ(out.status,
              "Atom 3 is a hydrogen bonded to atom 2 and takes no second bond: nothing was added.");
  }
  {
    // A carbon ringed by twelve others 1.5 Angstrom away leaves no clear place at 1.5.
    Built b;
    b.put("C", 5, 5);
    // Neighbours on the ring are about 0.78 Angstrom apart, so a place midway between two of them
    // at the same radius is only about 0.39 from each.
    for (int k = 0; k < 12; ++k)
      b.put("Ne", 5 + 1.5 * std::cos(k * 3.14159265 / 6), 5 + 1.5 * std::sin(k * 3.14159265 / 6));
    b.press_release(250, 250, 250, 250);
    const CreateOutcome out = b.run(1, "C");
    EXPECT_EQ(b.g.natoms, 13);
    EXPECT_FALSE(b.w.Qundo);
    EXPECT_EQ(out.status, "There is no room beside atom 1 for a new atom: nothing was added.");
  }
  {
    // A lone hydrogen takes its one bond.
    Built b;
    b.put("H", 2, 2);
    // The same kind of click that formaldehyde's hydrogen refuses is accepted here, because this
    // hydrogen has no bond yet.
    b.press_release(100, 400, 100, 400);
    b.run(1, "H");
    EXPECT_EQ(b.g.natoms, 2);
  }
}

TEST(CreationEdits, FirstAtomOfAnEmptyMoleculeLandsAtTheRelease) {
  Built b;
  // With no atom to bond to, the release point itself is used and the press plays no part: x = 150
  // / 50 = 3 and y = (500 - 300) / 50 = 4, with z set to 0.
  b.press_release(0, 0, 150, 300);
  b.run(1, "N");
  ASSERT_EQ(b.g.natoms, 1);
  EXPECT_DOUBLE_EQ(b.g.x[1], 3.0);
  EXPECT_DOUBLE_EQ(b.g.y[1], 4.0);
  EXPECT_EQ(b.g.z[1], 0.0);
  // Replace, remove and fragment do nothing without atoms.
  Built e;
  // Options 4, 8 and 9 are replace, remove and fragment. Each must return without taking a
  // snapshot, and a fragment of 0 means that no atom was picked.
  for (int64_t option : {4, 8, 9}) {
    const CreateOutcome out = e.run(option);
    EXPECT_EQ(e.g.natoms, 0) << option;
    EXPECT_FALSE(e.w.Qundo) << option;
    EXPECT_EQ(out.fragment, 0) << option;
  }
}

TEST(CreationEdits, ReplaceRemoveFragmentAndTheirOptions) {
  Built b;
  ASSERT_TRUE(core::Collect_Cartesian(
                  b.g, "PM7 XYZ\ntitle\n\nC 2 1 2 1 0 1\nC 3.5 1 2 1 0 1\nH 2 1 3 1 0 1\n")
                  .ok);
  // The atoms came from deck text and have no pixel positions yet, so picking needs them set here:
  // (100, 400), (175, 400) and (100, 350).
  for (int64_t i = 1; i <= 3; ++i) b.pixels(i);
  b.press_release(480, 20, 0, 0);  // far from every atom: the nearest is still replaced
  b.run(4, "N");
  EXPECT_EQ(b.g.atom[2], "N");
  // Replacing falls back to option 0, unlike an add, which keeps its option for the next click.
  EXPECT_EQ(b.w.icreation_option, 0);

  b.press_release(100, 400, 0, 0);
  CreateOutcome out = b.run(9);
  EXPECT_EQ(out.fragment, 1);
  EXPECT_EQ(out.status, kFragmentText);

  // Nothing is selected at this point, so the removal has no atoms to work on and says so.
  out = b.run(8);
  EXPECT_EQ(out.status, kNothingRemovedText);
  EXPECT_FALSE(out.removed);
  EXPECT_EQ(b.w.natoms_undo, 3) << "no new snapshot for a removal of nothing";

  // Removing atom 1 shifts atoms 2 and 3 down to 1 and 2. Per-atom flags and pair tables have to
  // move with them, so the hidden flag goes from 3 to 2 and the forced single bond from 2-3 to
  // 1-2.
  b.g.selected[1] = true;
  b.w.Qhide[3] = true;
  // The pair is entered in both orders, so the table is symmetric before the removal renumbers it.
  b.w.forced_singles.set(2, 3, true);
  b.w.forced_singles.set(3, 2, true);
  out = b.run(8);
  ASSERT_TRUE(out.removed) << out.status << "/" << out.message;
  EXPECT_EQ(out.status, kRemovedText);
  EXPECT_EQ(b.g.natoms, 2);
  EXPECT_TRUE(b.w.Qhide[2]) << "the hidden hydrogen is atom 2 now";
  EXPECT_FALSE(b.w.Qhide[3]);
  EXPECT_TRUE(b.w.forced_singles.get(1, 2));
  EXPECT_FALSE(b.w.forced_singles.get(2, 3));
}

TEST(CreationEdits, RemovalFromAZMatrixDeckGoesThroughCartesians) {
  Built b;
  const std::string zmat = test::read_data("mopac/water_zmat.mop");
  ASSERT_TRUE(core::Collect_Internals(b.g, zmat).ok);
  // Reading the deck gives internal coordinates; positions have to be computed from them before a
  // distance can be measured.
  ASSERT_TRUE(core::internal_to_xyz(b.g).ok);
  b.g.Qint = true;
  b.g.Qxyz = false;
  const double r12 = b.distance(1, 2);
  b.g.selected[3] = true;
  b.w.icreation_option = 8;
  CreateInput in;
  // The edit gets the deck it starts from. Afterwards the model must be marked as Cartesian and no
  // longer as internal, with the O-H distance or whichever pair is 1-2 unchanged.
  in.deck_text = zmat;
  const CreateOutcome out = create_atom(b.g, b.w, in);
  ASSERT_TRUE(out.removed) << out.message;
  EXPECT_TRUE(b.g.Qxyz);
  EXPECT_FALSE(b.g.Qint);
  EXPECT_EQ(b.g.natoms, 2);
  EXPECT_NEAR(b.distance(1, 2), r12, 1e-4);
}

TEST(CreationEdits, UndoRestoresWholeAtomsOnceAndOption17NeedsAnEarlierSnapshot) {
  Built b;
  b.put("C", 2, 2);
  b.w.icreation_option = 17;
  // Option 17 can switch undo on only if a snapshot exists. Otherwise the next undo would restore
  // an empty state over the atom.
  b.run(17);
  EXPECT_FALSE(b.w.Qundo) << "no snapshot was ever taken here";
  EXPECT_EQ(b.run(10).status, kNothingToUndoText);
  EXPECT_EQ(b.g.natoms, 1) << "the canvas undo empties nothing without a snapshot";

  // These values are set before the add so that its snapshot contains them. They are changed after
  // it, which shows that undo restores the atom's other fields as well as the count.
  b.g.atomcharge[1] = -0.5;
  b.g.residuename[1] = "ALA1";
  b.g.oppx[1] = 0;
  b.press_release(100, 400, 100, 300);
  b.run(1, "O");
  ASSERT_EQ(b.g.natoms, 2);
  b.g.atomcharge[1] = 0.25;  // the slot changes after the snapshot
  b.g.residuename[1] = "";
  CreateOutcome out = b.run(10);
  EXPECT_EQ(out.status, kUndoneText);
  EXPECT_TRUE(out.write_deck);
  EXPECT_EQ(b.g.natoms, 1);
  EXPECT_EQ(b.g.atomcharge[1], -0.5);
  EXPECT_EQ(b.g.residuename[1], "ALA1");
  EXPECT_EQ(b.g.oppx[1], 0);
  EXPECT_EQ(b.w.icreation_option, 0);
  EXPECT_FALSE(undo_last_creation(b.g, b.w)) << "a snapshot is used once";
  // The snapshot was used up by the undo, but since one had been taken before, option 17 may
  // switch the undo flag on again.
  b.run(17);
  EXPECT_TRUE(b.w.Qundo) << "moves after an earlier snapshot can be undone to it";

  Built e;
  // A snapshot of zero atoms is a valid one: undoing to it empties the molecule, unlike the case
  // above where none had been taken.
  e.w.load_undo(e.g);  // a snapshot of nothing
  e.put("C", 1, 1);
  EXPECT_TRUE(undo_last_creation(e.g, e.w));
  EXPECT_EQ(e.g.natoms, 0);
}

TEST(CreationMoves, OneAndManyAtomsFollowThePointer) {
  Built b;
  b.put("C", 2, 2, 0.7);
  b.put("C", 3, 2, -0.2);
  b.put("O", 4, 4, 1.1);
  b.w.imoveatom = 3;
  // The atom goes to the pointer itself: (110, 210) is x = 2.2 and y = (500 - 210) / 50 = 5.8. The
  // canvas gives no depth, so z is kept.
  ASSERT_TRUE(move_the_atom(b.g, b.w, 110, 210));
  EXPECT_DOUBLE_EQ(b.g.x[3], 2.2);
  EXPECT_DOUBLE_EQ(b.g.y[3], 5.8);
  EXPECT_EQ(b.g.z[3], 1.1);
  EXPECT_EQ(b.g.x[1], 2.0);

  b.g.selected[1] = b.g.selected[2] = true;
  // Stores the starting positions and has to run before the group move, which shifts atoms from
  // these and not from where they are now.
  interact::save_the_board(b.g, b.w);
  b.g.mgx[1] = 99;  // mode vectors drawn meanwhile do not move atoms
  // Ten pixels right and ten down mean +0.2 in x and -0.2 in y for each selected atom.
  ASSERT_TRUE(move_many_atoms(b.g, b.w, 100, 400, 110, 410));
  EXPECT_NEAR(b.g.x[1], 2.2, 1e-12);
  EXPECT_NEAR(b.g.y[1], 1.8, 1e-12);
  EXPECT_NEAR(b.g.x[2], 3.2, 1e-12);
  EXPECT_EQ(b.g.z[1], 0.7);
  EXPECT_DOUBLE_EQ(b.g.x[3], 2.2) << "unselected atoms stay";
  // Each call applies the whole offset from the press point to the saved positions. A zero offset
  // therefore gives exactly 2.0 again, with no error building up over a long drag.
  ASSERT_TRUE(move_many_atoms(b.g, b.w, 100, 400, 100, 400));
  EXPECT_EQ(b.g.x[1], 2.0) << "back at the press point: exactly where it started";
  EXPECT_EQ(b.g.y[2], 2.0);

  b.w.last_frame_creation = false;
  // Without a building-view frame both moves return false and leave the coordinates as they were.
  EXPECT_FALSE(move_the_atom(b.g, b.w, 0, 0));
  EXPECT_FALSE(move_many_atoms(b.g, b.w, 0, 0, 5, 5));
  EXPECT_EQ(b.g.x[3], 2.2);
}

}  // namespace
}  // namespace vextal::edit
