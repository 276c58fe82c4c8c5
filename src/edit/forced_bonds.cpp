/*
 * Marks pairs of atoms as single, double or unbonded in three window tables, working from the
 * selection, from distances or from typed atom numbers. A pair is stored in both orders, and
 * setting it in one table clears it in the others. The automatic pass first wipes the marks among
 * the present atoms, so its result does not depend on earlier ones.
 */
#include "edit/forced_bonds.h"

#include <algorithm>
#include <cmath>

#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_flags.h"

namespace vextal::edit {

std::string force_bond(const core::Globals& g, core::MainWindowState& w, ForcedBond kind) {
  int64_t a = 0, b = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (!g.selected[i]) continue;
    // The scan ends before any table is written, so a refusal leaves the marks as they were.
    if (b != 0) return std::string(kTooManySelected);
    (a == 0 ? a : b) = i;
  }
  if (b == 0) return std::string(kTooFewSelected);
  core::BitMatrix* tables[] = {&w.forced_singles, &w.forced_doubles, &w.forced_nobond};
  const int chosen = kind == ForcedBond::single ? 0 : (kind == ForcedBond::double_bond ? 1 : 2);
  for (int t = 0; t < 3; ++t) {
    core::BitMatrix& m = *tables[t];
    // The scan ascends, so a < b and testing b alone covers both indices in both orders.
    if (b > m.ubound(1) || b > m.ubound(2)) continue;
    m.set(a, b, t == chosen);
    m.set(b, a, t == chosen);
  }
  return {};
}

namespace {

// Sets the pair (both orders) in `mark` (null for none) and clears it in the other tables.
void mark_pair(core::MainWindowState& w, int64_t i, int64_t j, core::BitMatrix* mark) {
  for (core::BitMatrix* m : {&w.forced_singles, &w.forced_doubles, &w.forced_nobond}) {
    if (std::max(i, j) > std::min(m->ubound(1), m->ubound(2))) continue;
    m->set(i, j, m == mark);
    m->set(j, i, m == mark);
  }
}

}  // namespace

void auto_set_forced_bonds(const core::Globals& g, core::MainWindowState& w) {
  const int64_t n = g.natoms;
  // Only marks of atoms 1..n go; a table row with no mark costs nothing to clear.
  for (core::BitMatrix* m : {&w.forced_singles, &w.forced_doubles, &w.forced_nobond})
    for (int64_t i = 1; i <= std::min(n, m->ubound(1)); ++i)
      for (int64_t j = 1; j <= std::min(n, m->ubound(2)); ++j)
        if (m->get(i, j)) m->set(i, j, false);
  for (int64_t i = 1; i < n; ++i) {
    for (int64_t j = i + 1; j <= n; ++j) {
      const double dx = g.x[i] - g.x[j], dy = g.y[i] - g.y[j], dz = g.z[i] - g.z[j];
      const double s = dx * dx + dy * dy + dz * dz;
      // Both sides are squared distances; the root is taken only for pairs that pass.
      if (!(s < w.rij2test)) continue;
      const double b = w.bond_analysis(g.atom[i], g.atom[j], std::sqrt(s), 0);
      // A result of 1.4 marks a double bond and 1.0 a single; exactly 0.25 leaves the pair
      // unforced.
      if (b > 1.25)
        mark_pair(w, i, j, &w.forced_doubles);
      else if (b > 0.25)
        mark_pair(w, i, j, &w.forced_singles);
    }
    base::platform().yield_point();
  }
}

std::string remove_bond_n1_n2(const core::Globals& g, core::MainWindowState& w,
                              std::string_view n1_text, std::string_view n2_text) {
  const int64_t a = interact::field_number(n1_text), b = interact::field_number(n2_text);
  std::string refusal = interact::atom_number_refusal("n1", a, g.natoms);
  if (refusal.empty()) refusal = interact::atom_number_refusal("n2", b, g.natoms);
  if (!refusal.empty()) return refusal;
  // An atom has no bond to itself, so equal numbers must not reach the diagonal of the tables.
  if (a != b) mark_pair(w, a, b, &w.forced_nobond);
  return {};
}

}  // namespace vextal::edit
