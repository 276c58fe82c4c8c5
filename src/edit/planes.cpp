/*
 * Flattens a molecule by snapping dihedrals in its Z-matrix, and rebuilds Cartesian coordinates
 * only when it started Cartesian or the caller asks for them.
 */
#include "edit/planes.h"

#include "core/geometry_internal.h"
#include "core/geometry_zmatrix.h"
#include "core/globals.h"

namespace vextal::edit {

// 500 loses one turn to 140 and becomes 180, while 300 needs no reduction and becomes 0.
double planar_dihedral(double t) {
  while (t >= 450) t -= 360;
  while (t <= -450) t += 360;
  if (t >= 90 && t <= 270) return 180;
  if (t >= -270 && t <= -90) return -180;
  return 0;
}

std::string flatten_dihedrals(core::Globals& g, const core::ZmatOptions& options, int64_t last,
                              bool make_cartesian) {
  const bool was_cartesian = g.Qxyz;
  if (was_cartesian) g.XYZ_To_Internal(0, options);
  for (int64_t i = 4; i <= g.natoms; ++i) {
    if (g.n4[i] > last) break;
    g.t4321[i] = planar_dihedral(g.t4321[i]);
  }
  if (!was_cartesian && !make_cartesian) return {};
  const core::InternalToXyzResult r = core::internal_to_xyz(g);
  g.Qxyz = true;
  g.Qint = false;
  return r.message;
}

}  // namespace vextal::edit
