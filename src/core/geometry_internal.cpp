// Z-matrix to Cartesian coordinates. Each atom is built in a local frame where its bond
// partner C is the origin, the angle reference B lies on +X and the torsion reference A in the
// XY plane at positive y; the frame is then turned back (about X, Y, Z) and shifted onto C.

#include "core/geometry_internal.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/platform.h"
#include "core/globals.h"

namespace vextal::core {

namespace {

constexpr double kDegree = 0.017453292519943295;  // pi / 180, the nearest double
// A report longer than this names the first atoms and counts the rest.
constexpr size_t kMaxReportLines = 8;

// The highest atom number every array the conversion touches can hold.
int64_t capacity(const Globals& g) {
  int64_t c = g.x.ubound();
  for (int64_t u : {g.y.ubound(), g.z.ubound(), g.r43.ubound(), g.a432.ubound(), g.t4321.ubound(),
                    g.n1.ubound(), g.n2.ubound(), g.n3.ubound(), g.oppx.ubound(), g.oppy.ubound(),
                    g.oppz.ubound(), g.oppr43.ubound(), g.oppa432.ubound(), g.oppt4321.ubound()})
    c = std::min(c, u);
  return c;
}

struct Vec {
  double x, y, z;
};

Vec position(const Globals& g, int64_t i) { return {g.x[i], g.y[i], g.z[i]}; }

// Atom k's offset from its bond partner C, given the angle reference B and torsion reference A
// (as offsets from C), r in Angstrom and the angles in radians. Sets *collinear_w to the
// distance of A from the line C-B in the working frame and *turned when the frame had to be
// given a quarter turn about Y because C-B runs almost along Z.
Vec place(Vec b, Vec v, double r, double alpha, double tau, double* collinear_w, bool* turned) {
  double q = b.x * b.x + b.y * b.y + b.z * b.z;
  if (q < 1e-16) {
    b = {1, 0, 0};
    q = 1;
  }
  const double length = std::sqrt(q);
  double h = std::sqrt(b.x * b.x + b.y * b.y);
  // A bond along +-X shorter than 0.1 Angstrom would lose its direction in the turn.
  *turned = h <= 0.1 && (b.y != 0 || b.z != 0);
  if (*turned) {
    v = {v.z, v.y, -v.x};
    b = {b.z, b.y, -b.x};
    h = std::sqrt(b.x * b.x + b.y * b.y);
  }
  const double ct = b.x / h, st = b.y / h;
  const double vx1 = v.x * ct + v.y * st;
  const double vy1 = v.y * ct - v.x * st;
  const double sp = b.z / length;
  const double cp = std::sqrt(std::fabs(1 - sp * sp));
  const double vz2 = v.z * cp - vx1 * sp;
  const double w = std::sqrt(vy1 * vy1 + vz2 * vz2);
  *collinear_w = w;
  double ck = 1, sk = 0;
  if (w >= 0.0001) {
    ck = vy1 / w;
    sk = vz2 / w;
  }
  const double ux = r * std::cos(alpha);
  const double uy = r * std::sin(alpha) * std::cos(tau);
  const double uz = r * std::sin(alpha) * std::sin(tau);
  const double y1 = uy * ck + uz * sk;
  const double z1 = uy * sk - uz * ck;
  const double x2 = ux * cp - z1 * sp;
  const double z2 = ux * sp + z1 * cp;
  const double x3 = x2 * ct - y1 * st;
  const double y3 = x2 * st + y1 * ct;
  if (*turned) return {-z2, y3, x3};
  return {x3, y3, z2};
}

std::string join_report(const std::vector<std::string>& lines) {
  std::string text;
  const size_t shown = std::min(lines.size(), kMaxReportLines);
  for (size_t i = 0; i < shown; ++i) {
    if (i > 0) text += "\n";
    text += lines[i];
  }
  if (lines.size() > shown)
    text += "\n... and " + std::to_string(lines.size() - shown) + " more atoms like these";
  return text;
}

}  // namespace

std::string zmatrix_reference_error(const Globals& g) {
  if (g.natoms < 0 || g.natoms > capacity(g))
    return "The Z-matrix has " + std::to_string(g.natoms) + " atoms; the molecule holds 0 to " +
           std::to_string(capacity(g)) + ".";
  static const char* const kRole[] = {"bond", "angle", "dihedral"};
  for (int64_t k = 4; k <= g.natoms; ++k) {
    const int64_t refs[] = {g.n3[k], g.n2[k], g.n1[k]};
    for (int r = 0; r < 3; ++r)
      if (refs[r] < 1 || refs[r] >= k)
        return "Atom " + std::to_string(k) + " of the Z-matrix has " + kRole[r] +
               " reference atom " + std::to_string(refs[r]) +
               "; a reference must be an earlier atom, 1 to " + std::to_string(k - 1) + ".";
  }
  return {};
}

InternalToXyzResult internal_to_xyz(Globals& g, bool test_mode) {
  InternalToXyzResult result;
  if (std::string error = zmatrix_reference_error(g); !error.empty()) {
    result.ok = false;
    result.message = std::move(error);
    return result;
  }
  const int64_t n = g.natoms;
  const int64_t first = g.Qlock_first_three ? 4 : 1;

  for (int64_t i = first; i <= n; ++i) {
    g.x[i] = g.y[i] = g.z[i] = 0;
    const int64_t flag = g.oppr43[i] == 1 || g.oppa432[i] == 1 || g.oppt4321[i] != 0 ? 1 : 0;
    g.oppx[i] = g.oppy[i] = g.oppz[i] = flag;
  }

  if (!g.Qlock_first_three && n >= 2) {
    g.x[2] = g.r43[2];
    if (n >= 3) {
      const double c = std::cos(g.a432[3] * kDegree), s = std::sin(g.a432[3] * kDegree);
      g.x[3] = g.n3[3] == 1 ? g.x[1] + g.r43[3] * c : g.x[2] - g.r43[3] * c;
      g.y[3] = g.r43[3] * s;
      g.z[3] = 0;
    }
  }

  std::vector<std::string> report;
  for (int64_t k = 4; k <= n; ++k) {
    const int64_t c = g.n3[k], b = g.n2[k], a = g.n1[k];
    const Vec pc = position(g, c), pb = position(g, b), pa = position(g, a);
    const Vec bond = {pb.x - pc.x, pb.y - pc.y, pb.z - pc.z};
    if (bond.x * bond.x + bond.y * bond.y + bond.z * bond.z < 1e-16) {
      result.coincident.push_back(k);
      report.push_back("atom numbers " + std::to_string(b) + " and " + std::to_string(c) +
                       " are coincident- please fix");
    }
    const double alpha = g.a432[k] * kDegree;
    double w = 0;
    bool turned = false;
    const Vec d = place(bond, {pa.x - pc.x, pa.y - pc.y, pa.z - pc.z}, g.r43[k], alpha,
                        g.t4321[k] * kDegree, &w, &turned);
    if (w >= 0.0001 && w < 0.02 && std::fabs(std::cos(alpha)) < 0.9998) {
      if (test_mode) {
        ++g.nbadinternals;
        g.coord_test_comment += ", atom " + std::to_string(k) + " defined by 3 in a line";
      } else {
        result.collinear.push_back(k);
        report.push_back("the atoms being used to define atom " + std::to_string(k) +
                         " whose bond-angle is not zero or 180 degreees, are in an almost "
                         "straight line");
      }
    }
    if (turned && test_mode) g.coord_test_comment += ", internal_to_text k>=1";
    g.x[k] = pc.x + d.x;
    g.y[k] = pc.y + d.y;
    g.z[k] = pc.z + d.z;
    base::platform().yield_point();
  }
  result.message = join_report(report);
  return result;
}

}  // namespace vextal::core
