// Turning the residue inset of the protein residue mode.

#include "core/geometry_inset.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"

namespace vextal::core {

// Turns the inset's coordinates in place, one axis at a time, by running one plane rotation over a
// pair of coordinate arrays.
void turn_pairs(base::Array<double>& u, base::Array<double>& v, double angle, int64_t n) {
  if (!(std::fabs(angle) > 0.001)) return;
  const double t = angle * 0.0174532925199;
  const double c = std::cos(t), s = std::sin(t);
  for (int64_t i = 1; i <= n; ++i) {
    const double p = u[i], q = v[i];
    u[i] = p * c + q * s;
    v[i] = q * c - p * s;
  }
}

void resrotate(Globals& g, double a, double b, double c) {
  const int64_t n = std::min({g.nresidueatoms, g.mgx.ubound(), g.mgy.ubound(), g.mgz.ubound()});
  // The order of the three turns matters, because each works on coordinates the one before has
  // already changed.
  turn_pairs(g.mgy, g.mgz, a, n);
  turn_pairs(g.mgx, g.mgz, b, n);
  turn_pairs(g.mgx, g.mgy, c, n);
}

}  // namespace vextal::core
