#pragma once
// A minimal Z-matrix to Cartesian conversion for tests, in the frame the program uses (atom 1
// at the origin, atom 2 on +X, atom 3 in the XY plane at y >= 0), and placing one atom from
// its references.

#include <array>
#include <cmath>
#include <cstdint>

#include "core/globals.h"

namespace vextal::test {

inline std::array<double, 3> at(const core::Globals& g, int64_t i) {
  return {g.x[i], g.y[i], g.z[i]};
}

/// The point at distance r from b, making the angle theta (degrees) at b with a, and the
/// dihedral phi (degrees) point-b-a-d.
inline std::array<double, 3> place(const std::array<double, 3>& b, const std::array<double, 3>& a,
                                   const std::array<double, 3>& d, double r, double theta,
                                   double phi) {
  const double deg = std::asin(1.0) / 90;
  auto sub = [](auto p, auto q) {
    return std::array<double, 3>{p[0] - q[0], p[1] - q[1], p[2] - q[2]};
  };
  auto cross = [](auto p, auto q) {
    return std::array<double, 3>{p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2],
                                 p[0] * q[1] - p[1] * q[0]};
  };
  auto unit = [](auto p) {
    const double l = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    return std::array<double, 3>{p[0] / l, p[1] / l, p[2] / l};
  };
  const auto bc = unit(sub(b, a));
  const auto n = unit(cross(sub(a, d), bc));
  const auto m = cross(n, bc);
  const double t = theta * deg, f = phi * deg;
  const double dx = -r * std::cos(t), dy = r * std::sin(t) * std::cos(f),
               dz = r * std::sin(t) * std::sin(f);
  return {b[0] + dx * bc[0] + dy * m[0] + dz * n[0], b[1] + dx * bc[1] + dy * m[1] + dz * n[1],
          b[2] + dx * bc[2] + dy * m[2] + dz * n[2]};
}

/// Rebuilds x, y, z of atoms 1..natoms from r43, a432, t4321 and the references.
inline void internal_to_xyz(core::Globals& g) {
  const double deg = std::asin(1.0) / 90;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    std::array<double, 3> p{0, 0, 0};
    if (i == 2) {
      p = {g.r43[2], 0, 0};
    } else if (i == 3) {
      const auto b = at(g, g.n3[3]), a = at(g, g.n2[3]);
      const double dir = a[0] >= b[0] ? 1 : -1;
      p = {b[0] + dir * g.r43[3] * std::cos(g.a432[3] * deg), g.r43[3] * std::sin(g.a432[3] * deg),
           0};
    } else if (i > 3) {
      p = place(at(g, g.n3[i]), at(g, g.n2[i]), at(g, g.n1[i]), g.r43[i], g.a432[i], g.t4321[i]);
    }
    g.x[i] = p[0];
    g.y[i] = p[1];
    g.z[i] = p[2];
  }
}

}  // namespace vextal::test
