/*
 * Computes the polygon of a bond cylinder, the radii round its ends, and the order and grey it is
 * shown with. draw_cylindrical_bond finds the bond's screen angle, then sets corners on circles
 * round both centres, reshaping the ends when the bond tilts into the depth.
 */
#include "render/cylinder.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/bonds.h"

namespace vextal::render {

namespace {

double d(int64_t v) { return static_cast<double>(v); }

// The sine is subtracted because picture y grows downward, so positive angles turn
// counterclockwise on screen.
CylinderPoint at(int64_t cx, int64_t cy, double r, double angle) {
  return {base::itrunc(d(cx) + r * std::cos(angle)), base::itrunc(d(cy) - r * std::sin(angle))};
}

bool is_h(std::string_view s) { return s == "H" || s == "h"; }

}  // namespace

std::optional<CylinderOutline> draw_cylindrical_bond(int64_t x1, int64_t y1, int64_t z1,
                                                     int64_t x2, int64_t y2, int64_t z2,
                                                     int64_t ra, int64_t rb, int64_t single_width,
                                                     int64_t double_width, bool high_resolution) {
  // Squares in double: picture coordinates far past any canvas must not overflow.
  const double dx = d(x2) - d(x1), dy = d(y2) - d(y1), dz = d(z2) - d(z1);
  const double m = dx * dx + dy * dy;
  if (!(m > 0) || !std::isfinite(m)) return std::nullopt;
  const double o = m + dz * dz;
  const double f = std::abs(dx) + std::abs(dy) > 8.0 * std::abs(dz) ? 0.0 : d(double_width) / 100.0;
  // Share of the bond's length that runs into the depth, 0 to 1: dx 30, dy 0, dz 40 gives 0.8, and
  // ra 20 then gives t = 8.
  double s = std::sqrt(dz * dz / o);
  const int64_t t = base::itrunc(0.5 * d(ra) * s);
  const double k = ra != 0 && d(t) / d(ra) < 0.1 ? 0.2 : 0.25;
  double w = d(t);
  int64_t u = 3, v = 2;
  if (high_resolution) {
    s = std::sqrt(2.0 * dz * dz / o);
    w = d(base::itrunc(d(ra) * s));
    u = 12;
    v = 9;
  }
  const double C = d(single_width) * k / 20.0;
  int64_t D = ra, E = rb;
  double A1 = C, A2 = C;
  if (f != 0.0) {
    // With ra 20, w 8 and f 0.5 the first radius shrinks to 16.
    D = base::itrunc(d(ra) - f * std::min(d(ra) / 2.5, w));
    E = base::itrunc(d(rb) * 0.5);
    A1 = (1.0 - 0.5 * s) * C;
    A2 = 3.0 * C;
  }
  // Law of cosines against a point 100 pixels right of the first centre. The clamp keeps rounding
  // from pushing acos out of its domain. acos cannot tell up from down, so the sign comes from dy.
  const double c = std::clamp((m + 10000.0 - (dy * dy + (100.0 - dx) * (100.0 - dx))) * 0.5 /
                                  std::sqrt(10000.0 * m),
                              -1.0, 1.0);
  double theta = std::acos(c);
  if (dy > 0) theta = -theta;
  const double half_turn = 3.1415927;
  CylinderOutline p;
  p[0] = at(x1, y1, d(D), theta + A1);
  // The far end faces back, so its offsets have opposite signs; swapping them would cross the
  // cylinder's sides.
  p[1] = at(x2, y2, d(E), theta + half_turn - A2);
  p[2] = at(x2, y2, d(E), theta + half_turn + A2);
  p[3] = at(x1, y1, d(D), theta - A1);
  p[4] = at(x1, y1, d(D - v), theta - A1 / 2);
  p[5] = at(x1, y1, d(D - u), theta);
  p[6] = at(x1, y1, d(D - v), theta + A1 / 2);
  p[7] = p[0];
  return p;
}

double cylinder_bond_order(const core::Globals& g, const core::MainWindowState& w, int64_t a,
                           int64_t b, double r) {
  double order = w.bond_analysis(g.atom[a], g.atom[b], r, 0);
  if (forced_single(w, a, b)) order = 0.5;
  if (forced_double(w, a, b)) order = 2;
  if (forced_nobond(w, a, b)) order = 0;
  return order;
}

int64_t cylinder_gray(double order) {
  if (!(order > 1)) return 233;
  // Order 1.5 gives 108; order 3 gives -39, held at 0.
  return std::clamp<int64_t>(base::itrunc(std::min(255.0 - 98.0 * order, 255.0)), 0, 255);
}

int64_t atom_radius_a(int64_t ball) {
  const int64_t half = ball / 2;
  // Ball 16 gives 16, ball 15 drops to 10.
  return half >= 8 ? (ball + 16) / 2 : (ball + 16) / 3;
}

int64_t atom_radius_b(std::string_view symbol, int64_t ball, int64_t h_ball) {
  return ((is_h(symbol) ? h_ball : ball) + 16) / 2;
}

int64_t tile_partner_radius(std::string_view symbol, int64_t ball, double hydrogen_factor) {
  const int64_t r = (ball + 16) / 2;
  return is_h(symbol) ? base::itrunc(hydrogen_factor * d(r)) : r;
}

}  // namespace vextal::render
