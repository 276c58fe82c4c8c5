#include "render/refresh_display_reset.h"

#include <algorithm>

#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::render {

DisplayResetOutcome reset_display_options(const core::Globals& g, core::MainWindowState& w) {
  w.Qdrawselected = false;
  const int64_t n = std::min(g.natoms, w.Qhide.ubound());
  for (int64_t i = 1; i <= n; ++i) w.Qhide[i] = false;
  w.Qhidden = false;
  if (g.natoms > 0) {
    w.forced_singles.clear_values();
    w.forced_doubles.clear_values();
    w.forced_nobond.clear_values();
    w.forced_H_bond.clear_values();
    for (int64_t i = 0; i <= w.forced_numbers.ubound(); ++i) w.forced_numbers[i] = false;
  }
  return {};
}

}  // namespace vextal::render
