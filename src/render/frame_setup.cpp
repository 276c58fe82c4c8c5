#include "render/frame_setup.h"

#include <algorithm>
#include <cstdint>

#include "base/color.h"
#include "core/globals.h"
#include "render/draw_settings.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

void set_up_frame_canvas(ui::Picture& pic, bool reused, const core::Globals& g,
                         const DrawSettings& s) {
  ui::Graphics& gr = pic.graphics();
  const auto d = [](int64_t v) { return static_cast<double>(v); };
  const int64_t W = pic.Width(), H = pic.Height();
  gr.setPenWidth(1);
  gr.setPenHeight(1);
  gr.setUseOldRenderer(s.use_old_renderer);
  gr.setTextFont("Helvetica");
  gr.setBold(true);
  if (s.use_colored_background) {
    gr.setForeColor(g.background_color);
    gr.FillRect(0, 0, d(W), d(H));
  } else if (reused) {
    gr.ClearRect(0, 0, d(W), d(H));
  }
  if (g.Qshowgrids) {
    gr.setForeColor(base::rgb(178, 178, 254));
    // The grid follows the window, not the frame; what lies beyond the frame is not drawn.
    const int64_t right = std::min(s.window_width - 5, W),
                  bottom = std::min(s.window_height - 5, H);
    for (int64_t x = 0; x <= right; x += 5) gr.DrawLine(d(x), 0, d(x), d(bottom));
    for (int64_t y = 0; y <= bottom; y += 5) gr.DrawLine(0, d(y), d(right), d(y));
  }
}

}  // namespace vextal::render
