/*
 * Computes the ribbon's curves, one segment at a time, as uniform cubic B-splines over the C-alpha
 * entries. A segment's four control points are gathered with their widths and directions, shifted
 * sideways by an offset and then evaluated. gen_ribbon does this for one offset, gen_ribbon_matrix
 * for a row of strands with a shade per patch. Both rely on ribbon_joined to keep a curve from
 * running across a chain break.
 */
#include "protein/ribbon_spline.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::protein {

namespace {

struct Vec {
  double x = 0, y = 0, z = 0;
};

Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec calpha(const core::Globals& g, int64_t k) { return {g.xca[k], g.yca[k], g.zca[k]}; }
Vec carbonyl(const core::Globals& g, int64_t k) {
  if (k < 0 || k > g.xco.ubound() || k > g.yco.ubound() || k > g.zco.ubound()) return {};
  return {g.xco[k], g.yco[k], g.zco[k]};
}

double width_of(const base::Array<double>& rwidth, int64_t k) {
  return k >= 0 && k <= rwidth.ubound() ? rwidth[k] : 0.0;
}

// The unit vector of (D x A) x D = A |D|^2 - D (A . D), or nothing when it has no length.
bool raw_direction(const core::Globals& g, int64_t k, Vec& out) {
  Vec d;
  if (ribbon_joined(g, k))
    d = calpha(g, k + 1) - calpha(g, k);
  else if (ribbon_joined(g, k - 1))
    d = calpha(g, k) - calpha(g, k - 1);
  else
    return false;
  const Vec a = carbonyl(g, k) - calpha(g, k);
  // Takes from A its part along D: D (2, 0, 0) and A (1, 1, 0) give b (0, 4, 0) and out (0, 1, 0).
  // An A parallel to D leaves no length and fails.
  const Vec b = a * dot(d, d) - d * dot(a, d);
  const double len = std::sqrt(dot(b, b));
  if (!(len > 0) || !std::isfinite(len)) return false;
  out = b * (1.0 / len);
  return true;
}

// The width direction of entry k; one of no length takes its neighbour's within the chain;
// none at all gives the zero vector (the control point stays on the C-alpha).
Vec direction(const core::Globals& g, int64_t k) {
  Vec v;
  if (raw_direction(g, k, v)) return v;
  if (ribbon_joined(g, k - 1) && raw_direction(g, k - 1, v)) return v;
  if (ribbon_joined(g, k) && raw_direction(g, k + 1, v)) return v;
  return {};
}

// The four control points of segment s at one offset: real entries inside the chain, and the
// mirror 2 CA(end) - CA(inner) with the end's width and direction beyond either end.
struct Controls {
  Vec base[4];
  Vec dir[4];
  double width[4] = {0, 0, 0, 0};
};

Controls controls(const core::Globals& g, const base::Array<double>& rwidth, int64_t s,
                  bool need_directions) {
  Controls c;
  const Vec p1 = calpha(g, s);
  const bool forward = ribbon_joined(g, s);
  // Without a next entry p2 is mirrored from the previous one: x 0 and then 3.8 give 7.6. An entry
  // joined to neither side makes all four points equal, so its curve is a single point.
  const Vec p2 = forward                   ? calpha(g, s + 1)
                 : ribbon_joined(g, s - 1) ? p1 * 2.0 - calpha(g, s - 1)
                                           : p1;
  const int64_t e2 = forward ? s + 1 : s;
  c.base[1] = p1;
  c.base[2] = p2;
  c.width[1] = width_of(rwidth, s);
  c.width[2] = width_of(rwidth, e2);
  int64_t e0 = s, e3 = e2;
  if (ribbon_joined(g, s - 1)) {
    c.base[0] = calpha(g, s - 1);
    e0 = s - 1;
  } else {
    // This mirror makes (p0 + 4 p1 + p2) / 6 equal to p1, so at offset 0 the curve begins exactly
    // on the C-alpha.
    c.base[0] = p1 * 2.0 - p2;
  }
  if (forward && ribbon_joined(g, s + 1)) {
    c.base[3] = calpha(g, s + 2);
    e3 = s + 2;
  } else {
    c.base[3] = p2 * 2.0 - p1;
  }
  c.width[0] = width_of(rwidth, e0);
  c.width[3] = width_of(rwidth, e3);
  if (need_directions) {
    const int64_t e[4] = {e0, s, e2, e3};
    for (int i = 0; i < 4; ++i) c.dir[i] = direction(g, e[i]);
  }
  return c;
}

// Points 1 .. steps + 2 of the B-spline of p[0..3] by forward differences.
template <typename Store>
void evaluate(const Vec p[4], int64_t steps, Store store) {
  const double n = static_cast<double>(steps);
  double row[4][3];
  for (int axis = 0; axis < 3; ++axis) {
    const auto v = [&](int i) { return axis == 0 ? p[i].x : axis == 1 ? p[i].y : p[i].z; };
    const double s3 = -v(0) + 3 * v(1) - 3 * v(2) + v(3);
    const double s2 = v(0) - 2 * v(1) + v(2);
    const double s1 = v(2) - v(0);
    const double s0 = v(0) + 4 * v(1) + v(2);
    // The rows hold the third, second and first differences and the value at the start, for a step
    // of 1/n. steps must not be 0, which both callers ensure by clamping.
    row[0][axis] = s3 / (n * n * n);
    row[1][axis] = s2 / (n * n) + s3 / (n * n * n);
    row[2][axis] = s1 / (2 * n) + s2 / (2 * n * n) + s3 / (6 * n * n * n);
    row[3][axis] = s0 / 6;
  }
  store(1, row[3][0], row[3][1], row[3][2]);
  for (int64_t t = 1; t <= steps + 1; ++t) {
    for (int axis = 0; axis < 3; ++axis) {
      // The order matters: a row must be added to the next before it changes itself. Controls 0,
      // 1, 2, 3 with two steps give 1, 1.5, 2 and 2.5, the last lying one step past the segment's
      // end.
      row[3][axis] += row[2][axis];
      row[2][axis] += row[1][axis];
      row[1][axis] += row[0][axis];
    }
    store(t + 1, row[3][0], row[3][1], row[3][2]);
  }
}

void offset_points(const Controls& c, double offset, Vec out[4]) {
  // An offset of 30 moves a point by its full width, 15 by half of it, and a negative one to the
  // other side.
  for (int i = 0; i < 4; ++i)
    out[i] = offset == 0 ? c.base[i] : c.base[i] + c.dir[i] * (c.width[i] * offset / 30.0);
}

}  // namespace

// The range test comes first, so callers may pass k - 1 or the last entry unchecked and get false.
// A coordinate that is not finite counts as a break.
bool ribbon_joined(const core::Globals& g, int64_t k) {
  if (k < 1 || k + 1 > g.ncarbonyls) return false;
  if (k + 1 > g.xca.ubound() || k + 1 > g.yca.ubound() || k + 1 > g.zca.ubound()) return false;
  const double dx = g.xca[k + 1] - g.xca[k];
  const double dy = g.yca[k + 1] - g.yca[k];
  const double dz = g.zca[k + 1] - g.zca[k];
  const double d2 = dx * dx + dy * dy + dz * dz;
  return std::isfinite(d2) && d2 <= kChainStep * kChainStep;
}

bool ribbon_segment_drawn(const core::Globals& g, int64_t s) {
  // With 10 C-alphas select_ribbons sets nstart_chrom to 11, so 7 is the last segment that can be
  // drawn.
  return s >= 1 && s < g.nstart_chrom - 3 && ribbon_joined(g, s);
}

void gen_ribbon(const core::Globals& g, const base::Array<double>& rwidth, int64_t segment,
                int64_t steps, int64_t offset, base::Array<double>& px, base::Array<double>& py,
                base::Array<double>& pz) {
  if (segment < 1 || segment > g.ncarbonyls) return;
  steps = std::clamp<int64_t>(steps, 1, 48);
  for (base::Array<double>* a : {&px, &py, &pz})
    if (a->ubound() < steps + 2) a->redim(steps + 2);
  const Controls c = controls(g, rwidth, segment, offset != 0);
  Vec p[4];
  offset_points(c, static_cast<double>(offset), p);
  evaluate(p, steps, [&](int64_t i, double x, double y, double z) {
    px[i] = x;
    py[i] = y;
    pz[i] = z;
  });
}

bool gen_ribbon_matrix(const core::Globals& g, core::MainWindowState& w, int64_t segment,
                       int64_t steps, int64_t nv, int64_t extent) {
  // A single strand would make the divisor nv - 1 zero. Only this case returns false; a segment
  // out of range returns true with the matrices unchanged.
  if (nv < 2) return false;
  if (segment < 1 || segment > g.ncarbonyls) return true;
  // The limit is 49 so that steps + 2 points fit the first bound of 51 set below.
  steps = std::clamp<int64_t>(steps, 1, 49);
  const int64_t h = std::abs(extent);
  // The division is cut to a whole step, so there may be more than nv strands: extent 10 with nv 8
  // gives step 2 and 11 strands. The loop stops at 15.
  const int64_t d = std::max<int64_t>(1, (2 * h) / (nv - 1));
  if (w.pxm.ubound(1) < steps + 2 || w.pxm.ubound(2) < 15)
    for (base::Array2<double>* a : {&w.pxm, &w.pym, &w.pzm, &w.plm}) a->redim(51, 15);
  const Controls c = controls(g, w.rwidth, segment, true);
  int64_t strands = 0;
  for (int64_t s = -h; s <= h && strands < 15; s += d) {
    const int64_t m = ++strands;
    Vec p[4];
    offset_points(c, static_cast<double>(s), p);
    evaluate(p, steps, [&](int64_t i, double x, double y, double z) {
      w.pxm(i, m) = x;
      w.pym(i, m) = y;
      w.pzm(i, m) = z;
      w.plm(i, m) = 1;
    });
  }
  // Each patch takes its shade from the triangle of q and two points of the next row. The last
  // strand and the rows past steps keep the 1 stored above.
  for (int64_t p = 1; p <= steps; ++p) {
    for (int64_t m = 1; m < strands; ++m) {
      const Vec q{w.pxm(p, m), w.pym(p, m), w.pzm(p, m)};
      const Vec u = Vec{w.pxm(p + 1, m), w.pym(p + 1, m), w.pzm(p + 1, m)} - q;
      const Vec v = Vec{w.pxm(p + 1, m + 1), w.pym(p + 1, m + 1), w.pzm(p + 1, m + 1)} - q;
      // The z component of the unit normal u x v.
      const Vec n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
      const double len = std::sqrt(dot(n, n));
      const double shade = len > 0 && std::isfinite(len) ? n.z / len : 0.0;
      w.plm(p, m) = std::isfinite(shade) ? shade : 0.0;
    }
  }
  return true;
}

}  // namespace vextal::protein
