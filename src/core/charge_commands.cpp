/*
 * Turns the charge column on, totals it, zeroes it on atoms that show, and folds hydrogen charges
 * into neighbouring atoms. Atoms run from 1 to natoms throughout. The recalculating and clearing
 * commands share one formatter, so their totals look alike, while merging fills atomcharge_merged
 * and leaves atomcharge as it was.
 */
#include "core/charge_commands.h"

#include "base/convert.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/symbols.h"

namespace vextal::core {

namespace {

ChargeTotal show_total(double total) { return {"charge", base::format(total, "+0.00000"), total}; }

}  // namespace

CommandOutcome add_charge_column(Globals& g) {
  CommandOutcome out;
  // Tested before any write, so a refusal leaves g unchanged.
  if (!g.Qxyz) {
    out.refused = true;
    out.message = "You must convert to cartesian before calling this module.";
    return out;
  }
  out.push_undo = true;
  for (int64_t i = 1; i <= g.natoms; ++i) g.atomcharge[i] = 0;
  g.Qcharges = true;
  out.rewrite_deck = true;
  return out;
}

ChargeTotal calculate_total_charges(const Globals& g) {
  double total = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) total += g.atomcharge[i];
  return show_total(total);
}

ChargeTotal clear_charges_on_visible(Globals& g, const MainWindowState& w) {
  double total = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    // Qhide may end before natoms: the bound is tested first, and an atom past it counts as
    // visible and is cleared.
    const bool hidden = i <= w.Qhide.ubound() && w.Qhide[i];
    if (!hidden) g.atomcharge[i] = 0;
    total += g.atomcharge[i];
  }
  return show_total(total);
}

std::string merge_charges(Globals& g, bool checked_now) {
  if (!checked_now) return {};
  const int64_t n = g.natoms;
  g.atomcharge_merged.redim(n + 5);
  double before = 0;
  for (int64_t i = 1; i <= n; ++i) {
    g.atomcharge_merged[i] = g.atomcharge[i];
    before += g.atomcharge[i];
  }
  for (int64_t m = 1; m <= n; ++m) {
    if (!is_h_or_d(g.atom[m])) continue;
    // Squared distances order the atoms as the distances do; the first of equally near atoms
    // wins, and there is no limit but the 100000 Angstrom the search starts from.
    double best = 1e10;
    int64_t nearest = 0;
    for (int64_t k = 1; k <= n; ++k) {
      if (k == m) continue;
      const double dx = g.x[k] - g.x[m], dy = g.y[k] - g.y[m], dz = g.z[k] - g.z[m];
      const double d2 = dx * dx + dy * dy + dz * dz;
      if (d2 < best) {
        best = d2;
        nearest = k;
      }
    }
    if (nearest == 0 || is_h_or_d(g.atom[nearest])) continue;
    // Reads the unmerged charge, and a hydrogen never receives any, so the order of m does not
    // matter. A carbon at -0.3 with three hydrogens at +0.1 ends at 0.
    g.atomcharge_merged[nearest] += g.atomcharge[m];
    g.atomcharge_merged[m] = 0;
  }
  // Summed afresh from the merged array; moving charge keeps the total, apart from rounding.
  double after = 0;
  for (int64_t i = 1; i <= n; ++i) after += g.atomcharge_merged[i];
  return "Hydrogen charges have been merged into the heavy atoms to which they were bonded.  "
         "Original total charge = " +
         base::str(before) + ", new total charge = " + base::str(after);
}

}  // namespace vextal::core
