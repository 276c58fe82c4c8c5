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
  // A few cells per point at most: a wide spread gets wider cells instead of a huge grid.
  const double max_cells = std::max<double>(64, 16.0 * static_cast<double>(points.size()));
  auto cells_for = [&](double edge) {
    double n = 1;
    for (int k = 0; k < 3; ++k) n *= std::floor(extent[k] / edge) + 1;
    return n;
  };
  if (spread_ok && !one_cell) {
    while (cells_for(m_cell) > max_cells) m_cell *= 1.25;
    for (int k = 0; k < 3; ++k)
      m_dims[k] = static_cast<int64_t>(std::floor(extent[k] / m_cell)) + 1;
  } else {
    // Spread beyond the range of doubles: one cell, which is the plain test of every point.
    m_cell = HUGE_VAL;
  }
  m_slack = 8 * scale * std::numeric_limits<double>::epsilon();

  // By cell through a counting sort (the cells are bounded by the points above), then each
  // cell's few points by site and id.
  const size_t ncells = static_cast<size_t>(m_dims[0] * m_dims[1] * m_dims[2]);
  std::vector<int64_t> cell_of_point(points.size());
  std::vector<size_t> fill(ncells + 1, 0);
  for (size_t n = 0; n < points.size(); ++n) {
    const GridPoint& p = points[n];
    int64_t c[3] = {0, 0, 0};  // every point left is finite, so cell_of fills it
    cell_of(p.x, p.y, p.z, c);
    cell_of_point[n] = index(c[0], c[1], c[2]);
    ++fill[static_cast<size_t>(cell_of_point[n]) + 1];
  }
  for (size_t k = 0; k < ncells; ++k) fill[k + 1] += fill[k];
  std::vector<std::pair<int64_t, GridPoint>> placed(points.size());
  for (size_t n = 0; n < points.size(); ++n)
    placed[fill[static_cast<size_t>(cell_of_point[n])]++] = {cell_of_point[n], points[n]};
  for (size_t lo = 0, hi = 0; lo < placed.size(); lo = hi) {
    for (hi = lo + 1; hi < placed.size() && placed[hi].first == placed[lo].first;) ++hi;
    if (hi - lo > 1)
      std::sort(placed.begin() + static_cast<std::ptrdiff_t>(lo),
                placed.begin() + static_cast<std::ptrdiff_t>(hi), [](const auto& a, const auto& b) {
                  return std::tuple(site_key(a.second), a.second.id) <
                         std::tuple(site_key(b.second), b.second.id);
                });
  }

  m_cell_start.assign(ncells + 1, 0);
  m_members.reserve(placed.size());
  for (size_t n = 0; n < placed.size(); ++n) {
    const GridPoint& p = placed[n].second;
    const bool same_site = n > 0 && placed[n - 1].first == placed[n].first &&
                           site_key(placed[n - 1].second) == site_key(p);
    if (!same_site) {
      m_sites.push_back({p.x, p.y, p.z, p.id, static_cast<int32_t>(m_members.size()), 0, p.kind});
      ++m_cell_start[static_cast<size_t>(placed[n].first) + 1];
    }
    m_members.push_back(p.id);
    ++m_sites.back().count;
  }
  for (size_t k = 0; k < ncells; ++k) m_cell_start[k + 1] += m_cell_start[k];
  for (size_t k = 0; k < ncells; ++k)
    std::sort(m_sites.begin() + m_cell_start[k], m_sites.begin() + m_cell_start[k + 1],
              [](const Site& a, const Site& b) { return a.lowest < b.lowest; });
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
