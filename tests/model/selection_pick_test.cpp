/*
 * Checks how a click on the canvas finds an atom and what the click then does. pick_atom compares
 * the pointer with the drawn positions igx and igy, while the readout of distances and angles uses
 * the coordinates x, y and z. selectnearest passes the picked atom on according to the mode flags:
 * to a fragment or pi system command, to the internal coordinate list, or to a plain toggle of the
 * selection. The pick list iq, the selection and the text lines belong together and are reset
 * together.
 */
#include "interact/selection_pick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/selection_fixture.h"

namespace vextal::interact {
namespace {

using test::SelectionMolecule;

// n atoms at the origin drawn at (100 + 40 k, 100): far enough apart that a click picks one.
SelectionMolecule spread(int n) {
  SelectionMolecule m;
  for (int k = 1; k <= n; ++k) {
    m.add({"C", 0, 0, 0});
    // Nothing is drawn in these tests, so the screen positions are filled in by hand.
    m.g.igx[k] = 100 + 40 * k;
    m.g.igy[k] = 100;
  }
  return m;
}

// The reach is tested on squared distances, and hidden atoms never take part.
TEST(PickAtom, RadiusTiesAndHiddenAtoms) {
  SelectionMolecule m({{"C"}, {"C"}, {"C"}});
  auto place = [&](int64_t i, int64_t x, int64_t y) {
    m.g.igx[i] = x;
    m.g.igy[i] = y;
  };
  // Two atoms at squared distance 25 on either side: the lower number wins.
  place(1, 55, 50);
  place(2, 45, 50);
  place(3, 300, 300);
  EXPECT_EQ(pick_atom(m.g, m.w, 50, 50), 1);
  // 10 right and 10 below is 200, inside; 10 and 11 is 221, outside.
  place(1, 60, 60);
  place(2, 500, 500);
  EXPECT_EQ(pick_atom(m.g, m.w, 50, 50), 1);
  place(1, 60, 61);
  EXPECT_EQ(pick_atom(m.g, m.w, 50, 50), 0);
  // A hidden atom under the pointer is passed over for a visible one 12 pixels away.
  place(1, 50, 50);
  place(2, 62, 50);
  m.w.Qhide[1] = true;
  EXPECT_EQ(pick_atom(m.g, m.w, 50, 50), 2);
  m.w.Qhide[2] = true;
  EXPECT_EQ(pick_atom(m.g, m.w, 50, 50), 0);
}

TEST(PickAtom, HighResolutionPositionsAreScaled) {
  SelectionMolecule m({{"C"}});
  m.g.igx[1] = 400;  // a 4:1 drawing put the atom at canvas pixel (100, 50)
  m.g.igy[1] = 200;
  EXPECT_EQ(pick_atom(m.g, m.w, 100, 50, 4), 1);
  // Read at a scale of 1, the same atom lies at (400, 200), far out of reach of the click.
  EXPECT_EQ(pick_atom(m.g, m.w, 100, 50, 1), 0);
}

TEST(SelectNearest, MissClearsSelectionAndReturnsToRotate) {
  SelectionMolecule m = spread(2);
  m.select({1, 2});
  m.g.Qselected = true;
  m.w.Qshowinternals = true;
  m.w.Qselectbymouse = true;
  // The nearest atom is drawn at (140, 100), so a click at (0, 0) hits nothing.
  const PickOutcome out = selectnearest(m.g, m.w, 0, 0, false);
  EXPECT_EQ(out.atom, 0);
  EXPECT_TRUE(m.selection().empty());
  EXPECT_FALSE(m.g.Qselected);
  EXPECT_FALSE(m.w.Qshowinternals);
  EXPECT_EQ(out.radio, RadioChoice::rotate);
  EXPECT_FALSE(out.redraw);

  SelectionMolecule empty;
  EXPECT_EQ(selectnearest(empty.g, empty.w, 0, 0, false).radio, RadioChoice::rotate);
}

TEST(SelectNearest, HandoffsAndToggle) {
  SelectionMolecule m = spread(2);
  m.w.Qselectfragment = true;
  // The last argument asks for the pi system and takes precedence over the fragment mode that is
  // also on.
  PickOutcome out = selectnearest(m.g, m.w, 140, 100, true);
  EXPECT_EQ(out.handoff, PickHandoff::pi_system);
  // On a handoff the selection is left untouched and the enabling pass is not requested, since the
  // other command has yet to do its work.
  EXPECT_FALSE(out.run_enabling_pass);
  EXPECT_TRUE(m.selection().empty());
  out = selectnearest(m.g, m.w, 140, 100, false);
  EXPECT_EQ(out.handoff, PickHandoff::fragment);
  EXPECT_EQ(out.atom, 1);

  m.w.Qselectfragment = false;
  out = selectnearest(m.g, m.w, 140, 100, false);
  EXPECT_EQ(out.handoff, PickHandoff::none);
  EXPECT_TRUE(out.run_enabling_pass);
  EXPECT_TRUE(m.g.Qselected);
  // A second click on the same atom deselects it, and Qselected must drop with the last selected
  // atom.
  selectnearest(m.g, m.w, 140, 100, false);
  EXPECT_TRUE(m.selection().empty());
  EXPECT_FALSE(m.g.Qselected);
}

class ShowInternals : public ::testing::Test {
 protected:
  // Atom 3 at the origin, 7 at 0.95724 Angstrom on X, 5 at 104.5 degrees from it, 9 above 5.
  void SetUp() override {
    // The atoms given no coordinates below all stay at the origin; that does not disturb the
    // clicks, which go by screen position.
    m = spread(10);
    const double r = 0.95724, t = 104.5 * std::numbers::pi / 180;
    set(7, r, 0, 0);
    set(3, 0, 0, 0);
    set(5, r * std::cos(t), r * std::sin(t), 0);
    set(9, r * std::cos(t), r * std::sin(t) + 0.5, 1.0);
    m.w.Qshowinternals = true;
  }
  void set(int64_t i, double x, double y, double z) {
    m.g.x[i] = x;
    m.g.y[i] = y;
    m.g.z[i] = z;
  }
  PickOutcome click(int64_t atom) { return selectnearest(m.g, m.w, 100 + 40 * atom, 100, false); }
  bool lines_empty() const {
    for (int k = 1; k <= 6; ++k)
      if (!m.w.gtext[k].empty()) return false;
    return true;
  }
  SelectionMolecule m;
};

TEST_F(ShowInternals, FourPicksBuildTheReadout) {
  m.w.gtext[1] = "To get internal coordinates click on 2-4 atoms in desired order.";
  EXPECT_FALSE(click(7).redraw);
  // The first pick has no distance to show yet, but it already removes the hint.
  EXPECT_TRUE(lines_empty());
  EXPECT_TRUE(click(3).redraw);
  EXPECT_EQ(m.w.gtext[1], "r(7,3)=0.9572 " + m.g.angsym + " ");
  click(5);
  EXPECT_EQ(m.w.gtext[2], ", r(3,5)=0.9572 " + m.g.angsym + " ");
  // Each pick adds what it completes: the second a distance, the third another distance and an
  // angle at the middle atom, the fourth an angle and the dihedral. The atom numbers appear in the
  // order of the clicks, not in numerical order.
  EXPECT_EQ(m.w.gtext[4], "theta(7,3,5)=104.5000" + m.g.degsym);
  EXPECT_TRUE(m.w.gtext[6].empty());
  click(9);
  EXPECT_EQ(m.w.gtext[6].rfind(", phi(7,3,5,9)=", 0), 0u) << m.w.gtext[6];
  EXPECT_EQ(m.w.gtext[5].rfind(", theta(3,5,9)=", 0), 0u);
  EXPECT_EQ(m.w.iq[4], 9);

  // A fifth pick resets list, selection and lines.
  EXPECT_FALSE(click(1).redraw);
  EXPECT_TRUE(m.selection().empty());
  EXPECT_TRUE(lines_empty());
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(m.w.iq[k], 0);
}

TEST_F(ShowInternals, ClickingAListedAtomResets) {
  // Both the latest and the earliest listed atom are tried. The second round relies on the reset
  // made by the first.
  for (int64_t again : {3, 7}) {
    click(7);
    click(3);
    click(again);
    EXPECT_TRUE(m.selection().empty()) << again;
    EXPECT_TRUE(lines_empty());
    EXPECT_EQ(m.w.iq[1], 0);
  }
}

TEST_F(ShowInternals, ListNamingAtomsNoLongerThereResets) {
  click(7);
  click(3);
  // The list still names atom 7, now beyond natoms, so the next click must drop the list rather
  // than measure from that atom.
  m.g.natoms = 6;  // atom 7 was deleted by some other command
  m.g.selected[7] = false;
  click(5);
  EXPECT_TRUE(m.selection().empty());
  EXPECT_TRUE(lines_empty());
}

TEST_F(ShowInternals, DihedralIsShownWithinPlusMinus180) {
  click(7);
  click(3);
  click(5);
  click(9);
  // The geometry kernel gives about 277 degrees, which the plain negation would show as -277.
  const double dihed = m.g.dihed(7, 3, 5, 9);
  // This guards the test itself: below 180 degrees the plain negation would already be in range
  // and the wrap would go untested.
  ASSERT_GT(dihed, std::numbers::pi);
  const std::string shown = m.w.gtext[6].substr(std::string(", phi(7,3,5,9)=").size());
  const double value = std::stod(shown);
  EXPECT_GT(value, -180);
  EXPECT_LE(value, 180);
  // The shown value and the kernel's angle must cancel up to whole turns: about 83 + 277 = 360.
  // The tolerance allows for the rounding of the printed text.
  EXPECT_NEAR(std::remainder(value + dihed * 180 / std::numbers::pi, 360.0), 0, 1e-3);
}

TEST(ShownDihedral, Range) {
  const double rad = std::numbers::pi / 180;
  const struct {
    // The shown angle is the negated one brought into the range above -180 up to and including
    // 180: 300 becomes -300 + 360 = 60, and 180 stays 180 instead of turning into -180.
    double dihed_degrees, shown;
  } cases[] = {{0, 0}, {60, -60}, {300, 60}, {180, 180}, {179, -179}, {181, 179}};
  for (const auto& c : cases) EXPECT_NEAR(shown_dihedral(c.dihed_degrees * rad), c.shown, 1e-9);
}

}  // namespace
}  // namespace vextal::interact
