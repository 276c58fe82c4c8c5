// Whether the charge and multiplicity assumed in the Create menu fit the molecule.
#include "scf/charge_check.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/rivuv.h"

namespace vextal::scf {

// A multiplicity m means m - 1 unpaired electrons, so the remainder must be even and not negative.
// With 8 electrons, m = 1 leaves 8 and gives 4 alpha and 4 beta, while m = 2 leaves 7 and is
// refused.
std::string charge_multiplicity_verdict(int64_t q, int64_t m, int64_t electrons, int64_t basis) {
  const int64_t paired = electrons - m + 1;
  const int64_t alpha = (electrons + m - 1) / 2;  // truncated toward zero
  const int64_t beta = paired / 2;
  if (paired >= 0 && paired % 2 == 0 && alpha <= basis)
    return "The assigned charge (" + base::str(q) + ") and multiplicity (" + base::str(m) +
           ") are compatible with this molecule.";
  const std::string head =
      "Error: A multiplicity of " + base::str(m) + " and " + base::str(electrons) + " electrons ";
  // The alpha test comes first, so an overflow is reported even when the parity is wrong too. One
  // electron with m = 4 gives paired = -2 and beta = -1; with m = 3, paired = -1 truncates to beta
  // = 0 and reaches the last message.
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
  // Runs before the charge and multiplicity are read from w at the end, as it may set them.
  if (assign_charge_and_multiplicity) assign_charge_and_multiplicity(g, w);
  // element_number below and the count after it both read these tables. The loop stops at
  // nindo_atom to stay inside an; a larger molecule is refused afterwards by the free function.
  ensure_tables();
  // The optimisers read the atomic numbers the check leaves (999 for a symbol it does not know).
  for (Integer k = 1; k <= std::min<Integer>(natoms, nindo_atom); ++k) {
    base::platform().yield_point();
    const Integer z = element_number(symbols[k]);
    an[k] = z == 0 ? 999 : z;
  }
  return scf::check_charge_and_multiplicity(*this, symbols, natoms, true, w.molecule_charge,
                                            w.molecule_multiplicity);
}

std::string check_charge_and_multiplicity(const rivuv& r, const base::Array<std::string>& atom,
                                          int64_t natoms, bool chosen, int64_t charge,
                                          int64_t multiplicity) {
  if (!chosen)
    return "Error: You must assign both the assumed charge and multiplicity prior to "
           "optimization.";
  if (natoms > r.nindo_atom)
    return "Error: " + base::str(natoms) + " atoms are more than the CNDO/2 method holds (" +
           base::str(r.nindo_atom) + "), so optimization is not possible.";
  // A positive charge removes electrons: charge +1 starts the count at -1.
  int64_t electrons = -charge, basis = 0;
  for (int64_t k = 1; k <= natoms; ++k) {
    const int64_t an = r.element_number(atom[k]);
    if (an == 0)
      return "Error: " + atom[k] +
             " is not available in the CNDO/2 method so optimization is not possible.";
    // Rounds to whole electrons: a cz of 6 becomes 6.01 and counts 6. run_cnindo uses the same
    // expression, so verdict and run agree. Atoms with cz 6, 1, 1 and norb 4, 1, 1 give 8
    // electrons in 6 functions.
    electrons += static_cast<int64_t>(std::lround(r.cz[an] + 0.01));
    basis += r.norb[an];
  }
  return charge_multiplicity_verdict(charge, multiplicity, electrons, basis);
}

}  // namespace vextal::scf
