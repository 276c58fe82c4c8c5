// The window's side of the polyene commands: typed text is read first, the work runs with the
// window's messages and redraws, and an accepted command leaves one undo copy, the Cartesian
// deck and a redraw.

#include "edit/mainwindow_polyene.h"

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "base/platform.h"
#include "core/geometry_zmatrix.h"
#include "edit/polyene_conformation.h"

namespace vextal::app {

namespace {

// After a command that changed the molecule: the deck it replaces on the undo store, the
// conversion's report, the Cartesian (or Gaussian) deck and a redraw.
void show_result(MainWindow& w, const edit::PolyeneResult& r, const std::string& before) {
  w.push_undo_copy(before);
  if (!r.conversion_message.empty()) base::msgbox(r.conversion_message);
  w.write_cartesian_deck();
  Menu().runEnablingPass();
  w.drawmolfancy();
}

edit::PolyeneHooks window_hooks(MainWindow& w) {
  edit::PolyeneHooks h;
  h.say = [](const std::string& text) { base::msgbox(text); };
  h.pass_drawn = [&w] {
    w.drawmolfancy();
    base::platform().yield_point();
  };
  return h;
}

// Text typed since the deck was written is read first; text that does not read stops the
// command.
bool typed_text_read(MainWindow& w) {
  w.before_command();
  if (!w.typed_text_unread()) return true;
  base::msgbox(w.typed_text_reason());
  return false;
}

core::ZmatOptions zmat_options(MainWindow& w) {
  return core::ZmatOptions::from_window(w.state(), false, w.n1_input().Text(), w.n2_input().Text());
}

}  // namespace

MainWindow& MainWindowPolyene::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowPolyene::bond_order_reversal_Action(int64_t index) {
  MainWindow& w = self();
  if (!typed_text_read(w)) return false;
  const std::string before = w.TextField().Text();
  const edit::PolyeneResult r = edit::bond_order_reversal(globals(), index, w.n1_input().Text(),
                                                          zmat_options(w), window_hooks(w));
  if (!r.refused) show_result(w, r, before);
  return false;
}

bool MainWindowPolyene::corkscrew_polyene_Action(int64_t index) {
  MainWindow& w = self();
  if (!typed_text_read(w)) return false;
  const std::string before = w.TextField().Text();
  const edit::PolyeneResult r =
      edit::corkscrew_polyene(globals(), w.state(), index, w.n1_input().Text(), w.n2_input().Text(),
                              zmat_options(w), window_hooks(w));
  if (!r.refused) show_result(w, r, before);
  return false;
}

}  // namespace vextal::app
