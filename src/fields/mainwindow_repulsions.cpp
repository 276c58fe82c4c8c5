/*
 * Carries the pair display and shadow commands from the window's controls to functions in fields
 * and applies what those return. The two pair handlers that change the list gather the check
 * marks, get a command back and pass it to apply_pair_display; the shadow handlers write their
 * edits straight to the window. The state passed along lives in the globals and the window, not in
 * this class.
 */
#include "fields/mainwindow_repulsions.h"

#include <array>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "fields/contour_shadows.h"
#include "fields/pair_display.h"
#include "ui/services.h"

namespace vextal::app {

std::function<void(MainWindow&)>& pair_list_routine() {
  static std::function<void(MainWindow&)> routine;
  return routine;
}

// Valid only while this object is the base part of a MainWindow, so the class must not be created
// on its own.
MainWindow& MainWindowRepulsions::self() { return static_cast<MainWindow&>(*this); }

// Edits come first, then the message, then the list, so the box appears over controls that already
// show the new choice.
void MainWindowRepulsions::apply_pair_display(const fields::PairDisplayCommand& c) {
  MainWindow& w = self();
  w.apply_window_edits(c.edits);
  if (!c.message.empty()) ui::MsgBox(c.message);
  if (c.recompute) {
    if (pair_list_routine())
      pair_list_routine()(w);
    else
      w.genatreps();
  }
  // After the list routine, which raises a display number below 10: the captions show the
  // number in effect.
  if (c.captions) w.apply_window_edits(fields::pair_display_captions(globals()));
}

bool MainWindowRepulsions::show_repulsions_attractions_Action(int64_t index) {
  MainWindow& w = self();
  // Slot 0 stays false and unused, so the menu's 1..12 index needs no shift.
  std::array<bool, 13> checked{};
  for (int64_t i = 1; i <= 12; ++i)
    checked[static_cast<size_t>(i)] = w.show_repulsions_attractions(i).Checked();
  apply_pair_display(
      fields::show_repulsions_attractions(globals(), index, checked, w.select_button().Value()));
  return false;
}

bool MainWindowRepulsions::contour_repulsion_Action(int64_t index) {
  MainWindow& w = self();
  const bool before = w.contour_repulsion(index == 0 ? 0 : 1).Checked();
  apply_pair_display(fields::contour_repulsion(globals(), before, w.select_button().Value()));
  return false;
}

bool MainWindowRepulsions::show_created_repulsions_Action() {
  ui::MenuItem& m = self().show_created_repulsions();
  m.setChecked(!m.Checked());
  return false;
}

bool MainWindowRepulsions::contour_shadows_Action() {
  MainWindow& w = self();
  ui::MenuItem& m = w.contour_shadows();
  m.setChecked(!m.Checked());
  // The mark is already flipped here, so the edits go out on switching on only.
  if (m.Checked()) w.apply_window_edits(fields::contour_shadows_on(w.state()));
  return false;
}

bool MainWindowRepulsions::shadow_shift_up_down_Action(int64_t index) {
  MainWindow& w = self();
  w.apply_window_edits(fields::shadow_shift_up_down(w.state(), index));
  return false;
}

bool MainWindowRepulsions::shadow_thick_dark_Action(int64_t index) {
  MainWindow& w = self();
  w.apply_window_edits(fields::shadow_thick_dark(w.state(), index));
  return false;
}

}  // namespace vextal::app
