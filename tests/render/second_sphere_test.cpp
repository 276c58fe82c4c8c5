// The second sphere view beside the first: the same frame with its own style, its bond greys on
// a tilted chain, and its bond strokes and numbers on an NMR model against gemmi.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "io/pdb_reader.h"
#include "model/io_support.h"
#include "render/frame_pass.h"
#include "render/frame_picture.h"
#include "render/render_fixture.h"
#include "render/sphere_painter.h"
#include "support/test_data.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {
namespace {

using base::rgb;
using test::Scene;

// The frame reduced onto a canvas, as the window shows it.
base::Color canvas_pixel(const FramePicture& frame, const Scene& sc, int64_t x, int64_t y) {
  // The whole frame, at its own larger size, is scaled into a canvas of the scene's size, so x and
  // y are canvas pixels and not the units of igx and igy. The frame's picture is dereferenced
  // here, which is why the caller asserts that the pass has drawn before sampling.
  ui::Picture canvas(sc.s.canvas_width, sc.s.canvas_height);
  const ui::Picture& big = *frame.picture();
  canvas.graphics().DrawPicture(big, 0, 0, static_cast<double>(sc.s.canvas_width),
                                static_cast<double>(sc.s.canvas_height), 0, 0,
                                static_cast<double>(big.Width()), static_cast<double>(big.Height()));
  return canvas.Pixel(x, y);
}

// Each style runs with the modes flag off and on. For kHq2 the flag replaces the two depth greys,
// 170 and 85 (two thirds and one third of 255), by a flat 100, while kHq keeps 107 and 46 either
// way.
TEST(SecondSphereView, ChainBondGreysLinearAndUnderTheModesGrey) {
  const struct {
    const FrameStyle* style;
    bool modes;
    base::Color first, second;
  } cases[] = {{&kHq2, false, rgb(170, 170, 170), rgb(85, 85, 85)},
               {&kHq, false, rgb(107, 107, 107), rgb(46, 46, 46)},
               {&kHq2, true, rgb(100, 100, 100), rgb(100, 100, 100)},
               {&kHq, true, rgb(107, 107, 107), rgb(46, 46, 46)}};
  for (const auto& c : cases) {
    // The chain rises from z -1 to 1, so its two bonds have their midpoints at z -0.5 and 0.5 and
    // can take different greys.
    Scene sc{{"C", 0, 0, -1}, {"C", 1.5, 0, 0}, {"C", 3, 0, 1}};
    sc.s.foggy_atoms = sc.s.high_resolution = true;
    sc.w.Qshowvibrations = c.modes;
    SpherePainter painter;
    FramePicture frame;
    ASSERT_TRUE(draw_frame_pass(sc.g, sc.w, sc.s, *c.style, painter, frame).drawn);
    EXPECT_DOUBLE_EQ(sc.w.image_magnification, 0.33);
    // These positions justify the sample points below. A quarter of 1225, 1858 and 673 is about
    // 306, 464 and 168, so on the canvas x 345 and 425 fall near the middles of the two bonds,
    // clear of the spheres' centres.
    EXPECT_EQ(sc.g.igx[1], 1225);
    EXPECT_EQ(sc.g.igx[3], 1858);
    EXPECT_EQ(sc.g.igy[2], 673);
    EXPECT_EQ(canvas_pixel(frame, sc, 345, 168), c.first) << (c.style == &kHq2) << c.modes;
    EXPECT_EQ(canvas_pixel(frame, sc, 425, 168), c.second) << (c.style == &kHq2) << c.modes;
  }
}

// Counts bond strokes by pen and paints none, since the override never calls the base method.
class CountingSpheres : public SpherePainter {
 public:
  void bond(ui::Graphics&, const PaintedAtom&, int64_t pen, int64_t, int64_t) override {
    // The conditional yields the counter itself, so the increment lands on the chosen member. A
    // pen other than double_pen counts as single.
    ++(pen == m_sizes.pens.double_pen ? wide : single);
  }
  int64_t single = 0, wide = 0;
};

TEST(SecondSphereView, NmrModelStrokesAsGemmiAndNoHydrogenNumbers) {
  const io::PdbReadResult r = io::read_pdb(test::read_data("pdb/2k39_nmr_3models.pdb"));
  ASSERT_TRUE(r.ok());
  Scene sc;
  for (const io::PdbAtom& a : r.atoms) sc.add({a.element, a.x, a.y, a.z});
  ASSERT_EQ(sc.g.natoms, 167);
  CountingSpheres counter;
  FramePicture frame;
  ASSERT_TRUE(draw_frame_pass(sc.g, sc.w, sc.s, kHq2, counter, frame).drawn);
  // These are the 78 heavy and 89 hydrogen pairs that gemmi confirms at the end; the wide strokes
  // are counted apart.
  EXPECT_EQ(counter.single, 78 + 89);
  EXPECT_EQ(counter.wide, 24);

  // With heavy atoms numbered, asking for hydrogen numbers changes the first view's frame and
  // not the second's.
  sc.s.number_heavies = true;
  // Draws the frame without and with hydrogen numbers and counts the differing pixels, reading
  // every second column and row. It changes the shared scene and leaves number_h_atoms on, so each
  // call sets the flag afresh for both frames.
  auto changed_by_hydrogen_numbers = [&](const FrameStyle& style) {
    SpherePainter painter;
    FramePicture without, with;
    sc.s.number_h_atoms = false;
    draw_frame_pass(sc.g, sc.w, sc.s, style, painter, without);
    sc.s.number_h_atoms = true;
    draw_frame_pass(sc.g, sc.w, sc.s, style, painter, with);
    int64_t changed = 0;
    const ui::Picture &a = *without.picture(), &b = *with.picture();
    for (int64_t y = 0; y < a.Height(); y += 2)
      for (int64_t x = 0; x < a.Width(); x += 2) changed += a.Pixel(x, y) != b.Pixel(x, y);
    return changed;
  };
  EXPECT_GT(changed_by_hydrogen_numbers(kHq), 0);
  EXPECT_EQ(changed_by_hydrogen_numbers(kHq2), 0);

  // Without gemmi the test still passes on the fixed counts above.
  if (!test::have_gemmi()) {
    std::fprintf(stderr, "gemmi is not installed: the counts are checked alone\n");
    return;
  }
  const test::GemmiPairs pairs = test::gemmi_pairs(test::data_path("pdb/2k39_nmr_3models.pdb"));
  ASSERT_TRUE(pairs.ok);
  EXPECT_EQ(pairs.atoms, 167);
  EXPECT_EQ(pairs.heavy, 78);
  EXPECT_EQ(pairs.wide, 24);
  EXPECT_EQ(pairs.hydrogen, 89);
}

}  // namespace
}  // namespace vextal::render
