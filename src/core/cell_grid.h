#pragma once
// Points of the molecule (atoms, or places of a drawing order) in cubic cells, for the searches
// that would otherwise test every pair: the nearest-reference search of the Z-matrix builders,
// the bond decisions of the renderers and the walks along bonds. Points at exactly the same
// position and of the same kind share one site, so a heap of coincident atoms costs one visit,
// not one per atom.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <tuple>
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
  /// infinite). Only a spread of more than 2^40 cells along an axis widens them. Points whose
  /// coordinates are not all finite are left out and never visited.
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
  /// visits of that cell. Rings of empty cells may be passed over without asking stop: stop is
  /// expected to answer true for every bound beyond one it answered true for.
  template <typename Stop, typename Visit>
  void rings(double x, double y, double z, Stop stop, Visit visit) const {
    int64_t c[3];
    if (!cell_of(x, y, z, c)) return;
    rings_from(c, 0, inner_margin(x, y, z, c), stop, visit);
  }

  /// rings() for a search whose answer does not hang on the order of the visits (the least
  /// score wins, a tie going by a number of the site's): of the 26 cells around the point's
  /// own, those stop answers true for at the distance their box lies away are passed over, and
  /// the nearer neighbour along each axis comes first. Further rings as rings() takes them.
  template <typename Stop, typename Visit>
  void search(double x, double y, double z, Stop stop, Visit visit) const {
    int64_t c[3];
    if (!cell_of(x, y, z, c)) return;
    cell_sites(c[0], c[1], c[2], visit);
    // Per axis the slabs of cells through the point's own, the nearer neighbour and the
    // farther one, with the squared gap to each: ascending, so once stop answers true for a
    // slab it does for the rest of that axis. The margin is inner_margin()'s.
    const double v[3] = {x, y, z};
    int64_t at[3][3];
    double gap2[3][3];
    int slabs[3];
    double margin = m_cell;
    for (int k = 0; k < 3; ++k) {
      const double lo = m_low[k] + static_cast<double>(c[k]) * m_cell;
      const double to_low = v[k] - lo, to_high = lo + m_cell - v[k];
      const bool low = c[k] > 0, high = c[k] < m_dims[k] - 1;
      if (low) margin = std::min(margin, std::max(0.0, to_low));
      if (high) margin = std::min(margin, std::max(0.0, to_high));
      const double below = std::max(0.0, to_low * (1 - 1e-9) - m_slack);
      const double above = std::max(0.0, to_high * (1 - 1e-9) - m_slack);
      int n = 0;
      at[k][n] = c[k];
      gap2[k][n++] = 0;
      const bool low_first = below <= above;
      if (low && low_first) at[k][n] = c[k] - 1, gap2[k][n++] = below * below;
      if (high) at[k][n] = c[k] + 1, gap2[k][n++] = above * above;
      if (low && !low_first) at[k][n] = c[k] - 1, gap2[k][n++] = below * below;
      slabs[k] = n;
    }
    if (!std::isfinite(m_cell)) margin = 0;
    if (stop_before(1, margin, stop)) return;
    auto ends = [&stop](double bound2) { return bound2 > 0 && stop(bound2); };
    for (int a = 0; a < slabs[0]; ++a) {
      const double bx = gap2[0][a];
      if (ends(bx)) break;
      for (int b = 0; b < slabs[1]; ++b) {
        const double by = bx + gap2[1][b];
        if (ends(by)) break;
        for (int d = a == 0 && b == 0 ? 1 : 0; d < slabs[2]; ++d) {
          if (ends(by + gap2[2][d])) break;
          cell_sites(at[0][a], at[1][b], at[2][d], visit);
        }
      }
    }
    if (stop_before(2, margin, stop)) return;
    rings_from(c, 2, margin, stop, visit);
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
    for (const Cell& cell : m_cells) {
      const int32_t lo = cell.first, hi = cell.end;
      for (int32_t a = lo; a < hi; ++a)
        for (int32_t b = a + 1; b < hi; ++b) visit(m_sites[a], m_sites[b]);
      for (const auto& f : kForward) {
        const int64_t jx = cell.ix + f[0], jy = cell.iy + f[1], jz = cell.iz + f[2];
        if (!inside(jx, jy, jz)) continue;
        const auto [first, end] = cell_range(jx, jy, jz);
        for (int32_t a = lo; a < hi; ++a)
          for (int32_t b = first; b < end; ++b) visit(m_sites[a], m_sites[b]);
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
  struct Cell {
    int64_t ix, iy, iz;
    int32_t first, end;  // its sites in m_sites
  };
  struct Range {
    int32_t first = 0, end = 0;
  };

  // The rings from `first` outward (stop asked before each from 1 on). Walking rings cell by
  // cell costs what the rings hold, empty or not; once that would pass what a look at every
  // occupied cell costs, the occupied cells further out are taken in ring order instead, so
  // space with nothing in it costs nothing.
  template <typename Stop, typename Visit>
  void rings_from(const int64_t c[3], int64_t first, double margin, Stop& stop,
                  Visit& visit) const {
    int64_t reach = 0;
    for (int k = 0; k < 3; ++k) reach = std::max({reach, c[k], m_dims[k] - 1 - c[k]});
    const double budget = static_cast<double>(m_cells.size()) + 27;
    double walked = 0;
    for (int64_t r = 0; r < first; ++r) walked += ring_size(c, r);
    for (int64_t r = first; r <= reach; ++r) {
      if (r >= 1 && stop_before(r, margin, stop)) return;
      walked += ring_size(c, r);
      if (r >= 1 && walked > budget) return sweep(c, r, margin, stop, visit);
      ring(c, r, visit);
    }
  }

  bool cell_of(double x, double y, double z, int64_t c[3]) const;
  double inner_margin(double x, double y, double z, const int64_t c[3]) const;
  int64_t index(int64_t ix, int64_t iy, int64_t iz) const {
    return (ix * m_dims[1] + iy) * m_dims[2] + iz;
  }
  static uint64_t hash(int64_t ix, int64_t iy, int64_t iz) {
    uint64_t h = static_cast<uint64_t>(ix) * 0x9E3779B97F4A7C15ULL ^
                 static_cast<uint64_t>(iy) * 0xC2B2AE3D27D4EB4FULL ^
                 static_cast<uint64_t>(iz) * 0x165667B19E3779F9ULL;
    return h ^ (h >> 31);
  }
  bool inside(int64_t ix, int64_t iy, int64_t iz) const {
    return ix >= 0 && iy >= 0 && iz >= 0 && ix < m_dims[0] && iy < m_dims[1] && iz < m_dims[2];
  }
  // The sites of one cell of the grid.
  Range cell_range(int64_t ix, int64_t iy, int64_t iz) const {
    if (!m_table.empty()) return sparse_range(ix, iy, iz);
    const size_t k = static_cast<size_t>(index(ix, iy, iz));
    return {m_cell_start[k], m_cell_start[k + 1]};
  }
  Range sparse_range(int64_t ix, int64_t iy, int64_t iz) const {
    for (uint64_t k = hash(ix, iy, iz) & m_mask;; k = (k + 1) & m_mask) {
      const int32_t n = m_table[k];
      if (n < 0) return {};
      const Cell& cell = m_cells[static_cast<size_t>(n)];
      if (cell.ix == ix && cell.iy == iy && cell.iz == iz) return {cell.first, cell.end};
    }
  }

  template <typename Visit>
  void sites_of(Range range, Visit& visit) const {
    const Site* s = m_sites.data();
    for (int32_t n = range.first; n < range.end; ++n) {
      if constexpr (std::is_same_v<decltype(visit(s[n])), bool>) {
        if (!visit(s[n])) return;
      } else {
        visit(s[n]);
      }
    }
  }
  template <typename Visit>
  void cell_sites(int64_t ix, int64_t iy, int64_t iz, Visit& visit) const {
    sites_of(cell_range(ix, iy, iz), visit);
  }

  // Ring r lies at least r - 1 cells and the point's way to the nearest face of its own cell
  // away: whether stop ends the search there.
  template <typename Stop>
  bool stop_before(int64_t r, double margin, Stop& stop) const {
    const double gap = (static_cast<double>(r - 1) * m_cell + margin) * (1 - 1e-9) - m_slack;
    return gap > 0 && stop(gap * gap);
  }

  // How many cells of the grid lie at Chebyshev distance exactly r from cell c.
  double ring_size(const int64_t c[3], int64_t r) const {
    auto box = [&](int64_t s) {
      if (s < 0) return 0.0;
      double n = 1;
      for (int k = 0; k < 3; ++k)
        n *= static_cast<double>(std::min(c[k] + s, m_dims[k] - 1) - std::max<int64_t>(c[k] - s, 0) + 1);
      return n;
    };
    return box(r) - box(r - 1);
  }

  // The occupied cells from ring `from` outward, ring by ring, each ring in the order ring()
  // walks it, with stop asked before every ring that holds one. The cells are put into their
  // rings first and each ring is ordered only when the search reaches it: a search mostly ends
  // a ring or two after it began sweeping.
  template <typename Stop, typename Visit>
  void sweep(const int64_t c[3], int64_t from, double margin, Stop& stop, Visit& visit) const {
    struct Key {
      int64_t ix, part, iy, iz;
      const Cell* cell;
    };
    int64_t reach = 0;
    for (int k = 0; k < 3; ++k) reach = std::max({reach, c[k], m_dims[k] - 1 - c[k]});
    if (from > reach) return;
    // Ring of each cell (or -1 inside `from`), then the cells counted into their rings.
    std::vector<int64_t> ring_of(m_cells.size());
    std::vector<size_t> start(static_cast<size_t>(reach - from) + 2, 0);
    for (size_t n = 0; n < m_cells.size(); ++n) {
      const Cell& cell = m_cells[n];
      const int64_t dx = cell.ix - c[0], dy = cell.iy - c[1], dz = cell.iz - c[2];
      const int64_t r = std::max({dx < 0 ? -dx : dx, dy < 0 ? -dy : dy, dz < 0 ? -dz : dz});
      ring_of[n] = r < from ? -1 : r;
      if (r >= from) ++start[static_cast<size_t>(r - from) + 1];
    }
    for (size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    std::vector<Key> keys(start.back());
    std::vector<size_t> fill(start.begin(), start.end() - 1);
    for (size_t n = 0; n < m_cells.size(); ++n) {
      if (ring_of[n] < 0) continue;
      const Cell& cell = m_cells[n];
      const int64_t r = ring_of[n], dx = cell.ix - c[0], dy = cell.iy - c[1];
      // Off the faces of constant x, ring() takes the column below in y, the one above, then
      // the rest face by face in z.
      const int64_t part = dx == r || dx == -r ? 0 : dy == -r ? 0 : dy == r ? 1 : 2;
      keys[fill[static_cast<size_t>(r - from)]++] = {cell.ix, part, cell.iy, cell.iz, &cell};
    }
    for (size_t k = 0; k + 1 < start.size(); ++k) {
      if (start[k] == start[k + 1]) continue;
      if (stop_before(from + static_cast<int64_t>(k), margin, stop)) return;
      const auto first = keys.begin() + static_cast<std::ptrdiff_t>(start[k]);
      const auto last = keys.begin() + static_cast<std::ptrdiff_t>(start[k + 1]);
      std::sort(first, last, [](const Key& a, const Key& b) {
        return std::tie(a.ix, a.part, a.iy, a.iz) < std::tie(b.ix, b.part, b.iy, b.iz);
      });
      for (auto key = first; key != last; ++key)
        sites_of(Range{key->cell->first, key->cell->end}, visit);
    }
  }

  // The column of cells (ix, iy, z) for z in lo..hi, clipped to the grid.
  template <typename Visit>
  void column(int64_t ix, int64_t iy, int64_t lo, int64_t hi, Visit& visit) const {
    if (ix < 0 || iy < 0 || ix >= m_dims[0] || iy >= m_dims[1]) return;
    lo = std::max<int64_t>(lo, 0);
    hi = std::min(hi, m_dims[2] - 1);
    if (lo > hi) return;
    if (m_table.empty()) {
      // A column's cells follow one another in a compact grid's index.
      const size_t first = static_cast<size_t>(index(ix, iy, lo));
      const size_t last = first + static_cast<size_t>(hi - lo);
      for (size_t k = first; k <= last; ++k)
        sites_of(Range{m_cell_start[k], m_cell_start[k + 1]}, visit);
      return;
    }
    for (int64_t iz = lo; iz <= hi; ++iz) cell_sites(ix, iy, iz, visit);
  }

  // The cells at Chebyshev distance exactly r from cell c, clipped to the grid, at a cost of
  // the cells it holds.
  template <typename Visit>
  void ring(const int64_t c[3], int64_t r, Visit& visit) const {
    const int64_t x0 = std::max<int64_t>(c[0] - r, 0), x1 = std::min(c[0] + r, m_dims[0] - 1);
    const int64_t y0 = std::max<int64_t>(c[1] - r, 0), y1 = std::min(c[1] + r, m_dims[1] - 1);
    auto x_face = [&](int64_t ix) {
      for (int64_t iy = y0; iy <= y1; ++iy) column(ix, iy, c[2] - r, c[2] + r, visit);
    };
    const bool low_face = c[2] - r >= 0, high_face = c[2] + r < m_dims[2];
    const bool y_faces = c[1] - r >= 0 || c[1] + r < m_dims[1];
    if (!low_face && !high_face && !y_faces) {
      // Between its two faces of constant x the ring holds no cell of the grid.
      if (c[0] - r >= 0) x_face(c[0] - r);
      if (r > 0 && c[0] + r < m_dims[0]) x_face(c[0] + r);
      return;
    }
    for (int64_t ix = x0; ix <= x1; ++ix) {
      if (ix == c[0] - r || ix == c[0] + r) {
        x_face(ix);
        continue;
      }
      column(ix, c[1] - r, c[2] - r, c[2] + r, visit);
      if (r > 0) column(ix, c[1] + r, c[2] - r, c[2] + r, visit);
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
  std::vector<Site> m_sites;     // cell by cell
  std::vector<int64_t> m_members;
  std::vector<Cell> m_cells;     // the cells holding a site, in the order of their sites
  // A compact grid indexes every cell: per cell, its first site, one more at the end. A sparse
  // one (a wide spread of few points) finds its occupied cells through a hash table instead.
  std::vector<int32_t> m_cell_start;
  std::vector<int32_t> m_table;  // into m_cells; -1 for a free slot
  uint64_t m_mask = 0;
};

}  // namespace vextal::core
