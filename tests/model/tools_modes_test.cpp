// Browsing vibrational modes with the multipurpose slider.

#include "interact/tools_modes.h"

#include <gtest/gtest.h>

#include <string>

#include "interact/tools_slider.h"
#include "tools_fixture.h"

namespace vextal::interact {
namespace {

using test::ToolsMolecule;

// In these cases mode k begins where v * n / maximum reaches k - 0.25. With three modes over 400,
// 233 gives 1.7475 and stays on mode 1, while 234 gives 1.755 and reaches mode 2. Values below the
// range and a maximum of 0 both end at mode 1.
TEST(ModeMappingTest, SliderValueToMode) {
  struct Case {
    int64_t v, maximum, n, mode;
  };
  const Case cases[] = {
      {0, 400, 3, 1},    {233, 400, 3, 1},   {234, 400, 3, 2}, {366, 400, 3, 2}, {367, 400, 3, 3},
      {400, 400, 3, 3},  {-250, 400, 3, 1},  {69, 400, 10, 1}, {70, 400, 10, 2}, {109, 400, 10, 2},
      {389, 400, 10, 9}, {390, 400, 10, 10}, {400, 400, 1, 1}, {100, 100, 4, 4}, {50, 0, 4, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(mode_for_slider(c.v, c.maximum, c.n), c.mode)
        << "v=" << c.v << " M=" << c.maximum << " n=" << c.n;
}

// Three modes of a two-atom molecule, mode k displacing atom i by (k, i, -k) tenths.
struct ModeWindow : ToolsMolecule {
  // The atoms start at 9, a value found in none of the mode tables, so a test can tell at once
  // whether the geometry was reloaded from xvib, yvib and zvib.
  ModeWindow() {
    set({{"C", 9, 9, 9}, {"O", 9, 9, 9}});
    for (int64_t i = 1; i <= 2; ++i) {
      w.xvib[i] = static_cast<double>(i);
      w.yvib[i] = 0.5;
      w.zvib[i] = -1;
    }
    for (int64_t k = 1; k <= 3; ++k) {
      // Row 0 of each mode describes the mode itself and the atoms follow from row 1. The table
      // holds scaled whole numbers: frequencies and displacements are stored times 100, so 200056
      // reads as 2000.56 and 20 as 0.2.
      w.normal_coords(k, 0, 0) = k;
      w.normal_coords(k, 0, 1) = 100000 * k + 56;  // 1000.56, 2000.56, 3000.56 cm^-1
      w.normal_coords(k, 0, 2) = 1234 * k;
      for (int64_t i = 1; i <= 2; ++i) {
        w.normal_coords(k, i, 0) = 10 * k;
        w.normal_coords(k, i, 1) = 10 * i;
        w.normal_coords(k, i, 2) = -10 * k;
      }
    }
    w.nmodes = 3;
    w.Qshowvibrations = true;
    g.scale_factor = 0.9613;
  }
};

TEST(ModeDragTest, ReloadsGeometryAndVectorsOfTheChosenMode) {
  ModeWindow m;
  // 300 of 400 with three modes gives 2.25, which is mode 2.
  const ModeStep s = normal_mode_drag(m.g, m.w, 300, 400, 550, 450);
  ASSERT_TRUE(s.shown);
  EXPECT_EQ(s.mode, 2);
  EXPECT_EQ(m.w.showmode_counter, 2);
  EXPECT_DOUBLE_EQ(m.w.showmode_freq, 2000.56);
  EXPECT_EQ(s.label, kFrequencyCaption);
  EXPECT_EQ(s.box_text, "2000.56");
  EXPECT_DOUBLE_EQ(m.g.x[2], 2);
  EXPECT_DOUBLE_EQ(m.g.y[2], 0.5);
  EXPECT_DOUBLE_EQ(m.g.xmode[2], 0.2);
  // The y displacement depends on the atom and not on the mode, 10 * 2 / 100 = 0.2, so swapped
  // table indices would show up with other atoms or modes.
  EXPECT_DOUBLE_EQ(m.g.ymode[2], 0.2);
  EXPECT_DOUBLE_EQ(m.g.zmode[1], -0.2);
  EXPECT_FALSE(s.redraw);
  EXPECT_EQ(s.readout.band_width, 550);
  EXPECT_EQ(s.readout.text_size, 12);
  EXPECT_EQ(s.readout.canvas_height, 450);
}

TEST(ModeDragTest, AtomsBeyondTheTablesGetNoArrow) {
  ModeWindow m;
  const int64_t table = m.w.normal_coords.ubound(2);
  m.g.natoms = table + 2;
  // A leftover from an earlier mode. Atoms past the end of the displacement table have to be
  // cleared to 0 rather than keep it, while their positions still come from xvib.
  m.g.xmode[table + 1] = 7;
  m.w.xvib[table + 1] = 4.5;
  const ModeStep s = normal_mode_drag(m.g, m.w, 0, 400, 550, 450);
  ASSERT_TRUE(s.shown);
  EXPECT_DOUBLE_EQ(m.g.xmode[table + 1], 0);
  EXPECT_DOUBLE_EQ(m.g.x[table + 1], 4.5);
}

// Two ways to have nothing to show: the display was ended, or it is on with no modes. The second
// also switches the display flag off, and in both the atoms stay at 9.
TEST(ModeDragTest, EndedOrEmptyDisplayTouchesNothing) {
  ModeWindow m;
  end_mode_display(m.w);
  EXPECT_FALSE(normal_mode_drag(m.g, m.w, 200, 400, 550, 450).shown);
  EXPECT_DOUBLE_EQ(m.g.x[1], 9);

  ModeWindow empty;
  empty.w.nmodes = 0;
  const ModeStep s = normal_mode_drag(empty.g, empty.w, 200, 400, 550, 450);
  EXPECT_FALSE(s.shown);
  EXPECT_FALSE(empty.w.Qshowvibrations);
  EXPECT_DOUBLE_EQ(empty.g.x[1], 9);
}

// The readout depends on the stored values alone, so they are set directly without a drag. The
// scaled frequency is 1234.56 * 0.9613 = 1186.78; the mode number appears in the intensity line
// only while there is no Raman value.
TEST(ModeReadoutTest, LinesWithAndWithoutRamanAndVcd) {
  ModeWindow m;
  m.w.symvib[1] = "A1";
  m.w.showmode_counter = 1;
  m.w.showmode_vibration_number = 1;
  m.w.showmode_freq = 1234.56;
  m.w.showmode_fosc = 12.34;
  ModeReadout r = mode_readout(m.g, m.w, 400, 16, 450);
  EXPECT_EQ(r.line1, "Mode Sym = A1, Frequency =  1234.56 cm^-1, (scaled =   1186.78 cm^-1)");
  EXPECT_EQ(r.line2, "IR intensity (mode= 1)=    12.34 KM/Mole");

  m.w.raman_vcd(1, 1) = 5500;  // 5.5 A^4/amu
  m.w.raman_vcd(1, 2) = 75;    // depolarisation 0.75
  // The rotational strength alone does not bring up the VCD part. It appears once column 3 is set
  // as well, and then prints -2500 as -2.5.
  m.w.raman_vcd(1, 4) = -2500;
  r = mode_readout(m.g, m.w, 400, 16, 450);
  EXPECT_EQ(r.line2, "IR intensity =    12.34 KM/Mole, Raman= 5.5 A^4/amu (0.75)");

  m.w.raman_vcd(1, 3) = 120;
  r = mode_readout(m.g, m.w, 400, 16, 450);
  EXPECT_EQ(r.line2,
            "IR intensity =    12.34 KM/Mole, Raman= 5.5 A^4/amu (0.75), VCD rot. str.= -2.5 "
            "10^-44 esu^2-cm^2");

  // No symmetry label, no scaling factor, an imaginary mode.
  m.w.symvib[1].clear();
  m.g.scale_factor = 0;
  m.w.showmode_freq = -150.25;
  r = mode_readout(m.g, m.w, 400, 16, 450);
  // A scale factor of 0 is not treated as "no scaling": the product is printed as 0.00.
  EXPECT_EQ(r.line1, "Mode Sym = , Frequency =  -150.25 cm^-1, (scaled =      0.00 cm^-1)");
}

TEST(ModeLeaveTest, UsesTheDragRuleAndLoadsThatMode) {
  ModeWindow m;
  normal_mode_drag(m.g, m.w, 0, 400, 550, 450);
  ASSERT_EQ(m.w.showmode_counter, 1);
  // 370 of 400 is mode 3 for the drag; the leave names the same mode and shows its vectors.
  const ModeStep s = sym_slider_MouseExit(m.g, m.w, 370, 400, 450);
  ASSERT_TRUE(s.shown);
  EXPECT_EQ(s.mode, 3);
  EXPECT_DOUBLE_EQ(m.g.xmode[1], 0.3);
  EXPECT_TRUE(s.redraw);
  EXPECT_EQ(s.readout.band_width, 400);
  EXPECT_EQ(s.readout.text_size, 16);

  end_mode_display(m.w);
  const ModeStep off = sym_slider_MouseExit(m.g, m.w, 0, 400, 450);
  EXPECT_FALSE(off.shown);
  EXPECT_FALSE(off.redraw);
  // Position 0 would choose mode 1, so the unchanged counter shows that an ended display is not
  // touched.
  EXPECT_EQ(m.w.showmode_counter, 3);
}

TEST(ModeRoleTest, SliderHandlerBrowsesModesAndLeavesTheRange) {
  ModeWindow m;
  ToolsState tools;
  SliderInput in;
  in.value = 400;
  in.canvas_width = 600;
  in.canvas_height = 500;
  const SliderRoleOutcome out = sym_slider_ValueChanged(m.g, m.w, tools, in);
  EXPECT_EQ(out.role, SliderRole::normal_modes);
  EXPECT_EQ(out.label, kFrequencyCaption);
  EXPECT_EQ(out.box_text, "3000.56");
  // The slider keeps the range it has while modes are browsed; an empty maximum means no change.
  EXPECT_FALSE(out.maximum.has_value());
  ASSERT_TRUE(out.readout.has_value());
  // The band takes the canvas width from the input, and the redraw stays off as in a direct drag.
  EXPECT_EQ(out.readout->band_width, 600);
  EXPECT_EQ(out.redraw, SliderRedraw::none);
}

}  // namespace
}  // namespace vextal::interact
