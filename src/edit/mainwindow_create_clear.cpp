#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "core/globals.h"
#include "interact/selection_outcome.h"
#include "dialogs/clear_molecule_dialog.h"

namespace vextal::app {


bool MainWindowCreate::clear_entire_molecule_Action(int64_t /*index*/) {
  clear_molecule(true);
  return false;
}

void MainWindowCreate::clear_molecule(bool whole) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  w.before_command();
  // Cancel and the close box leave everything as it was, the "Assume Atoms in XY Plane" mark too.
  if (dialogs::clear_molecule_dialog::ask(s) < 1) return;
  // Nothing is cleared unless a requested save was written.
  // A molecule read but not yet shown (Qdata still false) is saved too.
  const bool loaded = s.Qdata || g.natoms > 0;
  if (loaded && s.iclear_dialog_selection == 1 && !w.save_deck(w.Title())) return;
  // The molecule that mark described is going.
  w.assume_xy_plane().setChecked(false);
  // Edit > Undo brings back the deck the user confirmed clearing.
  const std::string confirmed = w.TextField().Text();
  if (whole) {
    g.Qribbon_mode = false;
    w.reset_defaults();
  }
  if (s.Qdata) {
    w.renumber_n1_via_mouse().setChecked(false);
    s.Qselectbymouse = false;
    w.renumber_n1_via_mouse().setText(std::string(interact::kRenumberCaption));
  }
  s.Qdata = false;
  g.natoms = 0;
  if (s.Qcreation_mode) {
    w.MethodMenu().setListIndex(-1);
  } else {
    w.clearoptions();
  }
  w.push_undo_copy(confirmed);
  s.Qdata = false;
  g.natoms = 0;
  s.forced_singles.clear_values();
  s.forced_doubles.clear_values();
  s.forced_nobond.clear_values();
  s.forced_H_bond.clear_values();
  s.Qhide.clear_values();
  s.Qhidden = false;
  w.setTitle("Vextal");
  w.load_deck_text("");
  w.TextField().Refresh(true);
  w.drawmolfancy();
}

}  // namespace vextal::app
