// The multipurpose slider's role choice and the roles that do not browse vibrational modes.

#include "interact/tools_slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/geometry_internal.h"
#include "support/test_data.h"
#include "tools_fixture.h"

namespace vextal::interact {
namespace {

using test::ToolsMolecule;

// One row of the table for choosing the slider's role. A slider move first settles which role
// applies from the flags in the molecule and window state. It then returns the range, texts and
// redraw wanted, and may change the geometry as well. Rows name just the flags that are on, so a
// row with two or more shows which one wins.
struct RoleCase {
  const char* name;
  bool belay = false, gaussian = false, set_dihedral = false, creation = false;
  bool pdb_gradient = false, dipole = false, vibrations = false, monitor = false;
  bool qdihedral = false, contours = false;
  SliderRole role;
};

class SliderRoleTest : public testing::TestWithParam<RoleCase> {};

// Gaussian mode and the contour display are passed as arguments, while the other states are read
// from the molecule and the window.
TEST_P(SliderRoleTest, FirstMatchingStateDecides) {
  const RoleCase& c = GetParam();
  ToolsMolecule m;
  m.w.Qbelay = c.belay;
  m.w.Qset_dihedral = c.set_dihedral;
  m.w.Qcreation_mode = c.creation;
  m.g.Qpdb_gradient_show = c.pdb_gradient;
  m.g.Qshowdipole = c.dipole;
  m.w.Qshowvibrations = c.vibrations;
  m.w.Qmonitor_gaussian = c.monitor;
  m.g.Qdihedral = c.qdihedral;
  EXPECT_EQ(slider_role(m.g, m.w, c.gaussian, c.contours), c.role);
}

using R = SliderRole;
// The rows fix this order: belay, Gaussian mode, dihedral tool, creation mode, gradient display,
// vibrations, monitoring, scanned dihedral, dipole, contours. Two crossings matter: a shown dipole
// takes the slider from the vibrations, and a monitored job keeps its delay slider in Gaussian
// mode. Reordering the tests in slider_role without these exceptions would break the rows named
// after them. The last lambda turns the row name into the test name, so names must be unique and
// hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    Precedence, SliderRoleTest,
    testing::Values(
        RoleCase{.name = "nothing", .role = R::significant_digits},
        RoleCase{.name = "contours", .contours = true, .role = R::epsilon},
        RoleCase{.name = "dipole_before_contours",
                 .dipole = true,
                 .contours = true,
                 .role = R::dipole_magnifier},
        RoleCase{.name = "dihedral_before_dipole",
                 .dipole = true,
                 .qdihedral = true,
                 .role = R::dihedral_angle},
        RoleCase{.name = "monitor_before_dihedral",
                 .monitor = true,
                 .qdihedral = true,
                 .role = R::monitoring_delay},
        RoleCase{.name = "modes_before_monitor",
                 .vibrations = true,
                 .monitor = true,
                 .role = R::normal_modes},
        RoleCase{.name = "dipole_takes_modes_slider",
                 .dipole = true,
                 .vibrations = true,
                 .role = R::dipole_magnifier},
        RoleCase{.name = "gradient_mode_without_dipole",
                 .pdb_gradient = true,
                 .vibrations = true,
                 .role = R::none},
        RoleCase{.name = "gradient_mode_with_dipole",
                 .pdb_gradient = true,
                 .dipole = true,
                 .role = R::gradient_magnifier},
        RoleCase{.name = "creation_mode", .creation = true, .contours = true, .role = R::none},
        RoleCase{.name = "tool_before_creation",
                 .set_dihedral = true,
                 .creation = true,
                 .role = R::dihedral_tool},
        RoleCase{.name = "gaussian_mode", .gaussian = true, .contours = true, .role = R::none},
        RoleCase{.name = "gaussian_mode_keeps_delay_of_monitored_job",
                 .gaussian = true,
                 .set_dihedral = true,
                 .monitor = true,
                 .role = R::monitoring_delay},
        RoleCase{
            .name = "belay", .belay = true, .gaussian = true, .monitor = true, .role = R::none}),
    [](const testing::TestParamInfo<RoleCase>& i) { return std::string(i.param.name); });

// One slider move and the answer expected. The period of -1 stands for no timer change, as a real
// period is positive.
struct ValueCase {
  const char* name;
  bool monitor = false, contours = false, dipole = false;
  int64_t value = 0, minimum = 0, maximum = 400;
  const char* box;
  int64_t maximum_set;
  int64_t period = -1;
};

class SliderValueTest : public testing::TestWithParam<ValueCase> {};

// The three optional results are unwrapped with values no row expects as a real answer, so a
// missing result shows up as a mismatch.
TEST_P(SliderValueTest, BoxTextRangeAndEffect) {
  const ValueCase& c = GetParam();
  ToolsMolecule m;
  ToolsState tools;
  m.w.Qmonitor_gaussian = c.monitor;
  m.g.Qshowdipole = c.dipole;
  SliderInput in;
  in.value = c.value;
  in.minimum = c.minimum;
  in.maximum = c.maximum;
  in.show_contours = c.contours;
  const SliderRoleOutcome out = sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_EQ(out.box_text.value_or("(none)"), c.box);
  // The maximum is reported even when the slider already has it, unlike the minimum below.
  EXPECT_EQ(out.maximum.value_or(-1), c.maximum_set);
  // A minimum left below 0 by the dihedral tool goes back to 0.
  EXPECT_EQ(out.minimum.value_or(0), 0);
  // The minimum is reported just when it has to change, so a slider already starting at 0 gets no
  // value.
  EXPECT_EQ(out.minimum.has_value(), c.minimum != 0);
  EXPECT_EQ(out.timer_period.value_or(-1), c.period);
  // The condition repeats the precedence: monitoring and the dipole both come before contours, so
  // the epsilon texts are due when neither is on.
  if (c.contours && !c.monitor && !c.dipole) {
    EXPECT_EQ(out.cycle_text.value_or(""), c.box);
    EXPECT_EQ(out.statictext8.value_or(""), "eps");
    EXPECT_EQ(out.redraw, SliderRedraw::none);
  }
}

// The delay box is in minutes and the timer in milliseconds: 80.5 * 60000 = 4830000 and 0.5 *
// 60000 = 30000. Negative values can be left over from the dihedral tool's range of -360 to 360.
// They count as the bottom of the new range, giving 0.5 for the delay and 1 for epsilon. In the
// same way a dipole value of 250 is cut to the new maximum of 100.
INSTANTIATE_TEST_SUITE_P(
    Roles, SliderValueTest,
    testing::Values(
        ValueCase{.name = "delay_top",
                  .monitor = true,
                  .value = 400,
                  .box = "80.5",
                  .maximum_set = 400,
                  .period = 4830000},
        ValueCase{.name = "delay_bottom",
                  .monitor = true,
                  .value = 0,
                  .box = "0.5",
                  .maximum_set = 400,
                  .period = 30000},
        ValueCase{.name = "delay_negative_after_tool",
                  .monitor = true,
                  .value = -200,
                  .minimum = -360,
                  .box = "0.5",
                  .maximum_set = 400,
                  .period = 30000},
        ValueCase{
            .name = "epsilon_bottom", .contours = true, .value = 0, .box = "1", .maximum_set = 400},
        ValueCase{
            .name = "epsilon_top", .contours = true, .value = 400, .box = "81", .maximum_set = 400},
        ValueCase{.name = "epsilon_negative_after_tool",
                  .contours = true,
                  .value = -300,
                  .minimum = -360,
                  .box = "1",
                  .maximum_set = 400},
        ValueCase{.name = "dipole_value",
                  .dipole = true,
                  .value = 30,
                  .maximum = 100,
                  .box = "30",
                  .maximum_set = 100},
        ValueCase{.name = "dipole_value_above_new_maximum",
                  .dipole = true,
                  .value = 250,
                  .box = "100",
                  .maximum_set = 100}),
    [](const testing::TestParamInfo<ValueCase>& i) { return std::string(i.param.name); });

// Without Gaussian mode this move would round x to one decimal, 1.2. The full 1.23456 and the
// empty results show that the move is ignored altogether.
TEST(SliderTest, GaussianModeChangesNothingWithoutMonitoring) {
  ToolsMolecule m;
  ToolsState tools;
  m.load_cartesian("AM1\nt\n \n C 1.23456 1 0 1 0 1\n");
  SliderInput in;
  in.value = 10;
  in.gaussian_mode = true;
  const SliderRoleOutcome out = sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_EQ(out.role, SliderRole::none);
  EXPECT_FALSE(out.label || out.box_text || out.maximum || out.timer_period);
  EXPECT_FALSE(out.rewrite_deck);
  EXPECT_DOUBLE_EQ(m.g.x[1], 1.23456);
}

// The state while the dihedral tool holds the slider: atom 5 is the one to turn, and the slider's
// earlier caption, maximum, box text and value are saved for its return. The chain starts with a
// dihedral of 60 at atom 5, which the tests use to tell whether it was touched.
class DihedralToolTest : public testing::Test {
 protected:
  void SetUp() override {
    m.load_zmatrix(test::kChainZmatrix);
    m.w.Qset_dihedral = true;
    m.w.iscan = 5;
    m.w.Qslider_borrowed = true;
    m.w.statictext3_save = "significant digits:";
    m.w.sym_slider_max_save = 400;
    m.w.sym_level_save = "9";
    m.w.sym_slider_value_save = 400;
  }
  ToolsMolecule m;
  ToolsState tools;
};

// With four atoms selected the tool stays in force and writes the slider value straight into the
// dihedral of atom iscan. The Cartesian coordinates must follow, which the measured angle checks.
TEST_F(DihedralToolTest, FourSelectedAtomsSetTheDihedral) {
  m.select({2, 3, 4, 5});
  SliderInput in;
  in.value = -120;
  in.minimum = -360;
  in.maximum = 360;
  const SliderRoleOutcome out = sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_EQ(out.role, SliderRole::dihedral_tool);
  EXPECT_EQ(out.minimum, -360);
  EXPECT_EQ(out.maximum, 360);
  EXPECT_EQ(out.box_text, "-120");
  EXPECT_DOUBLE_EQ(m.g.t4321[5], -120);
  // H5 now stands 120 degrees round the C3-C4 bond from C2, either way round.
  const double d = m.g.dihedral(5, 4, 3, 2);
  // 120 and 240 both lie 60 from 180, so the check accepts either sense of rotation.
  EXPECT_NEAR(std::fabs(d - 180), 60, 1e-6);
  EXPECT_TRUE(out.rewrite_deck);
  EXPECT_EQ(out.redraw, SliderRedraw::drawmol_creation);
  EXPECT_TRUE(m.w.Qset_dihedral);
}

// Two selected atoms do not end the tool. With iscan at 0 there is no atom to turn, so the range
// and box are updated but the dihedral stays at 60 and no redraw is asked for.
TEST_F(DihedralToolTest, WithoutAtomOnlyRangeAndBox) {
  m.w.iscan = 0;
  m.select({3, 4});
  SliderInput in;
  in.value = 45;
  const SliderRoleOutcome out = sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_EQ(out.box_text, "45");
  EXPECT_EQ(out.maximum, 360);
  EXPECT_FALSE(out.rewrite_deck);
  EXPECT_EQ(out.redraw, SliderRedraw::none);
  EXPECT_DOUBLE_EQ(m.g.t4321[5], 60);
}

// Three selected atoms end the tool: its flag and atom are cleared and the saved slider settings
// are handed back. The slider's own -90 must not be used afterwards.
TEST_F(DihedralToolTest, OtherSelectionEndsToolAndRestoresTheSlider) {
  m.select({1, 2, 3});
  // Left clean, the deck would be rounded by the digits role in the same call, which would blur
  // what the end of the tool did.
  m.g.Qclean = false;  // the restored role below then refuses, so nothing else changes
  SliderInput in;
  in.value = -90;
  in.minimum = -360;
  in.maximum = 360;
  const SliderRoleOutcome out = sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_FALSE(m.w.Qset_dihedral);
  EXPECT_EQ(m.w.iscan, 0);
  ASSERT_TRUE(out.restore.has_value());
  EXPECT_EQ(out.restore->label, "significant digits:");
  EXPECT_EQ(out.restore->maximum, 400);
  EXPECT_EQ(out.restore->box_text, "9");
  EXPECT_EQ(out.restore->value, 400);
  EXPECT_EQ(out.minimum, 0);
  // The role choice goes on with the restored value.
  EXPECT_EQ(out.role, SliderRole::significant_digits);
  EXPECT_EQ(out.message, kCleanFirst);
  EXPECT_DOUBLE_EQ(m.g.t4321[5], 60);
}

// The restore comes before the creation mode check, so the slider is given back even though no
// role follows. The caption and box text travel inside the restore, which is why the separate ones
// stay empty.
TEST_F(DihedralToolTest, EndInCreationModeStopsAfterRestore) {
  m.w.Qcreation_mode = true;
  m.select({1, 2, 3});
  SliderInput in;
  in.minimum = -360;
  const SliderRoleOutcome out = sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_TRUE(out.restore.has_value());
  EXPECT_EQ(out.minimum, 0);
  EXPECT_EQ(out.role, SliderRole::none);
  EXPECT_FALSE(out.label || out.box_text);
}

// A slider value, the number of decimals shown in the box and the rounded x.
struct DigitsCase {
  int64_t value;
  const char* box;
  double x;  // 1.23456789 rounded
};

TEST(SignificantDigitsTest, CartesianDecimalsFollowTheValue) {
  // The rows fit one decimal plus one for each full 50 of the value: 49 still gives 1, 50 gives 2
  // and 150 gives 1 + 3 = 4. At 350 all eight decimals of x are already kept, so 400 changes the
  // box but not x.
  const DigitsCase cases[] = {{0, "1", 1.2},      {49, "1", 1.2},         {50, "2", 1.23},
                              {150, "4", 1.2346}, {350, "8", 1.23456789}, {400, "9", 1.23456789}};
  for (const DigitsCase& c : cases) {
    SCOPED_TRACE(c.value);
    ToolsMolecule m;
    ToolsState tools;
    m.load_cartesian("AM1\nt\n \n C 1.23456789 1 -2.5 1 0.04 1\n");
    SliderInput in;
    in.value = c.value;
    const SliderRoleOutcome out = sym_slider_ValueChanged(m.g, m.w, tools, in);
    EXPECT_EQ(out.label, std::string(kDigitsCaption));
    EXPECT_EQ(out.box_text, c.box);
    EXPECT_NEAR(m.g.x[1], c.x, 1e-12);
    // -2.5 has a single decimal, so no setting may alter it, and the sign must survive.
    EXPECT_NEAR(m.g.y[1], -2.5, 1e-12);
    EXPECT_TRUE(out.rewrite_deck);
    EXPECT_EQ(out.redraw, SliderRedraw::none);
  }
}

TEST(SignificantDigitsTest, DecimalsComeBackAndEditsSinceAreKept) {
  ToolsMolecule m;
  ToolsState tools;
  m.load_cartesian("AM1\nt\n \n C 1.23456789 1 0 1 0 1\n H 2.5 1 0 1 0 1\n");
  SliderInput in;
  in.value = 100;
  sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_NEAR(m.g.x[1], 1.235, 1e-12);
  in.value = 300;
  sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_NEAR(m.g.x[1], 1.2345679, 1e-12);

  // An edit after the last rounding (an arrow-key move, the dihedral tool) is the new base.
  m.g.x[2] += 0.123456;
  in.value = 100;
  sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_NEAR(m.g.x[2], 2.623, 1e-12);
  EXPECT_NEAR(m.g.x[1], 1.235, 1e-12);
}

// The box counts decimals, not significant figures, so 109.47 becomes 109.5 at the lowest setting.
// For a Z-matrix the new deck text comes back directly and rewrite_deck stays false, unlike the
// Cartesian case.
TEST(SignificantDigitsTest, ZmatrixAnglesKeepTheShownDecimals) {
  ToolsMolecule m;
  ToolsState tools;
  m.load_zmatrix(test::read_data("mopac/ammonium_charge_zmat.mop"));
  ASSERT_DOUBLE_EQ(m.g.a432[3], 109.47);
  SliderInput in;
  in.value = 0;  // one decimal
  SliderRoleOutcome out = sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_NEAR(m.g.a432[3], 109.5, 1e-12);  // not 100
  EXPECT_NEAR(m.g.t4321[5], -120, 1e-12);
  ASSERT_TRUE(out.deck_text.has_value());
  // The deck pads to seven decimals, so the rounded angle shows trailing zeros.
  EXPECT_NE(out.deck_text->find("109.5000000"), std::string::npos);
  EXPECT_FALSE(out.rewrite_deck);

  // 109.47 returns although the step before left 109.5, so angles too are rounded from their
  // unrounded values.
  in.value = 150;  // four decimals for lengths and angles alike
  out = sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_NEAR(m.g.a432[3], 109.47, 1e-12);
  EXPECT_NEAR(m.g.r43[2], 1.03, 1e-12);
}

// The refusal comes after the slider range is set and after freshly loaded text is recorded as the
// original, which also clears newtext. The box text, the coordinates and the deck are not touched.
TEST(SignificantDigitsTest, UncleanDeckIsRefusedAndLoadedTextKept) {
  ToolsMolecule m;
  ToolsState tools;
  m.load_cartesian("AM1\nt\n \n C 1.23456 1 0 1 0 1\n");
  m.g.Qclean = false;
  m.g.newtext = true;
  SliderInput in;
  in.value = 0;
  in.deck.text_area = "the loaded text";
  const SliderRoleOutcome out = sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_EQ(out.message, kCleanFirst);
  EXPECT_EQ(out.maximum, 400);
  EXPECT_FALSE(out.box_text.has_value());
  EXPECT_EQ(m.g.originaltext, "the loaded text");
  EXPECT_FALSE(m.g.newtext);
  EXPECT_DOUBLE_EQ(m.g.x[1], 1.23456);
  EXPECT_FALSE(out.rewrite_deck);
}

// Text that differs from what the window last wrote counts as typed by the user. It is read before
// rounding, so the result is 3.99 from the typed 3.98765 and not 1.23 from the loaded molecule.
TEST(SignificantDigitsTest, TypedTextIsReadFirstOrLeftAlone) {
  ToolsMolecule m;
  ToolsState tools;
  m.load_cartesian("AM1\nt\n \n C 1.23456 1 0 1 0 1\n");
  const std::string typed = "AM1\nt\n \n C 3.98765 1 0 1 0 1\n";
  SliderInput in;
  in.value = 50;
  in.deck.text_area = typed;
  in.deck.last_synced = std::string_view("what the window wrote");
  SliderRoleOutcome out = sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_NEAR(m.g.x[1], 3.99, 1e-12);
  EXPECT_TRUE(out.rewrite_deck);

  in.deck.text_area = "AM1\nt\n \n";  // no atom line: cannot be read
  // When the typed text cannot be read, neither kind of deck update may be asked for, since either
  // would overwrite it. The message says the text was kept, and the molecule stays at the last
  // good coordinates.
  out = sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_FALSE(out.rewrite_deck);
  EXPECT_FALSE(out.deck_text.has_value());
  EXPECT_NE(out.message.find(kTypedTextKept), std::string::npos);
  EXPECT_NEAR(m.g.x[1], 3.99, 1e-12);
}

// Here the dihedral belongs to the atom marked for a scan in the deck, so ntscan is filled by
// loading and not by the test. The slider sets it, rebuilds the Cartesian coordinates and returns
// new deck text.
TEST(DihedralAngleTest, ScannedDihedralFollowsTheSlider) {
  ToolsMolecule m;
  ToolsState tools;
  m.load_zmatrix(test::kChainZmatrix);
  m.g.Qdihedral = true;
  ASSERT_EQ(m.g.ntscan, 5);
  SliderInput in;
  in.value = 90;
  in.maximum = 360;
  SliderRoleOutcome out = sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_EQ(out.label, std::string(kDihedralCaption));
  EXPECT_EQ(out.box_text, "90");
  EXPECT_NEAR(m.g.t4321[5], 90, 1e-9);
  // The Cartesian coordinates follow the new dihedral.
  EXPECT_NEAR(m.g.dihedral(5, 4, 3, 2), 90, 1e-6);
  ASSERT_TRUE(out.deck_text.has_value());
  EXPECT_NE(out.deck_text->find("90.0000000"), std::string::npos);
  EXPECT_EQ(out.redraw, SliderRedraw::drawmolfancy);
  EXPECT_TRUE(out.message.empty()) << out.message;

  // With an orientation on record the molecule is put back on it.
  m.g.n123xyz[1] = 3;
  m.g.n123xyz[2] = 4;
  m.g.n123xyz[3] = 2;
  in.value = 100;
  out = sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_NEAR(std::hypot(m.g.x[3], m.g.y[3], m.g.z[3]), 0, 1e-9);
  EXPECT_NEAR(m.g.y[4], 0, 1e-9);
  EXPECT_NEAR(m.g.z[4], 0, 1e-9);
}

// Both values leave the dihedral at 60 and the deck alone, though the box still follows the
// slider. A scan atom of 0 means none is marked and passes silently, while 9 is outside the
// molecule and gives a message.
TEST(DihedralAngleTest, NoScannedAtomOrOneOutsideTheMolecule) {
  ToolsMolecule m;
  ToolsState tools;
  m.load_zmatrix(test::kChainZmatrix);
  m.g.Qdihedral = true;
  SliderInput in;
  in.value = 30;
  for (int64_t scan : {0, 9}) {
    SCOPED_TRACE(scan);
    m.g.ntscan = scan;
    const SliderRoleOutcome out = sym_slider_ValueChanged(m.g, m.w, tools, in);
    EXPECT_EQ(out.box_text, "30");
    EXPECT_FALSE(out.deck_text.has_value());
    EXPECT_EQ(out.redraw, SliderRedraw::none);
    EXPECT_EQ(out.message.empty(), scan == 0);
    EXPECT_DOUBLE_EQ(m.g.t4321[5], 60);
  }
}

}  // namespace
}  // namespace vextal::interact
