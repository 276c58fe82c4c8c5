// The odometer strip on its canvas: whichever way it is put together, it is the banded strip of
// digit cells scaled into the canvas, every character drawn.

#include "render/odometer_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/stand_in_pictures.h"
#include "render/odometer.h"
#include "support/forwarding_platform.h"
#include "ui/controls.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/window.h"

namespace vextal::render {
namespace {

// Random numbers from a fixed list, round and round.
class FixedRandom : public test::ForwardingPlatform {
 public:
  explicit FixedRandom(std::vector<double> r) : m_r(std::move(r)) {}
  double random01() override { return m_r[m_next++ % m_r.size()]; }

 private:
  std::vector<double> m_r;
  size_t m_next = 0;
};

class OdometerWindow : public ui::Window {
 public:
  ui::Canvas& canvas(int64_t k) const { return control<ui::Canvas>("odometer_canvas", k); }

 protected:
  ui::LayoutRecord layout() override {
    return {{"Title", "odometer"}, {"Width", 300}, {"Height", 100}, {"Visible", false}};
  }
  void createControls() override {
    add<ui::Canvas>("odometer_canvas", {{"Left", 0}, {"Top", 0}, {"Width", 232}, {"Height", 31}},
                    1);
    add<ui::Canvas>("odometer_canvas", {{"Left", 0}, {"Top", 40}, {"Width", 116}, {"Height", 31}},
                    2);
  }
};

// The strip made whole and scaled in one go, with the rows the jitter list gives.
std::vector<base::Color> whole_strip(std::string_view text, const std::vector<double>& r,
                                     int64_t width, int64_t height) {
  const std::vector<int> cells = odometer_cells(text);
  const auto n = static_cast<int64_t>(cells.size());
  ui::Picture strip(95 * n, 100);
  for (int64_t p = 0; p < n; ++p)
    strip.graphics().DrawPicture(
        app::nums2(), 95.0 * static_cast<double>(p), 0, 95, 100, 0,
        static_cast<double>(odometer_source_row(cells[size_t(p)], r[size_t(p) % r.size()])), 95,
        100);
  ui::Graphics& gr = strip.graphics();
  gr.setPenWidth(8);
  gr.setPenHeight(8);
  gr.setForeColor(base::rgb(0, 0, 0));
  gr.DrawLine(0, 0, 95.0 * static_cast<double>(n), 0);
  gr.DrawLine(0, 92, 95.0 * static_cast<double>(n), 92);
  ui::Picture out(width, height);
  out.graphics().DrawPicture(strip, 0, 0, static_cast<double>(width), static_cast<double>(height),
                             0, 0, 95.0 * static_cast<double>(n), 100);
  std::vector<base::Color> px;
  for (int64_t y = 0; y < height; ++y)
    for (int64_t x = 0; x < width; ++x) px.push_back(out.Pixel(x, y));
  return px;
}

std::vector<base::Color> pixels(const ui::Canvas& c) {
  const ui::Picture& p = const_cast<ui::Canvas&>(c).picture();
  std::vector<base::Color> px;
  for (int64_t y = 0; y < p.Height(); ++y)
    for (int64_t x = 0; x < p.Width(); ++x) px.push_back(p.Pixel(x, y));
  return px;
}

// At most one step of rounding apart in any channel.
int64_t worst_channel_gap(const std::vector<base::Color>& a, const std::vector<base::Color>& b) {
  int64_t worst = a.size() == b.size() ? 0 : 999;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    for (int shift : {0, 8, 16}) {
      const auto ca = static_cast<int64_t>((a[i].value() >> shift) & 0xFF);
      const auto cb = static_cast<int64_t>((b[i].value() >> shift) & 0xFF);
      worst = std::max(worst, std::abs(ca - cb));
    }
  return worst;
}

TEST(OdometerDraw, EveryTextIsTheScaledBandedStrip) {
  OdometerWindow& w = ui::make_window<OdometerWindow>();
  const std::vector<double> r = {0.0, 0.3, 0.5, 0.99, 0.7};
  const struct {
    int64_t canvas;
    std::string text;
  } cases[] = {
      {1, odometer_text(118, 8)},             // eight cells, a whole number of columns each
      {1, odometer_gradient_text(12, 3)},     // the point cell
      {1, odometer_gradient_text(12345, 6)},  // nine characters, none dropped
      {2, odometer_text(7, 4)},               // the fragment window's counters
      {2, odometer_text(12345, 4)},           // five cells on four cells' room
  };
  for (const auto& c : cases) {
    const FixedRandom fixed(r);
    draw_odometer(w.canvas(c.canvas), app::nums2(), c.text);
    const ui::Canvas& canvas = w.canvas(c.canvas);
    EXPECT_LE(
        worst_channel_gap(pixels(canvas), whole_strip(c.text, r, canvas.Width(), canvas.Height())),
        1)
        << c.text;
  }
  // Equal digits at equal jitter draw equal cells; the point cell differs from a digit's.
  const FixedRandom still({0.5});
  draw_odometer(w.canvas(1), app::nums2(), "0012.003");
  const ui::Picture& p = w.canvas(1).picture();
  auto cell = [&](int64_t k) {
    std::vector<base::Color> px;
    for (int64_t y = 8; y < 23; ++y)
      for (int64_t x = 29 * k; x < 29 * k + 29; ++x) px.push_back(p.Pixel(x, y));
    return px;
  };
  EXPECT_EQ(cell(0), cell(1));
  EXPECT_EQ(cell(0), cell(5));
  EXPECT_NE(cell(0), cell(2));
  EXPECT_NE(cell(4), cell(0));
  EXPECT_EQ(p.Pixel(100, 0), base::rgb(0, 0, 0));
  EXPECT_EQ(p.Pixel(100, 30), base::rgb(0, 0, 0));
  w.Close();
}

}  // namespace
}  // namespace vextal::render
