/*
 * Checks that colours pack into one 0xRRGGBB value, whether built from channels or from hue,
 * saturation and value. Out-of-range input is clamped or wrapped instead of refused, and the
 * tables compare the resulting channels.
 */
#include "base/color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace vextal::base {
namespace {

static_assert(rgb(1, 2, 3).value() == 0x010203);
// The top byte is dropped, so colours differing only there hold the same value.
static_assert(Color(0xFF123456u).value() == 0x123456);

TEST(Color, RgbClampsAndTruncatesChannels) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Clamping must come before narrowing: 300 cut to a byte would be 44, not 255. NaN gives 0, and
  // fractions are dropped, so 254.99 stays 254.
  const struct {
    Color c;
    int r, g, b;
  } cases[] = {
      {rgb(255, 0, 0), 255, 0, 0},
      {rgb(-148, 512, 128), 0, 255, 128},
      {rgb(12.9, -0.5, 255.7), 12, 0, 255},
      {rgb(nan, 1e300, -1e300), 0, 255, 0},
      {rgb(int64_t{-1} << 40, uint32_t{300}, uint8_t{7}), 0, 255, 7},
      {rgb(0.99f, 254.99, 100), 0, 254, 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.c.red(), c.r);
    EXPECT_EQ(c.c.green(), c.g);
    EXPECT_EQ(c.c.blue(), c.b);
    EXPECT_EQ(c.c.value(), static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b));
  }
  EXPECT_EQ(rgb(10, 20, 30), Color(0x0A141E));
  EXPECT_NE(rgb(10, 20, 30), rgb(10, 20, 31));
  EXPECT_EQ(Color{}, rgb(0, 0, 0));
}

TEST(Color, HsvOfTheStandardModel) {
  // Hue is a fraction of the full circle. Unlike rgb, channels round to nearest: half of 255 is
  // 127.5 and gives 128. A NaN hue acts as 0, hence red.
  const struct {
    double h, s, v;
    int r, g, b;
  } cases[] = {
      {0, 1, 1, 255, 0, 0},         {1.0 / 3, 1, 1, 0, 255, 0},
      {2.0 / 3, 1, 1, 0, 0, 255},   {0.662, 1, 1, 0, 7, 255},  // the colour chooser's first hue
      {1.0 / 6, 1, 1, 255, 255, 0}, {0.5, 0.5, 0.5, 64, 128, 128},
      {0.3, 0, 1, 255, 255, 255},   {0.3, 1, 0, 0, 0, 0},
      {1, 1, 1, 255, 0, 0},        // the hue wraps around the circle
      {1.0 / 3, 2, 1, 0, 255, 0},  // saturation and value are clamped to 0..1
      {0.3, 1, -1, 0, 0, 0},        {std::nan(""), 1, 1, 255, 0, 0},
  };
  for (const auto& c : cases) {
    const Color col = hsv(c.h, c.s, c.v);
    EXPECT_EQ(col.red(), c.r) << c.h << ' ' << c.s << ' ' << c.v;
    EXPECT_EQ(col.green(), c.g) << c.h << ' ' << c.s << ' ' << c.v;
    EXPECT_EQ(col.blue(), c.b) << c.h << ' ' << c.s << ' ' << c.v;
  }
  EXPECT_EQ(hsv(-0.25, 1, 1), hsv(0.75, 1, 1));
  EXPECT_EQ(hsv(2.4, 0.7, 0.9), hsv(0.4, 0.7, 0.9));
}

}  // namespace
}  // namespace vextal::base
