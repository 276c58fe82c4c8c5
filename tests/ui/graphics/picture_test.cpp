// Pictures: making them, their state, drawing one into another, saving and loading.

#include "ui/picture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/color.h"
#include "probe.h"
#include "ui/graphics.h"
#include "ui/graphics_impl.h"
#include "ui/picture_qt.h"

namespace vextal::ui {
namespace {

using test::ink_of;
using test::kWhite;

// Color values compare directly with what Pixel returns, while kWhite is a plain 0xRRGGBB number,
// so comparisons with white go through value().
const base::Color kRed = base::rgb(255, 0, 0);
const base::Color kBlue = base::rgb(0, 0, 255);
const base::Color kBlack = base::rgb(0, 0, 0);

TEST(Picture, NewPicturesAreWhiteAndKeepExactColoursAtEitherDepth) {
  for (int depth : {16, 32}) {
    Picture p(7, 5, depth);
    EXPECT_EQ(p.Width(), 7);
    EXPECT_EQ(p.Height(), 5);
    EXPECT_EQ(p.Depth(), depth);
    EXPECT_TRUE(ink_of(p).empty());
    EXPECT_EQ(p.HorizontalResolution(), 72);
    EXPECT_EQ(p.VerticalResolution(), 72);
    // At 16 bits of depth this colour would not survive real 5-bit channels: 178 would come back
    // as 176 or 181. The check below therefore requires Depth to be reported without limiting the
    // pixels.
    p.graphics().setForeColor(base::rgb(178, 178, 254));
    p.graphics().FillRect(0, 0, 1, 1);
    EXPECT_EQ(p.Pixel(0, 0), base::rgb(178, 178, 254)) << depth;
  }
}

TEST(Picture, SizesOutsideTheRangeThrow) {
  // Each pair puts one bad side beside a good one, so width and height are both checked, at 0 and
  // at 32768, the nearest values outside the range.
  const std::pair<int64_t, int64_t> bad[] = {
      {0, 10}, {10, 0}, {-1, 5}, {1, 32768}, {32768, 1}, {std::numeric_limits<int64_t>::min(), 1}};
  for (auto [w, h] : bad) {
    // This checks the type thrown but discards the exception, so the size is tried again below to
    // read its message. The handler there takes a base::Exception; anything not derived from it
    // would escape and fail the test.
    EXPECT_THROW(Picture(w, h), PictureSizeError) << w << " x " << h;
    try {
      Picture p(w, h);
    } catch (const base::Exception& e) {
      EXPECT_NE(std::string(e.what()).find("1 to 32767"), std::string::npos) << e.what();
    }
  }
  // Both sides are within the range, so this must be refused for the total: 32767 x 32767 pixels
  // of 4 bytes are 4,294,705,156 bytes. The long thin picture below uses the same side and is
  // accepted.
  EXPECT_THROW(Picture(32767, 32767), PictureSizeError) << "4 GiB";
  EXPECT_NO_THROW(Picture(32767, 1));
  EXPECT_NO_THROW(Picture(1, 1));
}

TEST(Picture, GraphicsIsOneObjectWhoseStatePersists) {
  Picture p(10, 10);
  Graphics& g = p.graphics();
  // Callers may hold the reference across calls, so graphics() has to return the same object each
  // time, not a fresh one with default state.
  EXPECT_EQ(&g, &p.graphics());
  EXPECT_EQ(g.ForeColor(), kBlack);
  EXPECT_EQ(g.PenWidth(), 1);
  EXPECT_EQ(g.PenHeight(), 1);
  EXPECT_EQ(g.TextSize(), 0);
  EXPECT_FALSE(g.Bold());
  EXPECT_EQ(g.Width(), 10);
  EXPECT_EQ(g.Height(), 10);

  g.setForeColor(base::rgb(12, 34, 56));
  g.setPenWidth(3);
  // The setter stores a negative pen size as given, and it reads back as -2 below. Ignoring such a
  // pen is left to the drawing calls.
  g.setPenHeight(-2);
  g.setTextFont("Helvetica");
  // 10.5 has an exact float value, so the equality check below needs no tolerance.
  g.setTextSize(10.5f);
  g.setBold(true);
  g.setUseOldRenderer(true);
  g.DrawLine(0, 0, 5, 5);
  (void)qimage(p);  // ends the painter; the state must outlive it
  Graphics& again = p.graphics();
  EXPECT_EQ(again.ForeColor(), base::rgb(12, 34, 56));
  EXPECT_EQ(again.ForeColor().red(), 12);
  EXPECT_EQ(again.PenWidth(), 3);
  EXPECT_EQ(again.PenHeight(), -2);
  EXPECT_EQ(again.TextFont(), "Helvetica");
  EXPECT_EQ(again.TextSize(), 10.5f);
  EXPECT_TRUE(again.Bold());
  EXPECT_TRUE(again.UseOldRenderer());
}

TEST(Picture, ResizingKeepsTheGraphicsAndWhatFits) {
  Picture p(4, 4);
  Graphics& g = p.graphics();
  g.setForeColor(kRed);
  g.setPenWidth(2);
  g.FillRect(0, 0, 4, 4);
  // The width grows while the height shrinks, so one call covers both. Columns 0 to 3 of rows 0
  // and 1 stay red, columns 4 and 5 are new and white, and rows 2 and 3 are lost.
  resize_picture(p, 6, 2);
  EXPECT_EQ(&p.graphics(), &g);
  EXPECT_EQ(g.Width(), 6);
  EXPECT_EQ(g.Height(), 2);
  EXPECT_EQ(g.ForeColor(), kRed);
  EXPECT_EQ(g.PenWidth(), 2);
  EXPECT_EQ(p.Pixel(3, 1), kRed);
  EXPECT_EQ(p.Pixel(4, 0).value(), kWhite);
  // This goes through the reference taken before the resize. Column 5 did not exist then, so ink
  // there shows that the Graphics clips to the new size and writes to the new pixels.
  g.DrawLine(0, 0, 5, 0);
  EXPECT_EQ(p.Pixel(5, 0), kRed);
  // A refused size must throw before anything changes, hence the width of 6 checked afterwards.
  EXPECT_THROW(resize_picture(p, 0, 2), PictureSizeError);
  EXPECT_EQ(p.Width(), 6);
}

// Drawing writes straight into the pixels it found before; a copy of the image made meanwhile
// must not see later drawing, nor drawing after a resize land in the old pixels. Large pictures
// have memory of their own, small ones Qt's.
TEST(Picture, CopiesOfTheImageKeepTheirPixels) {
  // One side for each kind of pixel memory; the whole sequence must behave alike on both.
  for (const int64_t side : {6, 1100}) {
    Picture p(side, side);
    Graphics& g = p.graphics();
    g.setForeColor(kRed);
    g.FillRect(0, 0, 2, 2);
    // QImage copies share their pixels until one side detaches. The picture must therefore stop
    // sharing before its next write, or the red fill below would show in this copy too.
    const QImage copy = qimage(p);
    g.FillRect(0, 0, static_cast<double>(side), static_cast<double>(side));
    g.FillOvals(std::vector<FilledOval>{{0, 0, 6, 6, kBlue}});
    // pixel() returns alpha in the top byte, so the mask leaves the 0xRRGGBB part to compare. Only
    // the first 2 x 2 pixels were red when the copy was made, so (4, 4) must still be white.
    EXPECT_EQ(copy.pixel(4, 4) & 0xFFFFFFu, kWhite) << side;
    EXPECT_EQ(copy.pixel(0, 0) & 0xFFFFFFu, kRed.value()) << side;
    EXPECT_EQ(p.Pixel(3, 3), kBlue) << side;
    resize_picture(p, side + 2, side + 2);
    // No colour is set here: FillOvals leaves ForeColor at the colour of its last oval, so this
    // square in the newly added corner comes out blue.
    g.FillRect(static_cast<double>(side), static_cast<double>(side), 2, 2);
    EXPECT_EQ(p.Pixel(side + 1, side + 1), kBlue) << side;
    // The last pixel of the old area was filled red and, on the small picture, lies in the corner
    // that the 6 x 6 oval leaves out. The resize must have carried it over.
    EXPECT_EQ(p.Pixel(side - 1, side - 1), kRed) << side;
    EXPECT_EQ(copy.pixel(static_cast<int>(side) - 1, static_cast<int>(side) - 1) & 0xFFFFFFu,
              kWhite)
        << side;
  }
}

TEST(Picture, PixelsOutsideAreIgnoredAndReadWhite) {
  Picture p(4, 4);
  p.setPixel(2, 1, kRed);
  // The four positions are one step beyond each edge, where a wrong comparison at a border would
  // show first.
  for (auto [x, y] : {std::pair<int64_t, int64_t>{-1, 0}, {0, -1}, {4, 0}, {0, 4}}) {
    p.setPixel(x, y, kBlue);
    EXPECT_EQ(p.Pixel(x, y).value(), kWhite);
  }
  EXPECT_EQ(p.Pixel(2, 1), kRed);
  // The count catches a write that wraps into another row: in a picture 4 wide, (4, 0) has the
  // same offset as (0, 1), and a blue pixel there would make it 2.
  EXPECT_EQ(ink_of(p).count, 1);
}

TEST(Picture, ChangeHookRunsAfterEachDrawingCall) {
  Picture p(40, 20);
  Graphics& g = p.graphics();
  int calls = 0;
  // The hook holds a reference to the local counter, so it must not run after this test's
  // variables are gone. The empty function set near the end takes it off again.
  set_change_hook(g, [&] { ++calls; });
  EXPECT_EQ(&owner_picture(g), &p);
  g.setForeColor(kRed);
  g.DrawLine(0, 0, 3, 0);
  g.FillRect(5, 5, 2, 2);
  g.DrawString("x", 10, 15);
  // setPixel goes through the picture instead of the Graphics, yet it must run the same hook.
  p.setPixel(0, 19, kBlue);
  (void)g.StringWidth("x");  // not a drawing call
  // The four are the line, the rectangle, the string and the pixel. Setting a colour or measuring
  // text changes no pixel and does not count.
  EXPECT_EQ(calls, 4);
  // The image handed out holds everything drawn so far, text included.
  const QImage& img = qimage(p);
  EXPECT_EQ(img.pixel(5, 5), 0xFFFF0000u);
  EXPECT_EQ(img.pixel(0, 19), 0xFF0000FFu);
  EXPECT_FALSE(ink_of(p).empty());
  set_change_hook(g, {});
  g.FillRect(0, 0, 1, 1);
  EXPECT_EQ(calls, 4);
}

// The lowest channel separates the cases: (250, 245, 241) is left out, while (239, 250, 250) is
// drawn although its other two channels are as light or lighter.
TEST(Picture, TransparentPicturesLeaveWhiteAndNearWhiteOut) {
  Picture tile(4, 1);
  tile.setPixel(0, 0, base::rgb(255, 255, 255));
  tile.setPixel(1, 0, base::rgb(250, 245, 241));  // JPEG halo
  tile.setPixel(2, 0, base::rgb(239, 250, 250));  // light, but a colour
  tile.setPixel(3, 0, kRed);
  for (int transparent : {0, 1}) {
    tile.setTransparent(transparent);
    EXPECT_EQ(tile.Transparent(), transparent);
    // A new blue destination each round makes a left-out pixel visible as blue; on a white one it
    // would look the same as a white pixel that was drawn.
    Picture dest(4, 1);
    dest.graphics().setForeColor(kBlue);
    dest.graphics().FillRect(0, 0, 4, 1);
    dest.graphics().DrawPicture(tile, 0, 0);
    EXPECT_EQ(dest.Pixel(0, 0), transparent ? kBlue : base::rgb(255, 255, 255));
    EXPECT_EQ(dest.Pixel(1, 0), transparent ? kBlue : base::rgb(250, 245, 241));
    EXPECT_EQ(dest.Pixel(2, 0), base::rgb(239, 250, 250));
    EXPECT_EQ(dest.Pixel(3, 0), kRed);
  }
}

TEST(DrawPicture, OwnSizeCopiesExactlyAndClips) {
  Picture src(3, 2);
  src.setPixel(0, 0, kRed);
  src.setPixel(2, 1, kBlue);
  Picture dest(5, 5);
  dest.graphics().setForeColor(base::rgb(0, 255, 0));  // plays no part
  dest.graphics().DrawPicture(src, 2, 3);
  EXPECT_EQ(dest.Pixel(2, 3), kRed);
  EXPECT_EQ(dest.Pixel(4, 4), kBlue);
  // The source has six pixels, of which four are white and add no ink, so exactly the two coloured
  // ones may show.
  EXPECT_EQ(ink_of(dest).count, 2);
  // With the source shifted by (-2, -1), its last pixel (2, 1) lands on (0, 0), and the other five
  // fall outside and are clipped.
  dest.graphics().DrawPicture(src, -2, -1);
  EXPECT_EQ(dest.Pixel(0, 0), kBlue);

  // -10000 stands for the own size everywhere it may appear.
  Picture same(5, 5);
  same.graphics().DrawPicture(src, 2, 3, -10000, -10000, 0, 0, -10000, -10000);
  EXPECT_EQ(same.Pixel(2, 3), kRed);
  EXPECT_EQ(same.Pixel(4, 4), kBlue);
}

TEST(DrawPicture, FourToOneReductionAveragesEachBlock) {
  // Block (0,0): 8 black and 8 white pixels; block (1,0) white; block (0,1) black;
  // block (1,1) one red pixel among white.
  Picture src(8, 8);
  Graphics& s = src.graphics();
  s.setForeColor(kBlack);
  // Every other pixel is black, 8 of the 16 in the block, so the mean is 255 x 8 / 16 = 127.5. The
  // tolerance of 0.6 accepts 127 or 128.
  for (int64_t y = 0; y < 4; ++y)
    for (int64_t x = 0; x < 4; ++x)
      if ((x + y) % 2 == 0) src.setPixel(x, y, kBlack);
  s.FillRect(0, 4, 4, 4);
  src.setPixel(6, 6, kRed);

  Picture dest(2, 2);
  // The arguments are the destination's x, y, width and height, then the same four for the source.
  // 8 source pixels over 2 gives a factor of 4 on each axis.
  dest.graphics().DrawPicture(src, 0, 0, 2, 2, 0, 0, 8, 8);
  const base::Color gray = dest.Pixel(0, 0);
  EXPECT_NEAR(gray.red(), 127.5, 0.6);
  EXPECT_EQ(gray.red(), gray.green());
  EXPECT_EQ(gray.red(), gray.blue());
  EXPECT_EQ(dest.Pixel(1, 0).value(), kWhite);
  EXPECT_EQ(dest.Pixel(0, 1), kBlack);
  EXPECT_EQ(dest.Pixel(1, 1), base::rgb(255, 239, 239));  // (15 x 255 + 0) / 16 = 239.06
}

TEST(DrawPicture, ReductionsMatchTheMeanOfTheirBlocks) {
  Picture src(19, 13);
  // Neighbouring pixels differ in every direction, so a block read one pixel off gives another
  // mean. The largest values, 18 x 13 = 234, 12 x 19 = 228 and 18 x 12 = 216, all fit a channel.
  for (int64_t y = 0; y < 13; ++y)
    for (int64_t x = 0; x < 19; ++x) src.setPixel(x, y, base::rgb(x * 13, y * 19, (x * y) % 256));
  struct Case {
    int64_t kx, ky, sx, sy;
  };
  for (const Case c : {Case{4, 4, 0, 0}, Case{4, 4, 2, 1}, Case{3, 2, 1, 0}, Case{1, 3, 0, 0}}) {
    // Integer division keeps whole blocks only. For 4 x 4 blocks from (2, 1) it gives 17 / 4 = 4
    // across and 12 / 4 = 3 down, so no block reaches past the source.
    const int64_t w = (19 - c.sx) / c.kx, h = (13 - c.sy) / c.ky;
    Picture dest(w, h);
    dest.graphics().DrawPicture(src, 0, 0, w, h, c.sx, c.sy, w * c.kx, h * c.ky);
    for (int64_t j = 0; j < h; ++j)
      for (int64_t i = 0; i < w; ++i) {
        int64_t sum[3] = {0, 0, 0};
        for (int64_t b = 0; b < c.ky; ++b)
          for (int64_t a = 0; a < c.kx; ++a) {
            const base::Color px = src.Pixel(c.sx + i * c.kx + a, c.sy + j * c.ky + b);
            sum[0] += px.red();
            sum[1] += px.green();
            sum[2] += px.blue();
          }
        const double n = static_cast<double>(c.kx * c.ky);
        const base::Color got = dest.Pixel(i, j);
        // Half a level accepts either neighbour when a mean ends in exactly .5; the direction of
        // that rounding is settled by the next test.
        EXPECT_NEAR(got.red(), sum[0] / n, 0.5) << c.kx << "x" << c.ky << " at " << i << "," << j;
        EXPECT_NEAR(got.green(), sum[1] / n, 0.5);
        EXPECT_NEAR(got.blue(), sum[2] / n, 0.5);
      }
  }
}

// Whole-number reductions are exact: each channel's block sum over the block's size, halves
// rounded up, also where the destination is clipped and the source rectangle starts before the
// picture (blocks partly outside it follow the weighted rule of the test below).
TEST(DrawPicture, WholeNumberReductionsAreTheRoundedMeanExactly) {
  std::mt19937 rng(4);
  std::uniform_int_distribution<int> channel(0, 255);
  Picture src(53, 37);
  for (int64_t y = 0; y < 37; ++y)
    for (int64_t x = 0; x < 53; ++x)
      src.setPixel(x, y, base::rgb(channel(rng), channel(rng), channel(rng)));
  struct Case {
    int64_t kx, ky, x, y, sx, sy;
  };
  for (const Case c : {Case{4, 4, 0, 0, 0, 0}, Case{4, 4, -3, 2, -6, 3}, Case{2, 2, 1, -2, 5, -3},
                       Case{3, 2, -1, 0, -4, 1}, Case{5, 7, 0, 0, 2, 2}, Case{2, 1, 0, 0, 1, 0}}) {
    // The size is the same for every case, so the larger factors ask for more source than there
    // is: 20 x 4 = 80 columns of the 53. The loop below skips the blocks that do not fit.
    const int64_t w = 20, h = 15;
    Picture dest(w, h);
    dest.graphics().DrawPicture(src, c.x, c.y, w, h, c.sx, c.sy, w * c.kx, h * c.ky);
    for (int64_t j = 0; j < h; ++j)
      for (int64_t i = 0; i < w; ++i) {
        const int64_t left = c.sx + i * c.kx, top = c.sy + j * c.ky;
        // A block must lie wholly inside the source to have a plain mean. In the second case the
        // left edges run -6, -2, 2, so the first two columns of blocks are skipped.
        if (left < 0 || top < 0 || left + c.kx > 53 || top + c.ky > 37) continue;
        // A block drawn outside the destination cannot be read back, as Pixel would answer white
        // there. In the second case block column 2 goes to x = -3 + 2 = -1 and is left out.
        if (c.x + i < 0 || c.y + j < 0 || c.x + i >= w || c.y + j >= h) continue;
        int64_t sum[3] = {0, 0, 0};
        for (int64_t b = 0; b < c.ky; ++b)
          for (int64_t a = 0; a < c.kx; ++a) {
            const base::Color px = src.Pixel(left + a, top + b);
            sum[0] += px.red();
            sum[1] += px.green();
            sum[2] += px.blue();
          }
        const int64_t n = c.kx * c.ky;
        // Adding half the divisor before an integer division rounds halves up without floating
        // point. With n = 4, a sum of 2 gives (4 + 4) / 8 = 1, and a sum of 1 gives 6 / 8 = 0.
        auto mean = [n](int64_t v) { return static_cast<int>((2 * v + n) / (2 * n)); };
        ASSERT_EQ(dest.Pixel(c.x + i, c.y + j), base::rgb(mean(sum[0]), mean(sum[1]), mean(sum[2])))
            << c.kx << "x" << c.ky << " block " << i << "," << j;
      }
  }
}

// The 4:1 reduction's vector steps (eight and two canvas pixels) give the plain loops' pixels
// across a row wide enough for every step, shifted and clipped.
TEST(DrawPicture, WideReductionStepsMatchThePlainLoops) {
  std::mt19937 rng(98);
  std::uniform_int_distribution<int> channel(0, 255);
  Picture src(183, 21);
  for (int64_t y = 0; y < 21; ++y)
    for (int64_t x = 0; x < 183; ++x)
      src.setPixel(x, y, base::rgb(channel(rng), channel(rng), channel(rng)));
  for (const int64_t sx : {0, 1, 3, -5}) {
    Picture wide(50, 6), plain(50, 6);
    // 47 columns from 188 source pixels is a factor of 4, and 188 is more than the 183 there are,
    // so blocks at the right end hang over the edge. The destination x of -1 clips the first
    // column.
    wide.graphics().DrawPicture(src, -1, 0, 47, 5, static_cast<double>(sx), 1, 188, 20);
    // The switch is not tied to a picture, so it is turned back on right after the one plain
    // drawing, before an assertion below can leave the test early and affect later ones.
    use_wide_kernels(false);
    plain.graphics().DrawPicture(src, -1, 0, 47, 5, static_cast<double>(sx), 1, 188, 20);
    use_wide_kernels(true);
    for (int64_t y = 0; y < 6; ++y)
      for (int64_t x = 0; x < 50; ++x)
        ASSERT_EQ(wide.Pixel(x, y), plain.Pixel(x, y)) << "from column " << sx << " at " << x;
  }
}

TEST(DrawPicture, EachAxisHasItsOwnFactor) {
  // Four vertical stripes, two rows: x is doubled while y is halved.
  const base::Color stripes[] = {kRed, kBlue, base::rgb(0, 200, 0), base::rgb(40, 80, 120)};
  Picture src(4, 2);
  for (int64_t x = 0; x < 4; ++x)
    for (int64_t y = 0; y < 2; ++y) src.setPixel(x, y, stripes[x]);
  Picture dest(10, 3);
  // 4 source columns become 8 while 2 rows become 1. Both rows hold the same colours, so averaging
  // them changes nothing, and destination column 5 shows stripe 5 / 2 = 2.
  dest.graphics().DrawPicture(src, 0, 0, 8, 1, 0, 0, 4, 2);
  for (int64_t x = 0; x < 8; ++x) EXPECT_EQ(dest.Pixel(x, 0), stripes[x / 2]) << x;
  // The destination is larger than the rectangle asked for, so a row or column drawn too far would
  // show as ink here or in the rows below.
  EXPECT_EQ(dest.Pixel(8, 0).value(), kWhite);
  EXPECT_EQ(test::ink_in_rows(dest, 1, 2), 0);
}

TEST(DrawPicture, SourceBeyondThePictureContributesNothing) {
  Picture src(4, 4);
  src.graphics().FillRect(0, 0, 4, 4);
  // 1:1 and 2:1 with the source rectangle starting 4 pixels before the picture.
  Picture copy(8, 8);
  // Source pixel (0, 0) lies 4 columns and rows into the rectangle and so lands on (4, 4). The 4 x
  // 4 black pixels give the 16 counted.
  copy.graphics().DrawPicture(src, 0, 0, 8, 8, -4, -4, 8, 8);
  EXPECT_EQ(copy.Pixel(3, 3).value(), kWhite);
  EXPECT_EQ(copy.Pixel(4, 4), kBlack);
  EXPECT_EQ(ink_of(copy).count, 16);

  Picture half(4, 4);
  // At 2:1 the same 4 missing source pixels take up 2 destination pixels, so black starts at (2,
  // 2) and the source shrinks to 2 x 2, four pixels in all.
  half.graphics().DrawPicture(src, 0, 0, 4, 4, -4, -4, 8, 8);
  EXPECT_EQ(half.Pixel(1, 1).value(), kWhite);
  EXPECT_EQ(half.Pixel(2, 2), kBlack);
  EXPECT_EQ(ink_of(half).count, 4);

  Picture none(4, 4);
  Graphics& g = none.graphics();
  // The calls try a source past the picture, an empty destination, a negative source width, sizes
  // far beyond 32 bits and a NaN position. The last one is expected to draw.
  g.DrawPicture(src, 0, 0, 4, 4, 100, 100, 4, 4);
  g.DrawPicture(src, 0, 0, 0, 4, 0, 0, 4, 4);
  g.DrawPicture(src, 0, 0, 4, 4, 0, 0, -1, 4);
  g.DrawPicture(src, 0, 0, 1e12, 1e12, -1e12, 0, 4, 1e12);
  g.DrawPicture(src, std::numeric_limits<double>::quiet_NaN(), 0, 4, 4, 0, 0, 4, 4);
  EXPECT_EQ(none.Pixel(0, 0), kBlack) << "the NaN position counts as 0";
}

TEST(DrawPicture, IntoItself) {
  Picture p(4, 1);
  p.setPixel(0, 0, kRed);
  p.setPixel(1, 0, kBlue);
  // The old blue pixel has to reach column 2. A plain copy from left to right would overwrite it
  // with red first and then carry that red along the row.
  p.graphics().DrawPicture(p, 1, 0);
  EXPECT_EQ(p.Pixel(1, 0), kRed);
  EXPECT_EQ(p.Pixel(2, 0), kBlue);
}

TEST(PictureFiles, SavedPngKeepsPixelsAndResolution) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Both rounds use the same path, so the second save must replace the file left by the first.
  for (double dpi : {72.0, 360.0}) {
    const std::string path = QDir(dir.path()).filePath("picture.png").toStdString();
    Picture p(30, 20);
    p.setHorizontalResolution(dpi);
    p.setVerticalResolution(dpi);
    p.graphics().setForeColor(base::rgb(178, 178, 254));
    p.graphics().FillRect(3, 4, 5, 6);
    p.graphics().DrawString("Vx", 10, 15);
    ASSERT_TRUE(p.SavePNG(path));
    // Only the file itself is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"picture.png"});
    auto back = Picture::Load(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Width(), 30);
    EXPECT_EQ(back->Height(), 20);
    // PNG stores whole dots per metre, and 360 dpi is 14173.23 of them. Exact equality therefore
    // requires loading to undo that rounding.
    EXPECT_EQ(back->HorizontalResolution(), dpi);
    EXPECT_EQ(back->VerticalResolution(), dpi);
    for (int64_t y = 0; y < 20; ++y)
      for (int64_t x = 0; x < 30; ++x) ASSERT_EQ(back->Pixel(x, y), p.Pixel(x, y));
  }
}

TEST(PictureFiles, FailedSaveReportsFalseAndLeavesTheOldFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Picture p(5, 5);
  EXPECT_FALSE(p.SavePNG(""));
  // Saving does not create the missing folder; it reports false.
  EXPECT_FALSE(p.SavePNG(QDir(dir.path()).filePath("missing/picture.png").toStdString()));
  // A folder in the way of the target: nothing is written and the folder stays.
  ASSERT_TRUE(QDir(dir.path()).mkdir("taken.png"));
  EXPECT_FALSE(p.SavePNG(QDir(dir.path()).filePath("taken.png").toStdString()));
  EXPECT_TRUE(QFileInfo(QDir(dir.path()).filePath("taken.png")).isDir());
  // The filter lists files and not folders, so an empty list shows that none of the failed saves
  // left a partial or temporary file behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
}

TEST(PictureFiles, LoadReadsByContentAndRefusesJunk) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto file = [&](const char* name) { return QDir(dir.path()).filePath(name); };
  // The assertion returns from this lambda only, which is why it must return void. The QFile
  // closes when the lambda ends, so the bytes are on disk before Load reads them.
  auto write = [&](const char* name, const QByteArray& bytes) {
    QFile f(file(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };

  QImage jpeg(16, 8, QImage::Format_RGB32);
  jpeg.fill(QColor(200, 30, 30));
  ASSERT_TRUE(jpeg.save(file("tile.jpg"), "JPEG", 95));
  auto tile = Picture::Load(file("tile.jpg").toStdString());
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->Width(), 16);
  // JPEG does not keep colours exactly, hence the tolerance, and the pixel is taken from the
  // middle of an evenly coloured image.
  EXPECT_NEAR(tile->Pixel(8, 4).red(), 200, 6);

  // A PNG under a JPEG name; a PNG with alpha comes out over white.
  QImage alpha(2, 1, QImage::Format_ARGB32);
  // This pixel is fully transparent with black underneath, so dropping the alpha would give black
  // where white is expected.
  alpha.setPixel(0, 0, 0x00000000u);
  alpha.setPixel(1, 0, 0xFF0000FFu);
  ASSERT_TRUE(alpha.save(file("misnamed.jpg"), "PNG"));
  auto misnamed = Picture::Load(file("misnamed.jpg").toStdString());
  ASSERT_NE(misnamed, nullptr);
  EXPECT_EQ(misnamed->Pixel(0, 0).value(), kWhite);
  EXPECT_EQ(misnamed->Pixel(1, 0), kBlue);

  // A valid PNG whose width is over the limit of 32767. Load must answer with null here and not
  // let a size exception out.
  QImage wide(40000, 1, QImage::Format_RGB32);
  wide.fill(Qt::white);
  ASSERT_TRUE(wide.save(file("wide.png"), "PNG"));

  // The data begins with the PNG signature, so it is recognised as a PNG by content and must fail
  // later, while being decoded.
  write("junk.png", QByteArray("\x89PNG\r\n\x1a\n not really", 20));
  write("empty.png", QByteArray());
  QFile png(file("tile.jpg"));
  ASSERT_TRUE(png.open(QIODevice::ReadOnly));
  // The first 40 bytes still begin like a JPEG but end before any picture data.
  write("truncated.jpg", png.read(40));
  for (const char* name : {"junk.png", "empty.png", "truncated.jpg", "wide.png", "absent.png"})
    EXPECT_EQ(Picture::Load(file(name).toStdString()), nullptr) << name;
  EXPECT_EQ(Picture::Load(""), nullptr);
  EXPECT_EQ(Picture::Load(dir.path().toStdString()), nullptr) << "a folder";
}

TEST(PictureFiles, FromQImage) {
  EXPECT_EQ(picture_from_qimage(QImage()), nullptr);
  // Three bytes per pixel make rows of 9 bytes, which QImage pads to 12. The pixel checked in the
  // second row would come out wrong if the padding were ignored.
  QImage img(3, 2, QImage::Format_RGB888);
  img.fill(QColor(1, 2, 3));
  auto p = picture_from_qimage(img);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Pixel(2, 1), base::rgb(1, 2, 3));
  EXPECT_EQ(qimage(*p).format(), QImage::Format_RGB32);
}

}  // namespace
}  // namespace vextal::ui
