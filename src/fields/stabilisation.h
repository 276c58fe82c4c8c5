#pragma once
// Electrostatic stabilisation of a range of atoms by the rest of the molecule: each atom outside
// the range carries its Coulomb energy with the range, so the contour maps show that field.

#include <cstdint>
#include <string>

#include "base/array.h"

namespace vextal::core {
struct Globals;
}

namespace vextal::fields {

inline constexpr double kKcalPerE2PerAngstrom = 332.064;

struct Stabilisation {
  /// Per atom 1..natoms, in e^2 / Angstrom: for an atom k outside n2..n3 the sum over the range
  /// of q(k) q(l) / (r(k, l) + 0.5); 0 inside the range.
  base::Array<double> energy;
  double net_charge = 0;  ///< sum of the charges 1..natoms, in e
  double total = 0;       ///< kcal/mol, negative when the rest attracts the range
};

/// The energies of the range n2..n3 (1-based, both ends included, inside 1..natoms) from the
/// molecule's charges and positions. Reads atomcharge, writes nothing.
Stabilisation electrostatic_stabilisation(const core::Globals& g, int64_t n2, int64_t n3);

/// The refusal of a range that is not n2 <= n3 within 1..natoms (naming the field and the valid
/// range), or empty.
std::string stabilisation_range_refusal(int64_t n2, int64_t n3, int64_t natoms);

}  // namespace vextal::fields
