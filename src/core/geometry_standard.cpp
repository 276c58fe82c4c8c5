// The standardising Z-matrix builder of the structure cleanup.

#include "core/geometry_standard.h"

#include <cmath>
#include <optional>

#include "base/platform.h"
#include "core/globals.h"
#include "core/reference_search.h"
#include "core/symbols.h"

namespace vextal::core {

namespace {

constexpr double kDegree = 0.0174532925199433;

// The measured length r (Angstrom) of the bond i-b, or its standard value.
double standard_length(const std::string& i, const std::string& b, double r) {
  const bool ci = same_symbol(i, "C"), cb = same_symbol(b, "C");
  if ((ci && same_symbol(b, "H")) || (cb && same_symbol(i, "H"))) return 1.09;
  if (!(ci && cb)) return r;
  if (r < 1.3) return 1.21;
  if (r > 1.3 && r < 1.38) return 1.35;
  if (r > 1.38 && r < 1.42) return 1.397;
  if (r > 1.42 && r < 1.49) return 1.45;
  if (r > 1.49) return 1.5;
  return r;  // exactly on a boundary
}

double standard_angle(double a) {
  if (a > 95 && a < 114) return 109;
  if (a > 115 && a < 125) return 120;
  return a;
}

// The dihedral (degrees, from the measured 0..360) as stored: near 0 and near 180 snapped.
double standard_dihedral(double measured) {
  double t = 360 - measured;
  if (t > 180) t -= 360;
  if (std::fabs(t) > 170) t = t > 0 ? 180 : -180;
  if (std::fabs(t) < 10) t = 0;
  return t == 0 ? 0.0 : -t;
}

// A dihedral reference that lies almost in line with the bond and angle references defines
// nothing: take the earlier atom nearest the angle reference (within 10 Angstrom) that is well
// off that line, first at 15 degrees from it, failing that at 5.
void repair_dihedral_reference(Globals& g, int64_t i, std::optional<detail::ReferenceGrid>& grid) {
  const int64_t b = g.n3[i], a = g.n2[i];
  const double angle = g.bangle(b, a, g.n1[i]);
  if (!(angle > 2.8797932 || angle < 0.2617994)) return;
  if (!grid) grid.emplace(g);
  double margin = 0.2617994;
  for (;;) {
    double best;
    if (const int64_t j = grid->off_line(i, a, b, margin, best); j != 0) g.n1[i] = j;
    if (!(best > 99 && margin > 0.1)) return;
    margin = 0.087266;
  }
}

}  // namespace

void XYZ_to_standard_internal(Globals& g, bool creation_mode) { xyzint_standard(g, creation_mode); }

void xyzint_standard(Globals& g, bool creation_mode) {
  const int64_t n = g.natoms;
  for (int64_t i = 1; i <= n; ++i) g.oppr43[i] = g.oppa432[i] = g.oppt4321[i] = 1;
  const detail::ReferenceGrid search(g);
  for (int64_t i = 1; i <= n; ++i) {
    g.n4[i] = i;
    if (i < 2) continue;
    const int64_t b = creation_mode && i == n && g.iatom3 >= 1 && g.iatom3 < i
                          ? g.iatom3
                          : search.nearest(i, i, 0, 0);
    const int64_t a = i >= 3 ? search.nearest(i, b, b, 0) : 0;
    int64_t d = 0;
    if (i >= 4) {
      const detail::Point pb = detail::point_of(g, b), pa = detail::point_of(g, a);
      d = search.nearest(i, a, b, a, [&](const CellGrid::Site& s) {
        return detail::straight_at(pb, pa, {s.x, s.y, s.z}) ? 1000.0 : 0.0;
      });
    }
    g.n3[i] = b;
    g.n2[i] = a;
    g.n1[i] = d;
    if (i >= 4 && detail::near_straight(g.bangle(b, a, d)) &&
        !detail::near_straight(g.bangle(b, d, a))) {
      g.n2[i] = d;
      g.n1[i] = a;
    }
    base::platform().yield_point();
  }
  detail::clear_leading_references(g);
  xyzgeo_standard(g);
}

void xyzgeo_standard(Globals& g) {
  const int64_t n = g.natoms;
  // Built on the first straight dihedral reference, which few molecules have.
  std::optional<detail::ReferenceGrid> grid;
  for (int64_t i = 2; i <= n; ++i) {
    const int64_t b = g.n3[i];
    if (i >= 3) {
      const double a = g.bangle(i, b, g.n2[i]) / kDegree;
      g.a432[i] = std::isnan(a) ? 0.0 : a;
    }
    if (i >= 4) {
      repair_dihedral_reference(g, i, grid);
      g.a432[i] = standard_angle(g.a432[i]);
      const double t = g.dihed(i, b, g.n2[i], g.n1[i]) / kDegree;
      g.t4321[i] = std::isnan(t) ? 0.0 : standard_dihedral(t);
    }
    g.r43[i] = standard_length(g.atom[i], g.atom[b], g.rij(i, b));
    g.oppr43[i] = g.oppa432[i] = g.oppt4321[i] = 1;
    base::platform().yield_point();
  }
  if (g.a432.ubound() >= 3 && g.t4321.ubound() >= 3 && g.r43.ubound() >= 1) {
    g.r43[1] = g.a432[1] = g.t4321[1] = 0;
    g.a432[2] = g.t4321[2] = 0;
    g.t4321[3] = 0;
  }
}

}  // namespace vextal::core
