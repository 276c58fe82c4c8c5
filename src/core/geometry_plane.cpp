// Out-of-plane measures, coordinate spreads and the flat-along-X orientation search.

#include "core/geometry_plane.h"

#include <algorithm>
#include <cmath>

#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::core {

namespace {

// Every successful trial shrinks (or grows) a spread strictly, so the search ends; this only
// bounds it when rounding keeps producing ever smaller gains.
constexpr int kMaxPasses = 10000;

void centre(Globals& g) {
  const int64_t n = g.natoms;
  if (n < 1) return;
  double sx = 0, sy = 0, sz = 0;
  for (int64_t i = 1; i <= n; ++i) {
    sx += g.x[i];
    sy += g.y[i];
    sz += g.z[i];
  }
  const double count = static_cast<double>(n);
  sx /= count;
  sy /= count;
  sz /= count;
  // Appended atoms (binding-site extraction) move with the molecule, as rotate turns them too.
  const int64_t last = std::min(std::max(n, g.natoms_total), g.x.ubound());
  for (int64_t i = 1; i <= last; ++i) {
    g.x[i] -= sx;
    g.y[i] -= sy;
    g.z[i] -= sz;
  }
}

struct Spread {
  double dx = 0, dy = 0, dz = 0;
};

Spread spread(const Globals& g) {
  Spread s;
  dxdydz(g.x, g.y, g.z, g.natoms, s.dx, s.dy, s.dz);
  return s;
}

}  // namespace

double dzsqrd(const Globals& g, int64_t i, int64_t j) {
  double sum = 0;
  for (int64_t m = std::max<int64_t>(i, 1); m <= std::min(j, g.natoms); ++m) sum += g.z[m] * g.z[m];
  return sum;
}

double distpoc(const Globals& g, double x, double y, double z) {
  return distpoc({g.cxyz[1], g.cxyz[2], g.cxyz[3], g.cxyz[4], g.cxyz[5], g.cxyz[6], g.cxyz[7],
                  g.cxyz[8], g.cxyz[9]},
                 x, y, z);
}

double distpoc(const std::array<double, 9>& p, double x, double y, double z) {
  const double x1 = p[0], y1 = p[1], z1 = p[2];
  const double x2 = p[3], y2 = p[4], z2 = p[5];
  const double x3 = p[6], y3 = p[7], z3 = p[8];
  const double a = y1 * (z2 - z3) + y2 * (z3 - z1) + y3 * (z1 - z2);
  const double b = z1 * (x2 - x3) + z2 * (x3 - x1) + z3 * (x1 - x2);
  const double c = x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2);
  const double d = x1 * (y2 * z3 - z2 * y3) + x2 * (y3 * z1 - z3 * y1) + x3 * (y1 * z2 - z1 * y2);
  const double norm = std::sqrt(a * a + b * b + c * c);
  if (norm > 0) return std::fabs(a * x + b * y + c * z - d) / norm;

  // No plane: measure from the line through P1 and the farther of P2 and P3, or from P1.
  const double e2 = std::hypot(x2 - x1, y2 - y1, z2 - z1);
  const double e3 = std::hypot(x3 - x1, y3 - y1, z3 - z1);
  const double ex = e2 >= e3 ? x2 - x1 : x3 - x1, ey = e2 >= e3 ? y2 - y1 : y3 - y1,
               ez = e2 >= e3 ? z2 - z1 : z3 - z1, e = std::max(e2, e3);
  const double px = x - x1, py = y - y1, pz = z - z1;
  if (!(e > 0)) return std::hypot(px, py, pz);
  const double cx = py * ez - pz * ey, cy = pz * ex - px * ez, cz = px * ey - py * ex;
  return std::hypot(cx, cy, cz) / e;
}

void dxdydz(const base::Array<double>& x, const base::Array<double>& y,
            const base::Array<double>& z, int64_t n, double& dx, double& dy, double& dz) {
  dx = dy = dz = 0;
  if (n < 1) return;
  double lx = x[1], hx = x[1], ly = y[1], hy = y[1], lz = z[1], hz = z[1];
  for (int64_t i = 2; i <= n; ++i) {
    lx = std::min(lx, x[i]);
    hx = std::max(hx, x[i]);
    ly = std::min(ly, y[i]);
    hy = std::max(hy, y[i]);
    lz = std::min(lz, z[i]);
    hz = std::max(hz, z[i]);
  }
  dx = hx - lx;
  dy = hy - ly;
  dz = hz - lz;
}

void orient_along_x_in_plane(Globals& g, MainWindowState& w) {
  w.Q_rotation_in_progress = true;
  w.Q_draw_faster = true;

  // Flatten: a turn about X, else Y, else Z by the step is kept when it makes the Z spread
  // smaller; when none does, the step reverses and shrinks.
  double step = 30;
  for (int pass = 0; pass < kMaxPasses && std::fabs(step) >= 2; ++pass) {
    centre(g);
    const double dz0 = spread(g).dz;
    bool better = false;
    for (int axis = 0; axis < 3 && !better; ++axis) {
      const double a = axis == 0 ? step : 0, b = axis == 1 ? step : 0, c = axis == 2 ? step : 0;
      g.rotate(a, b, c, w);
      better = spread(g).dz < dz0;
      if (!better) g.rotate(-a, -b, -c, w);
    }
    if (!better) step *= -0.7;
    base::platform().yield_point();
  }

  // Lengthen: turns about Z only, kept when the X spread grows.
  step = 30;
  for (int pass = 0; pass < kMaxPasses && std::fabs(step) >= 1; ++pass) {
    centre(g);
    const double dx0 = spread(g).dx;
    g.rotate(0, 0, step, w);
    if (!(spread(g).dx > dx0)) {
      g.rotate(0, 0, -step, w);
      step *= -0.7;
    }
    base::platform().yield_point();
  }

  w.Q_rotation_in_progress = false;
  w.Q_draw_faster = false;
}

}  // namespace vextal::core
