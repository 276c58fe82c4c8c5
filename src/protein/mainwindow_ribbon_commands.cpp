/*
 * Switches the ribbon display on and off and steps the ribbon width. Ribbon mode borrows the four
 * job edit fields, so entering stores their text in the window state and leaving puts it back,
 * with Qjob_fields_saved telling whether a stored copy is waiting. The remaining toggles flip only
 * their menu item's check mark.
 */
#include "protein/mainwindow_ribbon_commands.h"

#include <algorithm>
#include <cmath>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "core/deck_read.h"
#include "core/globals.h"
#include "jobs/option_fields.h"

namespace vextal::app {

namespace {

constexpr double kLeastWidth = 0.2;

double one_decimal(double v) { return std::round(v * 10.0) / 10.0; }

}  // namespace

// The caption names the width the next click would give: at 1.0 it shows 1.2, and the thinner item
// 0.8.
std::string fatter_caption(double factor) {
  return "Make ribbons fatter (-->" + base::str(one_decimal(factor + 0.2)) + ")";
}

std::string thinner_caption(double factor) {
  return "Make ribbons thinner (-->" + base::str(std::max(kLeastWidth, one_decimal(factor - 0.2))) +
         ")";
}

// Rounding to one decimal keeps repeated steps from gathering binary error. From 1.0, index 0
// gives 1.2 and any other index 0.8; from 0.3 a thinner step reaches 0.1 and is raised to 0.2. A
// NaN or infinite width restarts from 1.0.
double next_ribbon_width(double factor, int64_t index) {
  if (!std::isfinite(factor)) factor = 1.0;
  return std::max(kLeastWidth, one_decimal(factor + (index == 0 ? 0.2 : -0.2)));
}

MainWindow& MainWindowRibbonCommands::self() { return static_cast<MainWindow&>(*this); }

void MainWindowRibbonCommands::enter_ribbon_mode(bool bullet) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  // Entering again while ribbons are on must not save again: the fields then hold the ribbon
  // options, and the stored job values would be lost.
  if (!g.Qribbon_mode || !s.Qjob_fields_saved) {
    s.saved_job_fields = {w.EditField1().Text(), w.EditField2().Text(), w.EditField3().Text(),
                          w.EditField4().Text()};
    s.Qjob_fields_saved = true;
  }
  g.Qribbon_mode = true;
  w.ribbon_mode().setText((bullet ? g.chksym : std::string()) + core::kRibbonCaption);
  w.ribbon_mode().setChecked(true);
  w.show_option_fields(jobs::OptionMode::Ribbons);
  w.show_grids().setText("Show Grids");
  g.Qshowgrids = false;
  // The model of this molecule, so no later frame draws another protein's.
  w.select_ribbons();
}

void MainWindowRibbonCommands::leave_ribbon_mode() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  g.Qribbon_mode = false;
  w.ribbon_mode().setText(core::kRibbonCaption);
  w.ribbon_mode().setChecked(false);
  w.show_captions(w.gaussian_mode().Checked() ? jobs::OptionMode::Gaussian
                                              : jobs::OptionMode::Mopac);
  if (s.Qjob_fields_saved) {
    ui::TextField* fields[] = {&w.EditField1(), &w.EditField2(), &w.EditField3(), &w.EditField4()};
    for (size_t i = 0; i < 4; ++i) fields[i]->setText(s.saved_job_fields[i]);
    // Cleared so that leaving a second time cannot put old values over fields edited since.
    s.Qjob_fields_saved = false;
  }
}

bool MainWindowRibbonCommands::ribbon_mode_Action() {
  if (globals().Qribbon_mode)
    leave_ribbon_mode();
  else
    enter_ribbon_mode(true);
  return false;
}

bool MainWindowRibbonCommands::auto_set_alpha_helices_Action() {
  MainWindow& w = self();
  w.auto_set_alpha_helices().setChecked(!w.auto_set_alpha_helices().Checked());
  return false;
}

bool MainWindowRibbonCommands::auto_set_beta_strands_Action() {
  MainWindow& w = self();
  w.auto_set_beta_strands().setChecked(!w.auto_set_beta_strands().Checked());
  return false;
}

bool MainWindowRibbonCommands::green_ribbons_Action() {
  MainWindow& w = self();
  w.green_ribbons().setChecked(!w.green_ribbons().Checked());
  return false;
}

bool MainWindowRibbonCommands::ribbon_width_handler_Action(int64_t index) {
  MainWindow& w = self();
  // The captions are built from the new width, so they already announce the step after this one.
  const double factor = next_ribbon_width(w.state().ribbon_width, index);
  w.ribbon_width_handler(0).setText(fatter_caption(factor));
  w.ribbon_width_handler(1).setText(thinner_caption(factor));
  w.state().ribbon_width = factor;
  return false;
}

}  // namespace vextal::app
