#include "verivu/mainwindow_verivu.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "verivu/keyword_lines.h"
#include "verivu/verivuwindow.h"

namespace vextal::app {

void verivu_setcomlines(const MainWindow* panel_window) {
  core::Globals& g = globals();
  verivu::PanelTexts panel;
  // The window's own options while it is open: the panel is read only when it is the source.
  if (!g.Q_in_verivu_window && panel_window) {
    const MainWindow& w = *panel_window;
    panel.hamiltonian = w.HamiltonianMenu().Text();
    panel.pi_mobility = w.EditField1().Text();
    panel.sigma_mobility = w.EditField2().Text();
    panel.rijm = w.EditField3().Text();
    panel.ddmult = w.EditField4().Text();
  }
  verivu::verivu_setcomlines(g, panel);
}

bool MainWindowVerivu::update_verivu_command_lines_Action() {
  verivu::verivuwindow::instance().ShowModal();
  return false;
}

}  // namespace vextal::app
