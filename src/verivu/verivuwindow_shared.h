#pragma once
// Helpers the MNDO-CI set-up window's source files share.

#include <cstdint>

#include "core/globals.h"

namespace vextal::app {
class MainWindow;
}  // namespace vextal::app
namespace vextal::ui {
class PopupMenu;
}  // namespace vextal::ui

namespace vextal::verivu {

/// The main window the lines go to; none while no main window is open (the window is then
/// only shown on its own, in tests and at start-up).
app::MainWindow* open_mainwindow();

/// Selects `row` when the popup has it (-1 clears the choice); other rows change nothing.
void set_row(ui::PopupMenu& p, int64_t row);

/// The rows the job panel's charge popup lists in the MNDO-CI program, "Charge=-4" to
/// "Charge=+4".
void fill_charge_rows(ui::PopupMenu& charges);

inline constexpr const char* kVersionCaption =
    "Check this box if you are using verivu47 or later to access additional options";

/// Raises Globals::Qbelay_ci for its scope and puts back what it held, also on a failure.
class BelayCi {
 public:
  explicit BelayCi(core::Globals& g) : m_g(g), m_was(g.Qbelay_ci) { g.Qbelay_ci = true; }
  ~BelayCi() { m_g.Qbelay_ci = m_was; }
  BelayCi(const BelayCi&) = delete;
  BelayCi& operator=(const BelayCi&) = delete;

 private:
  core::Globals& m_g;
  bool m_was;
};

}  // namespace vextal::verivu
