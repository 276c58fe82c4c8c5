// The building view of creation mode: its geometry (fit, projection, the view coefficients that
// map clicks back, the frozen box), its atom, ring, bond and label rules, and whole frames
// probed by pixel on real decks.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/color.h"
#include "core/deck_cartesian_read.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "render/creation_frame.h"
#include "render/drawmolfancy_creation.h"
#include "render/frame_picture.h"
#include "render/render_fixture.h"
#include "support/test_data.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {
namespace {

using base::Color;
using base::rgb;
using test::Scene;

// The background colour: a probe that finds it hit neither an atom nor a bond.
const Color kWhite = rgb(255, 255, 255);

// The flag matters beyond the look of the picture: the coefficients that map clicks back are
// written only when it is set.
Scene creation_scene() {
  Scene sc;
  sc.w.Qcreation_mode = true;
  return sc;
}

// Drawing changes the scene as well as the picture: it stores screen positions, view coefficients
// and the refinement step, and it may move a lone atom or set the magnification. Repeated calls on
// one scene therefore build on each other.
CreationResult draw(Scene& sc, FramePicture& frame, const CreationHooks& hooks = {}) {
  return drawmol_creation(sc.g, sc.w, sc.s, frame, hooks);
}

// Needs a frame that has been drawn, since the picture is used without a check for null.
Color at(const FramePicture& f, int64_t x, int64_t y) { return f.picture()->Pixel(x, y); }

// The residue view comes first, then the gray-line view, then high resolution. A view is chosen
// only if it is both asked for and marked as built; otherwise the creation view does the drawing.
TEST(CreationEntry, HandOffsInOrderOnlyToBuiltViewsAndHighResolutionUpTo1024Atoms) {
  Scene sc = creation_scene();
  BuiltRenderers all;
  all.residue = all.grayline = all.high_res = true;
  struct Case {
    bool protein, gray, high_res;
    int64_t natoms;
    BuiltRenderers built;
    Renderer expected;
  };
  // The 5000-atom row shows that the limit of 1024 applies to high resolution, not to the
  // gray-line view. The row with nothing built asks for all three views and still stays with
  // creation.
  const Case cases[] = {
      {true, true, true, 10, all, Renderer::Residue},
      {false, true, true, 5000, all, Renderer::GrayLine},
      {false, false, true, 1024, all, Renderer::HighRes},
      {false, false, true, 1025, all, Renderer::Creation},
      {true, true, true, 10, BuiltRenderers{}, Renderer::Creation},
      {false, false, false, 10, all, Renderer::Creation},
  };
  for (const Case& c : cases) {
    sc.w.Qprotein_mode = c.protein;
    sc.w.Qn1n2_gray_line = c.gray;
    EXPECT_EQ(creation_handoff(sc.w, c.high_res, c.natoms, c.built), c.expected)
        << c.protein << c.gray << c.high_res << " " << c.natoms;
  }
}

TEST(CreationEntry, MoleculesAbove1024AtomsAreDrawn) {
  Scene sc = creation_scene();
  // Fills rows of 40 atoms, 1.6 apart. Atom 1100 is in the 28th row, and the probe on it shows
  // that drawing did not end at 1024.
  for (int64_t i = 0; i < 1100; ++i)
    sc.add({"C", 1.6 * static_cast<double>(i % 40), 1.6 * static_cast<double>(i / 40), 0});
  FramePicture frame;
  ASSERT_TRUE(draw(sc, frame).drawn);
  EXPECT_NE(at(frame, sc.g.igx[1100], sc.g.igy[1100]), kWhite);
}

// Drawing one or two atoms brings the magnification down to 0.33. The 1.2 Angstrom between the two
// carbons then span 447 - 320 = 127 pixels.
TEST(CreationGeometry, ProjectionOfTheZoomedExamples) {
  struct Case {
    const char* name;
    std::vector<test::Atom> atoms;
    std::vector<std::pair<int64_t, int64_t>> centres;
  };
  const Case cases[] = {
      {"LoneAtomAtTheOrigin", {{"C", 3, 4, 5}}, {{440, 140}}},
      {"TwoAtoms", {{"C", 0, 0, 0}, {"C", 1.2, 0, 0}}, {{320, 126}, {447, 126}}},
  };
  for (const Case& c : cases) {
    Scene sc = creation_scene();
    for (const test::Atom& a : c.atoms) sc.add(a);
    FramePicture frame;
    ASSERT_TRUE(draw(sc, frame).drawn) << c.name;
    EXPECT_EQ(sc.w.image_magnification, 0.33) << c.name;
    for (size_t i = 0; i < c.centres.size(); ++i) {
      // The list counts from 0 and the atoms from 1.
      const int64_t a = static_cast<int64_t>(i) + 1;
      EXPECT_EQ(sc.g.igx[a], c.centres[i].first) << c.name << " atom " << a;
      EXPECT_EQ(sc.g.igy[a], c.centres[i].second) << c.name << " atom " << a;
    }
  }
  // The lone atom is moved to the origin in the molecule itself.
  Scene lone = creation_scene();
  lone.add({"N", 3, 4, 5});
  FramePicture frame;
  draw(lone, frame);
  EXPECT_EQ(lone.at(1), (std::array<double, 3>{0, 0, 0}));
}

// Projects the atoms, then sends their pixels back through creation_map_point. Doing this at three
// magnifications, with and without shifts, shows that the stored coefficients take both into
// account.
TEST(CreationGeometry, EveryAtomMapsBackThroughTheViewCoefficients) {
  Scene sc = creation_scene();
  ASSERT_TRUE(core::Collect_Cartesian(sc.g, vextal::test::read_data("mopac/benzene_cart.mop")).ok);
  for (double mag : {1.0, 0.6, 2.5}) {
    for (int64_t shift : {0, 37}) {
      sc.w.image_magnification = mag;
      sc.w.image_x_shift = shift;
      sc.w.image_y_shift = -shift;
      FramePicture frame;
      draw(sc, frame);
      const auto& t = sc.w.tfcm;
      // The size of one pixel in Angstrom across and down. Screen positions are whole numbers, so
      // the way back can be off by up to this much.
      const double px = t[5] / (t[2] * t[3]), py = t[8] / (t[2] * t[9]);
      for (int64_t i = 1; i <= sc.g.natoms; ++i) {
        const auto p = creation_map_point(sc.w, static_cast<double>(sc.g.igx[i]),
                                          static_cast<double>(sc.g.igy[i]));
        ASSERT_TRUE(p.has_value());
        EXPECT_NEAR(p->x, sc.g.x[i], px) << "mag " << mag << " atom " << i;
        EXPECT_NEAR(p->y, sc.g.y[i], py) << "mag " << mag << " atom " << i;
      }
    }
  }
}

// The mapping returns no value rather than a wrong position, so a caller must test the result
// before using it.
TEST(CreationGeometry, MapPointRefusesWithoutABuildingViewFrameOrWithZeroDivisors) {
  Scene sc = creation_scene();
  sc.add({"C", 0, 0, 0});
  sc.add({"C", 1.5, 0, 0});
  EXPECT_FALSE(creation_map_point(sc.w, 10, 10).has_value()) << "no frame drawn yet";
  FramePicture frame;
  draw(sc, frame);
  EXPECT_TRUE(creation_map_point(sc.w, 10, 10).has_value());
  // Element 2 is a factor of the divisor in the scale, so a zero there would make the mapping
  // divide by zero.
  sc.w.tfcm[2] = 0;
  EXPECT_FALSE(creation_map_point(sc.w, 10, 10).has_value());
  // A frame outside creation mode leaves the coefficients of the last building frame unusable.
  Scene other;
  other.add({"C", 0, 0, 0});
  other.add({"C", 1.5, 0, 0});
  FramePicture f2;
  draw(other, f2);
  EXPECT_FALSE(other.w.last_frame_creation);
  EXPECT_EQ(other.w.tfcm[3], 0.0) << "tfcm 1..11 are written in creation mode only";
  EXPECT_NE(other.w.tfcm[15], 0.0) << "the raw extents are written all the same";
}

// If the box followed an atom during a drag, the scale would change under the pointer and the
// other atoms would move. While the button is down, the extents of the last button-up frame are
// used instead.
TEST(CreationGeometry, TheBoxStaysWhileTheButtonIsDown) {
  Scene sc = creation_scene();
  sc.add({"C", 0, 0, 0});
  sc.add({"C", 1.5, 0, 0});
  sc.add({"O", 0, 1.2, 0});
  FramePicture frame;
  draw(sc, frame);
  // The span and atom 2's position are the reference for the frames that follow.
  const double span = sc.w.tfcm[5];
  const int64_t x2 = sc.g.igx[2];
  // Atom 3 dragged far to the left: with the button down the scale does not change.
  sc.g.x[3] = -6;
  CreationHooks down;
  down.mouse_down = true;
  draw(sc, frame, down);
  EXPECT_EQ(sc.w.tfcm[5], span);
  EXPECT_EQ(sc.w.tfcm[14], 0.0) << "the stored extents stay those of the button-up frame";
  EXPECT_EQ(sc.g.igx[2], x2);
  // The lowest x, -6, now enters the stored extents, so the span grows.
  draw(sc, frame);
  EXPECT_GT(sc.w.tfcm[5], span) << "button up again: the box follows the atoms";
  EXPECT_EQ(sc.w.tfcm[14], -6.0);
}

// Both atoms have the same x, so a scale taken from their distance in pixels across would divide
// by zero. It must come from the view coefficients instead.
TEST(CreationGeometry, ScaleWithoutAPixelSpanStaysFinite) {
  Scene sc = creation_scene();
  sc.add({"C", 0, 0, 0});
  sc.add({"C", 0, 1.5, 0});  // one pixel column
  FramePicture frame;
  draw(sc, frame);
  const auto& t = sc.w.tfcm;
  EXPECT_DOUBLE_EQ(sc.w.angstromperpixel, t[5] / (t[2] * t[3]));
  EXPECT_TRUE(std::isfinite(sc.w.pixelsperangstrom));
}

// The whole symbol decides the colour, not its first letter: Si, He and H1 get the general colour,
// not that of sulfur or hydrogen. One-letter symbols match in either case, and D is treated as H.
TEST(CreationRules, AtomColoursAndSizes) {
  Scene sc;
  const core::Globals& g = sc.g;
  struct Case {
    const char* symbol;
    Color plain, selected;
    bool hydrogen;
  };
  const Case cases[] = {
      {"C", g.carbon_color, g.carbon_selected, false},
      {"c", g.carbon_color, g.carbon_selected, false},
      {"H", g.H_color, g.H_selected, true},
      {"h", g.H_color, g.H_selected, true},
      {"D", g.H_color, g.H_selected, true},
      {"d", g.H_color, g.H_selected, true},
      {"O", g.oxygen_color, g.oxygen_selected, false},
      {"n", g.nitrogen_color, g.nitrogen_selected, false},
      {"S", g.sulfur_color, g.sulfur_selected, false},
      {"F", g.fluorine_color, g.fluorine_selected, false},
      {"Cl", g.w_color, g.w_selected, false},
      {"Si", g.w_color, g.w_selected, false},
      {"He", g.w_color, g.w_selected, false},
      {"H1", g.w_color, g.w_selected, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(creation_color(g, c.symbol, false), c.plain) << c.symbol;
    EXPECT_EQ(creation_color(g, c.symbol, true), c.selected) << c.symbol;
    EXPECT_EQ(creation_hydrogen(c.symbol), c.hydrogen) << c.symbol;
  }
  // Small atoms have half the sizes in whole numbers, so a ring of 21 becomes 10.
  const CreationSizes big = creation_sizes(false), small = creation_sizes(true);
  EXPECT_EQ((std::array<int64_t, 3>{big.disc, big.h_disc, big.ring}),
            (std::array<int64_t, 3>{30, 16, 21}));
  EXPECT_EQ((std::array<int64_t, 3>{small.disc, small.h_disc, small.ring}),
            (std::array<int64_t, 3>{15, 8, 10}));
}

// Ring k has the side of the base disc plus 3 minus k, and its corner moves by half as much to
// keep it centred. For a base of 21, ring 1 gives 23 and ring 11 gives 13. The smallest disc, 8,
// just reaches 0 at ring 11, so a smaller base or a further ring would turn negative.
TEST(CreationRules, RingBoxesAndColours) {
  // A heavy atom at (100, 100): base disc 90/90/21, first ring 89/89/23, last 94/94/13.
  const RingBox first = creation_ring_box(90, 90, 21, 1), last = creation_ring_box(90, 90, 21, 11);
  EXPECT_EQ((std::array<int64_t, 3>{first.left, first.top, first.side}),
            (std::array<int64_t, 3>{89, 89, 23}));
  EXPECT_EQ((std::array<int64_t, 3>{last.left, last.top, last.side}),
            (std::array<int64_t, 3>{94, 94, 13}));
  // A hydrogen there: rings from width 18 at 91 to width 8 at 96; small hydrogen ends at 0.
  EXPECT_EQ(creation_ring_box(92, 92, 16, 1).left, 91);
  EXPECT_EQ(creation_ring_box(92, 92, 16, 1).side, 18);
  EXPECT_EQ(creation_ring_box(92, 92, 16, 11).left, 96);
  EXPECT_EQ(creation_ring_box(92, 92, 16, 11).side, 8);
  EXPECT_EQ(creation_ring_box(96, 96, 8, 11).side, 0);
  // Truncation toward zero at the left edge: the second ring starts at 0, not -1.
  EXPECT_EQ(creation_ring_box(0, 0, 21, 1).left, -1);
  EXPECT_EQ(creation_ring_box(0, 0, 21, 2).left, 0);
  // Each ring adds 4 to the channels, up to 255: at ring 1, 251 becomes 255, and at ring 11, 76 +
  // 44 = 120.
  EXPECT_EQ(creation_ring_color(rgb(251, 0, 250), 1), rgb(255, 4, 254));
  EXPECT_EQ(creation_ring_color(rgb(76, 127, 76), 11), rgb(120, 171, 120));
  EXPECT_EQ(creation_ring_color(rgb(255, 255, 255), 11), rgb(255, 255, 255));
}

// bond_analysis turns symbols and distance into a bond order, and the pen is 4 times that order.
// For two carbons 1.40 is still double and 1.41 single, and at 1.70 there is no bond.
TEST(CreationRules, BondLinesByOrder) {
  Scene sc;
  struct Case {
    const char *a, *b;
    double r;
    int64_t pen;  // 0: no line
  };
  const Case cases[] = {
      {"C", "C", 1.20, 12}, {"C", "C", 1.34, 8}, {"C", "C", 1.40, 8}, {"C", "C", 1.41, 4},
      {"C", "C", 1.54, 4},  {"C", "C", 1.70, 0}, {"C", "O", 1.22, 8}, {"C", "O", 1.43, 4},
      {"H", "H", 0.74, 4},  {"H", "H", 1.5, 0},  {"C", "H", 1.09, 4}, {"C", "N", 1.16, 12},
  };
  for (const Case& c : cases) {
    const CreationBondLine l = creation_bond_line(sc.w.bond_analysis(c.a, c.b, c.r, 0));
    // A line that is not drawn is counted as pen 0, so the pen field is not read in that case.
    EXPECT_EQ(l.drawn ? l.pen : 0, c.pen) << c.a << "-" << c.b << " " << c.r;
  }
  EXPECT_EQ(creation_bond_line(3).color, rgb(100, 0, 100));
  EXPECT_EQ(creation_bond_line(2).color, rgb(255, 0, 0));
  EXPECT_EQ(creation_bond_line(1).color, rgb(0, 0, 0));
}

// A number on a heavy atom needs the heavies switch. A number on a hydrogen needs the hydrogen
// switch together with one of the other two. The funnies switch gives symbols to elements such as
// S, Cl and He, and the symbol then wins over the number; O keeps its number.
TEST(CreationRules, Labels) {
  using K = CreationLabel::Kind;
  struct Case {
    const char* symbol;
    bool heavies, hs, funnies;
    K kind;
  };
  const Case cases[] = {
      {"C", true, false, false, K::number},  {"H", true, false, false, K::none},
      {"H", true, true, false, K::number},   {"C", false, true, false, K::none},
      {"H", false, true, false, K::none},    {"S", true, false, false, K::number},
      {"Cl", false, false, true, K::symbol}, {"S", true, false, true, K::symbol},
      {"O", true, false, true, K::number},   {"O", false, true, true, K::none},
      {"d", false, true, true, K::number},   {"H", true, false, true, K::none},
      {"He", false, false, true, K::symbol}, {"He", true, false, false, K::number},
  };
  for (const Case& c : cases)
    EXPECT_EQ(creation_label(5, c.symbol, c.heavies, c.hs, c.funnies, 30).kind, c.kind)
        << c.symbol << c.heavies << c.hs << c.funnies;
  // Three digits take a smaller font and a smaller drop. On a disc of 15 instead of 30 the offsets
  // are halved in whole numbers: 4 becomes 2, and the shift of 7 for "Cl" becomes 3.
  const CreationLabel n99 = creation_label(99, "C", true, false, false, 30);
  const CreationLabel n100 = creation_label(100, "C", true, false, false, 30);
  EXPECT_EQ(n99.size, 10.0F);
  EXPECT_EQ(n99.drop, 5);
  EXPECT_EQ(n100.size, 9.0F);
  EXPECT_EQ(n100.drop, 4);
  EXPECT_EQ(creation_label(100, "C", true, false, false, 15).drop, 2);
  const CreationLabel cl = creation_label(3, "Cl", false, false, true, 30);
  EXPECT_EQ(cl.text, "Cl");
  EXPECT_EQ(cl.shift, 7);
  EXPECT_EQ(cl.drop, 6);
  EXPECT_EQ(creation_label(3, "Cl", false, false, true, 15).shift, 3);
}

// The first argument is the text now shown, the second the new verdict. A good verdict replaces
// only an empty or one-character text, so a longer hint survives it. An error replaces the hint.
TEST(CreationRules, LowerStatusText) {
  const std::string ok =
      "The assigned charge (0) and multiplicity (1) are compatible with this molecule.";
  const std::string bad =
      "Error: You must assign both the assumed charge and multiplicity prior to optimization.";
  EXPECT_EQ(creation_status_text("", ok), ok);
  EXPECT_EQ(creation_status_text("x", ok), ok);
  EXPECT_EQ(creation_status_text("hint", ok), "hint");
  EXPECT_EQ(creation_status_text("hint", bad), bad);
  EXPECT_EQ(creation_status_text(bad, ok), bad) << "a corrected error stays shown";
}

TEST(CreationFrame, BenzeneBondsAndDiscsOfTheRealDeck) {
  Scene sc = creation_scene();
  ASSERT_TRUE(core::Collect_Cartesian(sc.g, vextal::test::read_data("mopac/benzene_cart.mop")).ok);
  ASSERT_EQ(sc.g.natoms, 12);
  FramePicture frame;
  ASSERT_TRUE(draw(sc, frame).drawn);
  int red = 0, black = 0;
  for (int64_t i = 1; i <= 12; ++i)
    for (int64_t k = i + 1; k <= 12; ++k) {
      const double dx = sc.g.x[i] - sc.g.x[k], dy = sc.g.y[i] - sc.g.y[k],
                   dz = sc.g.z[i] - sc.g.z[k];
      const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
      // Leaves only bonded pairs: in benzene the other atoms are more than 2 Angstrom apart.
      if (r > 1.6) continue;
      // Halfway along a bond the line is clear of both discs, so the pixel shows the colour of the
      // bond itself.
      const Color mid = at(frame, (sc.g.igx[i] + sc.g.igx[k]) / 2, (sc.g.igy[i] + sc.g.igy[k]) / 2);
      if (sc.g.atom[i] == "C" && sc.g.atom[k] == "C") {
        EXPECT_EQ(mid, rgb(255, 0, 0)) << i << "-" << k;
        ++red;
      } else {
        EXPECT_EQ(mid, rgb(0, 0, 0)) << i << "-" << k;
        ++black;
      }
    }
  // Ring bonds of about 1.39 Angstrom fall in the double range, so all six are red rather than
  // alternating. The counts also make sure that the loop met the expected pairs.
  EXPECT_EQ(red, 6);
  EXPECT_EQ(black, 6);
  // Centres show the brightest ring: the atom colour plus 44 per channel.
  for (int64_t i = 1; i <= 12; ++i) {
    const Color base = creation_color(sc.g, sc.g.atom[i], false);
    EXPECT_EQ(at(frame, sc.g.igx[i], sc.g.igy[i]), creation_ring_color(base, 11)) << i;
  }
  EXPECT_EQ(at(frame, 590, 10), kWhite);
}

TEST(CreationFrame, TripleAndDoubleBondsAndTheDummyAtom) {
  {
    Scene sc = creation_scene();
    // The deck gives internal coordinates. They must be turned into x, y and z before the draw,
    // which works from those.
    ASSERT_TRUE(
        core::Collect_Internals(sc.g, vextal::test::read_data("mopac/hcn_dummy_zmat.mop")).ok);
    (void)core::internal_to_xyz(sc.g);
    ASSERT_EQ(sc.g.atom[3], "XX");

    FramePicture frame;
    draw(sc, frame);
    EXPECT_EQ(at(frame, (sc.g.igx[1] + sc.g.igx[2]) / 2, (sc.g.igy[1] + sc.g.igy[2]) / 2),
              rgb(100, 0, 100));
    EXPECT_EQ(at(frame, sc.g.igx[3], sc.g.igy[3]), creation_ring_color(sc.g.w_color, 11));
    // "XX" is a plain atom here: the radius rules bond it to C at 1.0 Angstrom by a single line.
    const int64_t mx = (sc.g.igx[1] + sc.g.igx[3]) / 2, my = (sc.g.igy[1] + sc.g.igy[3]) / 2;
    // Makes sure the two atoms are far enough apart on the screen for the midpoint to show the
    // line and not a disc.
    ASSERT_GT(std::abs(sc.g.igx[1] - sc.g.igx[3]) + std::abs(sc.g.igy[1] - sc.g.igy[3]), 40);
    EXPECT_EQ(at(frame, mx, my), rgb(0, 0, 0));
  }
  {
    Scene sc = creation_scene();
    ASSERT_TRUE(
        core::Collect_Internals(sc.g, vextal::test::read_data("mopac/formaldehyde_zmat.mop")).ok);
    (void)core::internal_to_xyz(sc.g);
    FramePicture frame;
    draw(sc, frame);
    // The atoms are found by symbol, so the test does not depend on their order in the deck; 0
    // means not found.
    int64_t c = 0, o = 0;
    for (int64_t i = 1; i <= sc.g.natoms; ++i) {
      if (sc.g.atom[i] == "C") c = i;
      if (sc.g.atom[i] == "O") o = i;
    }
    ASSERT_TRUE(c > 0 && o > 0);
    EXPECT_EQ(at(frame, (sc.g.igx[c] + sc.g.igx[o]) / 2, (sc.g.igy[c] + sc.g.igy[o]) / 2),
              rgb(255, 0, 0));
  }
}

// Hiding atom 2 also removes the bond to it. The symbol "x" marks a dummy that is not drawn,
// unlike "XX", which is treated as an ordinary atom.
TEST(CreationFrame, HiddenAndDummyAtomsAreNotDrawnButCountForTheBox) {
  Scene sc = creation_scene();
  sc.add({"C", 0, 0, 0});
  sc.add({"C", 1.5, 0, 0});
  sc.add({"x", 0.75, 1.0, 0});
  sc.w.Qhide[2] = true;
  FramePicture frame;
  draw(sc, frame);
  EXPECT_NE(at(frame, sc.g.igx[1], sc.g.igy[1]), kWhite);
  EXPECT_EQ(at(frame, sc.g.igx[2], sc.g.igy[2]), kWhite);
  EXPECT_EQ(at(frame, sc.g.igx[3], sc.g.igy[3]), kWhite);
  EXPECT_EQ(at(frame, (sc.g.igx[1] + sc.g.igx[2]) / 2, sc.g.igy[1]), kWhite) << "no bond";
  // The two carbons lie at y = 0, so an upper y extent of 1.0 can only come from the dummy.
  EXPECT_EQ(sc.w.tfcm[17], 1.0) << "the dummy widened the box";
}

TEST(CreationFrame, PaletteAndBinOnlyForTheCanvasPaletteOption) {
  Scene sc = creation_scene();  // no atoms: the frame is drawn all the same
  sc.w.icreation_option = 23;
  FramePicture frame;
  ASSERT_TRUE(draw(sc, frame).drawn);
  EXPECT_EQ(sc.w.bucketatom[1], "");
  EXPECT_EQ(at(frame, 30, 80), kWhite);

  // A single plain colour stands for the bin, so one pixel is enough to tell whether it was drawn.
  ui::Picture bin(138, 253);
  bin.graphics().setForeColor(rgb(10, 200, 30));
  bin.graphics().FillRect(0, 0, 138, 253);
  CreationHooks hooks;
  hooks.waste_bin = [&bin]() -> const ui::Picture* { return &bin; };
  sc.w.icreation_option = kCanvasPaletteOption;
  draw(sc, frame, hooks);
  const char* symbols[] = {"H", "C", "N", "O", "S"};
  const Color colours[] = {sc.g.H_color, sc.g.carbon_color, sc.g.nitrogen_color, sc.g.oxygen_color,
                           sc.g.sulfur_color};
  // The five palette atoms sit in one column at x = 30, from y = 80 to y = 200 in steps of 30. The
  // draw stores their symbols and centres in the buckets.
  for (int64_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(sc.w.bucketatom[i], symbols[i - 1]);
    EXPECT_EQ(sc.w.bucketx[i], 30);
    EXPECT_EQ(sc.w.buckety[i], 30 * i + 50);
    // Left of the symbol's text, within the innermost rings.
    EXPECT_EQ(at(frame, 22, 30 * i + 50), creation_ring_color(colours[i - 1], 8)) << i;
  }
  // One point inside the bin picture and one just to the right of it.
  EXPECT_EQ(at(frame, 40, 360), rgb(10, 200, 30));
  EXPECT_EQ(at(frame, 66, 360), kWhite);

  // Without the bin picture the palette atoms are still drawn.
  hooks.waste_bin = [] { return static_cast<const ui::Picture*>(nullptr); };
  draw(sc, frame, hooks);
  EXPECT_EQ(at(frame, 40, 360), kWhite);
  EXPECT_NE(at(frame, 30, 80), kWhite);

  // Another option leaves the buckets as they are.
  sc.w.bucketatom[1] = "kept";
  sc.w.icreation_option = 25;
  draw(sc, frame, hooks);
  EXPECT_EQ(sc.w.bucketatom[1], "kept");
}

TEST(CreationFrame, ChargeVerdictFillsTheLowerStatusLine) {
  Scene sc = creation_scene();
  sc.add({"C", 0, 0, 0});
  CreationHooks hooks;
  std::string verdict =
      "The assigned charge (0) and multiplicity (1) are compatible with this molecule.";
  // Holds the verdict by reference, so changing the string below changes what the next draw is
  // told.
  hooks.charge_verdict = [&verdict] { return verdict; };
  FramePicture frame;
  sc.w.gtext[4] = "x";
  draw(sc, frame, hooks);
  EXPECT_EQ(sc.w.gtext[4], verdict);
  sc.w.gtext[4] = "an optimiser's hint";
  draw(sc, frame, hooks);
  EXPECT_EQ(sc.w.gtext[4], "an optimiser's hint");
  verdict = "Error: XX is not available in the CNDO/2 method so optimization is not possible.";
  draw(sc, frame, hooks);
  EXPECT_EQ(sc.w.gtext[4], verdict);
  // The line is drawn at the lower left, its baseline 20 pixels above the bottom.
  sc.s.canvas_height = 421;
  draw(sc, frame, hooks);
  bool dark_above = false, dark_below = false;
  // One pixel could fall between two strokes, so a stretch of the row is searched for the text
  // colour.
  for (int64_t x = 5; x < 60; ++x) {
    dark_above = dark_above || at(frame, x, 398) == rgb(60, 0, 0);
    dark_below = dark_below || at(frame, x, 404) == rgb(60, 0, 0);
  }
  EXPECT_TRUE(dark_above);
  EXPECT_FALSE(dark_below);
}

// From 24, ten frames step down by 2 to reach 4 without asking to stop, and the eleventh finds
// nothing left to refine. The loop does not count that last one, hence the + 1.
TEST(CreationFrame, RefinementStepsDownToTheEnd) {
  Scene sc = creation_scene();
  sc.add({"C", 0, 0, 0});
  FramePicture frame;
  sc.w.nresolution = 24;
  int frames = 0;
  while (!draw(sc, frame).stop_timer1) ++frames;
  EXPECT_EQ(frames + 1, 11);
  EXPECT_EQ(sc.w.nresolution, 4);
  sc.w.nresolution = 6;
  EXPECT_FALSE(draw(sc, frame).stop_timer1);
  EXPECT_EQ(sc.w.nresolution, 4);
}

// The picture is kept from frame to frame, so it must be wiped before each draw. Without that, the
// atom from the first frame would still be visible at its old place.
TEST(CreationFrame, ReusedPictureIsClearedAndTheShowHookGetsTheFrame) {
  Scene sc = creation_scene();
  sc.add({"C", 0, 0, 0});
  sc.add({"C", 1.5, 0, 0});
  FramePicture frame;
  draw(sc, frame);
  const int64_t x1 = sc.g.igx[1], y1 = sc.g.igy[1];
  // An empty molecule draws nothing over the old pixels, so a white result can only come from
  // clearing.
  sc.g.natoms = 0;
  int shown = 0;
  CreationHooks hooks;
  hooks.show = [&shown, &frame](const ui::Picture& p) {
    ++shown;
    // Compares addresses: the hook receives the frame's own picture, not a copy.
    EXPECT_EQ(&p, frame.picture());
  };
  draw(sc, frame, hooks);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(frame.allocations(), 1);
  EXPECT_EQ(at(frame, x1, y1), kWhite);
}

}  // namespace
}  // namespace vextal::render
