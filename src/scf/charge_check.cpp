// Whether the charge and multiplicity assumed in the Create menu fit the molecule.

#include <cmath>

#include "base/convert.h"
#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/rivuv.h"

namespace vextal::scf {

std::string charge_multiplicity_verdict(int64_t q, int64_t m, int64_t electrons, int64_t basis) {
  const int64_t paired = electrons - m + 1;
  const int64_t alpha = (electrons + m - 1) / 2;  // truncated toward zero
  const int64_t beta = paired / 2;
  if (paired >= 0 && paired % 2 == 0 && alpha <= basis)
    return "The assigned charge (" + base::str(q) + ") and multiplicity (" + base::str(m) +
           ") are compatible with this molecule.";
  const std::string head =
      "Error: A multiplicity of " + base::str(m) + " and " + base::str(electrons) + " electrons ";
  if (alpha > basis) return head + "overflows the alpha spins.  Please correct.";
  if (beta < 0) return head + "results in an impossible number of beta electrons.  Please correct.";
  return head + "is physically impossible!  Please correct.";
}

std::string rivuv::check_charge_and_multiplicity(const base::Array<std::string>& symbols,
                                                 const base::Array<double>& /*x*/,
                                                 const base::Array<double>& /*y*/,
                                                 const base::Array<double>& /*z*/, Integer natoms,
                                                 bool charge_checked, bool multiplicity_checked,
                                                 core::Globals& g, core::MainWindowState& w) {
  if (!charge_checked || !multiplicity_checked)
    return "Error: You must assign both the assumed charge and multiplicity prior to "
           "optimization.";
  if (assign_charge_and_multiplicity) assign_charge_and_multiplicity(g, w);
  const Integer q = w.molecule_charge, m = w.molecule_multiplicity;
  ensure_tables();
  if (natoms > nindo_atom)
    return "Error: " + base::str(natoms) + " atoms are more than the " + base::str(nindo_atom) +
           " the SCF engine can hold, so optimization is not possible.";
  Integer electrons = -q, basis = 0;
  for (Integer k = 1; k <= natoms; ++k) {
    base::platform().yield_point();
    const Integer z = element_number(symbols[k]);
    an[k] = z == 0 ? 999 : z;
    if (z == 0)
      return "Error: " + symbols[k] +
             " is not available in the CNDO/2 method so optimization is not possible.";
    electrons += static_cast<Integer>(std::lround(cz[z] + 0.01));
    basis += norb[z];
  }
  return charge_multiplicity_verdict(q, m, electrons, basis);
}

}  // namespace vextal::scf
