// The cylinder view at four times the canvas: its sphere stack, the state a sphere leaves for
// what follows, and the contour refinement of its frames.

#include <gtest/gtest.h>

#include "base/color.h"
#include "render/cylinder_painter.h"
#include "render/frame_pass.h"
#include "render/frame_picture.h"
#include "render/frame_style.h"
#include "render/render_fixture.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {
namespace {

using base::Color;
using base::rgb;
using test::Scene;

TEST(CylinderHqSpheres, DiscsTwoPixelsApartInsideABlackOutline) {
  const struct {
    bool foggy;
    double zrat, shade;
    Color left;
  } cases[] = {{false, 1, 2.5, rgb(0, 0, 0)},
               {true, 0.25, 1.875, rgb(127, 127, 127)},
               {true, 1, 1.875, rgb(0, 0, 0)}};
  for (const auto& c : cases) {
    ui::Picture pic(1200, 1000);
    ui::Graphics& gr = pic.graphics();
    CylinderPainter painter;
    FrameSizes sizes;
    sizes.ball = 40;
    sizes.shade_step = c.shade;
    sizes.foggy = c.foggy;
    painter.begin(kCylbondHq, sizes, 0);
    const PaintedAtom a{1, 1000, 800, rgb(200, 100, 40), 40, c.zrat};
    painter.first_stage(gr, a);
    // The outline covers the first disc's rim (x 972, 973); then a disc every two pixels,
    // each 2 x shade lighter; the centre is the disc at offset 18 (the last has no size).
    EXPECT_EQ(pic.Pixel(971, 800), Color{0xFFFFFF});
    EXPECT_EQ(pic.Pixel(972, 800), rgb(0, 0, 0));
    EXPECT_EQ(pic.Pixel(973, 800), rgb(0, 0, 0));
    if (!c.foggy) {
      EXPECT_EQ(pic.Pixel(974, 800), rgb(185, 85, 25));
      EXPECT_EQ(pic.Pixel(976, 800), rgb(190, 90, 30));
      EXPECT_EQ(pic.Pixel(980, 800), rgb(200, 100, 40));  // offset 0: the atom's own colour
      EXPECT_EQ(pic.Pixel(999, 800), rgb(245, 145, 85));
    }
    EXPECT_EQ(gr.PenWidth(), 4);
    EXPECT_EQ(gr.PenHeight(), 4);
    EXPECT_EQ(gr.ForeColor(), c.left) << c.zrat;
  }
}

TEST(CylinderHqFrame, BondsLeaveSpheresAtHalfPlusEightWithThePenAtFive) {
  Scene sc{{"C", 0, 0, 0}, {"C", 1.54, 0, 0}};
  sc.g.atom_shading_gradient = 2.5;
  CylinderPainter painter;
  FramePicture frame;
  ASSERT_TRUE(draw_frame_pass(sc.g, sc.w, sc.s, kCylbondHq, painter, frame).drawn);
  const FrameSizes f = frame_sizes(kCylbondHq, sc.g, sc.w, false);
  EXPECT_EQ(sc.w.atom_radius_a, (f.ball + 16) / 2);
  EXPECT_EQ(sc.w.atom_radius_b, (f.ball + 16) / 2);
  EXPECT_EQ(frame.picture()->Width(), 2400);
  // The bond's middle in the single grey; the far sphere covers the cylinder's end.
  const ui::Picture& pic = *frame.picture();
  EXPECT_EQ(pic.Pixel((sc.g.igx[1] + sc.g.igx[2]) / 2, sc.g.igy[1]), rgb(233, 233, 233));
}

TEST(CylinderHqFrame, ContourRefinementRunsWithOrWithoutContours) {
  const struct {
    int64_t before, after;
    bool stop;
  } cases[] = {{24, 22, false}, {6, 4, false}, {5, 4, true}, {4, 4, true}};
  Scene sc{{"C", 0, 0, 0}};
  sc.s.canvas_width = sc.s.canvas_height = 20;
  CylinderPainter painter;
  FramePicture frame;
  for (const auto& c : cases) {
    sc.w.nresolution = c.before;
    const FrameResult r = draw_frame_pass(sc.g, sc.w, sc.s, kCylbondHq, painter, frame);
    EXPECT_EQ(sc.w.nresolution, c.after) << c.before;
    EXPECT_EQ(r.stop_timer1, c.stop) << c.before;
  }
}

}  // namespace
}  // namespace vextal::render
