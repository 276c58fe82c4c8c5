// The dipole arrow's geometry in both conventions and both resolutions, its centre over the
// included atoms and its shift from the n1 and n2 fields.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "base/color.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "fields/dipole_arrow.h"

namespace vextal::fields {
namespace {

using base::rgb;
using Corners = std::array<int64_t, 6>;

struct ArrowCase {
  const char* what;
  const DipoleArrowStyle* style;
  double cx, cy;
  int64_t t;
  double mx, my;
  int64_t pen, half;
  std::array<int64_t, 4> tail_tip;
  std::array<int64_t, 2> end;
  std::array<int64_t, 2> first, last;  // starts of shaft lines 0 and 90
  std::optional<Corners> head;
};

TEST(DipoleArrow, GeometryOfBothConventionsAndResolutions) {
  const ArrowCase cases[] = {
      {"head at the negative end",
       &kDipoleArrow,
       200,
       150,
       30,
       1,
       0,
       5,
       2,
       {290, 150, 110, 150},
       {117, 148},
       {288, 148},
       {126, 148},
       Corners{110, 150, 132, 143, 132, 157}},
      {"its four-times twin",
       &kDipoleArrowHr,
       800,
       600,
       30,
       1,
       0,
       16,
       8,
       {1160, 600, 440, 600},
       {487, 592},
       {1152, 592},
       {522, 592},
       Corners{440, 600, 530, 570, 530, 630}},
      {"+y puts that head below the centre",
       &kDipoleArrow,
       200,
       150,
       30,
       0,
       1,
       5,
       2,
       {200, 60, 200, 240},
       {198, 229},
       {198, 58},
       {198, 220},
       Corners{200, 240, 193, 218, 207, 218}},
      {"the shortest slider has a head of no size",
       &kDipoleArrow,
       200,
       150,
       1,
       1,
       0,
       2,
       1,
       {203, 150, 197, 150},
       {196, 149},
       {202, 149},
       {196, 149},
       Corners{197, 150, 197, 150, 197, 150}},
      {"a short vector's head reaches behind the tail",
       &kDipoleArrow,
       200,
       150,
       30,
       0.1,
       0,
       5,
       2,
       {209, 150, 191, 150},
       {189, 148},
       {207, 148},
       {190, 148},
       Corners{191, 150, 213, 143, 213, 157}},
      {"IUPAC: head at the positive end",
       &kDipoleArrowIupac,
       200,
       150,
       30,
       1,
       0,
       5,
       2,
       {110, 150, 290, 150},
       {279, 148},
       {108, 148},
       {270, 148},
       Corners{290, 150, 268, 157, 268, 143}},
      {"IUPAC four-times",
       &kDipoleArrowIupacHr,
       200,
       150,
       30,
       1,
       0,
       16,
       8,
       {-160, 150, 560, 150},
       {496, 142},
       {-168, 142},
       {461, 142},
       Corners{560, 150, 470, 180, 470, 120}},
      {"IUPAC +y puts the tip above the centre",
       &kDipoleArrowIupac,
       200,
       150,
       30,
       0,
       1,
       5,
       2,
       {200, 240, 200, 60},
       {198, 67},
       {198, 238},
       {198, 76},
       Corners{200, 60, 207, 82, 193, 82}},
      {"slider 0: one dot, no head",
       &kDipoleArrowIupac,
       200,
       150,
       0,
       1,
       0,
       2,
       1,
       {200, 150, 200, 150},
       {199, 149},
       {199, 149},
       {199, 149},
       std::nullopt},
      {"a vector along the view: one dot, no head",
       &kDipoleArrow,
       200,
       150,
       30,
       0,
       0,
       5,
       2,
       {200, 150, 200, 150},
       {198, 148},
       {198, 148},
       {198, 148},
       std::nullopt},
  };
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto a = dipole_arrow(c.cx, c.cy, c.t, c.mx, c.my, *c.style);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->pen, c.pen);
    EXPECT_EQ(a->half, c.half);
    EXPECT_EQ((std::array<int64_t, 4>{a->tail_x, a->tail_y, a->tip_x, a->tip_y}), c.tail_tip);
    EXPECT_EQ((std::array<int64_t, 2>{a->end_x, a->end_y}), c.end);
    EXPECT_EQ((std::array<int64_t, 2>{a->shaft[0].x, a->shaft[0].y}), c.first);
    EXPECT_EQ((std::array<int64_t, 2>{a->shaft[90].x, a->shaft[90].y}), c.last);
    EXPECT_EQ(a->head, c.head);
    EXPECT_EQ(a->head_color, c.style->head);
  }
}

TEST(DipoleArrow, ShaftRunsRedAtThePositiveEndToBlueAtTheNegative) {
  const auto plain = dipole_arrow(200, 150, 30, 1, 0, kDipoleArrow);
  const auto iupac = dipole_arrow(200, 150, 30, 1, 0, kDipoleArrowIupac);
  ASSERT_TRUE(plain && iupac);
  // Line k of one convention starts from the other end, in the colour of line 90 - k.
  const std::array<std::array<int64_t, 3>, 4> rows{
      {{0, 198, 15}, {45, 99, 85}, {89, 2, 153}, {90, 0, 155}}};
  for (const auto& [k, red, blue] : rows) {
    EXPECT_EQ(plain->shaft[static_cast<size_t>(k)].color, rgb(red, 0, blue)) << k;
    EXPECT_EQ(iupac->shaft[static_cast<size_t>(90 - k)].color, rgb(red, 0, blue)) << k;
  }
  EXPECT_EQ(plain->head_color, rgb(0, 0, 150));
  EXPECT_EQ(kDipoleArrowHr.head, rgb(0, 0, 120));
  EXPECT_EQ(iupac->head_color, rgb(180, 0, 0));
}

TEST(DipoleArrow, TruncatesTowardZeroAndDrawsNothingForAnUndefinedDirection) {
  const auto far = dipole_arrow(800, 600, 100, 1, 0, kDipoleArrowHr);
  ASSERT_TRUE(far);
  EXPECT_EQ(far->end_x, -238);  // from -238.59
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(dipole_arrow(200, 150, 30, nan, 0, kDipoleArrow));
  EXPECT_FALSE(dipole_arrow(200, 150, 30, 0, nan, kDipoleArrowIupacHr));
  EXPECT_FALSE(
      dipole_arrow(200, 150, 30, std::numeric_limits<double>::infinity(), 0, kDipoleArrowIupac));
}

TEST(DipoleArrow, ShiftComesFromN1AndN2WhileChecked) {
  EXPECT_EQ(dipole_shift(true, "12.9", "-3.7"), (std::array<int64_t, 2>{12, -3}));
  EXPECT_EQ(dipole_shift(true, "", "word"), (std::array<int64_t, 2>{0, 0}));
  EXPECT_EQ(dipole_shift(false, "12.9", "-3.7"), (std::array<int64_t, 2>{0, 0}));
  // Beyond the integer range the shift stops at its end.
  EXPECT_EQ(dipole_shift(true, "1e300", "0")[0], std::numeric_limits<int64_t>::max());
}

TEST(DipoleArrow, CentreIsTheMeanOfTheIncludedAtomsOfTheMolecule) {
  core::Globals g;
  core::MainWindowState w;
  g.natoms = 4;
  g.igx.redim(10);
  g.igy.redim(10);
  w.Qdipole_include.redim(10);
  const int64_t xs[] = {0, 100, 200, 300, 400, 900, 900};
  for (int64_t i = 1; i <= 6; ++i) {
    g.igx[i] = xs[i];
    g.igy[i] = 2 * xs[i];
    w.Qdipole_include[i] = true;
  }
  w.Qdipole_include[3] = false;
  w.n1_dipole = 1;
  w.n2_dipole = 6;  // atoms 5 and 6 are left from a larger molecule
  EXPECT_EQ(dipole_centre(g, w), (std::array<double, 2>{700.0 / 3, 1400.0 / 3}));
  w.n1_dipole = -3;
  w.n2_dipole = 2;
  EXPECT_EQ(dipole_centre(g, w), (std::array<double, 2>{150, 300}));
  w.n1_dipole = 3;
  w.n2_dipole = 3;  // in the range but not included
  EXPECT_FALSE(dipole_centre(g, w));
  w.n1_dipole = 4;
  w.n2_dipole = 1;
  EXPECT_FALSE(dipole_centre(g, w));
  g.natoms = 0;
  w.n1_dipole = 1;
  w.n2_dipole = 6;
  EXPECT_FALSE(dipole_centre(g, w));
}

}  // namespace
}  // namespace vextal::fields
