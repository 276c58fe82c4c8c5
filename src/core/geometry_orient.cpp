// Turning the molecule as a rigid body, orienting it by three atoms, exchanging two atoms.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::core {

namespace {

// The factors of the turning routines: pi/180 cut to 13 digits and its reciprocal, so that an
// angle worked out by orient turns by exactly what was measured.
constexpr double kRotateFactor = 0.0174532925199;
constexpr double kToDegrees = 57.29577951322445;

// One turn of the (x, y) pair of every element first..last: x' = x cos t + y sin t,
// y' = y cos t - x sin t. Skipped unless |angle| > 0.001 degrees (NaN fails the test).
void turn(base::Array<double>& u, base::Array<double>& v, double angle, int64_t first,
          int64_t last) {
  if (!(std::fabs(angle) > 0.001)) return;
  const double t = angle * kRotateFactor;
  const double c = std::cos(t), s = std::sin(t);
  for (int64_t i = first; i <= last; ++i) {
    const double a = u[i], b = v[i];
    u[i] = a * c + b * s;
    v[i] = b * c - a * s;
  }
}

}  // namespace

void Globals::rotatemode(double a, double b, double c, MainWindowState& w) {
  const Integer first = Qshowdipole ? 0 : 1;
  const Integer last = (w.Qshowvibrations || Qprotein_mode_data) ? natoms : 0;
  if (Qshowdipole) {
    xmode[0] = w.dipole_moment[1];
    ymode[0] = w.dipole_moment[2];
    zmode[0] = w.dipole_moment[3];
  }
  turn(ymode, zmode, a, first, last);
  turn(xmode, zmode, b, first, last);
  turn(xmode, ymode, c, first, last);
  if (Qshowdipole) {
    w.dipole_moment[1] = xmode[0];
    w.dipole_moment[2] = ymode[0];
    w.dipole_moment[3] = zmode[0];
  }
}

void Globals::rotate(double a, double b, double c, MainWindowState& w) {
  if (w.Qshowvibrations || Qshowdipole || Qprotein_mode_data) rotatemode(a, b, c, w);
  const Integer n = std::min(std::max(natoms, natoms_total), x.ubound());
  turn(y, z, a, 1, n);
  turn(x, z, b, 1, n);
  turn(x, y, c, 1, n);
  if (Qkeeptrack) {
    Txx += a;
    Tyy += b;
    Tzz += c;
  }
  if (Qribbon_mode) {
    Qprotein_rotated = true;
    if (services.select_ribbons) services.select_ribbons();
  }
}

std::string Globals::orient_refusal(Integer i1, Integer i2, Integer i3) const {
  const auto in_range = [this](Integer i) { return i >= 1 && i <= natoms; };
  if (!in_range(i1) || !in_range(i2) || !in_range(i3) || i1 == i2 || i1 == i3 || i2 == i3)
    return "Can't orient molecule, please make sure n1<>n2<>n3; n1=" + std::to_string(i1) +
           ", n2=" + std::to_string(i2) + ", n3=" + std::to_string(i3);
  const double ax = x[i2] - x[i1], ay = y[i2] - y[i1], az = z[i2] - z[i1];
  const double bx = x[i3] - x[i1], by = y[i3] - y[i1], bz = z[i3] - z[i1];
  const double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
  const double normal = std::sqrt(nx * nx + ny * ny + nz * nz);
  const double la = std::sqrt(ax * ax + ay * ay + az * az);
  const double lb = std::sqrt(bx * bx + by * by + bz * bz);
  // Below this the plane's normal is lost in rounding and any turn found would be arbitrary.
  if (!(normal > 1e-5 * la * lb))
    return "Can't orient molecule: atoms n1=" + std::to_string(i1) + ", n2=" + std::to_string(i2) +
           " and n3=" + std::to_string(i3) +
           " lie on one line or at one place, so they define no plane.";
  return {};
}

GeometryResult Globals::orient(Integer n1_, Integer n2_, Integer n3_, MainWindowState& w) {
  return orient_impl(n1_, n2_, n3_, w, false);
}

GeometryResult Globals::orient_mode(Integer n1_, Integer n2_, Integer n3_, MainWindowState& w) {
  return orient_impl(n1_, n2_, n3_, w, true);
}

GeometryResult Globals::orient_impl(Integer i1, Integer i2, Integer i3, MainWindowState& w,
                                    bool carry_modes) {
  if (std::string refusal = orient_refusal(i1, i2, i3); !refusal.empty())
    return {false, std::move(refusal)};
  if (!carry_modes && (w.Qshowvibrations || Qprotein_mode_data))
    return orient_impl(i1, i2, i3, w, true);
  if (!carry_modes) {
    xmode[0] = w.dipole_moment[1];
    ymode[0] = w.dipole_moment[2];
    zmode[0] = w.dipole_moment[3];
  }

  // Trial j negates the X angle, the X cosine, the Y angle and the Y cosine for bits 1, 2, 4
  // and 8 of j; trial 16 (all positive) comes last.
  auto sign = [](int j, int bit) { return (j & bit) ? -1.0 : 1.0; };

  const Integer n = std::min(std::max(natoms, natoms_total), x.ubound());
  const std::vector<double> sx(x.begin() + 1, x.begin() + n + 1);
  const std::vector<double> sy(y.begin() + 1, y.begin() + n + 1);
  const std::vector<double> sz(z.begin() + 1, z.begin() + n + 1);
  std::vector<double> mx, my, mz;
  if (carry_modes) {
    mx.assign(xmode.begin(), xmode.begin() + n + 1);
    my.assign(ymode.begin(), ymode.begin() + n + 1);
    mz.assign(zmode.begin(), zmode.begin() + n + 1);
  }
  double dipole[4] = {0, 0, 0, 0};
  if (Qshowdipole)
    for (int k = 1; k <= 3; ++k) dipole[k] = w.dipole_moment[k];

  auto restore = [&] {
    std::copy(sx.begin(), sx.end(), x.begin() + 1);
    std::copy(sy.begin(), sy.end(), y.begin() + 1);
    std::copy(sz.begin(), sz.end(), z.begin() + 1);
    if (carry_modes) {
      std::copy(mx.begin(), mx.end(), xmode.begin());
      std::copy(my.begin(), my.end(), ymode.begin());
      std::copy(mz.begin(), mz.end(), zmode.begin());
    }
    if (Qshowdipole)
      for (int k = 1; k <= 3; ++k) w.dipole_moment[k] = dipole[k];
  };

  for (int j = 1; j <= 16; ++j) {
    restore();
    const double x1 = x[i1], y1 = y[i1], z1 = z[i1];
    const double X2 = x[i2] - x1, Y2 = y[i2] - y1, Z2 = z[i2] - z1;
    const double X3 = x[i3] - x1, Y3 = y[i3] - y1, Z3 = z[i3] - z1;
    const double nz2 = X2 * X2 * Y3 * Y3 + X3 * X3 * Y2 * Y2 - 2 * X2 * X3 * Y2 * Y3;
    const double ny2 = X2 * X2 * Z3 * Z3 + X3 * X3 * Z2 * Z2 - 2 * X2 * X3 * Z2 * Z3;
    const double nx2 = Y2 * Y2 * Z3 * Z3 + Y3 * Y3 * Z2 * Z2 - 2 * Y2 * Y3 * Z2 * Z3;
    const double cos_x = std::sqrt(nz2 / (ny2 + nz2));
    const double cos_y = std::sqrt((ny2 + nz2) / (nx2 + ny2 + nz2));
    for (Integer i = 1; i <= n; ++i) {
      x[i] -= x1;
      y[i] -= y1;
      z[i] -= z1;
    }
    rotate(sign(j, 1) * std::acos(sign(j, 2) * cos_x) * kToDegrees, 0, 0, w);
    rotate(0, sign(j, 4) * std::acos(sign(j, 8) * cos_y) * kToDegrees, 0, w);
    if (!(std::fabs(z[i1]) + std::fabs(z[i3]) + std::fabs(z[i2]) < 0.001)) continue;

    const double x2 = x[i2], y2 = y[i2], x3 = x[i3], y3 = y[i3];
    const double r = std::sqrt(y2 * y2 + x2 * x2);
    for (double gamma : {std::acos(x2 / -r), std::acos(x2 / r), -std::acos(-x2 / r)}) {
      const double c = std::cos(gamma), s = std::sin(gamma);
      if (std::fabs(y2 * c - x2 * s) < 0.00001 && y3 * c - x3 * s > 0) {
        rotate(0, 0, gamma * kToDegrees, w);
        if (x[i2] < 0) rotate(0, 180, 0, w);
        return {};
      }
    }
  }
  // No trial laid the atoms down: leave everything as it was rather than half turned.
  restore();
  return {false, "Can't orient molecule: no turn puts atoms n1=" + std::to_string(i1) + ", n2=" +
                     std::to_string(i2) + " and n3=" + std::to_string(i3) + " into the XY plane."};
}

bool Globals::flipatoms(Integer i, Integer j) {
  if (!Qxyz || i < 1 || j < 1 || i > natoms || j > natoms) return false;
  std::swap(x[i], x[j]);
  std::swap(y[i], y[j]);
  std::swap(z[i], z[j]);
  std::swap(oppx[i], oppx[j]);
  std::swap(oppy[i], oppy[j]);
  std::swap(oppz[i], oppz[j]);
  std::swap(atom[i], atom[j]);
  assign_vanderwalls();
  return true;
}

}  // namespace vextal::core
