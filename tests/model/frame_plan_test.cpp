// The rules of the supersampled ball-and-stick frames that need no picture: sizes, rings and
// their colours, depth, bond colours, numbers, captions and the contour refinement.

#include "render/frame_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "base/platform.h"
#include "render/atom_style.h"
#include "render/captions.h"
#include "render/fit.h"
#include "render/fog.h"
#include "render/frame_style.h"
#include "render/projection.h"
#include "render/render_fixture.h"

namespace vextal::render {
namespace {

using base::rgb;
using test::Scene;

// Each row is run through kHq's own rule, so the expected values differ from what the plain
// ball-and-stick style gives for the same input.
TEST(FrameSizes, AtomSizeAndBondWidthsAreHeldInTheirRanges) {
  // Sizes from 0 to 125 are multiplied by 1.2 and truncated: 46 gives 55.2, held as 55, and 125
  // gives 150. Outside that range the result is a flat 50, not 50 times 1.2, which is why 126 and
  // -1 give 50 while a plain 50 gives 60.
  const struct {
    int64_t atomsize, expected;
  } sizes[] = {{46, 55}, {125, 150}, {126, 50}, {0, 0}, {-1, 50}, {1000000000, 50}, {50, 60}};
  for (const auto& c : sizes) EXPECT_EQ(frame_atom_size(kHq, c.atomsize), c.expected) << c.atomsize;
  // The ball-and-stick captions show the atom size as it stands.
  EXPECT_EQ(frame_atom_size(kBallAndStick, 46), 46);
  // A width from 0 up to the limit passes unchanged. Anything outside, negative values included,
  // becomes the limit itself rather than the nearer end of the range, so -1 with limit 50 gives 50
  // and not 0.
  const struct {
    int64_t width, limit;
    double expected;
  } widths[] = {{50, 50, 50}, {51, 50, 50}, {-1, 50, 50}, {1000000, 50, 50},
                {100, 100, 100}, {101, 100, 100}, {-3, 100, 100}, {35, 100, 35}};
  for (const auto& c : widths)
    EXPECT_EQ(frame_bond_width(c.width, c.limit), c.expected) << c.width << " of " << c.limit;
}

TEST(FrameSizes, SpheresPensAndShadeStepFromTheDrawingScale) {
  // The steps below change one Scene in turn, so each expectation depends on the settings left by
  // the lines before it; moving a block changes its inputs.
  Scene sc;
  sc.w.scale_multiplier = 0.48652;  // divinylbenzene on a 600 x 400 canvas
  FrameSizes f = frame_sizes(kHq, sc.g, sc.w, false);
  EXPECT_EQ(f.atom_size, 60);
  EXPECT_EQ(f.ball, 84);
  EXPECT_EQ(f.h_ball, 58);
  EXPECT_EQ(f.pens.single_pen, 19);
  EXPECT_EQ(f.pens.double_pen, 34);
  // The step shrinks with the square of the atom size A: at A 60 it is 3 x (50/60)^2, about 2.083,
  // against 3 at A 50.
  EXPECT_DOUBLE_EQ(f.shade_step, 3.0 * (50.0 / 60) * (50.0 / 60));

  // 42 x 1.2 is 50.4, truncated to 50, so the size ratio is 1 and the fog's effect on the step
  // stands alone: 2.25 with the last argument true, 3 with it false.
  sc.g.atomsize = 42;  // A 50
  sc.w.foglevel = 0.5;
  EXPECT_DOUBLE_EQ(frame_sizes(kHq, sc.g, sc.w, true).shade_step, 2.25);
  EXPECT_DOUBLE_EQ(frame_sizes(kHq, sc.g, sc.w, false).shade_step, 3.0);
  sc.w.Qsmallatoms = true;
  // 60 x 0.48652 is 29.19, truncated to 29 pixels.
  EXPECT_EQ(frame_sizes(kHq, sc.g, sc.w, false).ball, 29);  // 60 in place of 120

  // Atom size 0: no ball, and a finite step; a drawing scale that is not a number draws none.
  sc.g.atomsize = 0;
  // The step divides by the atom size, so size 0 needs a rule of its own to keep infinity out of
  // the ring colours.
  f = frame_sizes(kHq, sc.g, sc.w, false);
  EXPECT_EQ(f.ball, 0);
  EXPECT_TRUE(std::isfinite(f.shade_step));
  // The atom size goes back to 50 first, so that the zero ball expected next can come from the
  // scale alone.
  sc.g.atomsize = 50;
  // Converting a NaN to an integer is undefined in C++, so the scale has to be tested before the
  // pixel sizes are made from it.
  sc.w.scale_multiplier = std::nan("");
  f = frame_sizes(kHq, sc.g, sc.w, false);
  EXPECT_EQ(f.ball, 0);
  EXPECT_EQ(f.pens.single_pen, 0);
  // A zoom far past any picture keeps the sphere and pens bounded.
  sc.w.scale_multiplier = 1e12;
  // Sphere and pen are each held at kMaxFramePixels, which bounds the number of rings and the pen
  // width whatever the zoom.
  f = frame_sizes(kHq, sc.g, sc.w, false);
  EXPECT_EQ(f.ball, kMaxFramePixels);
  EXPECT_EQ(f.pens.double_pen, kMaxFramePixels);
}

// Reduces the rings to their sides, in drawing order, so a whole list can be compared in one
// expectation.
std::vector<int64_t> sides(const std::vector<Ring>& rs) {
  std::vector<int64_t> out;
  for (const Ring& r : rs) out.push_back(r.side);
  return out;
}

TEST(SphereRings, TheTwoStagesOfABall) {
  // Ball 40: rings -8..5 before the bonds, 2..20 after them.
  const std::vector<Ring> first = rings(40, -8, 40 / 8, 1), second = rings(40, 2, 20, 1);
  // Both ends of the ring range count: -8 to 5 is 14 rings and 2 to 20 is 19. A ring's side is the
  // ball less twice its number, so ring -8 of ball 40 is 40 + 16 = 56 wide and ring 5 is 40 - 10 =
  // 30. Its offset is the ring number less half the ball: -8 - 20 = -28.
  ASSERT_EQ(first.size(), 14u);
  EXPECT_EQ(first.front().side, 56);
  EXPECT_EQ(first.front().offset, -28);
  EXPECT_EQ(first.back().side, 30);
  EXPECT_EQ(first.back().offset, -15);
  ASSERT_EQ(second.size(), 19u);
  EXPECT_EQ(second.front().side, 36);
  EXPECT_EQ(second.back().side, 0);
  // Odd ball 41: ring -8 at -28 with side 57, the innermost 1 pixel wide.
  EXPECT_EQ(rings(41, -8, 5, 1).front().offset, -28);
  // Half of 41 is taken as 20, so the offset matches that of ball 40, and the odd pixel goes to
  // the side: 41 + 16 = 57.
  EXPECT_EQ(rings(41, -8, 5, 1).front().side, 57);
  EXPECT_EQ(rings(41, 2, 20, 1).back().side, 1);
  // Ball 0: nine rings 16..0, then one of size 0.
  EXPECT_EQ(sides(rings(0, -8, 0, 1)), (std::vector<int64_t>{16, 14, 12, 10, 8, 6, 4, 2, 0}));
  EXPECT_EQ(sides(rings(0, 0, 0, 1)), (std::vector<int64_t>{0}));
  // A step of 0 would never reach the last ring, so the result must be an empty list instead of an
  // endless loop.
  EXPECT_TRUE(rings(30, 0, 4, 0).empty());
}

TEST(SphereRings, ChannelsLightenInwardsAndStayWithin0To255) {
  // A channel becomes its base value plus step times ring number plus the last argument, held in 0
  // to 255. Ring -8 at step 3 takes 24 off, so 200 becomes 176; ring 20 adds 60, so 200 stops at
  // 255 while 100 and 50 reach 160 and 110.
  const base::Color c = rgb(200, 100, 50);
  EXPECT_EQ(ring_color(c, 3.0, -8, 0), rgb(176, 76, 26));
  EXPECT_EQ(ring_color(c, 3.0, 5, 0), rgb(215, 115, 65));
  EXPECT_EQ(ring_color(c, 3.0, 2, 0), rgb(206, 106, 56));
  EXPECT_EQ(ring_color(c, 3.0, 20, 0), rgb(255, 160, 110));
  // 2.25 x 1 adds 2.25 to each channel, and 202.25 is cut to 202.
  EXPECT_EQ(ring_color(c, 2.25, 1, 0), rgb(202, 102, 52));  // a fractional step truncates
  EXPECT_EQ(ring_color(rgb(12, 12, 12), 3.0, -8, 0), rgb(0, 0, 0));
  // Ring 0 removes the step's share, so these two rows test the last argument alone, far past both
  // ends of the channel range.
  EXPECT_EQ(ring_color(c, 3.0, 0, 1000000), rgb(255, 255, 255));
  EXPECT_EQ(ring_color(c, 3.0, 0, -1000000), rgb(0, 0, 0));
  // Fog on, nearest atom: (160, 80, 40).
  EXPECT_EQ(fogup(c, 1.0, true), rgb(160, 80, 40));
}

TEST(FrameDepth, RangeOfTheAtomsAndItsEnds) {
  Scene sc{{"C", 0, 0, 2}, {"C", 1, 0, 5}};
  // DepthStart::Atoms takes the range from the atoms themselves, 2 to 5 here; the default start
  // also includes 0, so its zmin stays 0 although no atom lies there.
  const Extents e = measure_extents(sc.g, DepthStart::Atoms);
  EXPECT_EQ(e.zmin, 2);
  EXPECT_EQ(e.zmax, 5);
  EXPECT_EQ(measure_extents(sc.g).zmin, 0);  // the ball-and-stick range holds 0
  const struct {
    double fog, far, near;
  } ends[] = {{0, 0.5, 1}, {0.5, 1.0 / 3, 1}, {1, 0, 1}};
  // Greater z is nearer, and the nearest atom has factor 1 whatever the fog. The far values in the
  // table fit (1 - fog) / (2 - fog): 1/2 without fog, 0.5/1.5 = 1/3 at half fog and 0 at full fog.
  for (const auto& c : ends) {
    EXPECT_DOUBLE_EQ(depth_factor(2, e.zmin, e.zmax, c.fog), c.far) << c.fog;
    EXPECT_DOUBLE_EQ(depth_factor(5, e.zmin, e.zmax, c.fog), c.near) << c.fog;
  }
  // A flat molecule: every atom at the nearest depth.
  EXPECT_DOUBLE_EQ(depth_factor(3, 3, 3, 0.5), 1);
  // With no atoms the start values come back untouched and the wrong way round, zmin above zmax. A
  // caller that subtracts them gets a negative depth range.
  sc.set({});
  const Extents none = measure_extents(sc.g, DepthStart::Atoms);
  EXPECT_EQ(none.zmin, 10000);
  EXPECT_EQ(none.zmax, -10000);
}

TEST(FrameBonds, ColourByFogVibrationsAndRule) {
  // At factor 0.25 the square-root rule gives 255 x (1 - 0.5) = 127.5, cut to 127, and the linear
  // one 255 x (1 - 0.25) = 191.25, cut to 191.
  EXPECT_EQ(frame_bond_color(BondColorRule::SqrtGray, true, 0.25, false), rgb(127, 127, 127));
  EXPECT_EQ(frame_bond_color(BondColorRule::LinearGray, true, 0.25, false), rgb(191, 191, 191));
  // The linear rule puts the modes' grey over the fog; the square-root one lets fog win.
  EXPECT_EQ(frame_bond_color(BondColorRule::LinearGray, true, 0.25, true), rgb(100, 100, 100));
  EXPECT_EQ(frame_bond_color(BondColorRule::SqrtGray, true, 0.25, true), rgb(127, 127, 127));
  EXPECT_EQ(frame_bond_color(BondColorRule::LinearGray, false, 0.25, false), rgb(0, 0, 0));
  // Factor 1 is the nearest depth, so fog gives black here, and the modes' grey of 100 does not
  // replace it under this rule.
  EXPECT_EQ(frame_bond_color(BondColorRule::SqrtGray, true, 1.0, true), rgb(0, 0, 0));
  // Without fog the square-root rule does use the modes' grey, so the flag has an effect only when
  // fog is off.
  EXPECT_EQ(frame_bond_color(BondColorRule::SqrtGray, false, 0.25, true), rgb(100, 100, 100));
  EXPECT_EQ(frame_bond_color(BondColorRule::SqrtGray, false, 0.25, false), rgb(0, 0, 0));
  // A factor that is not a number falls back to black instead of being converted to a channel
  // value.
  EXPECT_EQ(frame_bond_color(BondColorRule::SqrtGray, true, std::nan(""), false), rgb(0, 0, 0));
}

TEST(FrameNumbers, SizeDropAndHydrogens) {
  // Three digits need a smaller font, so atom 100 gets 36 where 99 gets 40, and the drop shrinks
  // with it from 14 to 10. A hydrogen is drawn only when its numbers are asked for.
  const struct {
    int64_t atom;
    bool hydrogen, number_h;
    float size;
    int64_t drop;
    bool drawn;
  } cases[] = {{99, false, false, 40, 14, true},
               {100, false, false, 36, 10, true},
               {7, true, false, 40, 14, false},
               {7, true, true, 40, 14, true}};
  for (const auto& c : cases) {
    // Text, size and drop are filled in even for a number that is not drawn; the drawn flag alone
    // holds it back.
    const FrameNumber n = frame_number(kHq, c.atom, c.hydrogen, 84, 0.5, c.number_h);
    EXPECT_EQ(n.text, std::to_string(c.atom));
    EXPECT_EQ(n.size, c.size) << c.atom;
    EXPECT_EQ(n.drop, c.drop) << c.atom;
    EXPECT_EQ(n.drawn, c.drawn) << c.atom << " " << c.hydrogen;
  }
}

TEST(FrameRefinement, StepsDownToFourThenStops) {
  // The step is changed in place by -2 and held at 4 from below. Going from 6 to 4 exactly still
  // continues, while 5 would reach 3 and so is set to 4 and stops. A start of 0 also ends at 4, so
  // the loop cannot run on a zero step.
  const struct {
    int64_t before, after;
    bool stop;
  } cases[] = {{24, 22, false}, {6, 4, false}, {5, 4, true}, {4, 4, true}, {0, 4, true}};
  for (const auto& c : cases) {
    int64_t n = c.before;
    EXPECT_EQ(refine_contour_step(n), c.stop) << c.before;
    EXPECT_EQ(n, c.after) << c.before;
  }
}

TEST(FrameProjection, PictureScaleDividesTheDrawingScale) {
  // An 800 x 400 picture (a 200 x 100 canvas) over -2..2 by -1..1.
  Scene sc{{"C", 0, 0, 0}, {"C", 2, 1, 1.5}, {"C", -2, -1, 0}};
  sc.w.Qshowvibrations = true;
  sc.g.xmode.redim(3);
  sc.g.ymode.redim(3);
  sc.g.xmode[1] = sc.g.ymode[1] = 0.1;
  sc.w.Qcontour_n1_plane = true;
  const Extents view{-2, 2, -1, 1, 0, 1.5};
  project_atoms(sc.g, sc.w, view, 800, 400, 1, 4);
  // The 4 x 2 view is drawn at 160 pixels per unit, which fills 640 x 320 of the picture, or 80
  // percent each way. The origin falls at (420, 180), 20 pixels right of and above the middle.
  // Screen y runs downwards, so the atom at y = 1 lands at 180 - 160 = 20.
  const int64_t expected[][2] = {{420, 180}, {740, 20}, {100, 340}};
  for (int64_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(sc.g.igx[i], expected[i - 1][0]) << i;
    EXPECT_EQ(sc.g.igy[i], expected[i - 1][1]) << i;
  }
  // 1/160 of a unit per pixel, the inverse of the scale behind the coordinates above.
  EXPECT_DOUBLE_EQ(sc.w.angstromperpixel, 0.00625);
  EXPECT_DOUBLE_EQ(sc.w.scale_multiplier, 0.6);
  // The mode arrow uses the same scale, 0.1 x 160 = 16, with y turned over but without the
  // origin's shift, because it is a direction and not a position.
  EXPECT_DOUBLE_EQ(sc.g.mgx[1], 16);
  EXPECT_DOUBLE_EQ(sc.g.mgy[1], -16);
  // Depth is scaled like x and y: 1.5 x 160 = 240.
  EXPECT_EQ(sc.g.igz[2], 240);
}

class HqCaptions : public ::testing::Test {
 protected:
  // The tables are indexed from 1. The six texts differ so that a caption shows which entries it
  // was built from, and the canvas height of 300 fixes the lower caption's y.
  HqCaptions() {
    sc.w.important_message.redim(2);
    sc.w.Qclearmessage.redim(2);
    sc.w.gtext.redim(6);
    for (int64_t k = 1; k <= 6; ++k) sc.w.gtext[k] = "g" + std::to_string(k);
    sc.s.canvas_height = 300;
  }
  // Planned anew from the scene at each call, so a test changes the flags first and then asks; a
  // plan taken earlier does not follow.
  CaptionPlan plan() const { return caption_plan(sc.g, sc.w, sc.s, kHq); }
  Scene sc;
};

TEST_F(HqCaptions, MessageSizesByTheLongerMessage) {
  // The longer of the two messages sets the size for both: up to 29 characters 56, from 30 to 49
  // it is 48, from 50 on 40. The last row has a short first message, and its second one still
  // decides.
  const struct {
    size_t n1, n2;
    float size;
  } cases[] = {{29, 29, 56}, {29, 30, 48}, {49, 10, 48}, {50, 10, 40}, {2, 20, 56}};
  for (const auto& c : cases) {
    sc.w.important_message[1] = std::string(c.n1, 'a');
    sc.w.important_message[2] = std::string(c.n2, 'b');
    const CaptionPlan p = plan();
    EXPECT_EQ(p.size, c.size) << c.n1 << "/" << c.n2;
    EXPECT_EQ(p.top, sc.w.important_message[1]);
    EXPECT_EQ(p.bottom, sc.w.important_message[2]);
    EXPECT_EQ(p.color, rgb(60, 0, 0));
    EXPECT_EQ(p.top_x, 20);
    EXPECT_EQ(p.top_y, 80);
    EXPECT_EQ(p.bottom_x, 20);
    // Caption positions are in picture pixels, four to a canvas pixel: 300 x 4 - 80 = 1120, the
    // same 80-pixel margin as at the top.
    EXPECT_EQ(p.bottom_y, 1120);  // a 300-pixel canvas
  }
  // Both flagged: nothing at all is drawn.
  sc.w.Qclearmessage[1] = sc.w.Qclearmessage[2] = true;
  const CaptionPlan p = plan();
  // The captions hold no value at all, which differs from a caption with an empty text.
  EXPECT_FALSE(p.top);
  EXPECT_FALSE(p.bottom);
}

TEST_F(HqCaptions, ChainOfStatusTextsModeCaptionsAndStatusLine) {
  // A three-character first message with modes on goes on to the next test.
  sc.w.important_message[1] = "abc";
  sc.w.important_message[2] = "a longer second one";
  sc.w.Qshowvibrations = true;
  // The label lookup must tolerate a mode number outside the tables; reading past their end would
  // otherwise depend on memory beyond them.
  sc.w.showmode_vibration_number = 999;  // beyond the tables: empty label, IR form
  CaptionPlan p = plan();
  EXPECT_EQ(p.size, 70);
  EXPECT_EQ(p.top->substr(0, 16), "Mode Sym = ,   F");
  EXPECT_EQ(p.bottom->substr(0, 24), "IR intensity (mode= 999)");
  EXPECT_EQ(p.top_x, 20);
  EXPECT_EQ(p.bottom_x, 5);
  EXPECT_EQ(p.bottom_y, 1120);

  // The modes stay switched on here and in the internals step below, which proves that both of
  // those are tested before the mode captions.
  sc.w.Qcreation_mode = true;
  p = plan();
  EXPECT_EQ(p.size, 48);
  EXPECT_EQ(p.top, "g1");
  EXPECT_EQ(p.bottom, "g4");
  sc.w.Qcreation_mode = false;
  sc.w.Qshowinternals = true;
  p = plan();
  EXPECT_EQ(p.size, 40);
  // The internals display joins entries 1 to 3 into the upper caption and 4 to 6 into the lower
  // one.
  EXPECT_EQ(p.top, "g1g2g3");
  EXPECT_EQ(p.bottom, "g4g5g6");
  EXPECT_EQ(p.bottom_x, 20);

  sc.w.Qshowinternals = false;
  sc.w.Qshowvibrations = false;
  // With the second message empty and the displays off, no earlier link of the chain applies and
  // the status line is reached.
  sc.w.important_message[2] = "";
  sc.g.atomsize = 46;
  sc.w.Qoptmethyls = true;  // no prompt in this style
  p = plan();
  EXPECT_EQ(p.size, 56);
  EXPECT_FALSE(p.color);  // drawn in the colour last set
  // The line shows the size after kHq's rule, 46 x 1.2 cut to 55, not the stored 46.
  EXPECT_EQ(p.bottom, "atom size = 55, single width = 20, double width = 35, mag = 1");
  EXPECT_EQ(p.bottom_x, 5);
  // Contours suppress the status line, and the size is then left unset as well.
  sc.s.Show_Contours = true;
  p = plan();
  EXPECT_FALSE(p.size);
  EXPECT_FALSE(p.bottom);
}

// A message box whose wait lets the window draw again, as Timer1 does while it is open.
class ReentrantBox : public base::RecordingPlatform {
 public:
  // Run once, inside the first msgbox call, in place of the drawing that a waiting window would
  // do.
  std::function<void()> during;
  void msgbox(const std::string& text) override {
    messages.push_back(text);
    // The callback is taken out before it is called, so a box opened from within it would only
    // record its text and not recurse.
    if (during) std::exchange(during, nullptr)();
  }
};

TEST(ContourPlaneAtom, AFrameDrawnWhileTheBoxIsOpenAsksNoSecondTime) {
  Scene sc{{"C", 0, 0, 0}};
  sc.w.Qcontour_n1_plane = true;
  sc.s.Show_Contours = true;
  // Not an atom number, so the lookup has to complain and switch the contour plane off.
  sc.s.n1_text = "abc";
  ReentrantBox box;
  ContourReference inner;
  // The same scene is used for the inner call, so it sees what the outer one has changed by then.
  // One message in total means the plane flag was cleared before the box opened; clearing it
  // afterwards would make the inner call ask again.
  box.during = [&] { inner = contour_reference_atom(sc.g, sc.w, sc.s); };
  base::set_platform(&box);
  const ContourReference outer = contour_reference_atom(sc.g, sc.w, sc.s);
  // The box lives on this test's stack, so the platform must be detached from it before the test
  // ends.
  base::set_platform(nullptr);
  EXPECT_EQ(box.messages, std::vector<std::string>{kImpossibleContourAtom});
  EXPECT_TRUE(outer.cleared);
  EXPECT_FALSE(inner.cleared);
  EXPECT_FALSE(sc.w.Qcontour_n1_plane);
}

}  // namespace
}  // namespace vextal::render
