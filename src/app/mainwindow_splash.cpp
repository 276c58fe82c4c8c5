/*
 * Shows the splash and About picture on Canvas1 and answers the window's timer. A splash pass
 * spreads the canvas over the window, paints the picture with the prompt on top and then restores
 * the normal layout. m_panel_hidden records whether the panel still has to be brought back, and
 * m_splash_scaled keeps the last scaled picture. Flags in the window state tie these steps to the
 * timer, whose tick chooses between splash, chart, redraw and stop.
 */
#include "app/mainwindow_splash.h"

#include "app/globals_access.h"
#include "app/lifecycle_resize.h"
#include "app/mainwindow.h"
#include "app/splash_rules.h"
#include "app/stand_in_pictures.h"
#include "app/timer_logic.h"
#include "base/color.h"
#include "base/platform.h"
#include "interact/selection_flags.h"
#include "ui/graphics.h"
#include "ui/layout.h"
#include "ui/picture.h"

namespace vextal::app {

namespace {

void set_locks(ui::Control& c, bool on) {
  c.setLockLeft(on);
  c.setLockRight(on);
  c.setLockTop(on);
  c.setLockBottom(on);
}

void place(ui::Control& c, const SplashRect& r) {
  c.setTop(r.top);
  c.setLeft(r.left);
  c.setWidth(r.width);
  c.setHeight(r.height);
}

}  // namespace

// Constructor and destructor are defined here, where ui/picture.h makes Picture a complete type
// for m_splash_scaled.
MainWindowSplash::MainWindowSplash() = default;
MainWindowSplash::~MainWindowSplash() = default;

MainWindow& MainWindowSplash::self() { return static_cast<MainWindow&>(*this); }

void MainWindowSplash::Timer1_Action() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  switch (timer1_tick(s.Qsplash, w.pdb_show_amino().Checked(), s.Qdrawmolecule)) {
    case Timer1Tick::ShowSplash:
      // The About screen put up again: one pass, and the timer stays off.
      prepare_about_screen();
      // The canvas size is read after prepare_about_screen, which has just spread the canvas over
      // the window.
      paint_splash(0, 0, w.Canvas1().Width(), w.Canvas1().Height());
      draw_splash_prompt();
      break;
    case Timer1Tick::DrawAminoChart:
      // The chart does not change from one tick to the next: it is drawn once, then the timer
      // rests.
      w.draw_help_chart(core::HelpChart::amino_acids);
      w.Timer1().setMode(0);
      break;
    case Timer1Tick::Redraw:
      // The timer's mode is left alone here, unlike in the cases that set it to 0.
      w.drawmolfancy();
      break;
    case Timer1Tick::Stop:
      w.Timer1().setMode(0);
      break;
  }
}

void MainWindowSplash::Canvas1_MouseEnter() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  s.Qmouse_inside = true;
  // While the levels are shown, entering the canvas only records that the mouse is inside.
  if (s.Qshow_levels) return;
  s.Qdrawmolecule = true;
  s.Q_draw_faster = true;
  s.Q_none_selected = interact::count_selected(globals()) == 0;
  if (!s.Qabout) w.Timer1().setMode(0);
}

void MainWindowSplash::hide_step() {
  MainWindow& w = self();
  // A negative index in the table stands for a control without one and is turned into kNoIndex.
  // Entries the window does not have are skipped.
  for (const PanelControl& c : control_panel())
    if (ui::Control* control = w.findControl(c.name, c.index < 0 ? ui::kNoIndex : c.index))
      control->setVisible(false);
  ui::Control& canvas = w.Canvas1();
  set_locks(canvas, false);
  canvas.setTop(0);
  canvas.setLeft(0);
  // Stays set until restore_step runs, so the layout can be brought back later by
  // restore_layout_under_splash.
  m_panel_hidden = true;
}

void MainWindowSplash::canvas_over_window() {
  MainWindow& w = self();
  ui::Control& canvas = w.Canvas1();
  set_locks(canvas, false);
  place(canvas, {0, 0, w.Width(), w.Height()});
}

void MainWindowSplash::full_window_step() {
  canvas_over_window();
  self().Canvas1().Refresh(true);
}

void MainWindowSplash::restore_step() {
  MainWindow& w = self();
  ui::Control& canvas = w.Canvas1();
  const SplashRect normal = restored_canvas(w.Width(), w.Height());
  // The canvas shrinks before the panel's controls reappear, and is placed again below with its
  // locks off, so the final place does not depend on what happened in between.
  place(canvas, normal);
  // visible_after_restore decides for each control, so not everything hidden by hide_step need
  // come back.
  for (const PanelControl& c : control_panel())
    if (ui::Control* control = w.findControl(c.name, c.index < 0 ? ui::kNoIndex : c.index))
      control->setVisible(visible_after_restore(c));
  m_panel_hidden = false;
  set_locks(canvas, false);
  place(canvas, normal);
  canvas.Refresh(true);
  // The locks go on last, once the canvas has its final place and size.
  set_locks(canvas, true);
}

void MainWindowSplash::restore_layout_under_splash() {
  if (m_panel_hidden) restore_step();
}

void MainWindowSplash::paint_splash(int64_t left, int64_t top, int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) return;
  MainWindow& w = self();
  const int64_t cw = w.Canvas1().Width(), ch = w.Canvas1().Height();
  ui::Graphics& g = w.Canvas1().graphics();
  const auto d = [](int64_t v) { return static_cast<double>(v); };
  if (cw <= 0 || ch <= 0) return;
  // One scaling of the large picture per canvas size; every drawing after that is a copy or a
  // reduction of the canvas-sized copy.
  if (!m_splash_scaled || m_splash_scaled->Width() != cw || m_splash_scaled->Height() != ch) {
    auto scaled = std::make_unique<ui::Picture>(cw, ch);
    // With an 800 by 600 copy kept and a canvas of 500 by 400, the copy is reduced. The other way
    // round, or if only one side has grown, the picture is scaled from splash2() again, so a small
    // copy is never enlarged into a new one.
    if (m_splash_scaled && m_splash_scaled->Width() >= cw && m_splash_scaled->Height() >= ch) {
      // A smaller canvas (the restore after the full-window passes): reduce the kept copy.
      const ui::Picture& from = *m_splash_scaled;
      scaled->graphics().DrawPicture(from, 0, 0, d(cw), d(ch), 0, 0, d(from.Width()),
                                     d(from.Height()));
    } else {
      scaled->graphics().DrawPicture(splash2(), 0, 0, d(cw), d(ch), 0, 0,
                                     d(kSplashSource.width), d(kSplashSource.height));
    }
    // The old copy is replaced only now, because the reduction above still reads from it.
    m_splash_scaled = std::move(scaled);
  }
  // A full-canvas rectangle needs no scaling; any other has the whole canvas-sized copy fitted
  // into it.
  if (left == 0 && top == 0 && width == cw && height == ch)
    g.DrawPicture(*m_splash_scaled, 0, 0);
  else
    g.DrawPicture(*m_splash_scaled, d(left), d(top), d(width), d(height), 0, 0, d(cw), d(ch));
}

void MainWindowSplash::draw_splash_picture() {
  MainWindow& w = self();
  paint_splash(0, 0, w.Canvas1().Width(), w.Canvas1().Height());
}

void MainWindowSplash::draw_splash_prompt() {
  ui::Canvas& canvas = self().Canvas1();
  ui::Graphics& g = canvas.graphics();
  g.setForeColor(base::Color{0x000000});
  g.setTextFont(std::string(kSplashPromptFont));
  g.setBold(true);
  g.setTextSize(static_cast<float>(kSplashPromptSize));
  // The height is counted up from the canvas's lower edge, so the prompt keeps its distance from
  // it at any canvas size.
  g.DrawString(kSplashPrompt, static_cast<double>(kSplashPromptX),
               static_cast<double>(canvas.Height() - kSplashPromptRise));
}

// Mode 5 only hides the panel and returns; any other mode runs a whole pass. Outside the About
// screen itime counts the calls: from 0, the first makes it 1 and hides the panel, while the
// second makes it 2 and goes straight to spreading the canvas.
void MainWindowSplash::showsplash(int64_t mode) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  w.Timer1().setMode(0);
  if (!s.Qabout) ++s.itime;
  if (mode == 5 || s.itime <= 1) hide_step();
  if (mode == 5) return;

  full_window_step();
  const int64_t W = w.Canvas1().Width(), H = w.Canvas1().Height();
  for (const SplashRect& r : splash_pass_rects(W, H)) {
    paint_splash(r.left, r.top, r.width, r.height);
    draw_splash_prompt();
    // A pressed mouse button ends the pass early, but the restore below still runs.
    if (base::platform().mouse_down()) break;
    base::platform().yield_point();
  }
  s.Qsplash = false;
  restore_step();
  // restore_step has changed the canvas size, so the picture is painted once more to fit it.
  draw_splash_picture();
}

void MainWindowSplash::prepare_about_screen() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  s.Qdata = false;
  s.Qsplash = true;
  // Set before showsplash is called, which would otherwise count this call in itime.
  s.Qabout = true;
  showsplash(5);
  // showsplash(5) hides the panel and moves the canvas to the corner but does not resize it; this
  // does. The panel stays hidden on return.
  canvas_over_window();
  w.Canvas1().Refresh(true);
  s.itime = 0;
}

void MainWindowSplash::show_about() {
  prepare_about_screen();
  for (int pass = 0; pass < kAboutPasses; ++pass) {
    // Canvas and size are looked up in each pass, so a size changed during the yield is taken up
    // by the next one.
    ui::Canvas& canvas = self().Canvas1();
    paint_splash(0, 0, canvas.Width(), canvas.Height());
    draw_splash_prompt();
    base::platform().yield_point();
  }
}

bool MainWindowSplash::AboutThisProgram_Action(int64_t index) {
  (void)index;  // one item in the group
  show_about();
  return false;
}

}  // namespace vextal::app
