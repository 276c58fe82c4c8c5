#pragma once
// Whether the assumed charge and multiplicity fit a molecule for the CNDO/2 and INDO engine:
// the verdict sentence the building view and the optimisers show. It only counts, so it can run
// on every frame without touching the engine's per-atom tables.

#include <cstdint>
#include <string>

#include "base/array.h"

namespace vextal::scf {

struct rivuv;

/// The verdict for atoms 1..natoms of `atom`: "Error: ..." or "The assigned charge (c) and
/// multiplicity (m) are compatible with this molecule." `chosen` is false when no charge or no
/// multiplicity item of the Create menu is checked. The engine's element tables must be loaded
/// (ensure_tables). A molecule larger than the engine's capacity nindo_atom is refused.
std::string check_charge_and_multiplicity(const rivuv& r, const base::Array<std::string>& atom,
                                          int64_t natoms, bool chosen, int64_t charge,
                                          int64_t multiplicity);

}  // namespace vextal::scf
