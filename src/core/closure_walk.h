#pragma once
// The closure walk along distance bonds: from a few marked atoms to every atom reachable
// through pairs a caller's rule joins, candidates taken from a cell grid, so a walk through a
// large molecule costs in proportion to its contacts. Any order of visits gives the same set.

#include <cstdint>
#include <vector>

#include "core/cell_grid.h"
#include "core/globals.h"

namespace vextal::core {

/// Grows `marks` (indexable by atom number, the atoms of `queue` already marked) to the closure
/// under joins(k, l) for atoms within one cell edge of `grid`; each newly marked atom is a
/// centre in turn. `joins` is to be symmetric and to join no pair beyond the cell edge.
/// `visit(l)` sees every atom marked here, in marking order.
template <typename Marks, typename Joins, typename Visit>
void grow_closure(const Globals& g, const CellGrid& grid, std::vector<int64_t> queue, Marks& marks,
                  const Joins& joins, const Visit& visit) {
  for (size_t q = 0; q < queue.size(); ++q) {
    const int64_t k = queue[q];
    grid.around(g.x[k], g.y[k], g.z[k], [&](const CellGrid::Site& s) {
      for (const int64_t l : grid.members(s)) {
        if (marks[l] || !joins(k, l)) continue;
        marks[l] = true;
        queue.push_back(l);
        visit(l);
      }
    });
  }
}

template <typename Marks, typename Joins>
void grow_closure(const Globals& g, const CellGrid& grid, std::vector<int64_t> queue, Marks& marks,
                  const Joins& joins) {
  grow_closure(g, grid, std::move(queue), marks, joins, [](int64_t) {});
}

}  // namespace vextal::core
