// Large pictures hold rectangles, lines, shaded discs and labels back and draw them band by band
// with the processor's wide kernels: the picture must come out as drawing each call at once with
// the plain loops, whatever comes between (other drawing, reads, caches emptied meanwhile).

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/array.h"
#include "base/color.h"
#include "ui/graphics.h"
#include "ui/graphics_impl.h"
#include "ui/picture.h"
#include "ui/picture_qt.h"

namespace vextal::ui {
namespace {

using base::rgb;

// The first differing pixel of two pictures of one size, or success.
::testing::AssertionResult same_pixels(const Picture& a, const Picture& b) {
  const QImage& x = qimage(a);
  const QImage& y = qimage(b);
  for (int j = 0; j < x.height(); ++j)
    for (int i = 0; i < x.width(); ++i)
      if (x.pixel(i, j) != y.pixel(i, j))
        return ::testing::AssertionFailure() << "first difference at (" << i << ", " << j << ")";
  return ::testing::AssertionSuccess();
}

// The same drawing on a picture that holds it back with the wide kernels and on one that draws
// every call at once with the plain loops; draw puts the pixels it reads on the way in reads.
using Drawing = std::function<void(Picture&, std::vector<uint32_t>& reads)>;
::testing::AssertionResult held_as_drawn_at_once(int64_t w, int64_t h, const Drawing& draw) {
  Picture held(w, h), now(w, h);
  graphics_impl(now.graphics()).may_hold = false;
  std::vector<uint32_t> now_reads, held_reads;
  use_wide_kernels(false);
  draw(now, now_reads);
  use_wide_kernels(true);
  draw(held, held_reads);
  if (held_reads != now_reads) return ::testing::AssertionFailure() << "pixels read differ";
  return same_pixels(held, now);
}

std::vector<FilledOval> shaded(double x, double y, int64_t d, int rings, int tint) {
  std::vector<FilledOval> out;
  for (int i = 0; i < rings; ++i) {
    const int64_t k = 2 * i - 8;
    const int c = 40 + 3 * i;
    out.push_back({x + static_cast<double>(k / 2), y + static_cast<double>(k / 2),
                   static_cast<double>(d - k), static_cast<double>(d - k),
                   rgb(c, (c + tint) % 256, 200 - c)});
  }
  return out;
}

// A frame's mix at random places, cut by every edge and crossing the bands: bonds with pens of
// 1 to 9 pixels (one very tall), discs of 11 and 21 rings and stacks that are not nested, atom
// numbers in two sizes and colours; between them calls that are not held back (a plain oval, a
// text Qt draws, a polygon, a pixel set and one read, a picture drawn in).
TEST(HeldDrawing, FrameMixAsDrawnAtOnce) {
  Picture stamp(40, 30);
  stamp.graphics().setForeColor(rgb(0, 120, 240));
  stamp.graphics().FillOval(0, 0, 40, 30);
  auto draw = [&](Picture& p, std::vector<uint32_t>& reads) {
    Graphics& g = p.graphics();
    g.setTextFont("Helvetica");
    g.setBold(true);
    g.setForeColor(rgb(240, 240, 200));
    g.FillRect(0, 0, 2400, 1800);
    g.ClearRect(100, 97, 700, 613);
    std::mt19937 rng(98);
    std::uniform_int_distribution<int> x(-120, 2450), y(-120, 1850), d(-300, 300), pen(1, 9),
        size(1, 140), kind(0, 9), channel(0, 255);
    for (int n = 0; n < 1500; ++n) {
      const double cx = x(rng), cy = y(rng);
      switch (kind(rng)) {
        case 0:
        case 1:
        case 2:
          g.setPenWidth(pen(rng));
          g.setPenHeight(n == 7 ? 5000 : pen(rng));
          g.setForeColor(rgb(channel(rng), 40, 90));
          g.DrawLine(cx, cy, cx + d(rng), cy + d(rng));
          break;
        case 3:
        case 4:
          g.FillOvals(shaded(cx, cy, size(rng), n % 2 ? 11 : 21, n % 7));
          break;
        case 5: {
          // Not nested: side by side and overlapping.
          std::vector<FilledOval> loose = shaded(cx, cy, 50, 5, 3);
          loose.push_back({cx + 40, cy - 10, 60, 30, rgb(9, 9, 9)});
          g.FillOvals(loose);
          break;
        }
        case 6:
        case 7:
          g.setForeColor(n % 3 ? rgb(0, 0, 0) : rgb(250, 30, 30));
          g.setTextSize(n % 2 ? 40 : 36);
          g.DrawString(std::to_string(n), cx, cy);
          break;
        case 8:
          g.setForeColor(rgb(30, 200, 30));
          g.FillOval(cx, cy, 33, 21);
          g.setTextSize(20);
          g.DrawString("caf\xC3\xA9 au lait, not a label", cx, cy);
          break;
        default: {
          g.FillRect(cx, cy, size(rng), size(rng));
          base::Array<int64_t> corners(6);
          for (int64_t i = 1; i <= 6; i += 2) {
            corners[i] = static_cast<int64_t>(cx) + d(rng) / 3;
            corners[i + 1] = static_cast<int64_t>(cy) + d(rng) / 3;
          }
          g.FillPolygon(corners);
          p.setPixel(static_cast<int64_t>(cx), static_cast<int64_t>(cy), rgb(1, 2, 3));
          reads.push_back(p.Pixel(static_cast<int64_t>(cx) + 1, static_cast<int64_t>(cy)).value());
          g.DrawPicture(stamp, cx, cy);
          break;
        }
      }
    }
    // Lines far off are cut to the picture first and never held.
    g.setPenWidth(3);
    g.setPenHeight(3);
    g.DrawLine(-3e7, 900, 3e7, 950);
  };
  EXPECT_TRUE(held_as_drawn_at_once(2400, 1800, draw));
}

// Held calls point into the kept disc shapes and the label masks: emptying either while calls
// are held (more shapes or labels than are kept, on this picture or another) draws them first.
TEST(HeldDrawing, CachesEmptiedWhileHeld) {
  Picture other(1100, 1000);
  auto draw = [&](Picture& p, std::vector<uint32_t>&) {
    Graphics& g = p.graphics();
    g.setTextFont("Helvetica");
    g.setTextSize(12);
    for (int n = 0; n < 3000; ++n) {
      const double cx = (n * 37) % 1100, cy = (n * 53) % 1000;
      if (n % 2) {
        g.FillOvals(shaded(cx, cy, 10 + n % 300, 11, n % 5));
      } else {
        g.setForeColor(rgb(n % 256, 0, 100));
        g.DrawString(std::to_string(n), cx, cy);
      }
      if (n == 1499) {
        // Another picture runs through more labels than a font keeps.
        Graphics& o = other.graphics();
        o.setTextFont("Helvetica");
        o.setTextSize(12);
        for (int k = 0; k < 4200; ++k) o.DrawString("x" + std::to_string(k + 10000 * n), 5, 20);
      }
    }
  };
  EXPECT_TRUE(held_as_drawn_at_once(1100, 1000, draw));
}

// A picture still holding drawing back, drawn scaled into another, is reduced band by band as
// its bands are drawn: the same as reducing it once complete, for whole and fractional factors,
// clipped or not.
TEST(HeldDrawing, ReducedWhileItsBandsAreDrawn) {
  auto scene = [](Picture& p) {
    Graphics& g = p.graphics();
    std::mt19937 rng(4);
    std::uniform_int_distribution<int> x(-60, 1460), y(-60, 1060), size(5, 120);
    g.setForeColor(rgb(200, 210, 220));
    g.FillRect(0, 0, 1400, 1000);
    for (int n = 0; n < 300; ++n) {
      g.FillOvals(shaded(x(rng), y(rng), size(rng), 11, n));
      g.setPenWidth(6);
      g.setPenHeight(6);
      g.DrawLine(x(rng), y(rng), x(rng), y(rng));
    }
  };
  struct Case {
    double x, y, w, h, sx, sy, sw, sh;
  };
  for (const Case c : {Case{0, 0, 350, 250, 0, 0, 1400, 1000}, Case{-7, 3, 700, 500, 10, -6, 1400, 1000},
                       Case{0, 0, 300, 200, 0, 0, 1200, 900}, Case{5, 5, 200, 160, 3, 0, 1300, 999}}) {
    Picture banded(1400, 1000), complete(1400, 1000);
    scene(banded);
    scene(complete);
    (void)qimage(complete);
    ASSERT_FALSE(graphics_impl(banded.graphics()).held.empty());
    Picture a(360, 260), b(360, 260);
    a.graphics().DrawPicture(banded, c.x, c.y, c.w, c.h, c.sx, c.sy, c.sw, c.sh);
    b.graphics().DrawPicture(complete, c.x, c.y, c.w, c.h, c.sx, c.sy, c.sw, c.sh);
    EXPECT_TRUE(same_pixels(a, b)) << c.w << " x " << c.h << " from " << c.sw << " x " << c.sh;
    EXPECT_TRUE(same_pixels(banded, complete));
  }
}

}  // namespace
}  // namespace vextal::ui
