/*
 * Sums damped Coulomb energies between a range of atoms and the rest, and words the refusal of an
 * invalid range.
 */
#include "fields/stabilisation.h"

#include "core/globals.h"
#include "interact/selection_flags.h"

namespace vextal::fields {

Stabilisation electrostatic_stabilisation(const core::Globals& g, int64_t n2, int64_t n3) {
  Stabilisation s;
  s.energy.redim(g.natoms);
  for (int64_t i = 1; i <= g.natoms; ++i) s.net_charge += g.atomcharge[i];
  double total = 0;
  for (int64_t k = 1; k <= g.natoms; ++k) {
    if (n2 <= k && k <= n3) continue;
    double e = 0;
    // The 0.5 keeps the divisor above zero at distance 0. Charges 0.4 and -0.4 at 2.5 Angstrom
    // give -0.16 / 3, about -0.053.
    for (int64_t l = n2; l <= n3; ++l) e += g.atomcharge[k] * g.atomcharge[l] / (g.rij(k, l) + 0.5);
    s.energy[k] = e;
    total += kKcalPerE2PerAngstrom * e;
  }
  s.total = total;
  return s;
}

std::string stabilisation_range_refusal(int64_t n2, int64_t n3, int64_t natoms) {
  std::string why = interact::atom_number_refusal("n2", n2, natoms);
  if (why.empty()) why = interact::atom_number_refusal("n3", n3, natoms);
  // Tested last, so n2 is already valid and the range named is never empty.
  if (why.empty() && n3 < n2)
    why = "n3 must be an atom number from " + std::to_string(n2) + " to " + std::to_string(natoms) +
          ".";
  return why;
}

}  // namespace vextal::fields
