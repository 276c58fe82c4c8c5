/*
 * Builds one permutation of all atoms in old numbering (site, hydrogens from behind the block,
 * block, other added atoms), has edit::apply_order carry it out, and only then sets the three atom
 * counts to the new boundaries.
 */
#include "protein/carbonyl_order.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/text.h"
#include "base/trim.h"
#include "core/globals.h"
#include "edit/cleanup_order.h"

namespace vextal::protein {

void reorder_atoms_to_place_carbonyls_at_end(core::Globals& g, core::MainWindowState& w) {
  const int64_t n = g.natoms;
  const int64_t t = g.natoms_total;
  if (t <= 0 || n <= t) return;
  const int64_t s = std::clamp<int64_t>(g.natoms_normal, 0, t);
  std::vector<int64_t> order, others;
  order.reserve(static_cast<size_t>(n));
  for (int64_t i = 1; i <= s; ++i) order.push_back(i);
  for (int64_t i = t + 1; i <= n; ++i)
    (base::equals_nocase(base::trimmed(g.atom[i], " "), "H") ? order : others).push_back(i);
  // The order holds just the site and the hydrogens here; counted later, the block would be
  // included.
  const auto h = static_cast<int64_t>(order.size()) - s;
  for (int64_t i = s + 1; i <= t; ++i) order.push_back(i);
  order.insert(order.end(), others.begin(), others.end());
  edit::apply_order(g, w, order);
  g.natoms_total = n;
  g.natoms = g.natoms_normal = s + h;
}

}  // namespace vextal::protein
