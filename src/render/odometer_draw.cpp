#include "render/odometer_draw.h"

#include <memory>
#include <vector>

#include "base/color.h"
#include "base/platform.h"
#include "render/odometer.h"
#include "ui/controls_canvas.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

namespace {

constexpr int kCells = 12;
// A cell's copy starts from 3 rows above its own row to 2 below it (odometer_source_row).
constexpr int64_t kLowestOffset = -3;
constexpr int kOffsets = 6;
// The tallest picture the framework makes.
constexpr int64_t kAtlasHeightLimit = 32767;

// The black bands along the top and bottom of a strip `width` pixels wide.
void draw_bands(ui::Graphics& gr, double width) {
  gr.setPenHeight(8);
  gr.setPenWidth(8);
  gr.setForeColor(base::rgb(0, 0, 0));
  gr.DrawLine(0, 0, width, 0);
  gr.DrawLine(0, 92, width, 92);
}

// Copies cells of the digit picture side by side into a strip, starting at the source rows.
void copy_cells(ui::Graphics& gr, const ui::Picture& digits, const std::vector<int64_t>& rows) {
  for (size_t p = 0; p < rows.size(); ++p)
    gr.DrawPicture(digits, static_cast<double>(kOdometerCellWidth) * static_cast<double>(p), 0,
                   kOdometerCellWidth, kOdometerCellHeight, 0, static_cast<double>(rows[p]),
                   kOdometerCellWidth, kOdometerCellHeight);
}

// Every cell at every offset, banded and already scaled to one canvas's share of a strip: a
// strip whose cells each get a whole number of canvas columns is these tiles side by side, so a
// counter costs a few small copies instead of one scaling of the whole strip.
class TileAtlas {
 public:
  TileAtlas(const ui::Picture& digits, int64_t width, int64_t height)
      : m_digits(&digits),
        m_width(width),
        m_height(height),
        m_tiles(width, height * kCells * kOffsets) {
    for (int cell = 0; cell < kCells; ++cell)
      for (int o = 0; o < kOffsets; ++o) {
        ui::Picture strip(kOdometerCellWidth, kOdometerCellHeight, 16);
        ui::Graphics& gr = strip.graphics();
        gr.setUseOldRenderer(true);
        copy_cells(gr, digits, {kOdometerCellHeight * cell + kLowestOffset + o});
        draw_bands(gr, static_cast<double>(kOdometerCellWidth));
        m_tiles.graphics().DrawPicture(strip, 0, static_cast<double>(top(cell, o)),
                                       static_cast<double>(width), static_cast<double>(height), 0,
                                       0, kOdometerCellWidth, kOdometerCellHeight);
      }
  }

  bool serves(const ui::Picture& digits, int64_t width, int64_t height) const {
    return m_digits == &digits && m_width == width && m_height == height;
  }

  /// False when the source row is not one of a cell's jittered rows.
  bool draw(ui::Graphics& canvas, int64_t p, int cell, int64_t row) const {
    const int64_t o = row - kOdometerCellHeight * cell - kLowestOffset;
    if (cell < 0 || cell >= kCells || o < 0 || o >= kOffsets) return false;
    canvas.DrawPicture(m_tiles, static_cast<double>(p * m_width), 0, static_cast<double>(m_width),
                       static_cast<double>(m_height), 0,
                       static_cast<double>(top(cell, static_cast<int>(o))),
                       static_cast<double>(m_width), static_cast<double>(m_height));
    return true;
  }

 private:
  int64_t top(int cell, int o) const { return (cell * kOffsets + o) * m_height; }

  const ui::Picture* m_digits;
  int64_t m_width, m_height;
  ui::Picture m_tiles;
};

// The atlas of the last canvas shape drawn (the windows' counters share one); kept for the run.
const TileAtlas& atlas_for(const ui::Picture& digits, int64_t width, int64_t height) {
  static std::unique_ptr<TileAtlas>* atlas = new std::unique_ptr<TileAtlas>;
  if (!*atlas || !(*atlas)->serves(digits, width, height))
    *atlas = std::make_unique<TileAtlas>(digits, width, height);
  return **atlas;
}

}  // namespace

void draw_odometer(ui::Canvas& canvas, const ui::Picture& digits, std::string_view text) {
  const std::vector<int> cells = odometer_cells(text);
  const int64_t width = canvas.Width(), height = canvas.Height();
  if (cells.empty() || width <= 0 || height <= 0) return;
  std::vector<int64_t> rows;
  rows.reserve(cells.size());
  for (int c : cells) rows.push_back(odometer_source_row(c, base::platform().random01()));

  const auto n = static_cast<int64_t>(cells.size());
  if (width % n == 0 && height * kCells * kOffsets <= kAtlasHeightLimit) {
    const TileAtlas& atlas = atlas_for(digits, width / n, height);
    bool drawn = true;
    for (int64_t p = 0; p < n && drawn; ++p)
      drawn = atlas.draw(canvas.graphics(), p, cells[static_cast<size_t>(p)],
                         rows[static_cast<size_t>(p)]);
    if (drawn) return;
  }
  const double strip = static_cast<double>(kOdometerCellWidth) * static_cast<double>(n);
  ui::Picture pic(static_cast<int64_t>(strip), kOdometerCellHeight, 16);
  ui::Graphics& gr = pic.graphics();
  gr.setUseOldRenderer(true);
  copy_cells(gr, digits, rows);
  draw_bands(gr, strip);
  canvas.graphics().DrawPicture(pic, 0, 0, static_cast<double>(width), static_cast<double>(height),
                                0, 0, strip, kOdometerCellHeight);
}

}  // namespace vextal::render
