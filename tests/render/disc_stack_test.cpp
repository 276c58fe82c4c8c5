// The renderers' shaded discs drawn in one pass against their circles filled one by one.

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <string>
#include <vector>

#include "base/color.h"
#include "render/atom_style.h"
#include "render/creation_frame.h"
#include "render/drawmolfancy_compare_plan.h"
#include "render/frame_setup.h"
#include "render/render_fixture.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {
namespace {


using base::rgb;

double d(int64_t v) { return static_cast<double>(v); }

// Both ways on a 160 x 120 picture with a coloured half; the first differing pixel, if any.
std::string difference(const std::vector<ui::FilledOval>& circles) {
  ui::Picture one(160, 120), all(160, 120);
  for (ui::Picture* p : {&one, &all}) {
    p->graphics().setForeColor(rgb(0, 129, 168));
    p->graphics().FillRect(0, 0, 80, 120);
  }
  for (const ui::FilledOval& c : circles) {
    one.graphics().setForeColor(c.color);
    one.graphics().FillOval(c.x, c.y, c.w, c.h);
  }
  draw_disc(all.graphics(), circles);
  for (int64_t y = 0; y < 120; ++y)
    for (int64_t x = 0; x < 160; ++x)
      if (one.Pixel(x, y).value() != all.Pixel(x, y).value())
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return {};
}

// Centres inside, on the coloured half's border and past each edge of the picture.
const int64_t kCentres[][2] = {{80, 60}, {41, 37}, {3, 60}, {158, 61}, {80, -4}, {79, 117}};

TEST(DiscStack, DefaultRendererHaloAndBody) {
  for (int64_t size : {9, 24, 41, 60, 85, 120})
    for (const auto& [x, y] : kCentres) {
      const AtomSizes sizes{6, size, size, 1, 1};
      for (const auto& rings : {halo_rings(size), body_rings(size)}) {
        std::vector<ui::FilledOval> circles;
        for (const Ring& r : rings)
          circles.push_back({d(x + r.offset), d(y + r.offset), d(r.side), d(r.side),
                             ring_color(rgb(127, 76, 76), sizes.shade_step, r.k, 10)});
        EXPECT_EQ(difference(circles), "") << "size " << size << " at " << x << ", " << y;
      }
    }
}

// The cylinder renderer's end spheres (rings -min(8, half)..half, step 1) and the sphere
// renderers' two stages, in sizes up to the 4x pictures' and with a shade step that saturates.
TEST(DiscStack, CylinderEndsAndSphereStages) {
  for (int64_t ball : {7, 16, 30, 61, 120})
    for (double shade : {3.0, 40.0})
      for (const auto& [x, y] : kCentres) {
        const int64_t half = ball / 2;
        for (const auto& rings_of : {rings(ball, -std::min<int64_t>(8, half), half, 1),
                                     rings(ball, -8, ball / 8, 1), rings(ball, half / 8, half, 1)}) {
          std::vector<ui::FilledOval> circles;
          for (const Ring& r : rings_of)
            circles.push_back({d(x + r.offset), d(y + r.offset), d(r.side), d(r.side),
                               ring_color(rgb(200, 60, 60), shade, r.k, 0)});
          EXPECT_EQ(difference(circles), "") << "ball " << ball << " at " << x << ", " << y;
        }
      }
}

TEST(DiscStack, CompareRendererTwentyOneCircles) {
  test::Scene sc{{"C", 0, 0, 0}, {"H", 1, 0, 0}, {"O", 2, 0, 0}};
  for (bool small : {false, true})
    for (int64_t a = 1; a <= 3; ++a)
      for (const auto& [x, y] : kCentres) {
        std::vector<ui::FilledOval> circles;
        for (const DiscCircle& c : compare_disc(sc.g, a, x, y, small))
          circles.push_back({d(c.x), d(c.y), d(c.side), d(c.side), c.color});
        ASSERT_EQ(circles.size(), 21u);
        EXPECT_EQ(difference(circles), "") << "atom " << a << " small " << small;
      }
}

TEST(DiscStack, CreationRendererBaseAndElevenRings) {
  for (int64_t dia : {14, 25, 30, 47})
    for (const auto& [x, y] : kCentres) {
      const int64_t left = x - dia / 2, top = y - dia / 2;
      std::vector<ui::FilledOval> circles = {{d(left), d(top), d(dia), d(dia), rgb(127, 127, 127)}};
      for (int64_t k = 1; k <= 11; ++k) {
        const RingBox r = creation_ring_box(left, top, dia, k);
        circles.push_back({d(r.left), d(r.top), d(r.side), d(r.side),
                           creation_ring_color(rgb(127, 127, 127), k)});
      }
      EXPECT_EQ(difference(circles), "") << "diameter " << dia << " at " << x << ", " << y;
    }
}

}  // namespace
}  // namespace vextal::render
