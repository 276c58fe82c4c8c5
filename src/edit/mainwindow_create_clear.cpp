#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "core/globals.h"
#include "interact/selection_outcome.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

constexpr const char* kClearQuestion =
    "Clear the Molecule with Save Options\n\nThe whole molecule and its deck will be cleared. "
    "You can save the deck in a file first, or return to the program without clearing.";
constexpr const char* kClearAnswers[] = {"Yes, Clear the Entire Molecule",
                                         "Save Molecule in File and then Clear",
                                         "Cancel (return to program without clear)"};

// clear_molecule_dialog: 0 cancel (also its close box), 1 save then clear, 2 clear.
int64_t ask_clear(MainWindow& w) {
  const std::string answer =
      ui::MsgAsk(kClearQuestion, {kClearAnswers[0], kClearAnswers[1], kClearAnswers[2]});
  w.assume_xy_plane().setChecked(false);
  if (answer == kClearAnswers[0]) return 2;
  if (answer == kClearAnswers[1]) return 1;
  return 0;
}

}  // namespace

bool MainWindowCreate::clear_entire_molecule_Action(int64_t /*index*/) {
  clear_molecule(true);
  return false;
}

void MainWindowCreate::clear_molecule(bool whole) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  w.before_command();
  s.iclear_dialog_selection = ask_clear(w);
  if (s.iclear_dialog_selection < 1) return;
  // Nothing is cleared unless a requested save was written.
  if (s.Qdata && s.iclear_dialog_selection == 1 && !w.save_deck(w.Title())) return;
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
