// The second sphere view's style against the first: the differences are settings only.

#include <gtest/gtest.h>

#include <string>

#include "render/captions.h"
#include "render/frame_plan.h"
#include "render/frame_style.h"
#include "render/render_fixture.h"

namespace vextal::render {
namespace {

using base::rgb;
using test::Scene;

TEST(SecondSphereStyle, DiffersFromTheFirstInItsSettings) {
  // The rows fit a factor of 1.2 for kHq and 1.1 for kHq2 with the fraction dropped: 46 gives 55.2
  // and 50.6, hence 55 and 50. A result above 150 or below 0 becomes 50, so 137 ends at 150 in
  // kHq2 but at 50 in kHq, where it would be 164.
  const struct {
    int64_t atomsize, first, second;
  } sizes[] = {{50, 60, 55}, {46, 55, 50}, {125, 150, 137}, {137, 50, 150}, {138, 50, 50},
               {0, 0, 0},    {-1, 50, 50}};
  for (const auto& c : sizes) {
    EXPECT_EQ(frame_atom_size(kHq, c.atomsize), c.first) << c.atomsize;
    EXPECT_EQ(frame_atom_size(kHq2, c.atomsize), c.second) << c.atomsize;
  }
  Scene sc;
  sc.w.scale_multiplier = 0.48652;  // divinylbenzene on a 600 x 400 canvas
  const FrameSizes f = frame_sizes(kHq2, sc.g, sc.w, false);
  EXPECT_EQ(f.ball, 70);
  EXPECT_EQ(f.h_ball, 49);
  // With the last argument false the step is 3.0 * (50 / 55)^2 = 2.479; passing true below scales
  // it by foglevel * 1.5.
  EXPECT_NEAR(f.shade_step, 2.479, 5e-4);
  EXPECT_EQ(f.pens.single_pen, 19);
  EXPECT_EQ(f.pens.double_pen, 34);
  sc.w.foglevel = 0.5;
  EXPECT_DOUBLE_EQ(frame_sizes(kHq2, sc.g, sc.w, true).shade_step,
                   3.0 * 0.5 * 1.5 * (50.0 / 55) * (50.0 / 55));

  EXPECT_TRUE(kHq.hilighter);
  EXPECT_FALSE(kHq2.hilighter);
  EXPECT_FALSE(kHq.fog_follows_check_mark);
  EXPECT_TRUE(kHq2.fog_follows_check_mark);
  // Bonds at fog level 0.5: nearest black, farthest 170, halfway 85; the modes' grey over fog.
  const struct {
    // The grey follows 255 * (1 - zrat), so 1/3 gives 170 and a zrat of 0 fades to white.
    double zrat;
    int gray;
  } grays[] = {{1.0, 0}, {1.0 / 3, 170}, {2.0 / 3, 85}, {0.0, 255}};
  for (const auto& c : grays)
    EXPECT_EQ(frame_bond_color(kHq2.bond_color, true, c.zrat, false), rgb(c.gray, c.gray, c.gray))
        << c.zrat;
  // With the last argument true, the zrat that gave white above stops at 100.
  EXPECT_EQ(frame_bond_color(kHq2.bond_color, true, 0.0, true), rgb(100, 100, 100));
  // Heavy atoms' numbers as the first view's; hydrogens never.
  const FrameNumber n99 = frame_number(kHq2, 99, false, 120, 0.5, true);
  EXPECT_EQ(n99.size, 40);
  EXPECT_EQ(n99.drop, 20);
  // The third digit is what shrinks the number, from 40 to 36, and its drop with it.
  const FrameNumber n100 = frame_number(kHq2, 100, false, 120, 0.5, true);
  EXPECT_EQ(n100.size, 36);
  EXPECT_EQ(n100.drop, 15);
  EXPECT_TRUE(frame_number(kHq, 7, true, 120, 0.5, true).drawn);
  EXPECT_FALSE(frame_number(kHq2, 7, true, 120, 0.5, true).drawn);

  // The captions are the first view's, with its own atom size.
  sc.g.atomsize = 46;
  sc.s.canvas_height = 421;
  const CaptionPlan p = caption_plan(sc.g, sc.w, sc.s, kHq2);
  // The size shown is the scaled one: 46 * 1.1 = 50.6, cut to 50, where the first view has 55.
  EXPECT_EQ(p.bottom, "atom size = 50, single width = 20, double width = 35, mag = 1");
  EXPECT_EQ(p.bottom_y, 1604);
  sc.w.important_message.redim(2);
  sc.w.important_message[2] = std::string(10, 'm');
  sc.w.Qshowvibrations = true;
  sc.w.showmode_vibration_number = 12;
  sc.w.showmode_freq = 1600;
  sc.w.showmode_fosc = 45.5;
  sc.w.symvib.redim(300);
  sc.w.symvib[12] = "A1";
  // The scaled frequency in the top caption is 1600 * 0.96 = 1536.
  sc.g.scale_factor = 0.96;
  const CaptionPlan m = caption_plan(sc.g, sc.w, sc.s, kHq2);
  EXPECT_EQ(m.top, "Mode Sym = A1,   Frequency (mode= 12)=  1600.00 cm^-1 (scaled =   1536.00 cm^-1)");
  EXPECT_EQ(m.bottom, "IR intensity (mode= 12)=    45.50 KM/Mole");
}

}  // namespace
}  // namespace vextal::render
