// Text at its baseline, measuring, fonts, turned text and the caution sign.

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "base/color.h"
#include "probe.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/picture_qt.h"

namespace vextal::ui {
namespace {

using test::ink_of;
using test::kWhite;

// Draws text and the caution sign into small off-screen pictures through Graphics, then judges the
// pixels by their ink bounds, counts or colours. Measuring tests need no drawing and compare
// widths or heights with one another. Most limits are ranges, since glyph shapes and antialiasing
// vary with the font. Exact equality is kept for cases where two calls must agree, such as a first
// line drawn with and without a second one below it.
TEST(Text, DrawStringSitsOnItsBaseline) {
  Picture p(120, 60);
  Graphics& g = p.graphics();
  g.setTextFont("Helvetica");
  g.setTextSize(20);
  g.DrawString("xx", 10, 40);
  const test::Ink ink = ink_of(p);
  ASSERT_FALSE(ink.empty());
  EXPECT_LT(ink.top, 40 - 5) << "x-height above the baseline";
  EXPECT_LE(ink.bottom, 40) << "nothing below the baseline but antialiasing";
  EXPECT_GE(ink.left, 9);
  EXPECT_LE(ink.left, 13) << "left end at x";

  Picture q(120, 60);
  q.graphics().setTextSize(20);
  q.graphics().DrawString("gy", 10, 30);
  EXPECT_GT(ink_of(q).bottom, 31) << "descenders go below";
}

// Both lines lack descenders, so the two bottoms differ by about one line height, 10 to 30 pixels
// at size 16. A "\r\n" counted as two breaks would push "cd" beyond that range.
TEST(Text, LineEndsStartNewLines) {
  for (const char* text : {"ab\ncd", "ab\rcd", "ab\r\ncd"}) {
    Picture one(100, 100), two(100, 100);
    for (Picture* p : {&one, &two}) p->graphics().setTextSize(16);
    one.graphics().DrawString("ab", 5, 30);
    two.graphics().DrawString(text, 5, 30);
    const test::Ink a = ink_of(one), b = ink_of(two);
    EXPECT_EQ(b.top, a.top) << text;
    EXPECT_GT(b.bottom, a.bottom + 10) << text;
    EXPECT_LT(b.bottom, a.bottom + 30) << text;
    EXPECT_EQ(test::ink_in_rows(two, 0, 30), test::ink_in_rows(one, 0, 30)) << text;
  }
}

TEST(Text, WidthGrowsWithSizeAndWeight) {
  Picture p(10, 10);
  Graphics& g = p.graphics();
  g.setTextFont("Helvetica");
  // Starting at 0 makes the first size prove a positive width as well.
  double previous = 0;
  for (float size : {8.f, 12.f, 20.f, 40.f}) {
    g.setTextSize(size);
    const double w = g.StringWidth("Hello world");
    EXPECT_GT(w, previous) << size;
    previous = w;
  }
  g.setTextSize(24);
  const double regular = g.StringWidth("Hello world");
  g.setBold(true);
  EXPECT_GT(g.StringWidth("Hello world"), regular);
  EXPECT_EQ(g.StringWidth(""), 0);
  // Both sides are still measured in bold. Adding up the lines, or counting the break as a
  // character, would make the left side wider.
  EXPECT_EQ(g.StringWidth("ab\nHello world"), g.StringWidth("Hello world")) << "widest line";

  // Size 0 is the default 12.
  g.setBold(false);
  g.setTextSize(12);
  const double twelve = g.StringWidth("Hello");
  g.setTextSize(0);
  EXPECT_EQ(g.StringWidth("Hello"), twelve);
  // The getter still answers 0, so the default is applied when text is measured and does not
  // replace the stored size.
  EXPECT_EQ(g.TextSize(), 0);
}

TEST(Text, StringHeightCountsLines) {
  Picture p(10, 10);
  Graphics& g = p.graphics();
  g.setTextSize(12);
  // The second argument is the width to wrap at: 12900 is far wider than the word, and 0 below
  // gives the same single-line height.
  const int64_t one = g.StringHeight("Energy", 12900);
  EXPECT_GE(one, 12);
  EXPECT_LE(one, 24);
  EXPECT_EQ(g.StringHeight("Energy", 0), one);
  EXPECT_GT(g.StringHeight("Energy\nlevels", 12900), one);
  // More than twice the height of one line means that wrapping at 40 pixels gave at least three
  // lines.
  EXPECT_GT(g.StringHeight("several words that cannot fit in forty pixels", 40), 2 * one);
}

TEST(Text, EveryFamilyNameDraws) {
  for (const char* family :
       {"Helvetica", "Geneva", "Monaco", "Courier", "System", "NoSuchFont", ""}) {
    Picture p(100, 40);
    Graphics& g = p.graphics();
    g.setTextFont(family);
    g.setTextSize(14);
    g.DrawString("Abc", 2, 30);
    EXPECT_GT(ink_of(p).count, 10) << family;
    EXPECT_GT(g.StringWidth("Abc"), 10) << family;
    const bool mono = std::string(family) == "Monaco" || std::string(family) == "Courier";
    // The comparison works both ways: the two fixed-width names must give equal widths, and the
    // other names, the unknown one included, must give different ones.
    EXPECT_EQ(g.StringWidth("iiii") == g.StringWidth("WWWW"), mono) << family;
  }
}

TEST(Text, ForeignBytesAndSymbolsDraw) {
  Picture p(200, 40);
  Graphics& g = p.graphics();
  g.setTextSize(14);
  // The lone bytes 0xB0 and 0xC3 are not valid UTF-8, while the third string is. Neither kind may
  // measure as nothing.
  for (const char* text : {"\xB0", "\xC3", "2.0 \xC3\x85 \xC2\xB1 0.1\xC2\xB0", "\xFF\xFE\x00junk"})
    EXPECT_GT(g.StringWidth(text), 0) << text;
  g.DrawString("\xC5", 5, 30);  // Latin-1 A-ring
  EXPECT_FALSE(ink_of(p).empty());
}

TEST(Text, StateSurvivesReadingThePixels) {
  Picture p(100, 60);
  Graphics& g = p.graphics();
  g.setTextSize(20);
  g.setForeColor(base::rgb(255, 0, 0));
  g.DrawString("W", 5, 25);
  EXPECT_FALSE(ink_of(p).empty());  // ends the painter
  g.setForeColor(base::rgb(0, 0, 255));
  g.DrawString("W", 50, 25);
  // Both letters are drawn by now, so this later colour must not change them.
  g.setForeColor(base::rgb(0, 0, 0));
  bool red_left = false, blue_right = false, red_right = false;
  for (int64_t y = 0; y < 60; ++y)
    for (int64_t x = 0; x < 100; ++x) {
      const base::Color c = p.Pixel(x, y);
      if (c.value() == kWhite) continue;
      // Antialiased edges blend towards white, so only strong colour counts. The size 20 "W" at x
      // = 5 ends well before column 50, which keeps the two letters in separate halves.
      const bool red = c.red() > 200 && c.blue()<100, blue = c.blue()> 200 && c.red() < 100;
      if (x < 50) red_left |= red;
      if (x >= 50) blue_right |= blue, red_right |= red;
    }
  EXPECT_TRUE(red_left);
  EXPECT_TRUE(blue_right);
  EXPECT_FALSE(red_right);
}

TEST(Text, VectorTextTurnsAboutItsBaselineStart) {
  VectorText text;
  text.Text = "Energy";
  text.TextSize = 16;
  text.FillColor = base::rgb(255, 0, 0);

  Picture flat(150, 150), reference(150, 150);
  flat.graphics().DrawObject(text, 40, 100);
  // Taking the font from the object keeps the two drawings comparable whatever its default font
  // is.
  reference.graphics().setTextFont(text.TextFont);
  reference.graphics().setTextSize(16);
  reference.graphics().DrawString("Energy", 40, 100);
  const test::Ink a = ink_of(flat), b = ink_of(reference);
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.top, b.top);
  EXPECT_EQ(a.right, b.right);
  EXPECT_EQ(a.bottom, b.bottom);
  // Red blended with white keeps green and blue equal, as in (255, 128, 128), so the check holds
  // wherever the middle falls on a letter's edge.
  const base::Color c = flat.Pixel((a.left + a.right) / 2, (a.top + a.bottom) / 2);
  EXPECT_TRUE(c.value() == kWhite || c.green() == c.blue()) << "drawn in the fill colour";

  // -pi/2 reads upward: the text rises from (x, y), its letters left of x and only the
  // descenders of "gy" right of it.
  text.Rotation = -std::numbers::pi / 2;
  Picture up(150, 150);
  up.graphics().DrawObject(text, 40, 100);
  const test::Ink u = ink_of(up);
  const int64_t length = b.right - b.left;
  EXPECT_GT(u.bottom - u.top, 2 * (u.right - u.left));
  EXPECT_LE(u.bottom, 101);
  // The width of the level text becomes the height of the turned one: 50 pixels of ink would put
  // the top near row 50.
  EXPECT_NEAR(static_cast<double>(u.top), 100.0 - static_cast<double>(length), 3);
  EXPECT_LE(u.right, 40 + 6);
  EXPECT_GE(u.left, 40 - 20);
  EXPECT_LT(u.left, 40 - 8);
}

TEST(Text, CautionIconFitsItsSquareAndLeavesTheStateAlone) {
  Picture p(64, 64);
  Graphics& g = p.graphics();
  // Blue and a width of 3 are set first so that a colour or pen left behind by the icon would show
  // up below.
  g.setForeColor(base::rgb(0, 0, 255));
  g.setPenWidth(3);
  g.DrawCautionIcon(10, 20);
  const test::Ink ink = ink_of(p);
  EXPECT_GE(ink.left, 10);
  EXPECT_GE(ink.top, 20);
  // The icon's square has 32 pixels a side, so from (10, 20) its last column is 10 + 31 = 41 and
  // its last row 51.
  EXPECT_LE(ink.right, 41);
  EXPECT_LE(ink.bottom, 51);
  EXPECT_GT(ink.right - ink.left, 24);
  const base::Color body = p.Pixel(10 + 10, 20 + 24);
  EXPECT_GT(body.red(), 200);
  EXPECT_GT(body.green(), 150);
  EXPECT_LT(body.blue(), 60) << "yellow triangle";
  EXPECT_LT(p.Pixel(10 + 16, 20 + 15).red(), 60) << "black mark";
  EXPECT_EQ(g.ForeColor(), base::rgb(0, 0, 255));
  EXPECT_EQ(g.PenWidth(), 3);
  g.setTextSize(20);
  // Starting at x = 44 puts the letter right of the icon, so the scan below meets text pixels and
  // none of the yellow triangle.
  g.DrawString("W", 44, 62);
  bool blue = false, yellow = false;
  for (int64_t y = 40; y < 64; ++y)
    for (int64_t x = 44; x < 64; ++x) {
      const base::Color c = p.Pixel(x, y);
      if (c.value() == kWhite) continue;
      blue |= c.blue() > 200 && c.red() < 100;
      yellow |= c.red() > 150 && c.blue() < 100;
    }
  EXPECT_TRUE(blue) << "text still in ForeColor";
  EXPECT_FALSE(yellow);
}

}  // namespace
}  // namespace vextal::ui
