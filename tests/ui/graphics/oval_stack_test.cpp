// A stack of ovals filled in one pass against the same ovals filled one by one.

#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <vector>

#include "base/color.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/picture_qt.h"

namespace vextal::ui {
namespace {

using base::rgb;

// The stacks drawn in turn both ways on pictures carrying the same background; true when every
// pixel and the colour left behind agree.
::testing::AssertionResult same_as_one_by_one(const std::vector<std::vector<FilledOval>>& stacks,
                                              int64_t w, int64_t h) {
  Picture one(w, h), all(w, h);
  for (Picture* p : {&one, &all}) {
    p->graphics().setForeColor(rgb(10, 200, 30));
    p->graphics().FillRect(0, 0, static_cast<double>(w / 2), static_cast<double>(h));
  }
  for (const std::vector<FilledOval>& stack : stacks) {
    for (const FilledOval& o : stack) {
      one.graphics().setForeColor(o.color);
      one.graphics().FillOval(o.x, o.y, o.w, o.h);
    }
    all.graphics().FillOvals(stack);
  }
  const QImage& a = qimage(one);
  const QImage& b = qimage(all);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y << ")";
  if (one.graphics().ForeColor().value() != all.graphics().ForeColor().value())
    return ::testing::AssertionFailure() << "ForeColor differs";
  return ::testing::AssertionSuccess();
}

// Concentric circles of side d + 16 down by 2, each 3 brighter: the shape of a shaded disc.
std::vector<FilledOval> shaded(double x, double y, int64_t d, int rings) {
  std::vector<FilledOval> out;
  for (int i = 0; i < rings; ++i) {
    const int64_t k = 2 * i - 8;
    const int c = 40 + 3 * i;
    out.push_back({x + static_cast<double>(k / 2), y + static_cast<double>(k / 2),
                   static_cast<double>(d - k), static_cast<double>(d - k), rgb(c, c + 20, c + 40)});
  }
  return out;
}

// A shape seen before is drawn from what was kept of it: each size goes to every place on one
// picture, inside and cut by each edge and corner of the 90 x 70 picture, then in other colours.
TEST(OvalStack, ShadedDiscsOfEverySizeAndPlace) {
  const double places[][2] = {{20, 15}, {-17, 20}, {70, 20}, {25, -22}, {30, 50},  {-9, -9},
                              {75, 55}, {80, -5},  {-6, 60}, {44, 33},  {-40, -40}};
  for (int64_t d : {1, 2, 30, 31, 36, 37, 40, 41, 45, 200})
    for (int rings : {11, 21}) {
      std::vector<std::vector<FilledOval>> stacks;
      for (const auto& [x, y] : places) stacks.push_back(shaded(x, y, d, rings));
      for (const auto& [x, y] : places) {
        stacks.push_back(shaded(y, x, d, rings));
        for (FilledOval& o : stacks.back()) o.color = rgb(o.color.blue(), 250, o.color.red());
      }
      EXPECT_TRUE(same_as_one_by_one(stacks, 90, 70)) << "size " << d << " rings " << rings;
    }
}

TEST(OvalStack, RandomStacksNestedOrNot) {
  std::mt19937 rng(98);
  std::uniform_int_distribution<int> pos(-60, 140), size(-3, 90), count(1, 21), step(0, 3),
      channel(0, 255), coin(0, 2);
  for (int n = 0; n < 400; ++n) {
    std::vector<FilledOval> stack;
    const int rings = count(rng);
    if (coin(rng) != 0) {
      // Nested, each oval shrunk by up to 3 pixels on each side, not always evenly.
      double x = pos(rng), y = pos(rng), w = size(rng) + 20, h = size(rng) + 20;
      for (int i = 0; i < rings; ++i) {
        stack.push_back({x, y, w, h, rgb(channel(rng), channel(rng), channel(rng))});
        const int l = step(rng), t = step(rng);
        x += l;
        y += t;
        w -= l + step(rng);
        h -= t + step(rng);
      }
    } else {
      // Anywhere: overlapping, side by side, empty or off the picture.
      for (int i = 0; i < rings; ++i)
        stack.push_back({static_cast<double>(pos(rng)), static_cast<double>(pos(rng)),
                         static_cast<double>(size(rng)), static_cast<double>(size(rng)),
                         rgb(channel(rng), channel(rng), channel(rng))});
    }
    ASSERT_TRUE(same_as_one_by_one({stack}, 97, 64)) << "stack " << n;
  }
}

// Shapes taking turns, as the halos and bodies of atoms of a few sizes do, more of them than
// the last calls remembered; then so many new shapes that the kept ones are dropped, with the
// shapes of the last calls before the drop coming back after it.
TEST(OvalStack, ShapesTakingTurnsAndComingBackAfterTheKeptOnesAreDropped) {
  std::vector<std::vector<FilledOval>> turns;
  for (int round = 0; round < 3; ++round)
    for (int64_t d = 20; d < 31; ++d)
      turns.push_back(shaded(static_cast<double>(5 + 3 * round), static_cast<double>(d), d,
                             d % 2 == 0 ? 4 : 9));
  EXPECT_TRUE(same_as_one_by_one(turns, 90, 70));

  std::vector<std::vector<FilledOval>> many;
  // 257 shapes: the last one drops the 256 kept, then the shapes just before it come back.
  for (int64_t d = 1; d <= 257; ++d) many.push_back(shaded(10, 10, d % 60 + 1, 1 + d / 60));
  for (size_t k = 256; k-- > 240;) many.push_back(many[k]);
  EXPECT_TRUE(same_as_one_by_one(many, 90, 70));
}

TEST(OvalStack, SideBySideRowsAndFractionalOrHugeBoxes) {
  const std::vector<FilledOval> twins = {{5, 5, 30, 30, rgb(200, 0, 0)},
                                         {45, 5, 30, 30, rgb(0, 0, 200)},
                                         {20, 10, 40, 20, rgb(0, 150, 0)}};
  EXPECT_TRUE(same_as_one_by_one({twins, twins}, 80, 40));
  const std::vector<FilledOval> odd = {{-1e300, 3.7, 2e300, 20.9, rgb(1, 2, 3)},
                                       {10.99, -0.5, 17.2, 9.999, rgb(4, 5, 6)},
                                       {0.0 / 0.0, 5, 10, 10, rgb(7, 8, 9)}};
  EXPECT_TRUE(same_as_one_by_one({odd}, 40, 30));
  EXPECT_TRUE(same_as_one_by_one({{}}, 10, 10));
}

}  // namespace
}  // namespace vextal::ui
