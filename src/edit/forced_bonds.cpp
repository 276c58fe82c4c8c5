#include "edit/forced_bonds.h"

#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::edit {

std::string force_bond(const core::Globals& g, core::MainWindowState& w, ForcedBond kind) {
  int64_t a = 0, b = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (!g.selected[i]) continue;
    if (b != 0) return std::string(kTooManySelected);
    (a == 0 ? a : b) = i;
  }
  if (b == 0) return std::string(kTooFewSelected);
  core::BitMatrix* tables[] = {&w.forced_singles, &w.forced_doubles, &w.forced_nobond};
  const int chosen = kind == ForcedBond::single ? 0 : (kind == ForcedBond::double_bond ? 1 : 2);
  for (int t = 0; t < 3; ++t) {
    core::BitMatrix& m = *tables[t];
    if (b > m.ubound(1) || b > m.ubound(2)) continue;
    m.set(a, b, t == chosen);
    m.set(b, a, t == chosen);
  }
  return {};
}

}  // namespace vextal::edit
