// The point-charge dipole about the centroid of the atoms taken, and the draw_dipole command's
// stages in normal and in protein gradient mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/contour_switches.h"
#include "fields/dipole_moment.h"
#include "support/molecule.h"

namespace vextal::fields {
namespace {

using test::Molecule;

// One atom of a test molecule: position in Angstrom and point charge in units of e. It stays an
// aggregate so that the tests can write atoms as {x, y, z, q}.
struct Charged {
  double x, y, z, q;
};

// Refills the molecule from scratch. With natoms back at 0, the first atom listed becomes atom 1,
// and the tests address atoms by that numbering. All atoms are carbon, so only position and charge
// tell them apart.
void put(Molecule& m, std::initializer_list<Charged> atoms) {
  m.g.natoms = 0;
  for (const Charged& a : atoms) {
    const int64_t i = m.add({"C", a.x, a.y, a.z});
    m.g.atomcharge[i] = a.q;
  }
  m.g.Qcharges = true;
}

// The edits' last text for a control, or "" when none was written.
std::string text_of(const DipoleCommand& c, const char* control) {
  std::string t;
  // Steps are walked in order and a later text replaces an earlier one, so the result is what the
  // control shows once the whole command has run. A control set to an empty text looks the same as
  // one never written.
  for (const DipoleStep& s : c.steps)
    if (const app::ControlEdit* e = s.edits.last(control, app::ControlProperty::Text)) t = e->text;
  return t;
}

// Collects the messages in step order and drops the empty ones, so a position in the result is not
// a step number.
std::vector<std::string> messages_of(const DipoleCommand& c) {
  std::vector<std::string> out;
  for (const DipoleStep& s : c.steps)
    if (!s.message.empty()) out.push_back(s.message);
  return out;
}

// Builds the input of one menu choice. checked holds the marks of the four draw_dipole items: 0
// the master, 1 the atom range n1 to n2, 2 the selected atoms, 3 the unselected atoms. The
// remaining fields keep their defaults until a test sets them.
DipoleChoice choose(int64_t index, std::array<bool, 4> checked = {}) {
  DipoleChoice in;
  in.index = index;
  in.checked = checked;
  return in;
}

TEST(PointChargeDipole, DirectionAndAngleOfAPair) {
  // +0.5 at the tip, -0.5 at the origin: 0.5 e Angstrom along the tip, 2.4016034 D. The angle's
  // divisor is 3.1415927, so only +x gives a round angle.
  struct Case {
    double x, y, z;
    double angle;
    std::array<double, 3> unit;
  };
  // The angle is taken in the xy plane, so the z case gives 0. With the short divisor a right
  // angle becomes 90 x 3.14159265 / 3.1415927 = 89.99999867. The tolerance of 5e-9 covers only the
  // rounding of these table values, so a full-precision pi would fail by 1.3e-6.
  const Case cases[] = {
      {1, 0, 0, 0.0, {1, 0, 0}},
      {0, 1, 0, 89.99999867, {0, 1, 0}},
      {-1, 0, 0, 179.99999734, {-1, 0, 0}},
      {0, -1, 0, -89.99999867, {0, -1, 0}},
      {0, 0, 1, 0.0, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    Molecule m;
    put(m, {{c.x, c.y, c.z, 0.5}, {0, 0, 0, -0.5}});
    const DipoleSums s = point_charge_dipole(m.g, m.w, 1, 2, false, false);
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(s.included, 2);
    EXPECT_NEAR(s.moment, 2.4016034, 1e-12);
    EXPECT_NEAR(s.angle, c.angle, 5e-9);
    // Slots 1 to 3 hold the unit direction and slot 4 the moment in Debye, hence the shift by one
    // from the zero-based table.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(m.w.dipole_moment[k + 1], c.unit[k], 1e-12);
    EXPECT_NEAR(m.w.dipole_moment[4], 2.4016034, 1e-12);
    EXPECT_DOUBLE_EQ(s.charge, 0.0);
  }
}

TEST(PointChargeDipole, ChargedSubsetTurnsAboutItsPlainCentroid) {
  // +1 alone at (2, 0, 0) with a neutral atom at the origin: the centroid (1, 0, 0) is no
  // centre of mass or charge, so the single charge has a moment of 1 e Angstrom.
  Molecule m;
  // Atom 3 lies outside the range 1 to 2. Its charge of -3 would turn the total into -2 if the
  // range were ignored.
  put(m, {{2, 0, 0, 1.0}, {0, 0, 0, 0.0}, {9, 9, 9, -3.0}});
  DipoleSums s = point_charge_dipole(m.g, m.w, 1, 2, false, false);
  EXPECT_NEAR(s.moment, kDebyePerEAngstrom, 1e-12);
  EXPECT_DOUBLE_EQ(s.charge, 1.0);
  EXPECT_FALSE(m.w.Qdipole_include[3]);
  // Only the neutral atom moves, yet the moment doubles: the centroid goes from x = 1 to (2 - 2) /
  // 2 = 0, so the arm of the +1 charge grows from 1 to 2 Angstrom.
  m.g.x[2] = -2;  // the centroid moves to the origin
  s = point_charge_dipole(m.g, m.w, 1, 2, false, false);
  EXPECT_NEAR(s.moment, 2 * kDebyePerEAngstrom, 1e-12);
}

TEST(PointChargeDipole, RulesChooseTheAtoms) {
  struct Case {
    const char* name;
    int64_t first, last;
    bool selected_only, unselected_only;
    std::vector<int64_t> taken;
  };
  // The range is inclusive and combines with the selection: atoms 2 and 4 are selected, so 2 to 3
  // leaves atom 2 alone. Setting both rules restricts nothing, and a reversed range is an empty
  // one, not swapped.
  const Case cases[] = {
      {"all", 1, 4, false, false, {1, 2, 3, 4}},
      {"selected", 1, 4, true, false, {2, 4}},
      {"unselected", 1, 4, false, true, {1, 3}},
      {"both rules take all", 1, 4, true, true, {1, 2, 3, 4}},
      {"selected in range", 2, 3, true, false, {2}},
      {"n1 above n2", 4, 2, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Molecule m;
    put(m, {{0, 0, 0, 0.1}, {1, 0, 0, 0.2}, {0, 1, 0, -0.1}, {0, 0, 1, -0.2}});
    m.g.selected[2] = m.g.selected[4] = true;
    const DipoleSums s =
        point_charge_dipole(m.g, m.w, c.first, c.last, c.selected_only, c.unselected_only);
    EXPECT_EQ(s.included, static_cast<int64_t>(c.taken.size()));
    for (int64_t k : c.taken) EXPECT_TRUE(m.w.Qdipole_include[k]) << k;
    // The limits are stored as given, even for 4 and 2, where no atom is taken.
    EXPECT_EQ(m.w.n1_dipole, c.first);
    EXPECT_EQ(m.w.n2_dipole, c.last);
  }
}

TEST(PointChargeDipole, NothingTakenOrCancellingChargesStoreNoDirection) {
  Molecule m;
  put(m, {{1, 0, 0, 0.3}, {-1, 0, 0, 0.3}});
  // The first pass asks for selected atoms when none is selected, so nothing is taken. The second
  // takes both atoms, whose equal charges at +1 and -1 give 0.3 - 0.3 = 0 about the centroid,
  // although the total charge is 0.6.
  for (bool selected_only : {true, false}) {
    // A stale value, so that the zeros below prove the slots were overwritten and not merely left
    // alone.
    m.w.dipole_moment[1] = 7;
    const DipoleSums s = point_charge_dipole(m.g, m.w, 1, 2, selected_only, false);
    EXPECT_EQ(s.moment, 0.0);
    EXPECT_EQ(s.angle, 0.0);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(m.w.dipole_moment[k], 0.0) << k;
  }
}

TEST(DrawDipole, MasterItemComputesReportsAndSetsTheMagnifier) {
  Molecule m;
  put(m, {{1, 0, 0, 0.5}, {0, 0, 0, -0.5}});
  const DipoleCommand c = draw_dipole(m.g, m.w, choose(0));
  ASSERT_TRUE(c.refusal.empty());
  EXPECT_TRUE(m.g.Qshowdipole);
  EXPECT_EQ(messages_of(c),
            std::vector<std::string>{
                "There are 2 atoms out of a total of 2 included in the dipole moment "
                "calculation.  You can adjust the size of the arrow using the slider at upper "
                "left."});
  // The readout has a sign and three decimals, while the caption text below carries six decimals
  // and no sign.
  EXPECT_EQ(text_of(c, "Gradient"), "+2.402");
  EXPECT_EQ(text_of(c, "hof"), "+0.000");
  EXPECT_EQ(text_of(c, "StaticText9"), "DM(D)");
  EXPECT_EQ(text_of(c, "StaticText3"), "dipole magnifier");
  EXPECT_EQ(m.w.gtext[3], ", Dipole moment = 2.401603 D (angle = 0 degrees)");
  EXPECT_EQ(m.w.gtext[6], m.w.gtext[3]);
  // The first step carries the check marks and captions, the second the slider, and the last asks
  // for the redraw.
  const app::WindowEdits& first = c.steps.front().edits;
  EXPECT_EQ(first.checked_of("draw_dipole", 0), true);
  EXPECT_EQ(first.checked_of("draw_dipole_position"), false);
  EXPECT_EQ(first.caption_of("draw_dipole", 3), "Draw dipole moment vector for unselected atoms");
  const app::WindowEdits& slider = c.steps[1].edits;
  EXPECT_EQ(slider.last("sym_slider", app::ControlProperty::Maximum)->number, 100);
  EXPECT_EQ(slider.last("sym_slider", app::ControlProperty::Value)->number, 30);
  EXPECT_TRUE(c.steps.back().redraw);
}

TEST(DrawDipole, VibrationAndContourMessagesFollowTheCount) {
  Molecule m;
  put(m, {{1, 0, 0, 0.5}, {0, 0, 0, -0.5}});
  m.w.Qshowvibrations = true;
  DipoleChoice in = choose(0);
  in.show_contours = true;
  const DipoleCommand c = draw_dipole(m.g, m.w, in);
  const std::vector<std::string> shown = messages_of(c);
  // Stops the test before shown[1] and shown[2] are read from a shorter list.
  ASSERT_EQ(shown.size(), 3u);
  // rfind with position 0 is a prefix test, so the rest of the sentence is free to change.
  EXPECT_EQ(shown[1].rfind("The slider no longer selects vibrations", 0), 0u);
  EXPECT_EQ(shown[2], kDipoleOnContoursMessage);
  EXPECT_TRUE(c.steps[2].redraw);  // the contours message comes after the redraw
  EXPECT_TRUE(m.w.Qshowvibrations);
}

TEST(DrawDipole, SecondChoiceOfTheMasterSwitchesEverythingOff) {
  Molecule m;
  put(m, {{1, 0, 0, 0.5}, {0, 0, 0, -0.5}});
  m.g.Qshowdipole = true;
  // Both the flag and the master item's own mark say the dipole is on, so this choice turns it
  // off. The range mark passed with it must be cleared too.
  const DipoleCommand c = draw_dipole(m.g, m.w, choose(0, {true, true, false, false}));
  EXPECT_FALSE(m.g.Qshowdipole);
  ASSERT_EQ(c.steps.size(), 1u);
  EXPECT_FALSE(c.steps[0].redraw);
  EXPECT_TRUE(c.steps[0].message.empty());
  for (int64_t k = 0; k <= 3; ++k) EXPECT_EQ(c.steps[0].edits.checked_of("draw_dipole", k), false);
  // A range item chosen while the master is off flickers on and ends unchecked.
  const DipoleCommand d = draw_dipole(m.g, m.w, choose(2));
  EXPECT_EQ(d.steps[0].edits.checked_of("draw_dipole", 2), false);
  EXPECT_FALSE(m.g.Qshowdipole);
}

TEST(DrawDipole, RangeItemChecksTheAtomNumbersFirst) {
  Molecule m;
  put(m, {{1, 0, 0, 0.5}, {0, 0, 0, -0.5}, {0, 1, 0, 0}});
  struct Case {
    int64_t n1, n2;
    const char* refusal;
    int64_t included;
  };
  // One bound is wrong at a time, so the refusal has to name the right field. The upper limit in
  // the text is the number of atoms, 3.
  const Case cases[] = {
      {0, 2, "n1 must be an atom number from 1 to 3.", 0},
      {1, 4, "n2 must be an atom number from 1 to 3.", 0},
      {3, 2, "", 0},  // both valid, n1 above n2: no atom
      {1, 2, "", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n1);
    m.g.Qshowdipole = false;
    // A sentinel outside any valid range: finding it again after a refusal shows that the check
    // runs before anything is stored.
    m.w.n1_dipole = -7;
    DipoleChoice in = choose(0, {false, true, false, false});
    in.n1 = c.n1;
    in.n2 = c.n2;
    const DipoleCommand r = draw_dipole(m.g, m.w, in);
    EXPECT_EQ(r.refusal, c.refusal);
    if (*c.refusal) {
      EXPECT_TRUE(r.steps.empty());
      EXPECT_FALSE(m.g.Qshowdipole);
      EXPECT_EQ(m.w.n1_dipole, -7);
    } else {
      EXPECT_EQ(r.sums.included, c.included);
      EXPECT_EQ(m.w.n1_dipole, c.n1);
    }
  }
  // The fields are not read without the range item.
  DipoleChoice in = choose(0);
  // An n1 of -5 would be refused if it were read. With the range item unchecked, all three atoms
  // are taken.
  in.n1 = -5;
  EXPECT_EQ(draw_dipole(m.g, m.w, in).sums.included, 3);
}

TEST(DrawDipole, EmptySelectionReportsNoAtomsAndZero) {
  Molecule m;
  put(m, {{1, 0, 0, 0.5}, {0, 0, 0, -0.5}});
  // Only the selected-atoms item is checked and no atom is selected. The command still runs and
  // reports zero instead of refusing.
  const DipoleCommand c = draw_dipole(m.g, m.w, choose(0, {false, false, true, false}));
  EXPECT_EQ(messages_of(c).front().rfind("There are 0 atoms out of a total of 2", 0), 0u);
  EXPECT_EQ(text_of(c, "Gradient"), "+0.000");
  EXPECT_EQ(text_of(c, "hof"), "+0.000");
}

TEST(DrawDipole, ProteinGradientModeShowsTheGradientVector) {
  Molecule m;
  // The charges are zero, so any vector found later can only come from the gradient.
  put(m, {{1, 0, 0, 0}, {0, 0, 0, 0}});
  m.g.Qpdb_gradient_show = true;
  // Entry 0 of the mode arrays, below the first atom, supplies the gradient vector here: (3, 4, 0)
  // has length 5.
  m.g.xmode[0] = 3;
  m.g.ymode[0] = 4;
  m.g.zmode[0] = 0;
  const DipoleCommand on = draw_dipole(m.g, m.w, choose(0));
  EXPECT_TRUE(m.g.Qshowdipole);
  const double expected[5] = {0, 3, 4, 0, 5};
  // In this mode slots 1 to 3 take the raw components, not a unit direction, and slot 4 their
  // length. The loop starts at 1 because entry 0 of the table is only padding.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(m.w.dipole_moment[k], expected[k]);
  // No plus sign here, unlike the dipole readout, and the hof control is not written at all.
  EXPECT_EQ(text_of(on, "Gradient"), "5.000");
  EXPECT_EQ(text_of(on, "StaticText3"), "Gradient Magnifier");
  EXPECT_EQ(text_of(on, "hof"), "");
  ASSERT_EQ(on.steps.size(), 1u);
  EXPECT_EQ(on.steps[0].message,
            "We are in protein gradient mode, so the dipole moment is replaced by the RMS "
            "gradient vector = 5");
  EXPECT_TRUE(on.steps[0].redraw);
  EXPECT_TRUE(m.w.Qdipole_include[1] && m.w.Qdipole_include[2]);
  EXPECT_FALSE(on.steps[0].edits.caption_of("draw_dipole", 2).has_value());

  const DipoleCommand off = draw_dipole(m.g, m.w, choose(0, {true, false, false, false}));
  EXPECT_FALSE(m.g.Qshowdipole);
  // Switching off in this mode still redraws and writes the readout and slider, whereas the normal
  // mode's switch-off gives a step without a redraw.
  EXPECT_TRUE(off.steps[0].redraw);
  EXPECT_EQ(text_of(off, "Gradient"), "5.000");
  EXPECT_EQ(off.steps[0].edits.last("sym_slider", app::ControlProperty::Value)->number, 30);
}

}  // namespace
}  // namespace vextal::fields
