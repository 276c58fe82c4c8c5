#pragma once
// Positions as plain values for the inner loops of the geometry searches, and the angle tests
// they make, decided from cosines where an arc cosine is only compared with a threshold.

#include <cmath>
#include <cstdint>

#include "core/globals.h"

namespace vextal::core::detail {

/// acos(c) > t (t in radians, cos_t its cosine) as acos would decide it: c (already within
/// -1..1, or NaN) is compared with cos_t, and acos is only asked where the two lie too close
/// for the comparison to be sure.
inline bool acos_above(double c, double t, double cos_t) {
  if (c < cos_t - 1e-9) return true;
  if (c > cos_t + 1e-9) return false;
  return std::acos(c) > t;
}
/// acos(c) < t, likewise.
inline bool acos_below(double c, double t, double cos_t) {
  if (c > cos_t + 1e-9) return true;
  if (c < cos_t - 1e-9) return false;
  return std::acos(c) < t;
}

struct Point {
  double x, y, z;
};
inline double d2(const Point& p, const Point& q) {
  const double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
  return dx * dx + dy * dy + dz * dz;
}
inline Point point_of(const Globals& g, int64_t i) { return {g.x[i], g.y[i], g.z[i]}; }

/// The cosine of the angle i-j-k at j, clamped into -1..1 (NaN passes), as Globals::bangle
/// takes its arc cosine.
inline double angle_cosine(const Point& i, const Point& j, const Point& k) {
  const double dij = d2(i, j), djk = d2(j, k), dik = d2(i, k);
  const double c = 0.5 * (dij + djk - dik) / std::sqrt(dij * djk);
  return c > 1 ? 1 : c < -1 ? -1 : c;
}

}  // namespace vextal::core::detail

namespace vextal::core {

/// The dihedral i-j-k-l about the axis j-k in radians, 0 <= angle < 2 pi, as Globals::dihed
/// measures four atoms (the one form every dihedral of the program uses). Coincident j and k
/// give NaN; callers that may meet them check first.
double dihed_of(const detail::Point& i, const detail::Point& j, const detail::Point& k,
                const detail::Point& l);

}  // namespace vextal::core
