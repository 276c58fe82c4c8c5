// Distances, bond angles and dihedrals of the molecule, and the small operations built on them.

#include <cmath>

#include "core/geometry.h"
#include "core/geometry_points.h"
#include "core/globals.h"

namespace vextal::core {

namespace {

// Measures distances, bond angles and dihedrals from the stored coordinates, in radians with
// degree versions on top. A dihedral is found by turning the central bond onto the Z axis and
// comparing the outer bonds in the XY plane. Only the centring changes the molecule, and it uses
// the unweighted mean position.
const double kTwoPi = 4.0 * std::asin(1.0);

// Clamped into -1..1; NaN passes through.
double clamp_unit(double c) {
  if (c > 1) return 1;
  if (c < -1) return -1;
  return c;
}

// Brings an angle in degrees into (-180, 180].
double wrap_degrees(double a) {
  a = std::fmod(a, 360.0);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}

}  // namespace

double Globals::rij(Integer i, Integer j) const {
  const double dx = x[i] - x[j], dy = y[i] - y[j], dz = z[i] - z[j];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double distance(const Globals& g, int64_t i, int64_t j) { return g.rij(i, j); }

double Globals::bangle(Integer i, Integer j, Integer k) const {
  using detail::point_of;
  return std::acos(
      detail::angle_cosine(point_of(*this, i), point_of(*this, j), point_of(*this, k)));
}

double Globals::bond_angle(Integer i, Integer j, Integer k) const {
  return bangle(i, j, k) / 0.0174532925199433;
}

double Globals::abdeg(Integer i, Integer j, Integer k) const {
  return std::fabs(bangle(i, j, k)) / 0.017453292519943295;
}

double Globals::dang(double a1, double a2, double b1, double b2) {
  // A vector without length has no direction, so the result is 0; dihed_of meets this when an
  // outer atom lies on the central bond's line.
  if (std::fabs(a1) < 1e-16 && std::fabs(a2) < 1e-16) return 0;
  if (std::fabs(b1) < 1e-16 && std::fabs(b2) < 1e-16) return 0;
  const double la = std::sqrt(a1 * a1 + a2 * a2), lb = std::sqrt(b1 * b1 + b2 * b2);
  a1 /= la;
  a2 /= la;
  b1 /= lb;
  b2 /= lb;
  const double theta = std::acos(clamp_unit(a1 * b1 + a2 * b2));
  if (theta < 1e-16) return 0;
  const double s = a1 * b2 - a2 * b1;
  // The result is never positive: a = (1, 0) and b = (0, 1) give theta = pi/2 and s = 1, so -3
  // pi/2, which dihed_of lifts to pi/2.
  return s > 0 ? theta - kTwoPi : -theta;
}

double dihed_of(const detail::Point& i, const detail::Point& j, const detail::Point& k,
                const detail::Point& l) {
  double px = i.x - k.x, py = i.y - k.y, pz = i.z - k.z;
  double qx = j.x - k.x, qy = j.y - k.y, qz = j.z - k.z;
  double ux = l.x - k.x, uy = l.y - k.y, uz = l.z - k.z;
  const double d = std::sqrt(qx * qx + qy * qy + qz * qz);
  const double cosa = clamp_unit(qz / d);
  double angle;
  const double s2 = 1 - cosa * cosa;
  const double e = s2 > 0 ? std::sqrt(s2) * d : 0;
  if (s2 > 0 && e > 0) {
    const double cosph = qy / e, sinph = qx / e;
    // Turns about Z until j has x = 0; the tilt about X below then needs only new y values, since
    // z plays no part in the angle.
    auto turn_z = [&](double& vx, double& vy) {
      const double nx = vx * cosph - vy * sinph, ny = vx * sinph + vy * cosph;
      vx = nx;
      vy = ny;
    };
    turn_z(px, py);
    turn_z(qx, qy);
    turn_z(ux, uy);
    const double sinth = qy / d;
    const double py2 = py * cosa - pz * sinth;
    const double uy2 = uy * cosa - uz * sinth;
    angle = Globals::dang(ux, uy2, px, py2);
  } else {
    // The bond already runs along Z. When j lies below k, cosa is -1 and mirrors y, which keeps
    // the sense of the angle.
    angle = Globals::dang(ux, uy * cosa, px, py * cosa);
  }
  if (angle < 0) angle += kTwoPi;
  if (angle >= kTwoPi) angle = 0;
  return angle;
}

double Globals::dihed(Integer i, Integer j, Integer k, Integer l) const {
  using detail::point_of;
  return dihed_of(point_of(*this, i), point_of(*this, j), point_of(*this, k),
                  point_of(*this, l));
}

double Globals::dihedral(Integer i, Integer j, Integer k, Integer l) const {
  return dihed(i, j, k, l) / 0.0174532925199433;
}

void centerofmass(Globals& g) {
  if (g.natoms < 1) return;
  double sx = 0, sy = 0, sz = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    sx += g.x[i];
    sy += g.y[i];
    sz += g.z[i];
  }
  const double n = static_cast<double>(g.natoms);
  sx /= n;
  sy /= n;
  sz /= n;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    g.x[i] -= sx;
    g.y[i] -= sy;
    g.z[i] -= sz;
  }
}

double dihedave(double a, double b) {
  // Half the shorter way round from a to b: exact for the usual whole-degree values, and the
  // seams at 0 and 180 degrees are treated alike.
  double d = std::fmod(b - a, 360.0);
  if (d > 180) d -= 360;
  // Opposite angles have no shorter way, so the argument order decides: (0, 180) gives 90, but
  // (180, 0) gives -90.
  if (d <= -180) d += 360;
  return wrap_degrees(a + 0.5 * d);
}

// Gives the nearest multiple of b, not a remainder, with halves going away from zero: (7.5, 5)
// gives 10.
double mod_round(double a, double b) { return std::round(a / b) * b; }

}  // namespace vextal::core
