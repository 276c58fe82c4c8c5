// Picture atoms: which palette tile an atom takes, its square, and the sizes, numbers, bond
// colours and captions of the picture-atom style.

#include "render/palette_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "render/captions.h"
#include "render/frame_plan.h"
#include "render/frame_style.h"
#include "render/render_fixture.h"

namespace vextal::render {
namespace {

using base::rgb;
using test::Scene;

TEST(PaletteTile, ByElementSelectionAndPiMark) {
  // The tiles come in pairs: an odd number for the plain atom and the next even one for the
  // selected atom. Two-letter symbols such as HA and FE share the pair 3 and 4 with Cl, so HA is
  // not taken for H. The pi mark sends C to 3, gives H, O and N their selected tile, and sends the
  // rest to 10.
  const struct {
    const char* symbol;
    int64_t plain, selected, pi;
  } cases[] = {{"C", 11, 12, 3}, {"c", 11, 12, 3}, {"H", 9, 10, 10}, {"d", 9, 10, 10},
               {"O", 1, 2, 2},   {"N", 7, 8, 8},   {"S", 5, 6, 10},  {"F", 5, 6, 10},
               {"Cl", 3, 4, 10}, {"HA", 3, 4, 10}, {"FE", 3, 4, 10}};
  for (const auto& c : cases) {
    Scene sc{{c.symbol, 0, 0, 0}};
    EXPECT_EQ(palette_tile(sc.g, 1), c.plain) << c.symbol;
    // The marks add up on one atom, so pi must be checked before selection: once both are set,
    // selection wins.
    sc.g.verivu_pi_atoms[1] = true;
    EXPECT_EQ(palette_tile(sc.g, 1), c.pi) << c.symbol;
    sc.g.selected[1] = true;  // a selected pi atom keeps its element's tile
    EXPECT_EQ(palette_tile(sc.g, 1), c.selected) << c.symbol;
  }
  EXPECT_TRUE(small_tile(9));
  EXPECT_TRUE(small_tile(10));
  EXPECT_FALSE(small_tile(11));
}

TEST(PaletteTile, SquaresFullAndSmall) {
  // The side is s, or half of it rounded down when small. The corner is the centre minus half the
  // side, with ties going to the even number: 200 - 18.5 = 181.5 gives 182, 200 - 9.5 = 190.5
  // gives 190, and 5 - 9.5 = -4.5 gives -4.
  const struct {
    int64_t x, y, s;
    bool small;
    TileRect r;
  } cases[] = {{200, 120, 37, false, {182, 102, 37}}, {200, 120, 37, true, {191, 111, 18}},
               {200, 120, 38, false, {181, 101, 38}}, {200, 120, 38, true, {190, 110, 19}},
               {5, 3, 38, true, {-4, -6, 19}},        {10, 10, 1, true, {10, 10, 0}},
               {1184, 597, 64, false, {1152, 565, 64}}, {1210, 140, 64, true, {1194, 124, 32}}};
  for (const auto& c : cases) {
    const TileRect r = tile_rect(c.x, c.y, c.s, c.small);
    EXPECT_EQ(r.left, c.r.left) << c.s << " " << c.small;
    EXPECT_EQ(r.top, c.r.top) << c.s << " " << c.small;
    EXPECT_EQ(r.side, c.r.side) << c.s << " " << c.small;
  }
}

TEST(PictureAtomStyle, TileSizesPensAndNumbers) {
  Scene sc;
  // The tile is 3.2 times atomsize times magnification, rounded: 46 gives 147.2, so 147. The small
  // tile is half of that rounded down, 73. A magnification of 0 or NaN counts as 1.
  const struct {
    int64_t atomsize;
    double magnification;
    int64_t tile, small;
  } sizes[] = {{46, 1, 147, 73}, {50, 1, 160, 80}, {20, 1, 64, 32}, {0, 1, 0, 0},
               {50, 0.5, 80, 40}, {50, 0, 160, 80}, {50, std::nan(""), 160, 80}};
  for (const auto& c : sizes) {
    sc.g.atomsize = c.atomsize;
    sc.w.image_magnification = c.magnification;
    const FrameSizes f = frame_sizes(kHq3, sc.g, sc.w, false);
    EXPECT_EQ(f.tile, c.tile) << c.atomsize << " at " << c.magnification;
    EXPECT_EQ(f.small_tile, c.small) << c.atomsize << " at " << c.magnification;
  }
  sc.w.scale_multiplier = 0.25;
  // The last row of the loop leaves atomsize 50 and a NaN magnification in the scene, so the pens
  // are worked out under those values too.
  const FrameSizes f = frame_sizes(kHq3, sc.g, sc.w, false);
  EXPECT_EQ(f.pens.single_pen, 10);
  EXPECT_EQ(f.pens.double_pen, 17);

  const FrameNumber n7 = frame_number(kHq3, 7, false, 0, 0.5, false);
  EXPECT_EQ(n7.size, 34);
  EXPECT_EQ(n7.drop, 11);
  // Three digits get a smaller size than one, and the drop follows it at about a third: 34 gives
  // 11, 28 gives 9.
  const FrameNumber n100 = frame_number(kHq3, 100, false, 0, 0.5, false);
  EXPECT_EQ(n100.size, 28);
  EXPECT_EQ(n100.drop, 9);
  EXPECT_FALSE(frame_number(kHq3, 7, true, 0, 0.5, false).drawn);
  // A NaN scale ends in size 0 instead of spreading into the integer fields.
  EXPECT_EQ(frame_number(kHq3, 7, false, 0, std::nan(""), false).size, 0);
  // Bonds are never fogged.
  EXPECT_EQ(frame_bond_color(kHq3.bond_color, true, 0.1, false), rgb(0, 0, 0));
  // Only the last argument differs from the call before, and it alone turns the black bond grey.
  EXPECT_EQ(frame_bond_color(kHq3.bond_color, true, 0.1, true), rgb(100, 100, 100));
}

TEST(PictureAtomStyle, CaptionChain) {
  Scene sc;
  // Both arrays are indexed from 1, entry 1 for the top caption and entry 2 for the bottom one,
  // and need their size before the first write.
  sc.w.important_message.redim(2);
  sc.w.Qclearmessage.redim(2);
  sc.s.canvas_height = 300;
  // Either message of 4 characters shows both, modes on or not.
  sc.w.important_message[2] = "abcd";
  sc.w.Qshowvibrations = true;
  CaptionPlan p = caption_plan(sc.g, sc.w, sc.s, kHq3);
  EXPECT_EQ(p.size, 56);
  EXPECT_EQ(p.bottom, "abcd");
  sc.w.important_message[1] = std::string(60, 'a');
  sc.w.important_message[2] = std::string(10, 'b');
  // The clear flag leaves the top caption unset although its message still holds 60 characters.
  sc.w.Qclearmessage[1] = true;
  p = caption_plan(sc.g, sc.w, sc.s, kHq3);
  EXPECT_EQ(p.size, 40);
  EXPECT_FALSE(p.top);

  // Messages come first in the chain, so both must be empty before the mode caption can show.
  sc.w.important_message[1] = sc.w.important_message[2] = "";
  sc.w.showmode_vibration_number = 7;
  sc.w.symvib.redim(300);
  sc.w.symvib[7] = "A1";
  sc.w.showmode_freq = 1234.5;
  sc.w.showmode_fosc = 12.5;
  // The scaled frequency is 1234.5 * 0.96 = 1185.12, printed right-aligned after the equals sign.
  sc.g.scale_factor = 0.96;
  p = caption_plan(sc.g, sc.w, sc.s, kHq3);
  EXPECT_EQ(p.size, 70);
  EXPECT_EQ(p.top, "Mode Sym = A1,   Frequency (mode= 7)=  1234.50 cm^-1 (scaled =   1185.12 cm^-1)");
  EXPECT_EQ(p.bottom, "  IR intensity (mode 7)=    12.50 KM/Mole");
  EXPECT_EQ(p.bottom_x, 20);
  EXPECT_EQ(p.bottom_y, 1120);
  ASSERT_TRUE(p.mode_halves);
  EXPECT_EQ(p.mode_halves->symmetry, "Mode Sym = A1, ");
  // A factor of 0 is used as it stands and prints 0.00; it is not replaced by 1.
  sc.g.scale_factor = 0;
  EXPECT_NE(caption_plan(sc.g, sc.w, sc.s, kHq3).top->find("(scaled =      0.00 cm^-1)"),
            std::string::npos);

  // With no message and no vibration mode the chain ends at the line of current sizes, which
  // starts at x 5 instead of 20.
  sc.w.Qshowvibrations = false;
  sc.g.atomsize = 46;
  sc.g.single_bond_width = 60;
  sc.g.double_bond_width = 120;
  p = caption_plan(sc.g, sc.w, sc.s, kHq3);
  EXPECT_EQ(p.bottom, "atom size = 46, single width = 60, double width = 120, mag = 1");
  EXPECT_EQ(p.bottom_x, 5);
}

}  // namespace
}  // namespace vextal::render
