// Lines with the hanging pen, rectangles, ovals and polygons, probed pixel by pixel.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "base/array.h"
#include "base/color.h"
#include "base/numeric.h"
#include "probe.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::ui {
namespace {

using test::ink_of;
using test::kWhite;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The Array is constructed with its last index, not its length: seven values give elements 0 to 6.
// The first value goes into element 0, which the polygon calls skip, so lists here start with a
// filler. Cases with no elements use a default Array instead.
base::Array<int64_t> points(std::initializer_list<int64_t> v) {
  base::Array<int64_t> a(static_cast<int64_t>(v.size()) - 1);
  int64_t i = 0;
  for (int64_t x : v) a[i++] = x;
  return a;
}

// The two ends and the pen, then the expected ink: a bounding box with inclusive edges and the
// number of pixels inside it that are not white.
struct LineCase {
  int64_t x1, y1, x2, y2, pen_w, pen_h;
  int64_t left, top, right, bottom, count;  // count 0: nothing drawn
};

class HangingPen : public ::testing::TestWithParam<LineCase> {};

TEST_P(HangingPen, StrokeIsTheSegmentSweptByThePenRectangle) {
  const LineCase& c = GetParam();
  // Swapping the ends must give the same pixels, so both directions are held to one set of
  // expected values.
  for (bool reversed : {false, true}) {
    Picture p(40, 40);
    Graphics& g = p.graphics();
    g.setPenWidth(c.pen_w);
    g.setPenHeight(c.pen_h);
    if (reversed)
      g.DrawLine(c.x2, c.y2, c.x1, c.y1);
    else
      g.DrawLine(c.x1, c.y1, c.x2, c.y2);
    const test::Ink ink = ink_of(p);
    SCOPED_TRACE(reversed ? "drawn from the far end" : "drawn from the first end");
    EXPECT_EQ(ink.count, c.count);
    // With no ink, ink_of keeps its starting box, whose right and bottom are -1, so the edges in
    // the table are not compared.
    if (c.count == 0) continue;
    EXPECT_EQ(ink.left, c.left);
    EXPECT_EQ(ink.top, c.top);
    EXPECT_EQ(ink.right, c.right);
    EXPECT_EQ(ink.bottom, c.bottom);
  }
}

// The expected box runs from the smaller coordinate to the larger plus the pen minus 1. In the
// first case columns 10 to 20 + 3 - 1 = 22 are 13, and 13 x 3 rows give 39. In the second, rows 5
// to 12 are 8, and 8 x 2 columns give 16.
INSTANTIATE_TEST_SUITE_P(Lines, HangingPen,
                         ::testing::Values(
                             // A 3-pixel horizontal line hangs below and right of its ends.
                             LineCase{10, 10, 20, 10, 3, 3, 10, 10, 22, 12, 39},
                             // Width and height are separate.
                             LineCase{5, 5, 5, 10, 2, 3, 5, 5, 6, 12, 16},
                             // One pixel per step on a diagonal, both ends included.
                             LineCase{0, 0, 5, 5, 1, 1, 0, 0, 5, 5, 6},
                             // A shallow line: one pixel per column.
                             LineCase{0, 0, 10, 3, 1, 1, 0, 0, 10, 3, 11},
                             // A thick diagonal: rows of 3, 4, 5 x 9, 4, 3 pixels.
                             LineCase{0, 0, 10, 10, 3, 3, 0, 0, 12, 12, 59},
                             // A line of no length still stamps the pen once.
                             LineCase{7, 7, 7, 7, 4, 2, 7, 7, 10, 8, 8},
                             // No pen, no line.
                             LineCase{3, 4, 9, 4, 0, 1, 0, 0, 0, 0, 0},
                             LineCase{3, 4, 9, 4, 2, -1, 0, 0, 0, 0, 0}));

// The pen rectangle stamped with its top-left corner on every pixel of the one-pixel line: per
// row (steep) or per column (shallow), the other coordinate rounded half up.
std::vector<bool> stamped_line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t pw,
                               int64_t ph, int64_t side) {
  // Ordering the ends from top to bottom, or left to right on one row, makes the result
  // independent of the direction drawn. It also keeps dy from being negative, which the branches
  // below rely on.
  if (y1 > y2 || (y1 == y2 && x1 > x2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // One flag per pixel, row after row, so pixel (u, v) is at v * side + u. The test reads it back
  // with the same formula.
  std::vector<bool> ink(static_cast<size_t>(side * side), false);
  auto stamp = [&](int64_t x, int64_t y) {
    for (int64_t v = y; v < y + ph; ++v)
      for (int64_t u = x; u < x + pw; ++u)
        if (u >= 0 && v >= 0 && u < side && v < side) ink[static_cast<size_t>(v * side + u)] = true;
  };
  const int64_t dx = x2 - x1, dy = y2 - y1, adx = std::abs(dx), sgn = dx < 0 ? -1 : 1;
  // Both callers pass values of zero or more and apply the sign afterwards, so halves move away
  // from the first point. With dx = -1 and dy = 2, step 1 gives 1 / 2, rounded to 1, and x becomes
  // x1 - 1.
  auto rounded = [](int64_t n, int64_t d) {
    return static_cast<int64_t>(std::floor(static_cast<double>(n) / static_cast<double>(d) + 0.5));
  };
  // Level lines are handled first. This includes a line of no length, which stamps once and would
  // otherwise divide by zero in the next branch.
  if (dy == 0) {
    for (int64_t x = x1; x <= x2; ++x) stamp(x, y1);
  } else if (adx <= dy) {
    // A line at exactly 45 degrees also comes here, and both branches would give it the same
    // pixels. Including k = dy stamps the far end too.
    for (int64_t k = 0; k <= dy; ++k) stamp(x1 + sgn * rounded(adx * k, dy), y1 + k);
  } else {
    for (int64_t t = 0; t <= adx; ++t) stamp(x1 + sgn * t, y1 + rounded(dy * t, adx));
  }
  return ink;
}

TEST(Shapes, StrokesMatchThePenStampedOnEveryLinePixel) {
  std::mt19937 rng(5);
  constexpr int64_t kSide = 40;
  // Values run from -20 to 59 around a picture 40 wide, so many lines start, end or pass outside
  // it. The cast comes before the subtraction because the generator's unsigned numbers would wrap
  // below zero.
  auto coordinate = [&] { return static_cast<int64_t>(rng() % 80) - 20; };
  for (int trial = 0; trial < 2000; ++trial) {
    const int64_t x1 = coordinate(), y1 = coordinate();
    // Short lines too, where rounding at the halves decides most pixels.
    const bool short_line = trial % 2 == 0;
    // The far end lies within 4 pixels of the first in each direction.
    const int64_t x2 = short_line ? x1 + static_cast<int64_t>(rng() % 9) - 4 : coordinate();
    const int64_t y2 = short_line ? y1 + static_cast<int64_t>(rng() % 9) - 4 : coordinate();
    const int64_t pw = 1 + static_cast<int64_t>(rng() % 9), ph = 1 + static_cast<int64_t>(rng() % 9);
    Picture p(kSide, kSide);
    Graphics& g = p.graphics();
    g.setPenWidth(pw);
    g.setPenHeight(ph);
    g.DrawLine(static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
               static_cast<double>(y2));
    const std::vector<bool> want = stamped_line(x1, y1, x2, y2, pw, ph, kSide);
    // Comparing every pixel as ink or no ink catches surplus pixels as well as missing ones, and
    // the message holds all that is needed to repeat the line.
    for (int64_t y = 0; y < kSide; ++y)
      for (int64_t x = 0; x < kSide; ++x)
        ASSERT_EQ(p.Pixel(x, y).value() != kWhite, want[static_cast<size_t>(y * kSide + x)])
            << "line (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ") pen " << pw << " x "
            << ph << " at (" << x << ", " << y << ")";
  }
}

TEST(Shapes, LineUsesForeColor) {
  Picture p(10, 10);
  Graphics& g = p.graphics();
  g.setForeColor(base::rgb(178, 178, 254));
  g.DrawLine(0, 5, 9, 5);
  EXPECT_EQ(p.Pixel(4, 5), base::rgb(178, 178, 254));
  EXPECT_EQ(p.Pixel(4, 4).value(), kWhite);
}

TEST(Shapes, FillRectAndClearRect) {
  Picture p(20, 20);
  Graphics& g = p.graphics();
  g.setForeColor(base::rgb(0, 0, 255));
  g.FillRect(2, 3, 4, 5);
  test::Ink ink = ink_of(p);
  // 4 columns by 5 rows, with the last column at 2 + 4 - 1 = 5 and the last row at 3 + 5 - 1 = 7.
  EXPECT_EQ(ink.count, 20);
  EXPECT_EQ(ink.left, 2);
  EXPECT_EQ(ink.top, 3);
  EXPECT_EQ(ink.right, 5);
  EXPECT_EQ(ink.bottom, 7);
  // Fractions truncate toward zero.
  g.FillRect(10.9, 10.9, 1.9, 1.9);
  // 10.9 becomes 10 and 1.9 becomes 1, which adds a single pixel at (10, 10). Rounding would have
  // added a 2 x 2 square at (11, 11).
  EXPECT_EQ(ink_of(p).count, 21);
  EXPECT_NE(p.Pixel(10, 10).value(), kWhite);

  // A side of zero or less draws nothing; a negative one is not taken as a rectangle reaching the
  // other way.
  for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 5}, {5, -3}}) g.FillRect(12, 12, w, h);
  EXPECT_EQ(ink_of(p).count, 21);

  g.ClearRect(0, 0, 4, 20);
  // The cleared area covers columns 0 to 3, so the first rectangle loses its columns 2 and 3 over
  // 5 rows: 21 - 10 = 11. ForeColor must still be blue after painting white.
  EXPECT_EQ(ink_of(p).count, 11);
  EXPECT_EQ(g.ForeColor(), base::rgb(0, 0, 255));
}

TEST(Shapes, FillOvalIsInscribedAndIgnoresThePen) {
  // Carries the pixel count from the round with pen 1 to the round with pen 6, where it must be
  // the same.
  int64_t count_thin = 0;
  for (int64_t pen : {1, 6}) {
    Picture p(50, 40);
    Graphics& g = p.graphics();
    g.setPenWidth(pen);
    g.setPenHeight(pen);
    g.FillOval(10, 10, 20, 10);
    const test::Ink ink = ink_of(p);
    // The oval has to touch all four sides of its box, 10 + 20 - 1 = 29 and 10 + 10 - 1 = 19,
    // while leaving the corners white.
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.right, 29);
    EXPECT_EQ(ink.top, 10);
    EXPECT_EQ(ink.bottom, 19);
    EXPECT_EQ(p.Pixel(10, 10).value(), kWhite) << "corner of the rectangle";
    EXPECT_EQ(p.Pixel(29, 19).value(), kWhite) << "corner of the rectangle";
    EXPECT_NE(p.Pixel(20, 15).value(), kWhite);
    if (pen == 1)
      count_thin = ink.count;
    else
      EXPECT_EQ(ink.count, count_thin);
  }
}

TEST(Shapes, SmallOvalsFillTheirBox) {
  // At 1 and 2 pixels no corner may be cut off, so the whole square is filled.
  for (int64_t n : {1, 2}) {
    Picture p(10, 10);
    p.graphics().FillOval(3, 3, n, n);
    EXPECT_EQ(ink_of(p).count, n * n) << n;
  }
}

// The outline is the filled oval less the oval shrunk by the pen on every side, for outlines
// drawn one after another (the kept shapes of both sizes) and cut by the picture's edges.
TEST(Shapes, DrawOvalIsTheOvalLessTheOvalInsideThePen) {
  std::mt19937 rng(9);
  constexpr int64_t kSide = 48;
  // Both pictures serve all the trials and are cleared at the start of each, so shapes kept from
  // earlier outlines are used again under other positions and pens.
  Picture drawn(kSide, kSide), cut(kSide, kSide);
  for (int trial = 0; trial < 400; ++trial) {
    const int64_t x = static_cast<int64_t>(rng() % 60) - 12, y = static_cast<int64_t>(rng() % 60) - 12;
    const int64_t w = 1 + static_cast<int64_t>(rng() % 40), h = 1 + static_cast<int64_t>(rng() % 40);
    const int64_t pw = 1 + static_cast<int64_t>(rng() % 6), ph = 1 + static_cast<int64_t>(rng() % 6);
    const auto d = [](int64_t v) { return static_cast<double>(v); };
    drawn.graphics().ClearRect(0, 0, kSide, kSide);
    cut.graphics().ClearRect(0, 0, kSide, kSide);
    Graphics& g = drawn.graphics();
    g.setForeColor(base::rgb(0, 0, 0));
    g.setPenWidth(pw);
    g.setPenHeight(ph);
    g.DrawOval(d(x), d(y), d(w), d(h));
    Graphics& c = cut.graphics();
    c.setForeColor(base::rgb(0, 0, 0));
    c.FillOval(d(x), d(y), d(w), d(h));
    // White painted over the black oval cuts the hole, which builds the expected outline from
    // FillOval alone.
    c.setForeColor(base::rgb(255, 255, 255));
    // The hole exists only when something is left between the two pen widths. A width of 12 with a
    // pen of 6 leaves 0, so the oval stays solid; 13 leaves a hole 1 pixel wide.
    if (w > 2 * pw && h > 2 * ph) c.FillOval(d(x + pw), d(y + ph), d(w - 2 * pw), d(h - 2 * ph));
    for (int64_t v = 0; v < kSide; ++v)
      for (int64_t u = 0; u < kSide; ++u)
        ASSERT_EQ(drawn.Pixel(u, v), cut.Pixel(u, v))
            << "oval " << x << ", " << y << ", " << w << " x " << h << " pen " << pw << " x " << ph
            << " at (" << u << ", " << v << ")";
  }
}

TEST(Shapes, DrawOvalOutlineLiesInsideItsRectangle) {
  Picture p(50, 40);
  Graphics& g = p.graphics();
  g.setPenWidth(2);
  g.setPenHeight(2);
  // A pen of 2 leaves a hollow oval in the box from (12, 12), 16 x 12. That is why ink is expected
  // at 10 and 11 on the middle row and column, and white from 12 on.
  g.DrawOval(10, 10, 20, 16);
  const test::Ink ink = ink_of(p);
  EXPECT_EQ(ink.left, 10);
  EXPECT_EQ(ink.right, 29);
  EXPECT_EQ(ink.top, 10);
  EXPECT_EQ(ink.bottom, 25);
  // Two pixels of pen at the middle of the left side, then the hollow inside.
  EXPECT_NE(p.Pixel(10, 18).value(), kWhite);
  EXPECT_NE(p.Pixel(11, 18).value(), kWhite);
  EXPECT_EQ(p.Pixel(12, 18).value(), kWhite);
  EXPECT_EQ(p.Pixel(20, 18).value(), kWhite);
  EXPECT_NE(p.Pixel(20, 10).value(), kWhite);
  EXPECT_NE(p.Pixel(20, 11).value(), kWhite);
  EXPECT_EQ(p.Pixel(20, 12).value(), kWhite);

  // A pen as thick as the oval fills it; no pen draws nothing.
  Picture q(50, 40);
  q.graphics().setPenWidth(20);
  q.graphics().setPenHeight(20);
  q.graphics().DrawOval(10, 10, 20, 16);
  Picture filled(50, 40);
  filled.graphics().FillOval(10, 10, 20, 16);
  EXPECT_EQ(ink_of(q).count, ink_of(filled).count);
  Picture none(50, 40);
  // The height keeps its default of 1, so a zero in one direction alone is enough to draw nothing.
  none.graphics().setPenWidth(0);
  none.graphics().DrawOval(10, 10, 20, 16);
  EXPECT_TRUE(ink_of(none).empty());
}

TEST(Shapes, PolygonPointsStartAtElementOne) {
  // Element 0 holds junk that would move the polygon if it were read.
  const auto rect = points({999, 10, 10, 30, 10, 30, 20, 10, 20});
  Picture filled(40, 40), reference(40, 40);
  // The right and bottom edges of a filled polygon are left out: corners at 10 and 30 cover
  // columns 10 to 29, the same as a rectangle 20 wide.
  filled.graphics().FillPolygon(rect);
  reference.graphics().FillRect(10, 10, 20, 10);
  for (int64_t y = 0; y < 40; ++y)
    for (int64_t x = 0; x < 40; ++x)
      ASSERT_EQ(filled.Pixel(x, y), reference.Pixel(x, y)) << x << "," << y;

  Picture outline(40, 40);
  outline.graphics().DrawPolygon(rect);
  // The list does not repeat its first point, so the side from (10, 20) back to (10, 10) has to be
  // added by DrawPolygon.
  EXPECT_NE(outline.Pixel(10, 15).value(), kWhite) << "closing edge";
  EXPECT_NE(outline.Pixel(30, 20).value(), kWhite) << "corner, pen hanging from it";
  EXPECT_EQ(outline.Pixel(20, 15).value(), kWhite) << "inside";
  // The outline includes its far corners, so it is 21 columns by 11 rows: two full rows of 21, and
  // two sides of 9 for the rows between them.
  EXPECT_EQ(ink_of(outline).count, 2 * 21 + 2 * 9);

  Picture triangle(40, 40);
  triangle.graphics().FillPolygon(points({0, 0, 0, 20, 0, 0, 20}));
  EXPECT_NE(triangle.Pixel(2, 2).value(), kWhite);
  // The slanted side joins (20, 0) and (0, 20), where x + y is 20; at (15, 15) the sum is 30, well
  // outside.
  EXPECT_EQ(triangle.Pixel(15, 15).value(), kWhite);
}

TEST(Shapes, DegeneratePolygonsDrawLittleOrNothing) {
  Picture p(20, 20);
  Graphics& g = p.graphics();
  g.FillPolygon(base::Array<int64_t>());
  g.FillPolygon(points({0}));
  g.FillPolygon(points({0, 1, 1, 5, 5}));        // two points
  g.FillPolygon(points({0, 1, 1, 5, 5, 9, 9}));  // collinear
  g.DrawPolygon(base::Array<int64_t>());
  // One check covers all the calls above: no elements, no points, and shapes without area.
  EXPECT_TRUE(ink_of(p).empty());
  g.FillPolygon(points({0, 0, 0, 10, 0, 10, 10, 0, 10, 77}));  // trailing odd element
  // The last value has no partner and is ignored. The four whole points before it make a 10 x 10
  // square, hence 100.
  EXPECT_EQ(ink_of(p).count, 100);
}

TEST(Shapes, OffPictureCoordinatesAreClipped) {
  Picture p(20, 20);
  Graphics& g = p.graphics();
  g.FillRect(-5, -5, 10, 10);
  // The rectangle spans -5 to 4 on each axis, so 5 x 5 pixels remain. Clipping must cut the size
  // as well as move the start.
  EXPECT_EQ(ink_of(p).count, 25);

  Picture line(20, 20);
  // Ends this far out do not fit in 32 bits, yet the line must still cross all 20 columns.
  line.graphics().DrawLine(-1e12, 5, 1e12, 5);
  line.graphics().DrawLine(-100, -100, 50, 50);
  // The diagonal crosses row 5 at (5, 5), which the level line has already filled, so the row
  // still holds exactly 20.
  EXPECT_EQ(test::ink_in_rows(line, 5, 5), 20);
  EXPECT_NE(line.Pixel(0, 0).value(), kWhite);
  EXPECT_NE(line.Pixel(19, 19).value(), kWhite);
  // The diagonal must keep to its pixels after clipping; ink at (1, 0) would mean it had been
  // shifted or thickened.
  EXPECT_EQ(line.Pixel(1, 0).value(), kWhite);

  Picture oval(20, 20);
  oval.graphics().FillOval(-20, -20, 40, 40);  // centred on the corner
  EXPECT_NE(oval.Pixel(0, 0).value(), kWhite);
  EXPECT_EQ(oval.Pixel(19, 19).value(), kWhite);
}

TEST(Shapes, NonFiniteAndHugeValuesNeverFail) {
  Picture p(30, 30);
  Graphics& g = p.graphics();
  // The last value is just above the int64 maximum of about 9.22e18, so a plain cast of it would
  // be undefined in C++, as it would for the others here.
  const double bad[] = {kNaN, kInf, -kInf, 1e300, -1e300, 9.3e18};
  for (double v : bad) {
    g.DrawLine(v, 3, 10, v);
    g.DrawLine(v, v, v, v);
    g.FillRect(v, 0, 5, v);
    g.FillRect(0, 0, v, 1);
    g.FillOval(v, v, v, v);
    g.FillOval(0, 0, v, 3);
    g.DrawOval(0, 0, 3, v);
    // Polygon points are whole numbers, so the value passes through itrunc before it is stored.
    g.DrawPolygon(points({0, base::itrunc(v), 1, 5, base::itrunc(v), 9, 9}));
    g.FillPolygon(points({0, base::itrunc(v), 1, 5, base::itrunc(v), 9, 9}));
  }
  // Adding this pen to any positive coordinate overflows int64, so the far edge must be limited
  // before the sum is taken.
  g.setPenWidth(std::numeric_limits<int64_t>::max());
  g.setPenHeight(std::numeric_limits<int64_t>::max());
  g.DrawLine(5, 5, 6, 6);
  g.DrawOval(1, 1, 20, 20);
  // Hanging from (5, 5), such a pen covers everything to the right and below, down to the
  // picture's last pixel.
  EXPECT_NE(p.Pixel(29, 29).value(), kWhite);

  // NaN counts as 0.
  Picture q(10, 10);
  q.graphics().DrawLine(kNaN, kNaN, 0, 0);
  // Both ends become (0, 0), a line of no length, which stamps the default 1 x 1 pen once.
  EXPECT_EQ(ink_of(q).count, 1);
  EXPECT_NE(q.Pixel(0, 0).value(), kWhite);
}

}  // namespace
}  // namespace vextal::ui
