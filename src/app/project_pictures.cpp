/*
 * Draws the tool icons and the palette face in code and hands out shared references to them. Each
 * accessor turns its picture into a slot number and asks one function for it; that function
 * creates and draws the picture if its slot is still empty, then returns the stored one. The slot
 * number also carries the meaning: it selects the drawing, the normal or yellow background, or the
 * palette. The slot array is the one piece of state that outlives a call.
 */
#include "app/project_pictures.h"

#include <array>
#include <memory>

#include "base/array.h"
#include "ui/graphics.h"

namespace vextal::app {

namespace {

constexpr base::Color kInk{0x202020};
constexpr base::Color kFace{0xFFFFFF};
// The highlighted form of a tool: the same drawing on yellow.
constexpr base::Color kHighlight{0xFFE860};

// The order must match the first five Slot values, because a slot number is cast straight to an
// Icon.
enum class Icon { Smaller, Bigger, Hand, Rotate, Arrow };

// The numbers are x, y pairs. They are stored from element 1, as the graphics layer's point arrays
// are used here, so element 0 is left alone and six numbers fill elements 1 to 6.
void polygon(ui::Graphics& g, std::initializer_list<int64_t> xy, bool fill) {
  base::Array<int64_t> pts;
  pts.redim(static_cast<int64_t>(xy.size()));
  int64_t i = 1;
  for (int64_t v : xy) pts[i++] = v;
  if (fill)
    g.FillPolygon(pts);
  else
    g.DrawPolygon(pts);
}

void magnifier(ui::Graphics& g, bool plus) {
  g.setPenWidth(2);
  g.setPenHeight(2);
  g.DrawOval(4, 4, 18, 18);
  g.setPenWidth(3);
  g.setPenHeight(3);
  g.DrawLine(19, 19, 26, 26);
  // The pen goes back to 2 after the thicker handle, so that the sign matches the ring. The
  // horizontal bar is the minus; the plus adds a vertical bar crossing it at (12, 12).
  g.setPenWidth(2);
  g.setPenHeight(2);
  g.DrawLine(8, 12, 16, 12);
  if (plus) g.DrawLine(12, 8, 12, 16);
}

// The background comes first since it covers the whole square, and the frame is drawn before the
// switch because some icons widen the pen. Pen and font changes do not reach the next icon, as
// each is drawn on its own new picture.
void draw_icon(ui::Picture& p, Icon icon, bool highlighted) {
  ui::Graphics& g = p.graphics();
  g.setForeColor(highlighted ? kHighlight : kFace);
  g.FillRect(0, 0, 32, 32);
  g.setForeColor(kInk);
  g.DrawLine(0, 0, 31, 0);
  g.DrawLine(0, 31, 31, 31);
  g.DrawLine(0, 0, 0, 31);
  g.DrawLine(31, 0, 31, 31);
  switch (icon) {
    case Icon::Smaller:
      magnifier(g, false);
      break;
    case Icon::Bigger:
      magnifier(g, true);
      break;
    case Icon::Hand:
      g.FillRect(9, 15, 14, 11);
      // Fingers are 3 wide at steps of 4, leaving gaps of 1. The last ends at 21 + 3 = 24, and all
      // reach down to 16, one pixel into the palm that starts at 15.
      for (int64_t x : {9, 13, 17, 21}) g.FillRect(x, 7, 3, 9);
      polygon(g, {23, 20, 28, 13, 29, 15, 23, 24}, true);
      break;
    case Icon::Rotate:
      g.setPenWidth(2);
      g.setPenHeight(2);
      g.DrawOval(6, 6, 20, 20);
      polygon(g, {22, 3, 29, 9, 21, 11}, true);
      g.setTextFont("Helvetica");
      g.setTextSize(10);
      g.setBold(true);
      g.DrawString("z", 13, 20);
      break;
    case Icon::Arrow:
      polygon(g, {10, 5, 10, 25, 15, 20, 19, 28, 22, 26, 18, 19, 24, 19}, true);
      break;
  }
}

// One cell of the palette face: a frame and its label, centred.
void cell(ui::Graphics& g, int64_t band, int64_t x0, int64_t x1, const char* label) {
  // Bands are 20 high, so twelve fill the 240 pixels. Only the top and left edges are drawn, since
  // the next cell's lines close the others. A label 14 wide in the cell from 35 to 70 starts at
  // 52.5 - 7 = 45.5.
  const int64_t y0 = band * 20;
  g.DrawLine(x0, y0, x1, y0);
  g.DrawLine(x0, y0, x0, y0 + 19);
  const double w = g.StringWidth(label);
  g.DrawString(label, static_cast<double>(x0 + x1) / 2 - w / 2, static_cast<double>(y0 + 14));
}

// Six splits bound five cells, so a call may pass at most five labels.
void row(ui::Graphics& g, int64_t band, std::initializer_list<const char*> labels) {
  static constexpr int64_t kSplits[] = {0, 35, 70, 105, 135, 170};
  int64_t i = 0;
  for (const char* label : labels) {
    cell(g, band, kSplits[i], kSplits[i + 1], label);
    ++i;
  }
}

void draw_palette(ui::Picture& p) {
  ui::Graphics& g = p.graphics();
  g.setForeColor(base::Color{0xF4F4F4});
  g.FillRect(0, 0, 170, 240);
  g.setForeColor(kInk);
  // The font must be set before the first cell, because centring measures the label with it.
  g.setTextFont("Helvetica");
  g.setTextSize(10);
  cell(g, 0, 0, 57, "pick+");
  cell(g, 0, 57, 114, "pick 1");
  cell(g, 0, 114, 170, "move");
  cell(g, 1, 0, 57, "many");
  cell(g, 1, 57, 114, "area");
  cell(g, 1, 114, 170, "frag");
  row(g, 2, {"C-", "C=", "C#", ">C", ">H"});
  row(g, 3, {"N-", "N=", "N#", ">N", "H-"});
  // This band is built cell by cell because "trash" spans two columns, 70 to 135.
  cell(g, 4, 0, 35, "O-");
  cell(g, 4, 35, 70, "O=");
  cell(g, 4, 70, 135, "trash");
  cell(g, 4, 135, 170, ">O");
  row(g, 5, {"Li", "Be", "P", "S", "Cl"});
  row(g, 6, {"Al", "Mg", "As", "Se", "Br"});
  row(g, 7, {"Na", "Zn", "Ga", "Ge", "I"});
  cell(g, 8, 0, 83, "n1 -");
  cell(g, 8, 83, 170, "> n1");
  cell(g, 9, 0, 67, "clear");
  cell(g, 9, 67, 133, "remove");
  cell(g, 9, 133, 170, "undo");
  row(g, 10, {"pick", "2L", "3P", "4T", "4P"});
  row(g, 11, {"1", "2B", "3P", "4T", "4P"});
  // Closes the right and bottom edges that the cells leave open, on the last pixels inside 170 x
  // 240.
  g.DrawLine(169, 0, 169, 239);
  g.DrawLine(0, 239, 169, 239);
}

// The gap from 5 to 9 holds the highlighted forms, each five above its normal one; kSlots is 11,
// the size of the store.
enum Slot { kSmaller, kBigger, kHand, kRotate, kArrow, kPalette = 10, kSlots };

const ui::Picture& picture(int slot) {
  static std::array<std::unique_ptr<ui::Picture>, kSlots> made;
  auto& p = made[static_cast<size_t>(slot)];
  if (!p) {
    if (slot == kPalette) {
      p = std::make_unique<ui::Picture>(170, 240, 32);
      draw_palette(*p);
    } else {
      p = std::make_unique<ui::Picture>(32, 32, 32);
      // Slot 7, for example, gives 7 % 5 = 2, the hand, and is highlighted because it is at least
      // 5.
      draw_icon(*p, static_cast<Icon>(slot % 5), slot >= 5);
    }
  }
  return *p;
}

}  // namespace

const ui::Picture& smaller() { return picture(kSmaller); }
const ui::Picture& Ysmaller() { return picture(kSmaller + 5); }
const ui::Picture& bigger() { return picture(kBigger); }
const ui::Picture& Ybigger() { return picture(kBigger + 5); }
const ui::Picture& hand2() { return picture(kHand); }
const ui::Picture& Yhand() { return picture(kHand + 5); }
const ui::Picture& rotate() { return picture(kRotate); }
const ui::Picture& Yrotate() { return picture(kRotate + 5); }
const ui::Picture& arrow() { return picture(kArrow); }
const ui::Picture& Yarrow() { return picture(kArrow + 5); }
const ui::Picture& image_well_splash_5() { return picture(kPalette); }

const ui::Picture& tool_well_picture(int64_t index, bool highlighted) {
  // The range is checked before narrowing to int, so a huge index cannot wrap into a valid one.
  // Highlighting is applied afterwards: index 7 with highlighting gives slot 9, the yellow arrow.
  const int slot = index >= 0 && index < 5 ? static_cast<int>(index) : kArrow;
  return picture(highlighted ? slot + 5 : slot);
}

}  // namespace vextal::app
