/*
 * Follows atom coordinates on their way to canvas pixels. measure_extents finds the bounding
 * ranges, adjust_size pans and zooms them in place and may choose a magnification, and
 * project_atoms turns the result into a Projection while writing pixel positions and scales back
 * into the scene. The steps must run in that order, since each works on the extents the last one
 * left. The closing test covers contour_reference_atom, which reads an atom number from text and
 * switches its option off when the number is impossible.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "render/fit.h"
#include "render/projection.h"
#include "render/render_fixture.h"
#include "support/ui_scripts.h"

namespace vextal::render {
namespace {

using test::Scene;

// Atoms spanning x 0..9 and y 0..3: the sum 12 keeps the magnification at 1.0.
Scene nine_by_three() { return Scene({{"C", 0, 0, 0}, {"C", 9, 3, 0}, {"C", 4, 1, 0}}); }

// Runs the three steps as one frame would. With n1 left at 0 there is no reference atom, so no
// plane depths are written.
Projection fit_and_project(Scene& sc, int64_t n1 = 0) {
  Extents e = measure_extents(sc.g);
  adjust_size(sc.g, sc.w, e.xmin, e.xmax, e.ymin, e.ymax);
  return project_atoms(sc.g, sc.w, e, sc.s.canvas_width, sc.s.canvas_height, n1);
}

// The 9 Angstrom width spans 560 - 80 = 480 pixels, 0.8 of the 600 pixel box, which gives 9 / 480
// = 0.01875 Angstrom per pixel. The height keeps the same scale: 3 Angstrom over 160 pixels. Pixel
// y grows downwards, so the atom at y = 3 has the smaller igy.
TEST(Projection, GoldenCanvas600By400) {
  Scene sc = nine_by_three();
  const Projection p = fit_and_project(sc);
  EXPECT_EQ(sc.w.image_magnification, 1.0);
  EXPECT_EQ(p.box_width, 600);
  EXPECT_EQ(p.box_height, 200);
  EXPECT_EQ(p.x_offset, 40);
  EXPECT_EQ(p.y_offset, 100);
  EXPECT_EQ(sc.g.igx[1], 80);
  EXPECT_EQ(sc.g.igy[1], 260);
  EXPECT_EQ(sc.g.igx[2], 560);
  EXPECT_EQ(sc.g.igy[2], 100);
  EXPECT_NEAR(sc.w.angstromperpixel, 0.01875, 1e-12);
  EXPECT_NEAR(sc.w.pixelsperangstrom, 1 / 0.01875, 1e-9);
  EXPECT_NEAR(sc.w.scale_multiplier, 0.8, 1e-12);
}

TEST(Projection, AxesCrossAtTheOrigin) {
  Scene sc({{"C", -4.5, -1.5, 0}, {"C", 4.5, 1.5, 0}});
  const Projection p = fit_and_project(sc);
  // The scale is 480 / 9 = 53.33 pixels per Angstrom, so 100 Angstrom are 5333 pixels either side
  // of the centre (320, 180): 320 - 5333 = -5013. Points far off the canvas are not clamped.
  EXPECT_EQ(to_pixels(p, -100, 0).x, -5013);
  EXPECT_EQ(to_pixels(p, 100, 0).x, 5653);
  EXPECT_EQ(to_pixels(p, 0, 0).x, 320);
  EXPECT_EQ(to_pixels(p, 0, 0).y, 180);
  EXPECT_EQ(to_pixels(p, 0, -100).y, 5513);
  EXPECT_EQ(to_pixels(p, 0, 100).y, -5153);
}

TEST(Projection, BondBasesFallBackOutsideTheirRange) {
  struct Case {
    int64_t single_width, double_width;
    double single_base, double_base;
  };
  // Widths 20 and 35 lie in range and give 5 and 8. Single widths of 51 and -1 and double widths
  // of 101 and -1 lie outside, so they take the fallbacks 12 and 25; each width is judged by
  // itself.
  for (const Case& c :
       {Case{20, 35, 5, 8}, Case{51, 100, 12, 25}, Case{-1, 101, 12, 25}, Case{50, -1, 12, 25}}) {
    Scene sc = nine_by_three();
    sc.g.single_bond_width = c.single_width;
    sc.g.double_bond_width = c.double_width;
    const Projection p = fit_and_project(sc);
    EXPECT_EQ(p.single_bond_base, c.single_base) << c.single_width;
    EXPECT_EQ(p.double_bond_base, c.double_base) << c.double_width;
  }
}

TEST(Projection, OnePixelColumnTakesTheScaleFromTheBox) {
  // A diatomic standing upright: every atom projects to one column, so the atoms' pixel span
  // says nothing about the scale.
  Scene sc({{"C", 0, 0, 0}, {"O", 0, 1.13, 0}});
  const Projection p = fit_and_project(sc);
  EXPECT_EQ(sc.g.igx[1], sc.g.igx[2]);
  const double pixels_per_angstrom = p.xyscale * static_cast<double>(p.box_height) / p.dy;
  // The factor 0.33 equals the automatic magnification of small molecules. It enters
  // pixelsperangstrom but not scale_multiplier, so the ratio of 0.015 between them in the golden
  // case does not hold here.
  EXPECT_NEAR(sc.w.pixelsperangstrom, pixels_per_angstrom * 0.33, 1e-9);
  EXPECT_NEAR(sc.w.scale_multiplier, pixels_per_angstrom * 0.015, 1e-9);
  EXPECT_GT(sc.w.scale_multiplier, 1.0);
}

TEST(Projection, PlaneDepthsOnlyForAValidReferenceAtom) {
  Scene sc({{"C", 0, 0, 1}, {"C", 9, 3, -2}, {"C", 4, 1, 0.5}});
  // A marker value: it must survive a projection without a reference atom.
  sc.g.igz[1] = 77;
  fit_and_project(sc, 0);
  EXPECT_EQ(sc.g.igz[1], 77);
  fit_and_project(sc, 3);
  EXPECT_EQ(sc.g.igz[3], 0);
  // Depths are distances from atom 3's plane at z = 0.5, cut to whole pixels: 26.67 becomes 26.
  // Atom 2 lies on the other side of the plane, yet its depth is positive too.
  EXPECT_EQ(sc.g.igz[1], 26);   // 0.5 Angstrom at 53.3 pixels per Angstrom
  EXPECT_EQ(sc.g.igz[2], 133);  // 2.5 Angstrom
}

TEST(Projection, ModeVectorsInPixelsWithYDown) {
  Scene sc = nine_by_three();
  sc.w.Qshowvibrations = true;
  sc.g.xmode[1] = 0.5;
  sc.g.ymode[1] = 0.25;
  fit_and_project(sc);
  EXPECT_NEAR(sc.g.mgx[1], 480 * 0.5 / 9, 1e-9);
  EXPECT_NEAR(sc.g.mgy[1], -160 * 0.25 / 3, 1e-9);
}

TEST(Projection, ModeVectorsOfMoreAtomsThanTheirTableGrowIt) {
  Scene sc;
  // A grid of 50 columns and 42 rows, 1.5 Angstrom apart; i / 50 is meant as integer division.
  // Atoms count from 1, so the table must reach index 2100.
  for (int64_t i = 0; i < 2100; ++i)
    sc.add({"C", 1.5 * static_cast<double>(i % 50), 1.5 * static_cast<double>(i / 50), 0});
  sc.w.Qshowvibrations = true;
  fit_and_project(sc);
  EXPECT_GE(sc.g.mgx.ubound(), 2100);
}

TEST(AdjustSize, AutomaticZoomBySize) {
  struct Case {
    double width;
    double magnification;
  };
  // The zoom depends on width plus height, here the width alone. The cases straddle the steps at
  // 4, 8 and 12, and each limit itself belongs to the larger magnification.
  for (const Case& c : {Case{3.9, 0.33}, Case{4.0, 0.5}, Case{7.99, 0.5}, Case{8.0, 0.75},
                        Case{11.99, 0.75}, Case{12.0, 1.0}}) {
    Scene sc({{"C", 0, 0, 0}, {"C", c.width, 0, 0}});
    double xmin = 0, xmax = c.width, ymin = 0, ymax = 0;
    adjust_size(sc.g, sc.w, xmin, xmax, ymin, ymax);
    EXPECT_EQ(sc.w.image_magnification, c.magnification) << c.width;
  }
}

TEST(AdjustSize, NoAutomaticZoomAwayFromOne) {
  Scene sc;
  // A sum of 3 would call for 0.33 if the magnification were still 1.0; any other value is taken
  // as already chosen and is kept.
  sc.w.image_magnification = 0.5;
  double xmin = 0, xmax = 2, ymin = 0, ymax = 1;
  adjust_size(sc.g, sc.w, xmin, xmax, ymin, ymax);
  EXPECT_EQ(sc.w.image_magnification, 0.5);
  // Zoomed about the centre: twice the size around (1, 0.5).
  EXPECT_DOUBLE_EQ(xmin, -1);
  EXPECT_DOUBLE_EQ(xmax, 3);
  EXPECT_DOUBLE_EQ(ymin, -0.5);
  EXPECT_DOUBLE_EQ(ymax, 1.5);
}

TEST(AdjustSize, ZoomKeepsAMoleculeFarFromTheOriginInView) {
  Scene sc;
  sc.w.image_magnification = 2.0;
  double xmin = 100, xmax = 110, ymin = 50, ymax = 54;
  adjust_size(sc.g, sc.w, xmin, xmax, ymin, ymax);
  // The centre 105 stays and the half width 5 shrinks to 2.5. Dividing the limits themselves by 2
  // would give 50 to 55, with the molecule out of view.
  EXPECT_DOUBLE_EQ(xmin, 102.5);
  EXPECT_DOUBLE_EQ(xmax, 107.5);
  EXPECT_DOUBLE_EQ(ymin, 51);
  EXPECT_DOUBLE_EQ(ymax, 53);
}

TEST(AdjustSize, PanInFiftiethsOfAnAngstrom) {
  Scene sc;
  sc.w.image_x_shift = 50;
  sc.w.image_y_shift = 50;
  double xmin = 0, xmax = 9, ymin = 0, ymax = 3;
  adjust_size(sc.g, sc.w, xmin, xmax, ymin, ymax);
  // A shift of 50 is one Angstrom. The x range moves down and the y range up, because pixel y runs
  // the other way.
  EXPECT_DOUBLE_EQ(xmin, -1);
  EXPECT_DOUBLE_EQ(xmax, 8);
  EXPECT_DOUBLE_EQ(ymin, 1);
  EXPECT_DOUBLE_EQ(ymax, 4);
}

TEST(AdjustSize, ExtentsOfNoSizeAreRebuiltAroundAtomOne) {
  // All atoms on one line of sight: only z differs.
  Scene sc({{"C", 2, 3, 0}, {"C", 2, 3, 1.5}});
  Extents e = measure_extents(sc.g);
  adjust_size(sc.g, sc.w, e.xmin, e.xmax, e.ymin, e.ymax);
  EXPECT_EQ(sc.w.image_magnification, 0.33);
  // The rebuilt box is 2 wide and 1 high, x from 1 to 3 and y from 3 to 4, before the zoom of 0.33
  // enlarges it about its centre. That is why the y centre is 3.5 and not the atoms' 3.
  const double f = 1 / 0.33;
  EXPECT_NEAR(e.xmax - e.xmin, 2 * f, 1e-12);
  EXPECT_NEAR(e.ymax - e.ymin, 1 * f, 1e-12);
  EXPECT_NEAR((e.xmin + e.xmax) / 2, 2, 1e-12);
  EXPECT_NEAR((e.ymin + e.ymax) / 2, 3.5, 1e-12);
}

TEST(AdjustSize, ABadMagnificationCountsAsOne) {
  Scene sc;
  sc.w.image_magnification = 0;
  double xmin = 0, xmax = 9, ymin = 0, ymax = 3;
  adjust_size(sc.g, sc.w, xmin, xmax, ymin, ymax);
  EXPECT_DOUBLE_EQ(xmax - xmin, 9);
  EXPECT_DOUBLE_EQ(ymax - ymin, 3);
}

TEST(Extents, DepthRangeAlwaysHoldsZero) {
  Scene sc({{"C", 0, 0, 2}, {"C", 1, 1, 5}});
  const Extents e = measure_extents(sc.g);
  // Both atoms lie above zero, so the lower limit comes from zero and not from the nearest atom at
  // 2.
  EXPECT_EQ(e.zmin, 0);
  EXPECT_EQ(e.zmax, 5);
}

TEST(ContourReference, AtomNamedInTheN1Field) {
  struct Case {
    std::string text;
    bool faster;
    int64_t n1;
    bool cleared;
  };
  // The scene has three atoms. "2.9" is cut to 2, not rounded to 3, which would also be a valid
  // atom. "4" is refused with a message in a normal frame, but during fast drawing it just gives 0
  // and leaves the option on.
  for (const Case& c :
       {Case{"2.9", false, 2, false}, Case{"0", false, 0, true}, Case{"-3", false, 0, true},
        Case{"4", false, 0, true}, Case{"4", true, 0, false}}) {
    // Messages outlive a single case, so they are emptied before the counts below are taken.
    test::clear_messages();
    Scene sc = nine_by_three();
    sc.w.Qcontour_n1_plane = true;
    sc.s.Show_Contours = true;
    sc.s.n1_text = c.text;
    sc.w.Q_draw_faster = c.faster;
    const ContourReference r = contour_reference_atom(sc.g, sc.w, sc.s);
    EXPECT_EQ(r.n1, c.n1) << c.text;
    EXPECT_EQ(r.cleared, c.cleared) << c.text;
    EXPECT_EQ(sc.w.Qcontour_n1_plane, !c.cleared) << c.text;
    EXPECT_EQ(test::messages().size(), c.cleared ? 1u : 0u) << c.text;
    if (c.cleared) {
      EXPECT_EQ(test::messages()[0], kImpossibleContourAtom);
      // The option is off, so the next frame asks nothing.
      EXPECT_EQ(contour_reference_atom(sc.g, sc.w, sc.s).n1, 0);
      EXPECT_EQ(test::messages().size(), 1u);
    }
  }
}

}  // namespace
}  // namespace vextal::render
