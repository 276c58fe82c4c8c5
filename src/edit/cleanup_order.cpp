/*
 * Brings atoms into a wanted order by exchanging whole records two at a time, with the unmarked
 * forced-bond tables swapped out for the duration.
 */
#include "edit/cleanup_order.h"

#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_renumber.h"

namespace vextal::edit {

ParkEmptyForcedTables::ParkEmptyForcedTables(core::MainWindowState& w) {
  for (core::BitMatrix* m :
       {&w.forced_singles, &w.forced_doubles, &w.forced_nobond, &w.forced_H_bond}) {
    if (m->count() != 0) continue;
    m_parked.emplace_back(m, core::BitMatrix());
    std::swap(*m, m_parked.back().second);
  }
}

ParkEmptyForcedTables::~ParkEmptyForcedTables() {
  for (auto& [m, kept] : m_parked) std::swap(*m, kept);
}

void apply_order(core::Globals& g, core::MainWindowState& w, const std::vector<int64_t>& order) {
  const ParkEmptyForcedTables parked(w);
  const int64_t n = g.natoms;
  std::vector<int64_t> at(static_cast<size_t>(n) + 1), where(static_cast<size_t>(n) + 1);
  // at[] gives the atom now at a place, where[] its inverse; both must follow each exchange. For
  // order 3, 1, 2, places 1 and 3 are exchanged (3, 2, 1), then 2 and 3 (3, 1, 2).
  for (int64_t p = 1; p <= n; ++p) at[p] = where[p] = p;
  for (int64_t p = 1; p <= static_cast<int64_t>(order.size()); ++p) {
    const int64_t want = order[static_cast<size_t>(p - 1)];
    const int64_t q = where[want];
    if (q == p) continue;
    interact::swap_atom_records(g, w, p, q);
    const int64_t displaced = at[p];
    at[p] = want;
    at[q] = displaced;
    where[want] = p;
    where[displaced] = q;
  }
}

}  // namespace vextal::edit
