/*
 * Runs the two colour commands: each may open the modal chooser, and redraw() follows once it has
 * returned.
 */
#include "dialogs/mainwindow_colours.h"

#include "app/mainwindow.h"
#include "dialogs/choose_color.h"

namespace vextal::app {

MainWindow& MainWindowColours::self() { return static_cast<MainWindow&>(*this); }

void MainWindowColours::redraw() {
  MainWindow& w = self();
  // closed() is tested first, so a closed window's state is not consulted.
  if (!w.closed() && w.state().Qdata) w.drawmolfancy();
}

bool MainWindowColours::set_mode_color_Action() {
  dialogs::choose_color::edit_colour(dialogs::ColourIntent::Arrows, self().state().Qgaussian_modes);
  redraw();
  return false;
}

bool MainWindowColours::use_colored_background_Action() {
  ui::MenuItem& item = self().use_colored_background();
  // The mark flips before it is tested, so unchecking skips the chooser but still redraws.
  item.setChecked(!item.Checked());
  if (item.Checked())
    dialogs::choose_color::edit_colour(dialogs::ColourIntent::Background,
                                       self().state().Qgaussian_modes);
  redraw();
  return false;
}

}  // namespace vextal::app
