#include "app/mainwindow_splash.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/timer_logic.h"
#include "interact/selection_flags.h"

namespace vextal::app {

MainWindow& MainWindowSplash::self() { return static_cast<MainWindow&>(*this); }

void MainWindowSplash::Timer1_Action() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  switch (timer1_tick(s.Qsplash, w.pdb_show_amino().Checked(), s.Qdrawmolecule)) {
    case Timer1Tick::ShowSplash:
      showsplash(5);
      break;
    case Timer1Tick::DrawAminoChart:
      // The chart does not change from one tick to the next: it is drawn once, then the timer
      // rests.
      w.draw_help_chart(core::HelpChart::amino_acids);
      w.Timer1().setMode(0);
      break;
    case Timer1Tick::Redraw:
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
  if (s.Qshow_levels) return;
  s.Qdrawmolecule = true;
  s.Q_draw_faster = true;
  s.Q_none_selected = interact::count_selected(globals()) == 0;
  if (!s.Qabout) w.Timer1().setMode(0);
}

void MainWindowSplash::showsplash(int64_t mode) {
  (void)mode;  // the screens themselves come with the splash pictures
  self().Timer1().setMode(0);
}

}  // namespace vextal::app
