/*
 * Draws the energy level diagram into g0, copies it to the canvas, and polls the arrow keys that
 * act on it. The layout comes from the pure diagram code, which draws through a small sink wrapped
 * around the picture's graphics. Checking the entries, normalising the window and finding the
 * extremes must happen in that order before the drawing, as each relies on the one before. One
 * flag, raised while a message is up, keeps nested drawings out.
 */
#include "fields/mainwindow_levels.h"

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "core/globals.h"
#include "fields/level_diagram.h"
#include "interact/mouse_levels.h"
#include "ui/event_loop.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

constexpr base::Color kWhite{0xFFFFFF};

// Passes the diagram's drawing calls on to a graphics object, turning whole-pixel positions into
// the doubles it takes. It holds only a reference, so it must not outlive the picture being drawn.
class GraphicsSink : public fields::LevelSink {
 public:
  explicit GraphicsSink(ui::Graphics& g) : m_g(g) {}
  void fore_color(base::Color c) override { m_g.setForeColor(c); }
  void pen(int64_t width, int64_t height) override {
    m_g.setPenWidth(width);
    m_g.setPenHeight(height);
  }
  void line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override {
    m_g.DrawLine(static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                 static_cast<double>(y2));
  }
  void fill_rect(int64_t x, int64_t y, int64_t width, int64_t height) override {
    // A rectangle without area is skipped, so the diagram code can pass a zero or negative extent.
    if (width > 0 && height > 0)
      m_g.FillRect(static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                   static_cast<double>(height));
  }
  void text(const std::string& s, int64_t x, int64_t y) override {
    m_g.DrawString(s, static_cast<double>(x), static_cast<double>(y));
  }
  double text_width(const std::string& s) override { return m_g.StringWidth(s); }
  int64_t text_height(const std::string& s, double wrap) override { return m_g.StringHeight(s, wrap); }
  void rotated_text(const std::string& s, double rotation, int64_t x, int64_t y) override {
    // Rotated text is drawn as an object with its own font and colour, which repeat the Helvetica
    // 16 bold set on the picture so that both kinds of label match.
    ui::VectorText t;
    t.Text = s;
    t.TextFont = "Helvetica";
    t.TextSize = 16;
    t.Bold = true;
    t.Rotation = rotation;
    t.FillColor = base::Color(0);
    m_g.DrawObject(t, static_cast<double>(x), static_cast<double>(y));
  }

 private:
  ui::Graphics& m_g;
};

}  // namespace

MainWindow& MainWindowLevels::self() { return static_cast<MainWindow&>(*this); }

// A frame that was not drawn also comes out as false here; draw_level_frame tells the two cases
// apart.
bool MainWindowLevels::drawlevels() { return draw_level_frame().value_or(false); }

std::optional<bool> MainWindowLevels::draw_level_frame() {
  // A drawing asked for while one of the diagram's own messages is up (a timer, a repaint)
  // draws nothing, so no second message stacks on the first.
  if (m_level_box_open) return std::nullopt;
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  ui::Canvas& canvas = w.Canvas1();
  const int64_t width = canvas.Width(), height = canvas.Height();
  if (width <= 0 || height <= 0) return std::nullopt;
  // The flag is lowered on the exception path too. If it stayed up, every later drawing would
  // return at the first test.
  const auto show = [this](const std::string& text) {
    m_level_box_open = true;
    try {
      ui::MsgBox(text);
    } catch (...) {
      m_level_box_open = false;
      throw;
    }
    m_level_box_open = false;
  };
  const std::string eol = g.rtrn.empty() ? std::string("\n") : g.rtrn;
  if (const std::optional<std::string> refusal = fields::level_entry_refusal(s)) {
    // Levels that cannot be drawn say so once: the diagram turns itself off before its box, so
    // no refresh brings the box back.
    s.Qshow_levels = false;
    for (int64_t i = 0; i <= 9; ++i) w.select_fc_windows(i).setChecked(false);
    show(*refusal);
    return false;
  }
  // This changes the state, so the extremes are taken afterwards and describe the window that is
  // really drawn.
  fields::normalise_level_window(s);
  const fields::LevelExtremes e = fields::level_extremes(s);
  // Levels out of order are reported but still drawn, and the false returned at the end records
  // it.
  if (!e.ordered) show(fields::level_order_message(s, e, eol));

  ui::Picture& picture = w.g0.prepare(width, height);
  ui::Graphics& pg = picture.graphics();
  // The whole picture is painted white first, so nothing from an earlier frame shows through the
  // diagram.
  pg.setForeColor(kWhite);
  pg.FillRect(0, 0, static_cast<double>(picture.Width()), static_cast<double>(picture.Height()));
  pg.setUseOldRenderer(w.use_old_renderer().Checked());
  // The font must be set before the sink is used, because the diagram measures its labels with
  // these settings as well as drawing them.
  pg.setTextFont("Helvetica");
  pg.setTextSize(16);
  pg.setBold(true);
  GraphicsSink sink(pg);
  fields::draw_level_diagram(g, s, e, picture.Width(), picture.Height(), eol, sink);
  canvas.graphics().DrawPicture(picture, 0, 0);
  return e.ordered;
}

void MainWindowLevels::poll_level_arrows() {
  MainWindow& w = self();
  interact::LevelArrowKeys keys;
  keys.left = ui::key_held(123);
  keys.right = ui::key_held(124);
  keys.down = ui::key_held(125);
  keys.up = ui::key_held(126);
  // The poll gets the redraw as a callback and decides itself whether to call it. The n3 field is
  // rewritten only when a text comes back, so idle polls leave the user's typing alone.
  if (const auto n3 = interact::level_arrow_poll(w.state(), keys, [&w] { (void)w.drawlevels(); }))
    w.n3_input().setText(*n3);
}

}  // namespace vextal::app
