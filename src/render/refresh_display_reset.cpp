/*
 * Clears the window's hidden atoms and forced bonds. The outcome keeps its default values, both
 * true, so the caller must still carry out those two steps.
 */
#include "render/refresh_display_reset.h"

#include <algorithm>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "edit/cleanup_renumber.h"

namespace vextal::render {

DisplayResetOutcome reset_display_options(const core::Globals& g, core::MainWindowState& w) {
  w.Qdrawselected = false;
  const int64_t n = std::min(g.natoms, w.Qhide.ubound());
  for (int64_t i = 1; i <= n; ++i) w.Qhide[i] = false;
  w.Qhidden = false;
  edit::clear_forced_matrices(g, w);
  return {};
}

}  // namespace vextal::render
