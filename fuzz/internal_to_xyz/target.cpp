// internal_to_xyz on every Z-matrix the deck reader takes, plain and as the coordinate
// self-test runs it, and with the first three atoms locked. Bond lengths of a sane size give
// finite coordinates.

#include <cmath>
#include <string_view>

#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  core::Globals read = earlier_molecule().g;
  if (!core::Collect_Internals(read, data).ok) return;

  // Far below the range of double even when every bond adds up along one line.
  bool sane = true;
  for (int64_t i = 1; i <= read.natoms; ++i) sane = sane && std::fabs(read.r43[i]) <= 1e6;

  for (int variant = 0; variant < 3; ++variant) {
    core::Globals g = read;
    g.Qlock_first_three = variant == 2;
    const core::InternalToXyzResult r = core::internal_to_xyz(g, variant == 1);
    check(r.ok, "internal_to_xyz refused a Z-matrix the deck reader took");
    if (!sane) continue;
    for (int64_t i = 1; i <= g.natoms; ++i)
      check(std::isfinite(g.x[i]) && std::isfinite(g.y[i]) && std::isfinite(g.z[i]),
            "internal_to_xyz gives a coordinate that is no number");
  }
}

}  // namespace vextal::fuzz
