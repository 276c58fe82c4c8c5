/*
 * Tells whether the atoms have moved as one rigid body since a copy was kept, and whether atoms
 * grouped by position still belong together. take must come before moved_rigidly: it stores the
 * coordinates and picks three anchor atoms with their axes. moved_rigidly rebuilds those axes from
 * the present coordinates, derives the turn and tests the atoms against it. An m_anchor[0] of 0
 * means no usable reference, and the answer is then false. sites_hold needs no reference and works
 * on index lists from its caller.
 */
#include "render/rigid_motion.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/globals.h"

namespace vextal::render {

namespace {

// Bounded by the shortest array as well as by natoms, so that 1..n can be read in x, y and z.
int64_t atoms_held(const core::Globals& g) {
  return std::max<int64_t>(0, std::min({g.natoms, g.x.ubound(), g.y.ubound(), g.z.ubound()}));
}

struct Vec {
  double x = 0, y = 0, z = 0;
};
Vec sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec scaled(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }

bool finite(Vec a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }

// The right-handed orthonormal frame of three points: along p->q, then towards r. False when
// they span no plane well enough to fix a turn.
bool frame_of(Vec p, Vec q, Vec r, double out[3][3]) {
  const Vec u = sub(q, p), v = sub(r, p);
  const double lu = std::sqrt(dot(u, u));
  // Written negated so that NaN coordinates are refused too.
  if (!(lu > 0)) return false;
  const Vec e1 = scaled(u, 1 / lu);
  // What is left of v without its part along e1. With p and q 10 apart, r must lie more than 0.01
  // off their line; closer in, rounding would sway e2.
  const Vec w = sub(v, scaled(e1, dot(v, e1)));
  const double lw = std::sqrt(dot(w, w));
  if (!(lw > 1e-3 * lu)) return false;
  const Vec e2 = scaled(w, 1 / lw);
  // The third axis comes from the other two, so the turn between two frames is never a reflection.
  // A mirrored molecule fails the atom test once atoms off the anchor plane are out by more than
  // the tolerance.
  const Vec e3 = cross(e1, e2);
  const Vec e[3] = {e1, e2, e3};
  for (int k = 0; k < 3; ++k) {
    out[k][0] = e[k].x;
    out[k][1] = e[k].y;
    out[k][2] = e[k].z;
  }
  return true;
}

}  // namespace

void RigidReference::take(const core::Globals& g) {
  const int64_t n = atoms_held(g);
  // Kept beside the stored length because the arrays may hold fewer atoms than natoms says;
  // moved_rigidly wants both unchanged.
  m_natoms = g.natoms;
  m_xyz.resize(static_cast<size_t>(3 * n));
  for (int64_t i = 1; i <= n; ++i) {
    const auto k = static_cast<size_t>(3 * (i - 1));
    m_xyz[k] = g.x[i];
    m_xyz[k + 1] = g.y[i];
    m_xyz[k + 2] = g.z[i];
  }
  // Cleared first, so that each early return leaves a reference moved_rigidly refuses.
  std::fill(std::begin(m_anchor), std::end(m_anchor), 0);
  auto at = [&](int64_t i) {
    const auto k = static_cast<size_t>(3 * (i - 1));
    return Vec{m_xyz[k], m_xyz[k + 1], m_xyz[k + 2]};
  };
  // The first placed atom, the one furthest from it, the one furthest from the line of both.
  int64_t a = 0;
  for (int64_t i = 1; i <= n && a == 0; ++i)
    if (finite(at(i))) a = i;
  if (a == 0) return;
  int64_t b = 0, c = 0;
  double best = 0;
  for (int64_t i = 1; i <= n; ++i) {
    const Vec d = sub(at(i), at(a));
    // The strict test against 0 passes over atoms lying on a, and the lowest index wins a tie.
    // Anchors far apart keep the effect of rounding on the turn small.
    if (finite(d) && dot(d, d) > best) best = dot(d, d), b = i;
  }
  if (b == 0) return;
  const Vec ab = sub(at(b), at(a));
  best = 0;
  for (int64_t i = 1; i <= n; ++i) {
    // The length of this product is |ab| times the distance from the line, and |ab| is constant
    // here, so the largest product marks the atom furthest off the line.
    const Vec x = cross(ab, sub(at(i), at(a)));
    if (finite(x) && dot(x, x) > best) best = dot(x, x), c = i;
  }
  if (c == 0 || !frame_of(at(a), at(b), at(c), m_frame)) return;
  m_anchor[0] = a;
  m_anchor[1] = b;
  m_anchor[2] = c;
}

bool RigidReference::moved_rigidly(const core::Globals& g, double tolerance) const {
  const int64_t n = atoms_held(g);
  if (m_anchor[0] == 0 || g.natoms != m_natoms || static_cast<size_t>(3 * n) != m_xyz.size())
    return false;
  auto now = [&](int64_t i) { return Vec{g.x[i], g.y[i], g.z[i]}; };
  double frame[3][3];
  if (!frame_of(now(m_anchor[0]), now(m_anchor[1]), now(m_anchor[2]), frame)) return false;
  // The turn takes the kept frame onto the new one: R = new^T kept, by rows of axes.
  double r[3][3];
  // For a quarter turn about z the kept axes x, y, z become y, -x, z, so r[1][0] is 1 and r[0][1]
  // is -1; an offset of (2, 0, 0) from the first anchor then maps to (0, 2, 0).
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[i][j] =
          frame[0][i] * m_frame[0][j] + frame[1][i] * m_frame[1][j] + frame[2][i] * m_frame[2][j];
  const auto a0 = static_cast<size_t>(3 * (m_anchor[0] - 1));
  const Vec origin{m_xyz[a0], m_xyz[a0 + 1], m_xyz[a0 + 2]};
  const Vec moved = now(m_anchor[0]);
  const double tol2 = tolerance * tolerance;
  for (int64_t i = 1; i <= n; ++i) {
    const auto k = static_cast<size_t>(3 * (i - 1));
    const Vec kept{m_xyz[k], m_xyz[k + 1], m_xyz[k + 2]};
    const Vec p = now(i);
    // An atom not finite in the copy must still be so. The opposite change makes the error below
    // NaN or infinite and fails there.
    if (!finite(kept)) {
      if (finite(p)) return false;
      continue;
    }
    const Vec d = sub(kept, origin);
    const Vec e{moved.x + r[0][0] * d.x + r[0][1] * d.y + r[0][2] * d.z - p.x,
                moved.y + r[1][0] * d.x + r[1][1] * d.y + r[1][2] * d.z - p.y,
                moved.z + r[2][0] * d.x + r[2][1] * d.y + r[2][2] * d.z - p.z};
    // Written so that a NaN fails.
    if (!(dot(e, e) <= tol2)) return false;
  }
  return true;
}

// As atoms_held, but also within g.atom, so each index up to the result has a symbol entry too.
int64_t atoms_with_symbols(const core::Globals& g) {
  return std::max<int64_t>(
      0, std::min({g.natoms, g.x.ubound(), g.y.ubound(), g.z.ubound(), g.atom.ubound()}));
}

// start needs kind.size() + 1 elements and each site at least one atom: with start 0, 2, 3, site 0
// holds atoms[0] and atoms[1], site 1 holds atoms[2]. The atom numbers must be valid indices of
// g.x, g.y and g.z.
bool sites_hold(const core::Globals& g, std::span<const int32_t> start,
                std::span<const int64_t> atoms, std::span<const uint8_t> kind,
                std::span<const std::pair<int32_t, int32_t>> candidates) {
  // Compares bits, so there is no tolerance, and 0.0 and -0.0 count as different spots.
  auto same_spot = [&](int64_t a, int64_t b) {
    return std::bit_cast<uint64_t>(g.x[a]) == std::bit_cast<uint64_t>(g.x[b]) &&
           std::bit_cast<uint64_t>(g.y[a]) == std::bit_cast<uint64_t>(g.y[b]) &&
           std::bit_cast<uint64_t>(g.z[a]) == std::bit_cast<uint64_t>(g.z[b]);
  };
  auto lead = [&](size_t k) { return atoms[static_cast<size_t>(start[k])]; };
  for (size_t k = 0; k < kind.size(); ++k) {
    const int64_t a = lead(k);
    if (!std::isfinite(g.x[a]) || !std::isfinite(g.y[a]) || !std::isfinite(g.z[a])) return false;
    for (int32_t m = start[k] + 1; m < start[k + 1]; ++m)
      if (!same_spot(a, atoms[static_cast<size_t>(m)])) return false;
  }
  // Members are known to coincide with their lead by now, so comparing leads is enough. Two sites
  // of one kind on one spot end the grouping, while different kinds may share it. Only the listed
  // pairs are looked at, so the caller must name those that could meet.
  for (const auto& [s, t] : candidates) {
    const auto i = static_cast<size_t>(s), j = static_cast<size_t>(t);
    if (kind[i] == kind[j] && same_spot(lead(i), lead(j))) return false;
  }
  return true;
}

}  // namespace vextal::render
