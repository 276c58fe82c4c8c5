#pragma once
// Points of the molecule (atoms, or places of a drawing order) in cubic cells, for the searches
// that would otherwise test every pair: the nearest-reference search of the Z-matrix builders,
// the bond decisions of the renderers and the walks along bonds. Points at exactly the same
// position and of the same kind share one site, so a heap of coincident atoms costs one visit,
// not one per atom.

#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace vextal::core {

struct Globals;

struct GridPoint {
  int64_t id = 0;              ///< the caller's number for the point (atom or place)
  double x = 0, y = 0, z = 0;  ///< Angstrom
  uint8_t kind = 0;            ///< the caller's class; only points of one kind share a site
};

/// Atoms 1..natoms of g as points of kind 0, each numbered by its atom number.
std::vector<GridPoint> atom_points(const Globals& g);

class CellGrid {
 public:
  struct Site {
    double x, y, z;
    int64_t lowest;        ///< the site's lowest id
    int32_t first, count;  ///< the site's ids in members()
    uint8_t kind;
  };

  /// Cells with an edge of `cell` Angstrom (1 when not positive, one cell for all when
  /// infinite), widened as needed so that a wide spread of points needs no more than a few
  /// cells per point. Points whose coordinates
  /// are not all finite are left out and never visited.
  CellGrid(std::vector<GridPoint> points, double cell);

  /// The ids of a site, ascending.
  std::span<const int64_t> members(const Site& s) const {
    return {m_members.data() + s.first, static_cast<size_t>(s.count)};
  }
  /// The cell edge in use, Angstrom.
  double cell() const { return m_cell; }
  /// Every site, cell by cell.
  std::span<const Site> sites() const { return m_sites; }

  /// Visits the sites ring by ring around (x, y, z): the cell holding it, then those one cell
  /// further out, and so on. Before each ring, stop(d2) is asked with a squared distance (square
  /// Angstrom) that no site of that ring or beyond is nearer than; true ends the search.
  /// visit(site) may tighten what stop answers. Nothing is visited for a point not finite.
  /// The sites of a cell come by ascending lowest id; a visit that returns false ends the
  /// visits of that cell.
  template <typename Stop, typename Visit>
  void rings(double x, double y, double z, Stop stop, Visit visit) const {
    int64_t c[3];
    if (!cell_of(x, y, z, c)) return;
    int64_t reach = 0;
    for (int k = 0; k < 3; ++k) reach = std::max({reach, c[k], m_dims[k] - 1 - c[k]});
    // Ring r lies at least r - 1 cells and the point's way to the nearest face of its own cell
    // away.
    const double margin = inner_margin(x, y, z, c);
    for (int64_t r = 0; r <= reach; ++r) {
      if (r >= 1) {
        const double gap = (static_cast<double>(r - 1) * m_cell + margin) * (1 - 1e-9) - m_slack;
        if (gap > 0 && stop(gap * gap)) return;
      }
      ring(c, r, visit);
    }
  }

  /// Every pair of sites that may lie closer than one cell edge, once: for each site, the later
  /// sites of its own cell and every site of the 13 neighbouring cells that come after its cell.
  /// visit(a, b) gets the two sites, in no particular order. Half the work of around() per site
  /// when every pair is wanted.
  template <typename Visit>
  void neighbour_pairs(Visit visit) const {
    static constexpr int kForward[13][3] = {
        {0, 0, 1},  {0, 1, -1}, {0, 1, 0}, {0, 1, 1},  {1, -1, -1}, {1, -1, 0}, {1, -1, 1},
        {1, 0, -1}, {1, 0, 0},  {1, 0, 1}, {1, 1, -1}, {1, 1, 0},   {1, 1, 1}};
    for (int64_t ix = 0; ix < m_dims[0]; ++ix)
      for (int64_t iy = 0; iy < m_dims[1]; ++iy)
        for (int64_t iz = 0; iz < m_dims[2]; ++iz) {
          const size_t k = static_cast<size_t>(index(ix, iy, iz));
          const int32_t lo = m_cell_start[k], hi = m_cell_start[k + 1];
          if (lo == hi) continue;
          for (int32_t a = lo; a < hi; ++a)
            for (int32_t b = a + 1; b < hi; ++b) visit(m_sites[a], m_sites[b]);
          for (const auto& f : kForward) {
            const int64_t jx = ix + f[0], jy = iy + f[1], jz = iz + f[2];
            if (jx < 0 || jy < 0 || jz < 0 || jx >= m_dims[0] || jy >= m_dims[1] || jz >= m_dims[2])
              continue;
            const size_t j = static_cast<size_t>(index(jx, jy, jz));
            for (int32_t a = lo; a < hi; ++a)
              for (int32_t b = m_cell_start[j]; b < m_cell_start[j + 1]; ++b)
                visit(m_sites[a], m_sites[b]);
          }
        }
  }

  /// Visits the sites of the cell holding (x, y, z) and of its 26 neighbours: every site nearer
  /// than one cell edge, and some further.
  template <typename Visit>
  void around(double x, double y, double z, Visit visit) const {
    int64_t c[3];
    if (!cell_of(x, y, z, c)) return;
    for (int64_t ix = std::max<int64_t>(c[0] - 1, 0); ix <= std::min(c[0] + 1, m_dims[0] - 1); ++ix)
      for (int64_t iy = std::max<int64_t>(c[1] - 1, 0); iy <= std::min(c[1] + 1, m_dims[1] - 1);
           ++iy)
        for (int64_t iz = std::max<int64_t>(c[2] - 1, 0); iz <= std::min(c[2] + 1, m_dims[2] - 1);
             ++iz)
          cell_sites(ix, iy, iz, visit);
  }

 private:
  bool cell_of(double x, double y, double z, int64_t c[3]) const;
  double inner_margin(double x, double y, double z, const int64_t c[3]) const;
  int64_t index(int64_t ix, int64_t iy, int64_t iz) const {
    return (ix * m_dims[1] + iy) * m_dims[2] + iz;
  }

  template <typename Visit>
  void cell_sites(int64_t ix, int64_t iy, int64_t iz, Visit& visit) const {
    const int64_t k = index(ix, iy, iz);
    const Site* s = m_sites.data();
    for (int32_t n = m_cell_start[static_cast<size_t>(k)],
                 end = m_cell_start[static_cast<size_t>(k) + 1];
         n < end; ++n) {
      if constexpr (std::is_same_v<decltype(visit(s[n])), bool>) {
        if (!visit(s[n])) return;
      } else {
        visit(s[n]);
      }
    }
  }

  // The column of cells (ix, iy, z) for z in lo..hi, clipped to the grid.
  template <typename Visit>
  void column(int64_t ix, int64_t iy, int64_t lo, int64_t hi, Visit& visit) const {
    if (ix < 0 || iy < 0 || ix >= m_dims[0] || iy >= m_dims[1]) return;
    for (int64_t iz = std::max<int64_t>(lo, 0); iz <= std::min(hi, m_dims[2] - 1); ++iz)
      cell_sites(ix, iy, iz, visit);
  }

  // The cells at Chebyshev distance exactly r from cell c, clipped to the grid.
  template <typename Visit>
  void ring(const int64_t c[3], int64_t r, Visit& visit) const {
    const int64_t x0 = std::max<int64_t>(c[0] - r, 0), x1 = std::min(c[0] + r, m_dims[0] - 1);
    const int64_t y0 = std::max<int64_t>(c[1] - r, 0), y1 = std::min(c[1] + r, m_dims[1] - 1);
    for (int64_t ix = x0; ix <= x1; ++ix) {
      if (ix == c[0] - r || ix == c[0] + r) {
        for (int64_t iy = y0; iy <= y1; ++iy) column(ix, iy, c[2] - r, c[2] + r, visit);
        continue;
      }
      column(ix, c[1] - r, c[2] - r, c[2] + r, visit);
      if (r > 0) column(ix, c[1] + r, c[2] - r, c[2] + r, visit);
      const bool low_face = c[2] - r >= 0, high_face = c[2] + r < m_dims[2];
      if (!low_face && !high_face) continue;
      for (int64_t iy = std::max(y0, c[1] - r + 1); iy <= std::min(y1, c[1] + r - 1); ++iy) {
        if (low_face) cell_sites(ix, iy, c[2] - r, visit);
        if (high_face && r > 0) cell_sites(ix, iy, c[2] + r, visit);
      }
    }
  }

  double m_low[3] = {0, 0, 0};
  double m_cell = 1;
  double m_slack = 0;  // what rounding may move a point across a cell border, Angstrom
  int64_t m_dims[3] = {1, 1, 1};
  std::vector<int32_t> m_cell_start;  // per cell, its first site; one more at the end
  std::vector<Site> m_sites;
  std::vector<int64_t> m_members;
};

}  // namespace vextal::core
