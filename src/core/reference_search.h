#pragma once
// The reference search shared by the Z-matrix builders: among the atoms before atom i, the one
// nearest a given atom by squared distance (square Angstrom) plus penalties. A hydrogen costs
// 100; for an atom that is not flagged for optimisation, a flagged candidate costs 2000. The
// lowest score wins, the lower atom number on a tie; 0 when no candidate qualifies.
//
// The candidates sit in a grid of cells a few Angstrom wide, searched outward from the atom
// until no cell further out can hold a score as low as the best found, given the least
// penalty any candidate can carry. Atoms at one position share a grid site, so a heap of
// coincident atoms is looked at once per search.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/array.h"
#include "core/cell_grid.h"
#include "core/geometry_points.h"
#include "core/globals.h"
#include "core/symbols.h"

namespace vextal::core::detail {

inline double d2(const Globals& g, int64_t a, int64_t b) {
  const double dx = g.x[a] - g.x[b], dy = g.y[a] - g.y[b], dz = g.z[a] - g.z[b];
  return dx * dx + dy * dy + dz * dz;
}

/// Angle b-a-j at a (radians) lies strictly between 170 and 190 degrees; never for NaN.
inline bool near_straight(double angle) {
  return angle > 2.9670597283903604 && angle < 3.3161255787892263;
}

/// The angle b-a-j at a is near_straight, decided from its cosine.
inline bool straight_at(const Point& b, const Point& a, const Point& j) {
  static const double cos_low = std::cos(2.9670597283903604);
  return acos_above(angle_cosine(b, a, j), 2.9670597283903604, cos_low);
}

class ReferenceGrid {
 public:
  /// Kinds of candidate: hydrogen, flagged for optimisation, and marked (the caller's own
  /// split, for instance a fragment), one bit each.
  static constexpr uint8_t kHydrogen = 1, kFlagged = 2, kMarked = 4;

  /// Atoms 1..natoms of g as they are now; marks (1..natoms) sets kMarked where given. Cells
  /// of 4 Angstrom: with bonds of 1 to 2 Angstrom most searches end in the atom's own cell and
  /// the few neighbours nearest it, and fewer, wider cells cost less to pass over.
  explicit ReferenceGrid(const Globals& g, const base::Array<bool>* marks = nullptr)
      : m_g(g), m_grid(points(g, marks, m_first), 4.0) {}

  /// The earlier atom (1..i-1) nearest `from`, skipping skip1 and skip2, with the penalties
  /// for atom i; extra(site) adds the caller's own penalty (0 or more) for a candidate at the
  /// site's position and of its kind.
  template <typename Extra>
  int64_t nearest(int64_t i, int64_t from, int64_t skip1, int64_t skip2, Extra extra) const {
    const bool moving = m_g.Qoppatom[i];
    double least = HUGE_VAL;
    for (uint8_t k = 0; k < 8; ++k)
      if (m_first[k] < i) least = std::min(least, penalty(k, moving));
    if (least == HUGE_VAL) return 0;
    const Point f = point_of(m_g, from);
    double best = 1e30;
    int64_t chosen = 0;
    m_grid.search(
        f.x, f.y, f.z, [&](double bound2) { return bound2 + least > best; },
        [&](const CellGrid::Site& s) {
          if (s.lowest >= i) return false;  // so are the rest of the cell
          // The score before the members: most sites lose on it alone.
          const double base = d2(f, Point{s.x, s.y, s.z}) + penalty(s.kind, moving);
          if (base > best) return true;
          const int64_t j = first_member(s, i, skip1, skip2);
          if (j == 0) return true;
          const double score = base + extra(s);
          if (score < best || (score == best && j < chosen)) {
            best = score;
            chosen = j;
          }
          return true;
        });
    return chosen;
  }
  int64_t nearest(int64_t i, int64_t from, int64_t skip1, int64_t skip2) const {
    return nearest(i, from, skip1, skip2, [](const CellGrid::Site&) { return 0.0; });
  }

  /// The lowest-numbered atom of the site below i that is neither skip1 nor skip2; 0 for none.
  /// Every atom of a site has the same position and kind, so it stands for them all.
  int64_t first_member(const CellGrid::Site& s, int64_t i, int64_t skip1, int64_t skip2) const {
    if (s.lowest >= i) return 0;
    if (s.count == 1) return s.lowest != skip1 && s.lowest != skip2 ? s.lowest : 0;
    for (int64_t m : m_grid.members(s)) {
      if (m >= i) return 0;
      if (m != skip1 && m != skip2) return m;
    }
    return 0;
  }

  /// The earlier atom (1..i-1, neither a nor b) nearest a within 10 Angstrom whose angle
  /// b-a-j lies strictly between margin and 3.1415926 - margin (radians), the lower number on
  /// a tie; 0 when none. best is set to its squared distance, 100 when there is none.
  int64_t off_line(int64_t i, int64_t a, int64_t b, double margin, double& best) const {
    const double upper = 3.1415926 - margin;
    const double cos_lower = std::cos(margin), cos_upper = std::cos(upper);
    const Point pa = point_of(m_g, a), pb = point_of(m_g, b);
    best = 100;
    int64_t chosen = 0;
    m_grid.search(
        pa.x, pa.y, pa.z, [&](double bound2) { return bound2 > best; },
        [&](const CellGrid::Site& site) {
          if (site.lowest >= i) return false;  // so are the rest of the cell
          const int64_t j = first_member(site, i, a, b);
          if (j == 0) return true;
          const Point pj{site.x, site.y, site.z};
          const double s = d2(pa, pj);
          if (!(s < best || (s == best && j < chosen))) return true;
          const double c = angle_cosine(pb, pa, pj);
          if (acos_above(c, margin, cos_lower) && acos_below(c, upper, cos_upper)) {
            chosen = j;
            best = s;
          }
          return true;
        });
    return chosen;
  }

 private:
  static double penalty(uint8_t kind, bool moving) {
    double p = 0;
    if (kind & kHydrogen) p += 100;
    if (!moving && (kind & kFlagged)) p += 2000;
    return p;
  }

  static std::vector<GridPoint> points(const Globals& g, const base::Array<bool>* marks,
                                       int64_t (&first)[8]) {
    std::fill(std::begin(first), std::end(first), INT64_MAX);
    const int64_t n = g.natoms;
    const auto x = g.x.upto(n), y = g.y.upto(n), z = g.z.upto(n);
    const auto flagged = g.Qoppatom.upto(n);
    const auto atom = g.atom.upto(n);
    std::vector<GridPoint> out;
    out.reserve(static_cast<size_t>(std::max<int64_t>(n, 0)));
    for (int64_t j = 1; j <= n; ++j) {
      uint8_t kind = 0;
      if (same_symbol(atom[j], "H")) kind |= kHydrogen;
      if (flagged[j]) kind |= kFlagged;
      if (marks && (*marks)[j]) kind |= kMarked;
      first[kind] = std::min(first[kind], j);
      out.push_back({j, x[j], y[j], z[j], kind});
    }
    return out;
  }

  const Globals& m_g;
  int64_t m_first[8];  // the lowest atom of each kind
  CellGrid m_grid;
};

/// Clears the references atoms 1 to 3 cannot have (also when the molecule is smaller).
inline void clear_leading_references(Globals& g) {
  if (g.n1.ubound() < 3 || g.n2.ubound() < 3 || g.n3.ubound() < 3) return;
  g.n3[1] = g.n2[1] = g.n1[1] = 0;
  g.n2[2] = g.n1[2] = 0;
  g.n1[3] = 0;
}

}  // namespace vextal::core::detail
