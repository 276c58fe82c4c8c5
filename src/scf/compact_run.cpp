// The quick energy of the molecule held in Globals, for the optimisers' trial geometries.
#include <cmath>
#include <string>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/rivuv.h"

namespace vextal::scf {

// Expects an(1..natoms) to be filled already, as rivuv::check_charge_and_multiplicity does. The
// result is electronic energy plus erep. A refused run returns 0, with the reason in both tablet
// and status, so a caller must read status to tell it from an energy.
double rivuv::run_cnindo(Integer limit, core::Globals& g, core::MainWindowState& w) {
  rtrn = "\n";
  rivuv_numdiags = 0;
  sop1 = Qafaos_indo ? "indo" : "cndo";
  if (assign_charge_and_multiplicity) assign_charge_and_multiplicity(g, w);
  charge = w.molecule_charge;
  multip = w.molecule_multiplicity < 1 ? 1 : w.molecule_multiplicity;
  etotal = 0;
  energy = 0;
  // Element 11's symbol serves as the sign that the element data is loaded; if it does not match,
  // the tables are loaded again.
  if (!base::equals_nocase(el[11], " Na")) {
    base::platform().beep();
    load_block_data();
  }
  Qafaos_print = false;
  itmax = limit;
  tablet.clear();
  status = {};
  rivuv_natoms = g.natoms;
  const auto refuse = [this](const std::string& message) {
    tablet = message;
    status = {ScfOutcome::refused, message};
    return 0.0;
  };
  if (g.natoms > 60) return refuse("RIVUV program limited to 60 atoms");
  for (Integer j = 1; j <= g.natoms; ++j) {
    // Must come before the distance test: a NaN distance compares false with any threshold and
    // would pass it.
    if (!std::isfinite(g.x[j]) || !std::isfinite(g.y[j]) || !std::isfinite(g.z[j]))
      return refuse("Atom " + base::str(j) +
                    " has a coordinate that is not a finite number, so the calculation is "
                    "impossible.  Calculation is terminated.");
    // Stops the 999 given to unknown symbols before it is used as an index into norb and cz.
    if (an[j] < 1 || an[j] > 18)
      return refuse("Atom " + base::str(j) + " (" + base::Trim(g.atom[j]) +
                    ") is not an element of H to Ar, so the calculation is impossible.  "
                    "Calculation is terminated.");
  }
  for (Integer i = 1; i <= g.natoms; ++i)
    for (Integer j = i + 1; j <= g.natoms; ++j) {
      const double dx = g.x[j] - g.x[i], dy = g.y[j] - g.y[i], dz = g.z[j] - g.z[i];
      // The coordinates are still in Angstrom here, so a0 scales the limit to a millionth of a
      // bohr.
      if (std::sqrt(dx * dx + dy * dy + dz * dz) < 1e-6 * a0)
        return refuse("Atoms " + base::str(i) + " and " + base::str(j) +
                      " are at the same position, which is physically impossible.  "
                      "Calculation is terminated.");
    }
  // The basis is counted ahead of n because the arrays must be large enough before c is filled.
  Integer basis = 0;
  for (Integer j = 1; j <= g.natoms; ++j) basis += norb[an[j]];
  // The optimisers fill an(1..natoms) within the capacity; the basis may still outgrow it.
  if (!ensure_capacity(g.natoms, basis))
    return refuse("The matrices for " + base::str(g.natoms) + " atoms and " + base::str(basis) +
                  " basis functions cannot be had, so the calculation is impossible.");
  // The open-shell listings look at the geometry in Angstrom.
  xscf.redim(g.natoms);
  yscf.redim(g.natoms);
  zscf.redim(g.natoms);
  for (Integer j = 1; j <= g.natoms; ++j) {
    xscf[j] = g.x[j];
    yscf[j] = g.y[j];
    zscf[j] = g.z[j];
    c(j, 1) = g.x[j] / a0;
    c(j, 2) = g.y[j] / a0;
    c(j, 3) = g.z[j] / a0;
  }
  n = 0;
  nelecs = -charge;
  for (Integer i = 1; i <= g.natoms; ++i) {
    n += norb[an[i]];
    nelecs += static_cast<Integer>(std::lround(cz[an[i]] + 0.01));
  }
  // With 8 electrons and multiplicity 3 this gives 5 alpha and 3 beta. With 7 and multiplicity 1
  // both truncate to 3, and the sum of 6 fails the last test below, which is how a wrong parity is
  // caught.
  occa = (nelecs + multip - 1) / 2;  // both truncated toward zero
  occb = (nelecs - multip + 1) / 2;
  // The counts that cannot carry the multiplicity end the run as the full run ends it.
  const std::string count_text =
      "A multiplicity of " + base::str(multip) + " and " + base::str(nelecs);
  if (occa > n)
    return refuse(count_text + " electrons overflows the alpha spins.  Calculation is terminated.");
  if (occb < 0)
    return refuse(count_text +
                  " electrons results in an impossible number of beta electrons.  Calculation "
                  "is terminated.");
  if (occa + occb != nelecs)
    return refuse(count_text + " electrons is physically impossible!  Calculation is terminated.");

  const bool open = multip > 1;
  rivuv_multiplicity = open ? multip : 0;
  Qafaos_open_shell = open;
  if (w.Q_damp_scf) fock.redim(n, n);
  if (g.Q_grab_puv || Q_fast_opt) puv.redim(n, n);
  // Functions up to occb hold two electrons, those up to occa one: occb = 3 and occa = 5 give 2,
  // 2, 2, 1, 1, then zeros.
  for (Integer k = 1; k <= n; ++k) occ[k] = k <= occb ? 2 : (k <= occa ? 1 : 0);
  // The order matters: the integrals come first, then the starting guess, then the SCF that
  // iterates from it.
  intgrl();
  guessp(sop1, w.molecule_overlap_integral);
  scf_loop(g, w, open);
  if (limit >= 21) cprint(w);
  etotal = energy + erep;
  // The short trial runs of the optimisers stop early by design: only a run long enough for
  // charges is judged on convergence.
  if (limit >= 21) {
    // From a limit of 21 up the whole result is judged; at 20 or below, an unconverged energy is
    // returned as it stands unless it is not finite.
    judge_result();
  } else if (!std::isfinite(etotal)) {
    status = {ScfOutcome::not_finite,
              "The SCF gave an energy that is not a finite number, so there is no result.  "
              "Calculation is terminated."};
    etotal = 0;
  }
  return status.outcome == ScfOutcome::not_finite ? 0.0 : etotal;
}

}  // namespace vextal::scf
