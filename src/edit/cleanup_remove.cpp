#include "edit/cleanup_remove.h"

#include <algorithm>
#include <string>

#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "edit/cleanup_order.h"

namespace vextal::edit {

namespace {

bool is_hydrogen(const std::string& s) { return s == "H" || s == "h"; }

void clear_marks(core::BitMatrix& m, int64_t atom) {
  if (atom > m.ubound(1)) return;
  for (int64_t j = 0; j <= m.ubound(2); ++j) {
    m.set(atom, j, false);
    if (j <= m.ubound(1) && atom <= m.ubound(2)) m.set(j, atom, false);
  }
}

}  // namespace

int64_t remove_atoms(core::Globals& g, core::MainWindowState& w, const std::vector<bool>& removed) {
  std::vector<int64_t> order;
  order.reserve(static_cast<size_t>(g.natoms));
  for (int pass = 0; pass < 2; ++pass)
    for (int64_t i = 1; i <= g.natoms; ++i)
      if (removed[static_cast<size_t>(i)] == (pass == 1)) order.push_back(i);
  apply_order(g, w, order);
  int64_t kept = 0;
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (!removed[static_cast<size_t>(i)]) ++kept;
  for (int64_t p = kept + 1; p <= g.natoms; ++p) {
    for (core::BitMatrix* m : {&w.forced_singles, &w.forced_doubles, &w.forced_nobond,
                               &w.forced_H_bond})
      clear_marks(*m, p);
    if (p <= w.forced_numbers.ubound()) w.forced_numbers[p] = false;
    if (p <= w.Qhide.ubound()) w.Qhide[p] = false;
    g.selected[p] = false;
  }
  const int64_t gone = g.natoms - kept;
  g.natoms = kept;
  return gone;
}

core::CommandOutcome remove_dangling_hydrogens(core::Globals& g, core::MainWindowState& w) {
  core::CommandOutcome out;
  if (g.Qint && !g.Qxyz) {
    out.refused = true;
    out.message = std::string(kDanglersNeedCartesian);
    return out;
  }
  std::vector<bool> removed(static_cast<size_t>(g.natoms) + 1, false);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (!is_hydrogen(g.atom[i])) continue;
    double c = 123456;
    for (int64_t j = 1; j <= g.natoms; ++j) {
      if (j == i) continue;
      const double dx = g.x[i] - g.x[j], dy = g.y[i] - g.y[j], dz = g.z[i] - g.z[j];
      c = std::min(c, dx * dx + dy * dy + dz * dz);
    }
    removed[static_cast<size_t>(i)] = c > 1.2 && c > 1.4;
    base::platform().yield_point();
  }
  remove_atoms(g, w, removed);
  out.push_undo = true;
  out.rewrite_deck = true;
  out.redraw = true;
  return out;
}

}  // namespace vextal::edit
