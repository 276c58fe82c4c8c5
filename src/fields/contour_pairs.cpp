/*
 * Spreads the energies of listed atom pairs over the picture as a field. Rows of the pair list
 * become weighted source points, a point's value sums their contributions, and the grid version
 * runs that sum through the shared column filler. The sources are only read while the grid is
 * filled, so its threads can share them.
 */
#include "fields/contour_pairs.h"

#include <algorithm>

#include "base/numeric.h"
#include "core/globals.h"

namespace vextal::fields {

double pair_energy_joules(int64_t stored) {
  // A stored energy is far below 2^63 / 4184 for any pair the list can hold; the clamp keeps
  // the product defined for junk.
  constexpr int64_t kLimit = INT64_MAX / 4184;
  // The product is formed in integers and divided last: a stored -50000 gives -2092.
  return static_cast<double>(std::clamp(stored, -kLimit, kLimit) * 4184) / 100000.0;
}

std::vector<PairSource> pair_sources(const core::Globals& g, const PairChoice& c) {
  std::vector<PairSource> out;
  const int64_t rows = std::min(g.natreps, g.atreps.ubound(1));
  // Column 0 holds the energy and columns 1 and 2 the atoms, so a narrower list has no usable
  // rows.
  if (g.atreps.ubound(2) < 2) return out;
  const auto pixel = [&g](const base::Array<int64_t>& a, int64_t i) {
    return i <= a.ubound() ? a[i] : 0;
  };
  for (int64_t k = 1; k <= rows; ++k) {
    const double e = pair_energy_joules(g.atreps(k, 0));
    // Either negative option admits every row of negative energy; nothing here tells hydrogen
    // bonds from other attractions.
    const bool shown = (e > 0 && c.repulsions) || (e < 0 && (c.attractions || c.hydrogen_bonds));
    if (!shown) continue;
    const int64_t i = g.atreps(k, 1), j = g.atreps(k, 2);
    // Must come before the pixel lookups, which check only the upper bound and give 0 for an atom
    // past it.
    if (i < 1 || i > g.natoms || j < 1 || j > g.natoms) continue;
    const int64_t w = base::itrunc(e);
    const int64_t xi = pixel(g.igx, i), yi = pixel(g.igy, i);
    const int64_t xj = pixel(g.igx, j), yj = pixel(g.igy, j);
    // Pixels 101 and 104 have their middle at 102.
    out.push_back({w, base::itrunc(static_cast<double>(xi + xj) * 0.5),
                   base::itrunc(static_cast<double>(yi + yj) * 0.5)});
    out.push_back({w, xi, yi});
    out.push_back({w, xj, yj});
  }
  return out;
}

double pair_field_at(const std::vector<PairSource>& sources, double offset, double x, double y) {
  double v = 0;
  for (const PairSource& p : sources) {
    const double dx = static_cast<double>(p.x) - x, dy = static_cast<double>(p.y) - y;
    // offset must be positive, or a point on a source would divide by 0; with 20, a weight of 2092
    // contributes 104.6 there.
    v += static_cast<double>(p.weight) / (dx * dx + offset + dy * dy);
  }
  return v;
}

bool evaluate_pair_grid(const std::vector<PairSource>& sources, double offset,
                        const GridShape& shape, ContourGrid& out, const ColumnGate& gate) {
  const auto column = [&](int64_t c, double* values) {
    const double x = grid_x(shape, c);
    for (int64_t r = 1; r <= shape.rows; ++r)
      values[r - 1] = pair_field_at(sources, offset, x, grid_y(shape, r));
  };
  const double terms = static_cast<double>(std::max<int64_t>(0, shape.columns)) *
                       static_cast<double>(std::max<int64_t>(0, shape.rows)) *
                       static_cast<double>(sources.size());
  return fill_grid(shape, out, column, terms, gate);
}

}  // namespace vextal::fields
