/*
 * Draws small scenes with drawmolfancy_default and judges each frame by single pixels, by what the
 * call writes back into the scene, and by the FrameResult. Pixels are found through igx and igy,
 * so a scene must be drawn before its atoms are sampled, and the picture must come from that same
 * draw. Several tests send one Scene through more than one frame, because settings, nresolution
 * and the reused picture carry over between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/color.h"
#include "render/atom_style.h"
#include "render/drawmolfancy_default.h"
#include "render/fit.h"
#include "render/frame_picture.h"
#include "render/render_fixture.h"
#include "support/ui_scripts.h"
#include "ui/picture.h"

namespace vextal::render {
namespace {

using base::Color;
using base::rgb;
using test::Scene;

// The background while use_colored_background is off, so a white pixel means that nothing was
// drawn there.
const Color kWhite = rgb(255, 255, 255);
const Color kBlack = rgb(0, 0, 0);

// Benzene flat in the plane of the screen: ring atoms 1..6, hydrogens 7..12.
Scene benzene() {
  // Atom k + 1 sits at 60 * k degrees, so 1 and 2 are neighbours, 1 and 4 are opposite, and
  // hydrogen 7 belongs to carbon 1. Ring neighbours are 1.39 apart, since a hexagon's side equals
  // its radius, and each C-H distance is 2.48 - 1.39 = 1.09.
  Scene sc;
  const double pi = std::acos(-1.0);
  for (int k = 0; k < 6; ++k)
    sc.add({"C", 1.39 * std::cos(k * pi / 3), 1.39 * std::sin(k * pi / 3), 0});
  for (int k = 0; k < 6; ++k)
    sc.add({"H", 2.48 * std::cos(k * pi / 3), 2.48 * std::sin(k * pi / 3), 0});
  return sc;
}

// Needs a frame that has been drawn: picture() is null until then.
Color at(const FramePicture& f, int64_t x, int64_t y) { return f.picture()->Pixel(x, y); }

Color centre(const Scene& sc, const FramePicture& f, int64_t atom) {
  return at(f, sc.g.igx[atom], sc.g.igy[atom]);
}

// The bound is strict. Carbon's plain colour is (127, 127, 127), so level 127 asks for a disc
// centre lighter than that colour.
bool grey_brighter_than(Color c, int level) {
  return c.red() == c.green() && c.green() == c.blue() && c.red() > level;
}

TEST(DefaultRenderer, PaintsBenzeneWithAtomColoursAtTheirCentres) {
  Scene sc = benzene();
  FramePicture frame;
  const FrameResult r = drawmolfancy_default(sc.g, sc.w, sc.s, frame);
  ASSERT_TRUE(r.drawn);
  ASSERT_NE(frame.picture(), nullptr);
  EXPECT_EQ(frame.picture()->Width(), 600);
  EXPECT_EQ(frame.picture()->Height(), 400);
  // The fixture sets this to 1.0, so the call must have written 0.75 into the window record.
  EXPECT_EQ(sc.w.image_magnification, 0.75);
  for (int64_t c = 1; c <= 6; ++c) {
    const Color px = centre(sc, frame, c);
    EXPECT_TRUE(grey_brighter_than(px, 127)) << "carbon " << c << " " << std::hex << px.value();
  }
  // Hydrogen's colour (76, 127, 76) has equal red and blue, with green 51 above them; asking for a
  // lead of more than 40 leaves room for shading.
  for (int64_t h = 7; h <= 12; ++h) {
    const Color px = centre(sc, frame, h);
    EXPECT_EQ(px.red(), px.blue()) << "hydrogen " << h;
    EXPECT_GT(px.green(), px.red() + 40) << "hydrogen " << h;
  }
  // The ring's bonds are black between the discs; its middle and the corners are background.
  const int64_t mx = (sc.g.igx[1] + sc.g.igx[2]) / 2, my = (sc.g.igy[1] + sc.g.igy[2]) / 2;
  EXPECT_EQ(at(frame, mx, my), kBlack);
  // Atoms 1 and 4 face each other, so their midpoint is the middle of the ring.
  const int64_t cx = (sc.g.igx[1] + sc.g.igx[4]) / 2, cy = (sc.g.igy[1] + sc.g.igy[4]) / 2;
  EXPECT_EQ(at(frame, cx, cy), kWhite);
  EXPECT_EQ(at(frame, 590, 10), kWhite);
  EXPECT_EQ(at(frame, 10, 10), kWhite);
}

TEST(DefaultRenderer, CoincidentHeapsDrawAsEveryPairWould) {
  // Benzene with a heap of hydrogens on each ring carbon (a hydrogen there draws no line to
  // the next carbon, the carbon does), and a heap of carbons between atoms 1 and 2. A forced
  // no-bond between two far atoms changes no line but makes the walk list every pair.
  auto scene = [] {
    Scene sc = benzene();
    for (int i = 0; i < 60; ++i) {
      // Cycles through carbons 1 to 6, which puts ten of the sixty hydrogens on each.
      const int64_t on = 1 + i % 6;
      sc.add({"H", sc.g.x[on], sc.g.y[on], 0.0});
    }
    for (int i = 0; i < 20; ++i)
      sc.add({"C", (sc.g.x[1] + sc.g.x[2]) / 2, (sc.g.y[1] + sc.g.y[2]) / 2, 0.0});
    return sc;
  };
  Scene alike = scene(), listed = scene();
  // Hydrogens 7 and 10 are on opposite sides of the ring, 4.96 apart, so there was no bond between
  // them to forbid.
  listed.w.forced_nobond.set(7, 10, true);
  FramePicture a, b;
  drawmolfancy_default(alike.g, alike.w, alike.s, a);
  drawmolfancy_default(listed.g, listed.w, listed.s, b);
  int64_t differ = 0, dark = 0;
  for (int64_t y = 0; y < 400; ++y)
    for (int64_t x = 0; x < 600; ++x) {
      differ += at(a, x, y) != at(b, x, y);
      dark += at(a, x, y) == kBlack;
    }
  EXPECT_EQ(differ, 0);
  // Two frames without bonds would also match each other, so this makes the comparison count.
  EXPECT_GT(dark, 100);  // bonds were drawn
}

TEST(DefaultRenderer, HeapOfCarbonsAndHydrogensShowsTheCarbonsWiderDisc) {
  // Alternating carbons and hydrogens at one point, away from a benzene: whichever is drawn
  // last, the carbon's wider disc shows around the hydrogen's.
  for (bool hydrogen_first : {false, true}) {
    Scene sc = benzene();
    // The order alternates, and with thirty atoms the last one is a carbon when a hydrogen came
    // first, and a hydrogen otherwise. Both drawing orders are thus covered.
    for (int i = 0; i < 30; ++i) sc.add({(i % 2 == 0) == hydrogen_first ? "H" : "C", 6, 0, 0});
    FramePicture frame;
    drawmolfancy_default(sc.g, sc.w, sc.s, frame);
    const int64_t heap = sc.g.natoms;
    // Worked out after the draw, from the values the frame left in the scene.
    const AtomSizes sizes = atom_sizes(sc.g.atomsize, sc.s.foggy_atoms, sc.w.foglevel,
                                       sc.w.scale_multiplier, sc.w.Qsmallatoms);
    // Between the hydrogen's halo and the carbon's, on both sides of the heap.
    const int64_t r = (sizes.hydrogen_disc + sizes.heavy_disc) / 4 + 8;
    // If the two sizes were too close, the sampled point would prove nothing, so the test stops
    // here.
    ASSERT_LT(sizes.hydrogen_disc / 2 + 9, r);
    ASSERT_LT(r + 1, sizes.heavy_disc / 2 + 8);
    for (int64_t dx : {-r, r})
      EXPECT_NE(at(frame, sc.g.igx[heap] + dx, sc.g.igy[heap]), kWhite)
          << "hydrogen first " << hydrogen_first << " dx " << dx;
  }
}

TEST(DefaultRenderer, ColouredBackgroundAndGrid) {
  Scene sc = benzene();
  sc.s.use_colored_background = true;
  sc.g.Qshowgrids = true;
  FramePicture frame;
  drawmolfancy_default(sc.g, sc.w, sc.s, frame);
  EXPECT_EQ(at(frame, 597, 12), sc.g.background_color);
  // Column 5 and row 50 carry grid lines. Each is sampled away from the other, and (7, 52) falls
  // between lines.
  EXPECT_EQ(at(frame, 5, 52), rgb(178, 178, 254));
  EXPECT_EQ(at(frame, 7, 50), rgb(178, 178, 254));
  EXPECT_EQ(at(frame, 7, 52), sc.g.background_color);
  // The grid follows the window: a canvas wider than the window keeps a strip without it.
  sc.s.window_width = 300;
  drawmolfancy_default(sc.g, sc.w, sc.s, frame);
  // The canvas is still 600 wide. Column 295 keeps its line, while from 300 on even row 50, a grid
  // row before, shows plain background.
  EXPECT_EQ(at(frame, 295, 52), rgb(178, 178, 254));
  EXPECT_EQ(at(frame, 300, 52), sc.g.background_color);
  EXPECT_EQ(at(frame, 597, 50), sc.g.background_color);
}

TEST(DefaultRenderer, ReusesItsPictureWhileTheSizeStaysAndClearsIt) {
  Scene sc = benzene();
  FramePicture frame;
  drawmolfancy_default(sc.g, sc.w, sc.s, frame);
  // Kept to compare addresses: a second frame of the same size must draw into this very picture.
  const ui::Picture* first = frame.picture();
  // Hiding an atom leaves nothing of it behind in the reused picture.
  sc.w.Qhide[1] = true;
  drawmolfancy_default(sc.g, sc.w, sc.s, frame);
  EXPECT_EQ(frame.picture(), first);
  EXPECT_EQ(frame.allocations(), 1);
  // The hidden atom still has a screen position to sample. White there means both that it was not
  // drawn and that its disc from the first frame was wiped.
  EXPECT_EQ(centre(sc, frame, 1), kWhite);
  EXPECT_TRUE(grey_brighter_than(centre(sc, frame, 2), 127));
  sc.s.canvas_width = 300;
  drawmolfancy_default(sc.g, sc.w, sc.s, frame);
  EXPECT_EQ(frame.allocations(), 2);
  EXPECT_EQ(frame.picture()->Width(), 300);
}

TEST(DefaultRenderer, OneAtomIsDrawn) {
  // A single atom spans no width, height or depth, so the fit has no extent to scale by.
  Scene sc({{"N", 3, -2, 1}});
  FramePicture frame;
  ASSERT_TRUE(drawmolfancy_default(sc.g, sc.w, sc.s, frame).drawn);
  const Color px = centre(sc, frame, 1);
  EXPECT_GT(px.blue(), px.red() + 40);
}

TEST(DefaultRenderer, UprightDiatomicShowsBothAtoms) {
  Scene sc({{"C", 0, 0, 0}, {"O", 0, 1.13, 0}});
  FramePicture frame;
  drawmolfancy_default(sc.g, sc.w, sc.s, frame);
  // Confirms that the molecule has no width on the screen, which is the case under test.
  ASSERT_EQ(sc.g.igx[1], sc.g.igx[2]);
  EXPECT_TRUE(grey_brighter_than(centre(sc, frame, 1), 127));
  const Color o = centre(sc, frame, 2);
  EXPECT_GT(o.red(), o.green());
  EXPECT_EQ(o.green(), o.blue());
}

TEST(DefaultRenderer, FlatMoleculeWithFogDrawsAtTheNearestDepth) {
  // Every z is 0, so the depth range is empty and a plain ratio over it would be 0 / 0; zrat must
  // come out as 1.
  Scene sc = benzene();
  sc.s.foggy_atoms = true;
  FramePicture frame;
  drawmolfancy_default(sc.g, sc.w, sc.s, frame);
  EXPECT_DOUBLE_EQ(sc.w.zrat, 1.0);
  // The bound is 115 here, against 127 in the frames without fog, while the bond must stay pure
  // black.
  EXPECT_TRUE(grey_brighter_than(centre(sc, frame, 1), 115));
  const int64_t mx = (sc.g.igx[1] + sc.g.igx[2]) / 2, my = (sc.g.igy[1] + sc.g.igy[2]) / 2;
  EXPECT_EQ(at(frame, mx, my), kBlack);
}

TEST(DefaultRenderer, BondColourWithVibrationsAndHiddenAtoms) {
  // Atom 2 is 1.54 from both others, so hiding atom 3 is the only difference between its two
  // bonds.
  Scene sc({{"C", 0, 0, 0}, {"C", 1.54, 0, 0}, {"C", 3.08, 0, 0}});
  sc.w.Qshowvibrations = true;
  sc.w.Qhide[3] = true;
  FramePicture frame;
  drawmolfancy_default(sc.g, sc.w, sc.s, frame);
  const int64_t y = sc.g.igy[1];
  // With vibrations shown the bond is grey instead of black.
  EXPECT_EQ(at(frame, (sc.g.igx[1] + sc.g.igx[2]) / 2, y), rgb(100, 100, 100));
  // No disc and no bond for the hidden atom.
  EXPECT_EQ(centre(sc, frame, 3), kWhite);
  EXPECT_EQ(at(frame, (sc.g.igx[2] + sc.g.igx[3]) / 2, y), kWhite);
}

TEST(DefaultRenderer, AtomSizeCorrection) {
  struct Case {
    int64_t size, after;
  };
  // Sizes from 0 to 150 are kept, ends included. A size outside is not clamped to the nearer end
  // but becomes 50, so 151 gives 50 and not 150, and the new value is stored in the scene.
  for (const Case& c : {Case{151, 50}, Case{-1, 50}, Case{150, 150}, Case{0, 0}}) {
    Scene sc = benzene();
    sc.g.atomsize = c.size;
    FramePicture frame;
    EXPECT_TRUE(drawmolfancy_default(sc.g, sc.w, sc.s, frame).drawn);
    EXPECT_EQ(sc.g.atomsize, c.after);
  }
}

TEST(DefaultRenderer, OverlaysInTheirPlacesAndTheRefinementStep) {
  Scene sc = benzene();
  sc.s.Show_Contours = true;
  sc.g.Qshowdipole = true;
  sc.w.Qshowvibrations = true;
  sc.w.nresolution = 24;
  std::vector<std::string> calls;
  FrameHooks hooks;
  hooks.plot_contour = [&](ui::Picture&, int64_t step, int64_t mode) {
    calls.push_back("contour " + std::to_string(step) + " " + std::to_string(mode));
  };
  hooks.plot_dipole = [&](ui::Picture&) { calls.push_back("dipole"); };
  hooks.showmode = [&](ui::Picture&, int64_t i) { calls.push_back("mode " + std::to_string(i)); };
  FramePicture frame;
  FrameResult r = drawmolfancy_default(sc.g, sc.w, sc.s, frame, hooks);
  // One contour call, one dipole call and a mode call for each of the 12 atoms make 14.
  ASSERT_EQ(calls.size(), 14u);
  EXPECT_EQ(calls[0], "contour 24 1");
  EXPECT_EQ(calls[1], "dipole");
  EXPECT_EQ(calls[2], "mode 1");
  // The contour hook was given 24, the value before the step; the frame then lowers it by 2 and
  // leaves the timer running.
  EXPECT_EQ(sc.w.nresolution, 22);
  EXPECT_FALSE(r.stop_timer1);

  calls.clear();
  // This setting moves the dipole from before the modes to after them. At resolution 4 there is no
  // further step, so the value stays and the frame asks for the timer to stop.
  sc.s.draw_dipole_position = true;
  sc.w.nresolution = 4;
  r = drawmolfancy_default(sc.g, sc.w, sc.s, frame, hooks);
  EXPECT_EQ(calls.front(), "contour 4 1");
  EXPECT_EQ(calls.back(), "dipole");
  EXPECT_EQ(sc.w.nresolution, 4);
  EXPECT_TRUE(r.stop_timer1);
}

TEST(DefaultRenderer, ImpossibleContourAtomIsReportedOnce) {
  Scene sc = benzene();
  sc.s.Show_Contours = true;
  sc.w.Qcontour_n1_plane = true;
  // Benzene has 12 atoms, so there is no atom 40 to put the contour plane through.
  sc.s.n1_text = "40";
  FramePicture frame;
  // Earlier tests may have left messages, and the list is compared exactly below.
  test::clear_messages();
  FrameResult r = drawmolfancy_default(sc.g, sc.w, sc.s, frame);
  EXPECT_TRUE(r.drawn);
  EXPECT_TRUE(r.contour_option_cleared);
  EXPECT_EQ(test::messages(), std::vector<std::string>{kImpossibleContourAtom});
  // The same scene again: what the first frame cleared stays cleared, so no second message joins
  // the first.
  r = drawmolfancy_default(sc.g, sc.w, sc.s, frame);
  EXPECT_FALSE(r.contour_option_cleared);
  EXPECT_EQ(test::messages().size(), 1u);
}

TEST(DefaultRenderer, JunkCoordinatesStillGiveAFrame) {
  const double inf = std::numeric_limits<double>::infinity();
  // NaN fails every ordered comparison, inf - inf gives NaN, and 1e308 - (-1e308) overflows to
  // infinity, so extents and distances can break in several ways within one frame.
  Scene sc({{"C", 0, 0, 0},
            {"C", 1.4, 0, 0},
            {"O", std::nan(""), 1, 2},
            {"N", inf, 0, 0},
            {"S", -inf, -inf, inf},
            {"C", 1e308, -1e308, 1e308}});
  // And a heap of coincident atoms, as a deck whose coordinates were all lost would give.
  for (int i = 0; i < 500; ++i) sc.add({"C", 3, 3, 3});
  FramePicture frame;
  EXPECT_TRUE(drawmolfancy_default(sc.g, sc.w, sc.s, frame).drawn);
  // zrat stays in the window record after the frame, so a NaN or infinity must not get into it.
  EXPECT_TRUE(std::isfinite(sc.w.zrat));
}

TEST(DefaultRenderer, NothingWithoutAtomsOrCanvas) {
  Scene none;
  FramePicture frame;
  EXPECT_FALSE(drawmolfancy_default(none.g, none.w, none.s, frame).drawn);
  EXPECT_EQ(frame.picture(), nullptr);
  Scene sc = benzene();
  // The atoms are fine here; a canvas without height is enough to refuse the frame.
  sc.s.canvas_height = 0;
  EXPECT_FALSE(drawmolfancy_default(sc.g, sc.w, sc.s, frame).drawn);
}

}  // namespace
}  // namespace vextal::render
