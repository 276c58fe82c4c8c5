#pragma once
// The reference search shared by the Z-matrix builders: among the atoms before atom i, the one
// nearest a given atom by squared distance (square Angstrom) plus penalties. A hydrogen costs
// 100; for an atom that is not flagged for optimisation, a flagged candidate costs 2000. The
// lowest score wins, the lower atom number on a tie; 0 when no candidate qualifies.

#include <cstdint>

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

struct ReferenceSearch {
  const Globals& g;
  int64_t i;  ///< the atom whose references are chosen

  double penalty(int64_t j) const {
    double p = 0;
    if (same_symbol(g.atom[j], "H")) p += 100;
    if (!g.Qoppatom[i] && g.Qoppatom[j]) p += 2000;
    return p;
  }

  /// The earlier atom nearest `from`, skipping skip1 and skip2; extra(j) adds a penalty.
  template <typename Extra>
  int64_t nearest(int64_t from, int64_t skip1, int64_t skip2, Extra extra) const {
    double best = 1e30;
    int64_t chosen = 0;
    for (int64_t j = 1; j < i; ++j) {
      if (j == skip1 || j == skip2) continue;
      const double s = d2(g, from, j) + penalty(j) + extra(j);
      if (s < best) {
        best = s;
        chosen = j;
      }
    }
    return chosen;
  }
  int64_t nearest(int64_t from, int64_t skip1, int64_t skip2) const {
    return nearest(from, skip1, skip2, [](int64_t) { return 0.0; });
  }
};

/// Clears the references atoms 1 to 3 cannot have (also when the molecule is smaller).
inline void clear_leading_references(Globals& g) {
  if (g.n1.ubound() < 3 || g.n2.ubound() < 3 || g.n3.ubound() < 3) return;
  g.n3[1] = g.n2[1] = g.n1[1] = 0;
  g.n2[2] = g.n1[2] = 0;
  g.n1[3] = 0;
}

}  // namespace vextal::core::detail
