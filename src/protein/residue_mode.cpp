/*
 * Looks for the first atom whose residue label is missing or shorter than four characters and
 * turns its position into a refusal or a warning; with no such atom the default result comes back.
 */
#include "protein/residue_mode.h"

#include <cstdint>

#include "core/globals.h"

namespace vextal::protein {

ResidueLabelCheck check_residue_labels(const core::Globals& g) {
  ResidueLabelCheck out;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (i <= g.residuename.ubound() && g.residuename[i].size() > 3) continue;
    const std::string at = std::to_string(i);
    // With 10 atoms, a first gap at atom 4 refuses, while one at atom 5 only warns.
    if (static_cast<double>(i) < static_cast<double>(g.natoms) * 0.5) {
      out.refused = true;
      out.message = "missing residue labels starting at atom " + at +
                    ", so we cannot use protein display mode";
    } else {
      out.message = "Warning:  missing residue labels starting at atom " + at;
    }
    break;
  }
  return out;
}

}  // namespace vextal::protein
