/*
 * Prepares the return to the saved deck text as requests for the window to carry out, and clears
 * the selection, hover flag and status texts directly.
 */
#include "interact/tools_reset.h"

#include <algorithm>

#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_sets.h"

namespace vextal::interact {

ResetOutcome resetrot_Action(core::Globals& g, core::MainWindowState& w) {
  ResetOutcome out;
  // Blank text counts as nothing saved, and the check comes before any change to the state.
  if (base::Trim(w.savecoords).empty()) {
    out.refused = true;
    out.message = std::string(kNothingToReset);
    return out;
  }
  out.zero_sliders = true;
  if (w.Qselectbymouse) {
    g.atomsize = 50;
    g.single_bond_width = 25;
    g.double_bond_width = 50;
  }
  selectnone(g);
  out.push_undo = true;
  out.deck_text = w.savecoords;
  out.cleanup = true;
  out.redraw = true;
  out.title = w.savewindowname;
  return out;
}

void reset_selected_button_Action(core::Globals& g, core::MainWindowState& w) {
  selectnone(g);
  w.Qshowonthefly = false;
  // A shorter gtext is cleared just up to its own bound.
  for (int64_t k = 1; k <= std::min<int64_t>(6, w.gtext.ubound()); ++k) w.gtext[k].clear();
}

}  // namespace vextal::interact
