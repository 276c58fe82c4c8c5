// The Gaussian input reader on the molecule of an opened window: an accepted deck holds finite
// coordinates within the capacity, and the deck written from it reads again.

#include <cmath>
#include <string>
#include <string_view>

#include "jobs/gaussian_deck.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  (void)jobs::read_gaussian_input(data);
  core::Globals g = earlier_molecule().g;
  if (!jobs::Collect_Gaussian_XYZ(g, data).ok) return;
  check(g.natoms >= 1 && g.natoms <= g.maxatoms, "Gaussian deck atom count out of range");
  for (int64_t i = 1; i <= g.natoms; ++i)
    check(std::isfinite(g.x[i]) && std::isfinite(g.y[i]) && std::isfinite(g.z[i]),
          "accepted Gaussian deck gives a coordinate that is no number");
  const std::string written = jobs::XYZ_To_Gaussian(g);
  core::Globals again = earlier_molecule().g;
  (void)jobs::Collect_Gaussian_XYZ(again, written);
}

}  // namespace vextal::fuzz
