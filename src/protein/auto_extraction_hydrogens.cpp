#include "protein/auto_extraction_hydrogens.h"

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "core/globals.h"
#include "protein/carbonyl_order.h"

namespace vextal::app {

void auto_extraction_hydrogens(MainWindow& w, bool carbonyls_stored) {
  core::Globals& g = globals();
  g.Qlistresidue = true;
  w.write_cartesian_deck();
  g.Qxyz = true;
  // Without a carbonyl block the model is every atom there is: the completion takes its
  // neighbours from atoms 1..natoms_total and adds behind it.
  if (!carbonyls_stored) g.natoms_total = g.natoms;
  // An empty model has nothing to complete (the completion would refuse its empty deck).
  if (g.natoms >= 1) w.rectifyatoms_with_carbonyls_present(0);
  if (g.natoms_total < g.natoms)
    base::msgbox("Rectification added " + std::to_string(g.natoms - g.natoms_total) +
                 " hydrogen atoms to system.");
  if (carbonyls_stored) {
    protein::reorder_atoms_to_place_carbonyls_at_end(g, w.state());
  } else {
    g.natoms_normal = g.natoms_total = g.natoms;
  }
}

}  // namespace vextal::app
