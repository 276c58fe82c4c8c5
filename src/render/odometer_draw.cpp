#include "render/odometer_draw.h"

#include "base/color.h"
#include "base/platform.h"
#include "render/odometer.h"
#include "ui/controls_canvas.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

void draw_odometer(ui::Canvas& canvas, const ui::Picture& digits, std::string_view text) {
  const std::vector<int> cells = odometer_cells(text);
  if (cells.empty() || canvas.Width() <= 0 || canvas.Height() <= 0) return;
  const double strip = static_cast<double>(kOdometerCellWidth) * static_cast<double>(cells.size());
  ui::Picture pic(static_cast<int64_t>(strip), kOdometerCellHeight, 16);
  ui::Graphics& gr = pic.graphics();
  gr.setUseOldRenderer(true);
  for (size_t p = 0; p < cells.size(); ++p) {
    const double row =
        static_cast<double>(odometer_source_row(cells[p], base::platform().random01()));
    gr.DrawPicture(digits, static_cast<double>(kOdometerCellWidth) * static_cast<double>(p), 0,
                   kOdometerCellWidth, kOdometerCellHeight, 0, row, kOdometerCellWidth,
                   kOdometerCellHeight);
  }
  gr.setPenHeight(8);
  gr.setPenWidth(8);
  gr.setForeColor(base::rgb(0, 0, 0));
  gr.DrawLine(0, 0, strip, 0);
  gr.DrawLine(0, 92, strip, 92);
  canvas.graphics().DrawPicture(pic, 0, 0, static_cast<double>(canvas.Width()),
                                static_cast<double>(canvas.Height()), 0, 0, strip,
                                kOdometerCellHeight);
}

}  // namespace vextal::render
