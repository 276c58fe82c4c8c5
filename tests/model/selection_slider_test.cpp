/*
 * Checks the slider and its text box while the dihedral tool borrows them. A click on the box
 * moves the dihedral to the next 30 degree mark, and a slider move sets it directly; both write
 * the value for the atom in iscan and rebuild the geometry. When the tool ends, the saved label,
 * range and values are handed back for restoring.
 */
#include "interact/selection_slider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/selection_fixture.h"

namespace vextal::interact {
namespace {

using test::SelectionMolecule;

// The next mark is the first multiple of 30 at least 20 above v: 10 gives 30, but 11 needs 31 and
// so gives 60. Reaching 360 wraps to -360, as 311 does, and values far below the scale start at
// -360.
TEST(DihedralMarks, StepTable) {
  const struct {
    int64_t v, next;
  } cases[] = {{-1000, -360}, {-380, -360}, {-379, -330}, {-350, -330}, {-349, -300}, {-110, -90},
               {-109, -60},   {-20, 0},     {-19, 30},    {0, 30},      {10, 30},     {11, 60},
               {160, 180},    {300, 330},   {310, 330},   {311, -360},  {360, -360}};
  for (const auto& c : cases) EXPECT_EQ(next_dihedral_mark(c.v), c.next) << c.v;
  EXPECT_EQ(SymLevel_Open(400), "401");
}

// A four-atom Z-matrix chain 1-2-3-4; the dihedral tool holds the slider for atom 4.
class DihedralTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // A valid start for the tool: an internal-coordinate deck, all four chain atoms selected, atom
    // 4 as the scan atom, and saved slider values to give back.
    m.set({{"C"}, {"C"}, {"C"}, {"C"}});
    m.g.Qxyz = false;
    m.g.Qint = true;
    for (int64_t i = 2; i <= 4; ++i) {
      m.g.r43[i] = 1.5;
      m.g.n3[i] = i - 1;
      m.g.n2[i] = i - 2;
      m.g.n1[i] = i - 3;
      m.g.a432[i] = 109.5;
    }
    m.g.t4321[4] = 0;
    m.select({1, 2, 3, 4});
    m.w.Qset_dihedral = true;
    m.w.iscan = 4;
    m.w.Qslider_borrowed = true;
    m.w.statictext3_save = "significant digits:";
    m.w.sym_slider_max_save = 400;
    m.w.sym_level_save = "401";
    m.w.sym_slider_value_save = 400;
  }
  // Distance of the molecule's dihedral 1-2-3-4 from +/- `degrees` on the circle.
  double off(double degrees) const {
    // The smaller distance to either sign is taken, so the tests do not depend on the sign
    // convention of dihedral(). The remainder folds by full turns, so 359 and -1 count as the same
    // angle.
    const double d = m.g.dihedral(1, 2, 3, 4);
    return std::min(std::fabs(std::remainder(d - degrees, 360.0)),
                    std::fabs(std::remainder(d + degrees, 360.0)));
  }
  SelectionMolecule m;
};

TEST_F(DihedralTool, ClickStepsTheDihedral) {
  SliderOutcome out = SymLevel_MouseDown(m.g, m.w, 0);
  EXPECT_EQ(out.slider_value, 30);
  EXPECT_EQ(out.box_text, "30");
  EXPECT_EQ(m.g.t4321[4], 30);
  EXPECT_LT(off(30), 1e-6);
  EXPECT_TRUE(out.push_undo && out.rewrite_deck && out.draw_creation);

  // From -20 the next mark is 0, which the box shows as "0.0", unlike the plain "30".
  out = SymLevel_MouseDown(m.g, m.w, -20);
  EXPECT_EQ(out.box_text, "0.0");
  EXPECT_LT(off(0), 1e-6);
  out = SymLevel_MouseDown(m.g, m.w, 311);
  EXPECT_EQ(out.box_text, "-360");
}

TEST_F(DihedralTool, WrongSelectionEndsTheTool) {
  // Deselecting one atom of the four is enough to end the tool, and the deck value must then stay
  // 0.
  m.g.selected[4] = false;
  const SliderOutcome out = SymLevel_MouseDown(m.g, m.w, 0);
  EXPECT_FALSE(m.w.Qset_dihedral);
  EXPECT_EQ(m.w.iscan, 0);
  ASSERT_TRUE(out.restore.has_value());
  EXPECT_EQ(out.restore->label, "significant digits:");
  EXPECT_EQ(out.restore->maximum, 400);
  EXPECT_EQ(out.restore->box_text, "401");
  EXPECT_EQ(out.restore->value, 400);
  EXPECT_FALSE(out.slider_value.has_value());
  EXPECT_EQ(m.g.t4321[4], 0);

  // Inactive, the box click does nothing more.
  EXPECT_FALSE(SymLevel_MouseDown(m.g, m.w, 0).dihedral_role);

  // Without atoms the borrowed slider must still be given back.
  SelectionMolecule empty;
  empty.w.Qset_dihedral = true;
  empty.w.iscan = 4;
  empty.w.Qslider_borrowed = true;
  EXPECT_TRUE(SymLevel_MouseDown(empty.g, empty.w, 0).restore.has_value());
}

// The slider itself still steps to 30, but nothing is written to the deck and no undo step is
// made.
TEST_F(DihedralTool, ScanAtomOutsideTheMoleculeIsNotWritten) {
  m.w.iscan = 9;
  m.w.Qslider_borrowed = true;
  const SliderOutcome out = SymLevel_MouseDown(m.g, m.w, 0);
  EXPECT_EQ(out.message, "The dihedral tool's atom must be an atom number from 1 to 4.");
  EXPECT_FALSE(out.rewrite_deck || out.push_undo);
  EXPECT_EQ(out.slider_value, 30);
}

// A slider move takes its value as it is, without rounding to a mark, and asks for no undo step,
// unlike a click.
TEST_F(DihedralTool, SliderMoves) {
  SliderOutcome out = sym_slider_ValueChanged(m.g, m.w, -125, false);
  EXPECT_TRUE(out.dihedral_range);
  EXPECT_EQ(out.box_text, "-125");
  EXPECT_LT(off(125), 1e-6);
  EXPECT_FALSE(out.push_undo);

  // Either Qbelay or a true last argument makes the handler ignore the change, so the dihedral
  // stays at -125.
  m.w.Qbelay = true;
  EXPECT_FALSE(sym_slider_ValueChanged(m.g, m.w, 10, false).dihedral_role);
  m.w.Qbelay = false;
  EXPECT_FALSE(sym_slider_ValueChanged(m.g, m.w, 10, true).dihedral_role);
  EXPECT_EQ(m.g.t4321[4], -125);
}

}  // namespace
}  // namespace vextal::interact
