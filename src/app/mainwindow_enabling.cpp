// The window's enabling pass: the rules' settings applied through the shared menu bar, then the
// items whose command is not there greyed, so nothing is offered that would do nothing.

#include <string>

#include "app/enabling_pass.h"
#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/exceptions.h"
#include "ui/menu.h"

namespace vextal::app {

namespace {

// Every item of the setting's Name and Index: one Name and Index can stand in two menus, and a
// command must not be offered in one and grey in the other.
void apply(ui::MenuBar& bar, const EnablingSetting& s) {
  bool found = false;
  for (ui::MenuItem* item : bar.findAll(s.name)) {
    if (s.index && item->Index() != *s.index) continue;
    item->setEnabled(s.enabled);
    found = true;
  }
  if (!found) {
    std::string what = "menu item " + std::string(s.name);
    if (s.index) what += " (" + std::to_string(*s.index) + ")";
    throw base::NilObjectException(what + " is not in the menu bar");
  }
}

// An item that does something only through its handler row, and has none in this window.
bool without_command(const ui::MenuItem& item, const ui::MenuHandlers& handlers) {
  if (item.IsSeparator() || item.Text().empty() || item.Count() > 0) return false;
  if (item.kind() == ui::MenuItem::Kind::Quit) return false;
  return !handlers.has(item.Name());
}

void grey_items_without_command(const ui::MenuItem& menu, const ui::MenuHandlers& handlers) {
  for (int64_t i = 0; i < menu.Count(); ++i) {
    ui::MenuItem& item = menu.Item(i);
    if (without_command(item, handlers)) item.setEnabled(false);
    grey_items_without_command(item, handlers);
  }
}

}  // namespace

void MainWindow::Event_EnableMenuItems() {
  ui::MenuBar* bar = menuBar();
  if (!bar) throw base::NilObjectException("the window has no menu bar");
  const EnablingState state =
      enabling_state(globals(), m_state, gaussian_mode().Checked(), show_protein_modes().Checked());
  for (const EnablingSetting& s : enabling_pass(state).settings) apply(*bar, s);
  // The menu titles are the bar's children: walk from each title's own items.
  for (int64_t i = 0; i < bar->Count(); ++i)
    grey_items_without_command(bar->Item(i), menuHandlers());
}

}  // namespace vextal::app
