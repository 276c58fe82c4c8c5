// The cylinder views at four times the canvas, without a picture: atom size, sphere, tile and
// bond sizes, shade step, numbers, tile choice and caption groups.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "render/captions.h"
#include "render/cylinder.h"
#include "render/frame_plan.h"
#include "render/frame_style.h"
#include "render/palette_plan.h"
#include "render/render_fixture.h"

namespace vextal::render {
namespace {

using test::Scene;

// Checks the numbers that the two enlarged cylinder styles, kCylbondHq and kCylbondHq3, work out
// before anything is drawn. The tests set fields of a Scene, which holds the globals g, the window
// state w and the settings s, and pass these to functions such as frame_sizes and caption_plan.
// The results are compared with worked values, many of which depend on where a fraction is cut
// off. Sphere sizes feed the tile and bond-end sizes, while captions depend on the active mode and
// the messages. The arrays a caption reads are sized before they are filled.
TEST(CylinderHqStyle, AtomSizeIsElevenTenthsWithinZeroTo150) {
  // The product is cut to a whole number before the range check: 137 x 1.1 = 150.7 gives 150 and
  // is kept, while 138 gives 151 and falls back to 50, as does a negative size.
  const struct {
    int64_t atomsize, size;
  } cases[] = {{46, 50}, {45, 49}, {137, 150}, {138, 50}, {-1, 50}, {0, 0}, {50, 55}};
  for (const auto& c : cases) {
    EXPECT_EQ(frame_atom_size(kCylbondHq, c.atomsize), c.size) << c.atomsize;
    // Not written back: the setting stays as the user left it.
    Scene sc{{"C", 0, 0, 0}};
    sc.g.atomsize = c.atomsize;
    // The result is dropped on purpose; the call is made only to see whether it changes the
    // setting.
    frame_sizes(kCylbondHq, sc.g, sc.w, false);
    EXPECT_EQ(sc.g.atomsize, c.atomsize);
  }
}

TEST(CylinderHqStyle, SpheresGrowWithTheFourthPowerAndBondsLeaveThemAtHalfPlusEight) {
  // 200 picture pixels per Angstrom at magnification 1: scale_multiplier 0.75.
  const struct {
    // Atom size 30 becomes 33 in the frame. The base is trunc(0.66^2 x 120) = 52, and 52 x 0.66^2
    // x 0.75 = 16.99 gives 16. Cutting off only at the end would give 17, so the order of the
    // steps matters.
    int64_t atomsize;
    bool small, foggy;
    // Fog scales the shade step to three quarters at level 0.5 and leaves it whole at level 1.
    // Negative and huge gradients pass through unchanged, but NaN becomes 0.
    double gradient, foglevel;
    // The hydrogen sphere is 0.6 of the ball after that has been cut: 16 x 0.6 = 9.6 gives 9.
    int64_t ball, h_ball;
    double shade;
  } cases[] = {
      {46, false, false, 2.5, 0.5, 90, 54, 2.5},
      {46, true, false, 2.5, 0.5, 45, 27, 2.5},
      {46, false, true, 2.5, 0.5, 90, 54, 1.875},
      {46, false, true, 2.5, 1.0, 90, 54, 2.5},
      {30, false, false, -4, 0.5, 16, 9, -4},
      {46, false, false, 1e300, 0.5, 90, 54, 1e300},
      {46, false, false, std::numeric_limits<double>::quiet_NaN(), 0.5, 90, 54, 0},
  };
  for (const auto& c : cases) {
    Scene sc;
    sc.g.atomsize = c.atomsize;
    sc.g.atom_shading_gradient = c.gradient;
    sc.w.scale_multiplier = 0.75;
    sc.w.Qsmallatoms = c.small;
    sc.w.foglevel = c.foglevel;
    const FrameSizes f = frame_sizes(kCylbondHq, sc.g, sc.w, c.foggy);
    EXPECT_EQ(f.ball, c.ball) << c.atomsize << " small " << c.small;
    EXPECT_EQ(f.h_ball, c.h_ball) << c.atomsize << " small " << c.small;
    EXPECT_DOUBLE_EQ(f.shade_step, c.shade) << c.gradient << " fog " << c.foggy;
  }
  // The far end's radius: the hydrogen sphere's for "H" only.
  EXPECT_EQ(atom_radius_b("C", 90, 54), 53);
  // Either case of H takes the hydrogen sphere, 54 / 2 + 8 = 35. Deuterium is treated like a heavy
  // atom and gets 90 / 2 + 8 = 53.
  EXPECT_EQ(atom_radius_b("h", 90, 54), 35);
  EXPECT_EQ(atom_radius_b("D", 90, 54), 53);
}

TEST(CylinderHqStyle, NumbersScaleWithThePictureAndSkipHydrogensUnlessAsked) {
  const struct {
    int64_t atom;
    bool hydrogen, number_h_atoms;
    // A third digit makes the number smaller, from 102 to 84, and the drop is a third of the size.
    float size;
    int64_t drop;
    bool drawn;
  } cases[] = {{99, false, false, 102, 34, true},
               {100, false, false, 84, 28, true},
               {7, true, false, 102, 34, false},
               {7, true, true, 102, 34, true}};
  for (const auto& c : cases) {
    const FrameNumber n = frame_number(kCylbondHq, c.atom, c.hydrogen, 90, 1.5, c.number_h_atoms);
    EXPECT_FLOAT_EQ(n.size, c.size) << c.atom;
    EXPECT_EQ(n.drop, c.drop) << c.atom;
    EXPECT_EQ(n.drawn, c.drawn) << c.atom << " h " << c.hydrogen;
    // The text is filled in even when the number is not to be drawn, so callers must look at the
    // drawn flag.
    EXPECT_EQ(n.text, std::to_string(c.atom));
  }
}

TEST(CylinderHqStyle, CaptionGroupByModeAndMessage) {
  // A 600 x 450 canvas: the lower texts stand at 1800 - 80.
  const std::string sixty(60, 'm');
  struct Case {
    const char* name;
    // A plain function pointer suffices because the lambdas capture nothing.
    void (*change)(Scene&);
    float size;
    // A null top is not checked at all. A null bottom is not checked either, unless the size is 0,
    // when the bottom caption must be absent.
    const char* top;
    const char* bottom;
    int64_t bottom_x;
    bool colored;
  };
  const Case cases[] = {
      {"status line", [](Scene&) {}, 56, nullptr,
       "atom size = 55, bond width = 20, depth ratio = 35, mag = 1", 5, false},
      {"status line, atom size 40", [](Scene& s) { s.g.atomsize = 40; }, 56, nullptr,
       "atom size = 44, bond width = 20, depth ratio = 35, mag = 1", 5, false},
      {"no status line with contours", [](Scene& s) { s.s.Show_Contours = true; }, 0, nullptr,
       nullptr, 5, false},
      {"short messages",
       [](Scene& s) {
         s.w.important_message[1] = "four";
         s.w.important_message[2] = "two";
       },
       56, "four", "two", 20, true},
      {"a 30-character message", [](Scene& s) { s.w.important_message[1] = std::string(30, 'a'); },
       48, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "", 20, true},
      {"a second message alone while modes show",
       [](Scene& s) {
         // With vibrations shown, a second message on its own does not take over: the size of 70
         // is the mode read-out's.
         s.w.important_message[2] = "second";
         s.w.Qshowvibrations = true;
       },
       70, nullptr, nullptr, 5, true},
      {"internals",
       [](Scene& s) {
         // Texts 1 to 3 are joined into the top caption and 4 to 6 into the bottom one, unlike
         // creation mode, which shows only 1 and 4.
         s.w.Qshowinternals = true;
         for (int64_t k = 1; k <= 6; ++k) s.w.gtext[k] = std::to_string(k);
       },
       40, "123", "456", 20, true},
      {"creation mode draws texts 1 and 4",
       [](Scene& s) {
         s.w.Qcreation_mode = true;
         for (int64_t k = 1; k <= 6; ++k) s.w.gtext[k] = std::to_string(k);
       },
       48, "1", "4", 20, true},
  };
  for (const Case& c : cases) {
    Scene sc{{"C", 0, 0, 0}};
    sc.s.canvas_height = 450;
    // Both arrays must have their size before the row's change runs, since it writes to their
    // elements.
    sc.w.important_message.redim(2);
    sc.w.gtext.redim(6);
    c.change(sc);
    const CaptionPlan p = caption_plan(sc.g, sc.w, sc.s, kCylbondHq);
    EXPECT_FLOAT_EQ(p.size.value_or(0), c.size) << c.name;
    if (c.top) {
      // The dash stands in for a missing caption, so that it cannot pass for an empty one.
      EXPECT_EQ(p.top.value_or("-"), c.top) << c.name;
    }
    if (c.bottom) {
      EXPECT_EQ(p.bottom.value_or("-"), c.bottom) << c.name;
    } else if (!c.size) {
      EXPECT_FALSE(p.bottom) << c.name;
    }
    EXPECT_EQ(p.color.has_value(), c.colored) << c.name;
    EXPECT_EQ(p.bottom_y, 1720) << c.name;
    EXPECT_EQ(p.bottom_x, c.bottom_x) << c.name;
    if (p.top) {
      EXPECT_EQ(p.top_x, 20) << c.name;
      EXPECT_EQ(p.top_y, 80) << c.name;
    }
  }
  // The mode read-out: the long form of the intensity line, no Raman data beyond the table.
  Scene sc{{"C", 0, 0, 0}};
  sc.w.Qshowvibrations = true;
  sc.w.showmode_vibration_number = 301;
  sc.w.showmode_counter = 304;
  sc.w.showmode_freq = 1234.5;
  // The scaled frequency is 1234.5 x 0.96 = 1185.12.
  sc.g.scale_factor = 0.96;
  const CaptionPlan p = caption_plan(sc.g, sc.w, sc.s, kCylbondHq);
  EXPECT_EQ(p.top.value_or(""),
            "Mode Sym = ,   Frequency (mode= 301)=  1234.50 cm^-1 (scaled =   1185.12 cm^-1)");
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the line open.
  EXPECT_EQ(p.bottom.value_or("").rfind("IR intensity (mode= 301)=", 0), 0u);
}

TEST(CylinderTilesStyle, TileAndBondSizesFromTheSphereDiameter) {
  // Atom size 46 (50 in the frame) at 400 picture pixels per Angstrom: scale_multiplier 1.5.
  Scene sc;
  sc.g.atomsize = 46;
  sc.w.scale_multiplier = 1.5;
  FrameSizes f = frame_sizes(kCylbondHq3, sc.g, sc.w, false);
  // At frame size 50 the base is 120, and 120 x 1.5 = 180. This style's hydrogen sphere is 0.8 of
  // that, 144, and the tile 1.1 of it, 198.
  EXPECT_EQ(f.ball, 180);
  EXPECT_EQ(f.h_ball, 144);
  EXPECT_EQ(f.tile, 198);
  EXPECT_EQ(f.small_tile, 158);
  const TileRect heavy = tile_rect(800, 600, f.tile, false, kCylbondHq3.small_tile_factor);
  const TileRect small = tile_rect(800, 600, f.tile, true, kCylbondHq3.small_tile_factor);
  EXPECT_EQ(heavy.left, 701);
  EXPECT_EQ(heavy.top, 501);
  EXPECT_EQ(heavy.side, 198);
  // The side is 198 x 0.8 = 158.4, cut to 158, but the corner uses the uncut half: 800 - 79.2 =
  // 720.8 gives 720. Halving the cut side would give 721.
  EXPECT_EQ(small.left, 720);
  EXPECT_EQ(small.top, 520);
  EXPECT_EQ(small.side, 158);
  // The picture-atom sphere view keeps its half-size rule.
  EXPECT_EQ(tile_rect(800, 600, 198, true).side, 99);
  EXPECT_EQ(tile_rect(800, 600, 198, true).left, 750);
  // Far ends: 98 at a carbon and at deuterium, 68 at "H" or "h".
  EXPECT_EQ(tile_partner_radius("C", f.ball, 0.7), 98);
  EXPECT_EQ(tile_partner_radius("D", f.ball, 0.7), 98);
  // Hydrogen takes 0.7 of the heavy radius: 180 / 2 + 8 = 98, and 98 x 0.7 = 68.6 gives 68.
  EXPECT_EQ(tile_partner_radius("h", f.ball, 0.7), 68);
  sc.w.Qsmallatoms = true;
  EXPECT_EQ(frame_sizes(kCylbondHq3, sc.g, sc.w, false).ball, 90);
  // Atom size 45: 49 in the frame, base trunc(0.98^2 x 120) = 115.
  sc.w.Qsmallatoms = false;
  sc.g.atomsize = 45;
  sc.w.scale_multiplier = 1;
  f = frame_sizes(kCylbondHq3, sc.g, sc.w, false);
  EXPECT_EQ(f.atom_size, 49);
  // This comes to 110.4, cut to 110; the base is already a whole number before the second squared
  // factor is applied.
  EXPECT_EQ(f.ball, static_cast<int64_t>(115 * 0.98 * 0.98));
}

TEST(CylinderTilesStyle, TileByElementSelectionAndPiMark) {
  const struct {
    // Symbols match in either case, as "c", "CL" and "h" show, but only as a whole: "C1" and "Ca"
    // get tile 3, the same as an unknown "XX".
    const char* symbol;
    // Without a pi mark, selection moves the tile up by one: carbon 11 to 12, halogens 5 to 6,
    // hydrogen 9 to 10. A pi mark changes the choice, so an unselected carbon gets 3 instead of
    // 11.
    bool selected, pi;
    int64_t tile;
  } cases[] = {{"c", false, false, 11}, {"C", true, false, 12},  {"CL", false, false, 5},
               {"Br", true, false, 6},  {"I", false, false, 5},  {"F", false, false, 5},
               {"C1", false, false, 3}, {"Ca", false, false, 3}, {"P", false, false, 3},
               {"Si", false, false, 3}, {"D", false, false, 9},  {"h", true, false, 10},
               {"O", true, true, 2},    {"S", false, true, 10},  {"C", false, true, 3},
               {"N", false, false, 7},  {"XX", false, false, 3}};
  for (const auto& c : cases) {
    Scene sc{{c.symbol, 0, 0, 0}};
    sc.g.selected[1] = c.selected;
    sc.g.verivu_pi_atoms[1] = c.pi;
    EXPECT_EQ(palette_tile(sc.g, 1, kCylbondHq3.halogen_colors), c.tile) << c.symbol;
  }
  // The sphere view's pictures keep chlorine apart.
  Scene cl{{"Cl", 0, 0, 0}};
  // The same chlorine gets tile 5 in the cylinder table above; only the style's halogen_colors
  // argument differs.
  EXPECT_EQ(palette_tile(cl.g, 1, kHq3.halogen_colors), 3);
}

TEST(CylinderTilesStyle, CaptionGroupByModeAndMessage) {
  struct Case {
    const char* name;
    const char* m1;
    const char* m2;
    bool deleted1;
    float size;
    const char* top;
    const char* bottom;
  };
  // These strings must outlive the table below, which keeps only the pointers from c_str().
  const std::string sixty(60, 'm'), fifty(50, 'f');
  const Case cases[] = {
      {"three and four characters", "abc", "abcd", false, 56, "abc", "abcd"},
      {"a message of 50", fifty.c_str(), "", false, 40, fifty.c_str(), ""},
      {"a deleted message still counts", sixty.c_str(), "0123456789", true, 40, nullptr,
       "0123456789"},
  };
  for (const Case& c : cases) {
    Scene sc{{"C", 0, 0, 0}};
    sc.w.important_message.redim(2);
    sc.w.Qclearmessage.redim(2);
    sc.w.important_message[1] = c.m1;
    sc.w.important_message[2] = c.m2;
    // The deleted first message is not shown, but its 60 characters still set the size to 40,
    // although the remaining message has only ten.
    sc.w.Qclearmessage[1] = c.deleted1;
    sc.w.Qshowinternals = true;  // the messages come first
    const CaptionPlan p = caption_plan(sc.g, sc.w, sc.s, kCylbondHq3);
    EXPECT_FLOAT_EQ(p.size.value_or(0), c.size) << c.name;
    // Here a null top means that the caption must be absent, which is stricter than in the
    // kCylbondHq table.
    EXPECT_EQ(p.top.has_value(), c.top != nullptr) << c.name;
    if (c.top) {
      EXPECT_EQ(*p.top, c.top) << c.name;
    }
    EXPECT_EQ(p.bottom.value_or("-"), c.bottom) << c.name;
  }
  // Status texts while hover read-outs are on; creation mode alone shows none.
  Scene sc{{"C", 0, 0, 0}};
  sc.w.gtext.redim(6);
  for (int64_t k = 1; k <= 6; ++k) sc.w.gtext[k] = std::to_string(k);
  sc.w.Qshowonthefly = true;
  CaptionPlan p = caption_plan(sc.g, sc.w, sc.s, kCylbondHq3);
  EXPECT_FLOAT_EQ(p.size.value_or(0), 48);
  EXPECT_EQ(p.top.value_or(""), "123");
  EXPECT_EQ(p.bottom.value_or(""), "456");
  sc.w.Qshowonthefly = false;
  sc.w.Qcreation_mode = true;
  // The lower text stands at four times the canvas height less 80: 4 x 300 - 80 = 1120.
  sc.s.canvas_height = 300;
  p = caption_plan(sc.g, sc.w, sc.s, kCylbondHq3);
  // This style's line shows the atom size as set, 50, where the kCylbondHq line shows the enlarged
  // 55.
  EXPECT_EQ(p.bottom.value_or(""), "atom size = 50, single width = 20, double width = 35, mag = 1");
  EXPECT_FLOAT_EQ(p.size.value_or(0), 56);
  EXPECT_EQ(p.bottom_x, 5);
  EXPECT_EQ(p.bottom_y, 1120);
  // The mode caption in its short form at x 20, its halves for the window.
  sc.w.Qcreation_mode = false;
  sc.w.Qshowvibrations = true;
  sc.w.showmode_vibration_number = 7;
  sc.w.showmode_counter = 7;
  // The symmetry label is read at the mode's own number, so the array must reach 7.
  sc.w.symvib.redim(7);
  sc.w.symvib[7] = "B2";
  sc.w.showmode_freq = 1234.56;
  sc.w.showmode_fosc = 12.3;
  // 1234.56 x 0.9 = 1111.104, which the caption shows as 1111.10.
  sc.g.scale_factor = 0.9;
  p = caption_plan(sc.g, sc.w, sc.s, kCylbondHq3);
  EXPECT_FLOAT_EQ(p.size.value_or(0), 70);
  EXPECT_EQ(p.top.value_or(""),
            "Mode Sym = B2,   Frequency (mode= 7)=  1234.56 cm^-1 (scaled =   1111.10 cm^-1)");
  EXPECT_EQ(p.bottom.value_or(""), "  IR intensity (mode 7)=    12.30 KM/Mole");
  EXPECT_EQ(p.bottom_x, 20);
  // An assertion, because the next line dereferences the optional.
  ASSERT_TRUE(p.mode_halves);
  EXPECT_EQ(p.mode_halves->symmetry, "Mode Sym = B2, ");
}

}  // namespace
}  // namespace vextal::render
