#include "scf/charge_check.h"

#include <cmath>

#include "base/convert.h"
#include "scf/rivuv.h"

namespace vextal::scf {

std::string check_charge_and_multiplicity(const rivuv& r, const base::Array<std::string>& atom,
                                          int64_t natoms, bool chosen, int64_t charge,
                                          int64_t multiplicity) {
  if (!chosen)
    return "Error: You must assign both the assumed charge and multiplicity prior to "
           "optimization.";
  if (natoms > r.nindo_atom)
    return "Error: " + base::str(natoms) + " atoms are more than the CNDO/2 method holds (" +
           base::str(r.nindo_atom) + "), so optimization is not possible.";
  int64_t electrons = -charge, basis = 0;
  for (int64_t k = 1; k <= natoms; ++k) {
    const int64_t an = r.element_number(atom[k]);
    if (an == 0)
      return "Error: " + atom[k] +
             " is not available in the CNDO/2 method so optimization is not possible.";
    electrons += static_cast<int64_t>(std::lround(r.cz[an] + 0.01));
    basis += r.norb[an];
  }
  const int64_t m = multiplicity;
  const int64_t alpha = (electrons + m - 1) / 2, beta = (electrons - m + 1) / 2;
  const int64_t paired = electrons - m + 1;
  const std::string counts = "A multiplicity of " + base::str(m) + " and " + base::str(electrons);
  if (paired % 2 == 0 && paired >= 0 && alpha <= basis)
    return "The assigned charge (" + base::str(charge) + ") and multiplicity (" + base::str(m) +
           ") are compatible with this molecule.";
  if (alpha > basis)
    return "Error: " + counts + " electrons overflows the alpha spins.  Please correct.";
  if (beta < 0)
    return "Error: " + counts +
           " electrons results in an impossible number of beta electrons.  Please correct.";
  return "Error: " + counts + " electrons is physically impossible!  Please correct.";
}

}  // namespace vextal::scf
