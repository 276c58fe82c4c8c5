#include "protein/mainwindow_protein_display.h"

#include <string>
#include <vector>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "base/platform.h"
#include "core/globals.h"
#include "interact/selection_hide.h"
#include "protein/backbone.h"

namespace vextal::app {

namespace {

constexpr const char* kNoResidueNames =
    "This menu option only works if you have proper PDB residue names";

}  // namespace

MainWindow& MainWindowProteinDisplay::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowProteinDisplay::open_protein_pdb_file_Action(int64_t index) {
  MainWindow::PdbOpen how;
  how.drop_hydrogens = index == 2;
  how.ribbons = true;
  self().open_pdb_molecule(how);
  return false;
}

bool MainWindowProteinDisplay::hide_backbone_atoms_Action() {
  MainWindow& w = self();
  const core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  const bool hide = !w.hide_backbone_atoms().Checked();
  s.Qdrawselected = false;
  w.end_renumber_mode();
  const std::vector<int64_t> backbone = protein::hidden_backbone_atoms(g);
  if (hide && backbone.empty()) {
    // Nothing to hide: the item stays off rather than claiming a hidden backbone.
    w.hide_backbone_atoms().setText("Hide backbone atoms (0 hidden)");
    base::msgbox(kNoResidueNames);
    return false;
  }
  w.hide_backbone_atoms().setChecked(hide);
  for (const int64_t i : backbone)
    if (i <= s.Qhide.ubound()) s.Qhide[i] = hide;
  w.hide_backbone_atoms().setText("Hide backbone atoms (" +
                                  std::to_string(hide ? backbone.size() : 0) + " hidden)");
  if (hide) s.Qhidden = true;
  interact::hide_dangling_hydrogens(g, s);
  Menu().runEnablingPass();
  w.drawmolfancy();
  return false;
}

}  // namespace vextal::app
