/*
 * Moves residue names between the atom lines and the internal list by rewriting the text area.
 * Each command reads the whole text, has a new one made from it, and passes both to put_text.
 */
#include "protein/mainwindow_residues.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "protein/residue_list.h"

namespace vextal::app {

MainWindow& MainWindowResidues::self() { return static_cast<MainWindow&>(*this); }

void MainWindowResidues::put_text(const std::string& before, const std::string& after) {
  MainWindow& w = self();
  // An unchanged text costs no undo step. Otherwise the undo state is saved before setText, while
  // the old text is still there.
  if (after == before) return;
  w.save_restore_undo_state(0);
  // Taken as typed text: the molecule reads it at the next command.
  w.TextField().setText(after);
  w.TextField().Refresh(true);
}

bool MainWindowResidues::pdb_restore_labels_Action() {
  MainWindow& w = self();
  const std::string text = w.TextField().Text();
  const protein::LabelRestore r = protein::restore_residue_labels(globals(), w.state(), text);
  if (!r.ok) {
    base::msgbox(r.message);
    return false;
  }
  put_text(text, r.text);
  return false;
}

bool MainWindowResidues::pdb_restore_list_Action() {
  MainWindow& w = self();
  const std::string text = w.TextField().Text();
  put_text(text, protein::write_residue_list(globals(), w.state(), text));
  return false;
}

}  // namespace vextal::app
