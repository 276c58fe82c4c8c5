#include "edit/cleanup_order.h"

#include "core/globals.h"
#include "interact/selection_renumber.h"

namespace vextal::edit {

void apply_order(core::Globals& g, core::MainWindowState& w, const std::vector<int64_t>& order) {
  const int64_t n = g.natoms;
  std::vector<int64_t> at(static_cast<size_t>(n) + 1), where(static_cast<size_t>(n) + 1);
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
