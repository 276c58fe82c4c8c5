/*
 * Gets the strokes from dash_plan and draws them in order with the planned pen.
 */
#include "render/draw_dash.h"

#include "render/dash.h"
#include "ui/graphics.h"

namespace vextal::render {

void dash(ui::Graphics& gr, core::MainWindowState& w, int64_t x1, int64_t y1, int64_t x2,
          int64_t y2, int64_t style) {
  const DashPlan plan = dash_plan(w, x1, y1, x2, y2, style);
  // A restart plan has pen 0, so leaving here keeps the current pen size.
  if (plan.restart) return;
  gr.setPenWidth(plan.pen);
  gr.setPenHeight(plan.pen);
  for (const DashStroke& p : plan.strokes) {
    const auto d = [](int64_t v) { return static_cast<double>(v); };
    if (p.dot) {
      gr.FillOval(d(p.x1), d(p.y1), d(p.x2), d(p.y2));
    } else {
      gr.DrawLine(d(p.x1), d(p.y1), d(p.x2), d(p.y2));
    }
  }
}

}  // namespace vextal::render
