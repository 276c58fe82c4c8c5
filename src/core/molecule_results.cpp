/*
 * Resets flags and counts rather than arrays, so the old mode and orbital values stay in place but
 * no longer count as present.
 */
#include "core/molecule_results.h"

#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::core {

void drop_molecule_results(Globals& g, MainWindowState& w) {
  w.Qgaussian_modes = false;
  w.Qshowvibrations = false;
  w.nmodes = 0;
  w.stored_modes = 0;
  w.stored_mode_atoms = 0;
  w.Qvalid_mos = false;
  w.Qcontour_mos = false;
  w.mo_number_of_vecs = 0;
  w.Qlevels = false;
  w.nesocc = 0;
  w.nesvir = 0;
  // Bound 0 leaves no element for atom 1 or above.
  g.atomcharge_merged.redim(0);
}

}  // namespace vextal::core
