// Short labels come from cached glyph masks: their pixels must be Qt's own, on any background,
// in any colour, cut by any edge.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "base/color.h"
#include "ui/graphics.h"
#include "ui/graphics_impl.h"
#include "ui/picture.h"
#include "ui/picture_qt.h"

namespace vextal::ui {
namespace {

using base::rgb;

std::vector<std::string> labels() {
  std::vector<std::string> out;
  for (char c = '0'; c <= '9'; ++c) out.emplace_back(1, c);
  for (const char* s : {"H",  "He", "Li", "Be", "B",  "C",  "N",  "O",   "F",    "Ne",  "Na",  "Mg",
                        "Al", "Si", "P",  "S",  "Cl", "Ar", "12", "407", "1999", "C12", "Ar17"})
    out.emplace_back(s);
  return out;
}

// A white picture, or one covered with shaded discs (21 circles brightening outward-in).
void paint_background(Picture& p, bool discs) {
  if (!discs) return;
  Graphics& g = p.graphics();
  std::vector<FilledOval> circles;
  for (double cx = 0; cx < static_cast<double>(p.Width()) + 60; cx += 70)
    for (double cy = 0; cy < static_cast<double>(p.Height()) + 60; cy += 70) {
      circles.clear();
      for (int i = 0; i < 21; ++i)
        circles.push_back({cx - 43 + i, cy - 43 + i, 86.0 - 2 * i, 86.0 - 2 * i,
                           rgb(60 + 8 * i, 40 + 6 * i, 90 + 7 * i)});
      g.FillOvals(circles);
    }
}

struct Place {
  std::string text;
  int x, y;
};

// Every label at one size: a grid inside the picture, then some cut by each edge.
std::vector<Place> places(int size, int width, int height) {
  std::vector<Place> out;
  int x = 3, y = size + 2;
  for (const std::string& s : labels()) {
    out.push_back({s, x, y});
    x += size * static_cast<int>(s.size()) + 6;
    if (x > width - 3 * size) {
      x = 3;
      y += size + 6;
    }
  }
  const std::string edge[] = {"8", "Cl", "407"};
  for (int k = 0; k < 3; ++k) {
    out.push_back({edge[k], -size / 3 - k, y});
    out.push_back({edge[k], width - size / 2 - k, y + size});
    out.push_back({edge[k], 20 + size * k, size / 3 + k});
    out.push_back({edge[k], 40 + size * k, height + size / 4 + k});
  }
  return out;
}

// Pixel for pixel Qt's: no label needs the allowance of one level per channel, and none of
// these is left to Qt to draw.
TEST(Labels, SameAsQtAtEverySizeWeightAndBackground) {
  const int width = 420, height = 360;
  const uint64_t left_to_qt = labels_left_to_qt();
  for (bool discs : {false, true})
    for (bool bold : {false, true})
      for (int size = 9; size <= 40; ++size) {
        const base::Color ink = discs ? rgb(250, 240, 20) : rgb(0, 0, 0);
        Picture ours(width, height), qt(width, height);
        paint_background(ours, discs);
        paint_background(qt, discs);
        Graphics& g = ours.graphics();
        g.setTextFont("Helvetica");
        g.setBold(bold);
        g.setTextSize(static_cast<float>(size));
        g.setForeColor(ink);
        const std::vector<Place> all = places(size, width, height);
        for (const Place& p : all) g.DrawString(p.text, p.x, p.y);
        {
          QPainter painter(&qimage(qt));
          painter.setRenderHint(QPainter::TextAntialiasing, true);
          painter.setPen(QColor(ink.red(), ink.green(), ink.blue()));
          painter.setFont(make_font("Helvetica", size, bold));
          for (const Place& p : all)
            painter.drawText(QPointF(p.x, p.y), QString::fromStdString(p.text));
        }
        ASSERT_TRUE(qimage(ours) == qimage(qt))
            << "size " << size << (bold ? " bold" : "") << (discs ? " on discs" : " on white");
      }
  EXPECT_EQ(labels_left_to_qt(), left_to_qt);
}

// Widths are Qt's, and drawing does not disturb them or the colour left behind.
TEST(Labels, WidthsAndStateAreUnchanged) {
  Picture p(200, 60);
  Graphics& g = p.graphics();
  g.setTextFont("Helvetica");
  g.setBold(true);
  g.setForeColor(rgb(1, 2, 3));
  for (int size : {9, 17, 40}) {
    g.setTextSize(static_cast<float>(size));
    const QFontMetricsF fm(make_font("Helvetica", size, true), &qimage(p));
    for (const char* s : {"7", "He", "1999"}) {
      EXPECT_EQ(g.StringWidth(s), fm.horizontalAdvance(QString(s))) << s << " " << size;
      g.DrawString(s, 10, 40);
      EXPECT_EQ(g.StringWidth(s), fm.horizontalAdvance(QString(s))) << s << " " << size;
    }
  }
  EXPECT_EQ(g.ForeColor(), rgb(1, 2, 3));
}

}  // namespace
}  // namespace vextal::ui
