#include "app/mainwindow_shell.h"

#include "app/mainwindow.h"
#include "app/panel_layout.h"
#include "app/timer_logic.h"
#include "base/exceptions.h"

namespace vextal::app {

static_assert(kNotArrayMember == ui::kNoIndex);

MainWindow& MainWindowShell::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowShell::FileNew_Action() {
  ui::make_window<MainWindow>();
  return false;
}

void MainWindowShell::place_left_panel() {
  MainWindow& w = self();
  const double ratio = panel_ratio(w.TextField().Top());
  for (const PanelPlacement& p : panel_placements()) {
    ui::Control* c = w.findControl(p.control, p.index);
    if (!c) throw base::NilObjectException(std::string("no control named ") + p.control);
    const int64_t v = placed_value(p, ratio);
    if (p.property == PanelPlacement::Top)
      c->setTop(v);
    else
      c->setHeight(v);
  }
}

void MainWindowShell::lay_out_canvas() {
  MainWindow& w = self();
  const CanvasPlace place = canvas_place(w.Width(), w.Height(), w.state().Qmaxcanvas);
  ui::Canvas& c = w.Canvas1();
  c.setLeft(place.left);
  c.setWidth(place.width);
  c.setHeight(place.height);
}

}  // namespace vextal::app
