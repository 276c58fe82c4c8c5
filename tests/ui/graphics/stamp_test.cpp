// A stamp draws the pixels of its picture drawn with Transparent 1, anywhere, clipped.

#include "ui/stamp.h"

#include <gtest/gtest.h>

#include <string>

#include "base/color.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::ui {
namespace {

TEST(Stamp, SamePixelsAsATransparentPictureClippedAtEveryEdge) {
  Picture tile(40, 30);
  Graphics& t = tile.graphics();
  t.setForeColor(base::rgb(200, 30, 90));
  t.FillOval(2, 2, 36, 26);
  t.setForeColor(base::rgb(245, 250, 241));  // near white: left out
  t.FillRect(15, 10, 8, 6);
  t.setForeColor(base::rgb(239, 255, 255));  // not near white
  t.FillRect(5, 12, 3, 3);
  const Stamp stamp(tile);
  tile.setTransparent(1);
  for (const auto& [x, y] : {std::pair{10, 10}, {-12, 5}, {75, 44}, {-39, -29}, {90, 60}}) {
    Picture a(100, 70), b(100, 70);
    for (Picture* p : {&a, &b}) {
      p->graphics().setForeColor(base::rgb(0, 129, 168));
      p->graphics().FillRect(0, 0, 50, 70);
    }
    a.graphics().DrawPicture(tile, x, y);
    b.graphics().DrawStamp(stamp, x, y);
    for (int64_t py = 0; py < 70; ++py)
      for (int64_t px = 0; px < 100; ++px)
        ASSERT_EQ(a.Pixel(px, py), b.Pixel(px, py)) << x << "," << y << " at " << px << "," << py;
  }
}

}  // namespace
}  // namespace vextal::ui
