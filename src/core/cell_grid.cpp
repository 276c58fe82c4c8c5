#include "core/cell_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "core/globals.h"

namespace vextal::core {

namespace {

bool finite(const GridPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

auto site_key(const GridPoint& p) {
  return std::tuple(p.kind, std::bit_cast<uint64_t>(p.x), std::bit_cast<uint64_t>(p.y),
                    std::bit_cast<uint64_t>(p.z));
}

}  // namespace

std::vector<GridPoint> atom_points(const Globals& g) {
  const int64_t n = g.natoms;
  const auto x = g.x.upto(n), y = g.y.upto(n), z = g.z.upto(n);
  std::vector<GridPoint> out;
  out.reserve(static_cast<size_t>(std::max<int64_t>(n, 0)));
  for (int64_t i = 1; i <= n; ++i) out.push_back({i, x[i], y[i], z[i], 0});
  return out;
}

CellGrid::CellGrid(std::vector<GridPoint> points, double cell) {
  std::erase_if(points, [](const GridPoint& p) { return !finite(p); });
  // An endless cell edge asks for one cell holding every point.
  const bool one_cell = cell == HUGE_VAL;
  m_cell = cell > 0 && std::isfinite(cell) ? cell : 1;
  double high[3] = {0, 0, 0};
  if (!points.empty()) {
    const double first[3] = {points[0].x, points[0].y, points[0].z};
    for (int k = 0; k < 3; ++k) m_low[k] = high[k] = first[k];
  }
  for (const GridPoint& p : points) {
    const double v[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) {
      m_low[k] = std::min(m_low[k], v[k]);
      high[k] = std::max(high[k], v[k]);
    }
  }
  double scale = 0, extent[3];
  bool spread_ok = true;
  for (int k = 0; k < 3; ++k) {
    extent[k] = high[k] - m_low[k];
    if (!std::isfinite(extent[k])) spread_ok = false;
    scale = std::max({scale, std::fabs(m_low[k]), std::fabs(high[k])});
  }
  if (spread_ok && !one_cell) {
    // Cell numbers stay far inside int64_t, and hash keys far from overflow.
    constexpr double kMaxAxisCells = 1099511627776.0;  // 2^40
    for (int k = 0; k < 3; ++k)
      while (std::floor(extent[k] / m_cell) + 1 > kMaxAxisCells) m_cell *= 2;
    for (int k = 0; k < 3; ++k)
      m_dims[k] = static_cast<int64_t>(std::floor(extent[k] / m_cell)) + 1;
  } else {
    // Spread beyond the range of doubles: one cell, which is the plain test of every point.
    m_cell = HUGE_VAL;
  }
  m_slack = 8 * scale * std::numeric_limits<double>::epsilon();

  // Every cell gets a slot of its own while there are no more than a few cells per point; a
  // wider grid keeps only its occupied cells.
  const double max_cells = std::max<double>(64, 16.0 * static_cast<double>(points.size()));
  const double all_cells = static_cast<double>(m_dims[0]) * static_cast<double>(m_dims[1]) *
                           static_cast<double>(m_dims[2]);
  const bool compact = all_cells <= max_cells;

  // By cell (a counting sort over a compact grid), then each cell's points by site and id.
  struct Placed {
    int64_t c[3];
    GridPoint p;
  };
  std::vector<Placed> placed(points.size());
  for (size_t n = 0; n < points.size(); ++n) {
    placed[n].p = points[n];
    cell_of(points[n].x, points[n].y, points[n].z, placed[n].c);  // every point left is finite
  }
  auto same_cell = [](const Placed& a, const Placed& b) {
    return a.c[0] == b.c[0] && a.c[1] == b.c[1] && a.c[2] == b.c[2];
  };
  auto by_site = [](const Placed& a, const Placed& b) {
    return std::tuple(site_key(a.p), a.p.id) < std::tuple(site_key(b.p), b.p.id);
  };
  const size_t ncells = compact ? static_cast<size_t>(all_cells) : 0;
  if (compact) {
    std::vector<size_t> fill(ncells + 1, 0);
    std::vector<size_t> cell_index(placed.size());
    for (size_t n = 0; n < placed.size(); ++n) {
      cell_index[n] = static_cast<size_t>(index(placed[n].c[0], placed[n].c[1], placed[n].c[2]));
      ++fill[cell_index[n] + 1];
    }
    for (size_t k = 0; k < ncells; ++k) fill[k + 1] += fill[k];
    std::vector<Placed> sorted(placed.size());
    for (size_t n = 0; n < placed.size(); ++n) sorted[fill[cell_index[n]]++] = placed[n];
    placed = std::move(sorted);
    for (size_t lo = 0, hi = 0; lo < placed.size(); lo = hi) {
      for (hi = lo + 1; hi < placed.size() && same_cell(placed[hi], placed[lo]);) ++hi;
      if (hi - lo > 1)
        std::sort(placed.begin() + static_cast<std::ptrdiff_t>(lo),
                  placed.begin() + static_cast<std::ptrdiff_t>(hi), by_site);
    }
  } else {
    std::sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) {
      if (!same_cell(a, b))
        return std::tie(a.c[0], a.c[1], a.c[2]) < std::tie(b.c[0], b.c[1], b.c[2]);
      return by_site(a, b);
    });
  }

  m_members.reserve(placed.size());
  for (size_t n = 0; n < placed.size(); ++n) {
    const GridPoint& p = placed[n].p;
    const bool new_cell = n == 0 || !same_cell(placed[n - 1], placed[n]);
    if (new_cell) {
      const int32_t at = static_cast<int32_t>(m_sites.size());
      m_cells.push_back({placed[n].c[0], placed[n].c[1], placed[n].c[2], at, at});
    }
    if (new_cell || site_key(placed[n - 1].p) != site_key(p)) {
      m_sites.push_back({p.x, p.y, p.z, p.id, static_cast<int32_t>(m_members.size()), 0, p.kind});
      ++m_cells.back().end;
    }
    m_members.push_back(p.id);
    ++m_sites.back().count;
  }
  for (const Cell& occupied : m_cells)
    std::sort(m_sites.begin() + occupied.first, m_sites.begin() + occupied.end,
              [](const Site& a, const Site& b) { return a.lowest < b.lowest; });

  if (compact) {
    m_cell_start.assign(ncells + 1, 0);
    for (const Cell& occupied : m_cells)
      m_cell_start[static_cast<size_t>(index(occupied.ix, occupied.iy, occupied.iz)) + 1] =
          occupied.end - occupied.first;
    for (size_t k = 0; k < ncells; ++k) m_cell_start[k + 1] += m_cell_start[k];
  } else {
    size_t slots = 16;
    while (slots < 2 * m_cells.size()) slots *= 2;
    m_table.assign(slots, -1);
    m_mask = slots - 1;
    for (size_t n = 0; n < m_cells.size(); ++n) {
      const Cell& o = m_cells[n];
      uint64_t k = hash(o.ix, o.iy, o.iz) & m_mask;
      while (m_table[k] >= 0) k = (k + 1) & m_mask;
      m_table[k] = static_cast<int32_t>(n);
    }
  }
}

bool CellGrid::cell_of(double x, double y, double z, int64_t c[3]) const {
  const double v[3] = {x, y, z};
  for (int k = 0; k < 3; ++k) {
    if (!std::isfinite(v[k])) return false;
    // A point beyond the grid goes to its edge cell; the distance bounds still hold for it.
    const double t = std::floor((v[k] - m_low[k]) / m_cell);
    c[k] = t >= 0 ? static_cast<int64_t>(std::min(t, static_cast<double>(m_dims[k] - 1))) : 0;
  }
  return true;
}

double CellGrid::inner_margin(double x, double y, double z, const int64_t c[3]) const {
  if (!std::isfinite(m_cell)) return 0;
  const double v[3] = {x, y, z};
  double margin = m_cell;
  for (int k = 0; k < 3; ++k) {
    const double lo = m_low[k] + static_cast<double>(c[k]) * m_cell;
    // Only faces with cells beyond them count; a point outside its cell (beyond the grid's
    // edge) counts as on the face.
    if (c[k] > 0) margin = std::min(margin, std::max(0.0, v[k] - lo));
    if (c[k] < m_dims[k] - 1) margin = std::min(margin, std::max(0.0, lo + m_cell - v[k]));
  }
  return margin;
}

}  // namespace vextal::core
