#include "interact/mouse_turns.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"

namespace vextal::interact {

namespace {

// Globals::rotate's own factor, so a composed turn replays what rotate did.
constexpr double kRadiansPerDegree = 0.0174532925199;

using Mat = std::array<double, 9>;

Mat multiply(const Mat& l, const Mat& r) {
  Mat p{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) p[i * 3 + j] += l[i * 3 + k] * r[k * 3 + j];
  return p;
}

// One turn of rotate about `axis` (0 X, 1 Y, 2 Z): (u, v) -> (u c + v s, v c - u s) on the two
// other coordinates in rotate's pairing (y,z), (x,z), (x,y).
Mat axis_turn(int axis, double degrees) {
  const double t = degrees * kRadiansPerDegree, c = std::cos(t), s = std::sin(t);
  switch (axis) {
    case 0:
      return {1, 0, 0, 0, c, s, 0, -s, c};
    case 1:
      return {c, 0, s, 0, 1, 0, -s, 0, c};
    default:
      return {c, s, 0, -s, c, 0, 0, 0, 1};
  }
}

bool moves(double angle) { return std::fabs(angle) > 0.001; }

}  // namespace

void compose_rotate(TurnMatrix& t, double a, double b, double c) {
  const double angles[3] = {a, b, c};
  for (int axis = 0; axis < 3; ++axis)
    if (moves(angles[axis])) t.m = multiply(axis_turn(axis, angles[axis]), t.m);
}

TurnAngles rotate_angles(const TurnMatrix& t) {
  // t = Rz(c) Ry(b) Rx(a): m20 = -sin b, m21 = -cos b sin a, m22 = cos b cos a,
  // m10 = -sin c cos b, m00 = cos c cos b.
  const Mat& m = t.m;
  const double sb = std::clamp(-m[6], -1.0, 1.0);
  const double b = std::asin(sb);
  double a = 0, c = 0;
  if (std::fabs(std::cos(b)) > 1e-9) {
    a = std::atan2(-m[7], m[8]);
    c = std::atan2(-m[3], m[0]);
  } else {
    // Gimbal lock: only a + c (or a - c) is defined; put it all into c.
    c = std::atan2(m[1], m[4]);
  }
  return {a / kRadiansPerDegree, b / kRadiansPerDegree, c / kRadiansPerDegree};
}

bool turn_molecule(core::Globals& g, core::MainWindowState& w, double a, double b, double c) {
  g.rotate(a, b, c, w);
  return g.natoms > 0 && (moves(a) || moves(b) || moves(c));
}

}  // namespace vextal::interact
