/*
 * Sets and clears the window's per-atom hidden flags, either from the selection, for all atoms at
 * once, or by closeness to atoms already hidden. Each command recomputes Qhidden after its last
 * flag write.
 */
#include "interact/selection_hide.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_flags.h"
#include "interact/selection_modes.h"

namespace vextal::interact {

SelectionOutcome hide_selected_Action(core::Globals& g, core::MainWindowState& w, int64_t index) {
  SelectionOutcome out;
  w.Qdrawselected = false;
  end_renumber_mode(w);
  out.end_renumber_mode = true;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    // The comparison chooses the side: index 0 matches selected atoms, another index unselected
    // ones. The flag has to be read before the next line clears it.
    if (g.selected[i] == (index == 0) && i <= w.Qhide.ubound()) w.Qhide[i] = true;
    g.selected[i] = false;
  }
  update_Qselected(g);
  update_Qhidden(g, w);
  out.run_enabling_pass = true;
  out.redraw = true;
  return out;
}

ShowAllOutcome show_all_Action(const core::Globals& g, core::MainWindowState& w) {
  ShowAllOutcome out;
  w.Qdrawselected = false;
  w.Qhide.clear_values();
  update_Qhidden(g, w);
  out.redraw = true;
  out.run_enabling_pass = true;
  return out;
}

void hide_dangling_hydrogens(const core::Globals& g, core::MainWindowState& w) {
  // Both loops index Qhide with atom numbers, so they share a limit that fits the molecule and the
  // table.
  const int64_t last = std::min(g.natoms, w.Qhide.ubound());
  for (int64_t i = 1; i <= last; ++i) {
    if (w.Qhide[i] || !base::equals_nocase(g.atom[i], "H")) continue;
    for (int64_t j = 1; j <= last; ++j) {
      if (j == i || !w.Qhide[j]) continue;
      if (std::sqrt(distance2(g, i, j)) < 1.2) {
        w.Qhide[i] = true;
        break;
      }
    }
  }
  update_Qhidden(g, w);
}

}  // namespace vextal::interact
