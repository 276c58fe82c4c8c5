/*
 * Switches the first-three-atoms option and steps the bond-length threshold, then brings the menu
 * items that display them up to date.
 */
#include "app/mainwindow_menu_roles.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/menu_roles.h"
#include "base/platform.h"

namespace vextal::app {

// The downcast holds only while this object is the base part of a MainWindow.
MainWindow& MainWindowMenuRoles::self() { return static_cast<MainWindow&>(*this); }
const MainWindow& MainWindowMenuRoles::self() const {
  return static_cast<const MainWindow&>(*this);
}

bool MainWindowMenuRoles::internals_by_123ref_Action() {
  ui::MenuItem& item = self().internals_by_123ref();
  const bool on = !item.Checked();
  item.setChecked(on);
  // The item is already checked when the message opens; switching off shows none.
  if (on) base::msgbox(internals_by_123ref_message(globals()));
  return false;
}

bool MainWindowMenuRoles::set_rij_test_Action(int64_t index) {
  MainWindow& w = self();
  const RijThreshold t = set_rij_test(w.state().rij2test, index);
  w.state().rij2test = t.rij2test;
  w.set_rij_test(0).setText(t.increase_caption);
  w.set_rij_test(1).setText(t.decrease_caption);
  return false;
}

}  // namespace vextal::app
