#include "app/mainwindow_draw.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/timer_logic.h"
#include "ui/graphics.h"

namespace vextal::app {

namespace {

constexpr base::Color kWhite{0xFFFFFF};
constexpr base::Color kGridBlue{0xB2B2FE};  // 178, 178, 254

base::Color background(const MainWindow& w) {
  return w.use_colored_background().Checked() ? globals().background_color : kWhite;
}

}  // namespace

MainWindow& MainWindowDraw::self() { return static_cast<MainWindow&>(*this); }

void MainWindowDraw::drawmolfancy() {
  MainWindow& w = self();
  ui::Canvas& canvas = w.Canvas1();
  ui::Picture& frame = w.g0.prepare(canvas.Width(), canvas.Height());
  ui::Graphics& g = frame.graphics();
  g.setForeColor(background(w));
  g.FillRect(0, 0, static_cast<double>(frame.Width()), static_cast<double>(frame.Height()));
  canvas.graphics().DrawPicture(frame, 0, 0);
  const ProgressiveStep step = end_progressive_pass(w.state().nresolution);
  w.state().nresolution = step.nresolution;
  if (step.stop_timer1) w.Timer1().setMode(0);
}

void MainWindowDraw::cleargraphics() {
  MainWindow& w = self();
  if (!w.state().Qdata) return;
  ui::Canvas& canvas = w.Canvas1();
  ui::Graphics& g = canvas.graphics();
  g.setForeColor(background(w));
  g.FillRect(0, 0, static_cast<double>(canvas.Width()), static_cast<double>(canvas.Height()));
  g.setForeColor(kGridBlue);
  const double width = static_cast<double>(w.Width());
  const double height = static_cast<double>(w.Height());
  for (int64_t x = 0; x <= w.Width(); x += 5) g.DrawLine(x, 0, x, height);
  for (int64_t y = 0; y <= w.Height(); y += 5) g.DrawLine(0, y, width, y);
}

void MainWindowDraw::redraw_everything() {
  // The canvases keep what was drawn on them; everything else is painted afresh.
  for (const auto& c : self().controls()) {
    const ui::ControlKind k = c->kind();
    if (k != ui::ControlKind::Timer && k != ui::ControlKind::Canvas && c->Visible())
      c->Refresh(true);
  }
}

void MainWindowDraw::Canvas1_Paint(ui::Graphics& g) {
  MainWindow& w = self();
  if (!w.state().Qdata) return;
  if (const ui::Picture* last = w.g0.picture())
    g.DrawPicture(*last, 0, 0);
  else
    cleargraphics();
}

void MainWindowDraw::redraw_timer_Action() {
  MainWindow& w = self();
  const RedrawTick tick = redraw_tick(w.state().irefresh);
  w.state().irefresh = tick.irefresh;
  if (tick.refresh) redraw_everything();
}

}  // namespace vextal::app
