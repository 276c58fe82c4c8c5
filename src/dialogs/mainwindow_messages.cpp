/*
 * Hands this window's state to the messages editor, then redraws if a molecule is loaded, so
 * changed messages appear on the canvas.
 */
#include "dialogs/mainwindow_messages.h"

#include "app/mainwindow.h"
#include "dialogs/set_messages.h"

namespace vextal::app {

MainWindow& MainWindowMessages::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowMessages::add_clear_messages_Action() {
  MainWindow& w = self();
  dialogs::set_messages::edit_messages_of(w.state());
  if (w.state().Qdata) w.drawmolfancy();
  return true;
}

}  // namespace vextal::app
