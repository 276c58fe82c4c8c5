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

double rivuv::run_cnindo(Integer limit, core::Globals& g, core::MainWindowState& w) {
  rtrn = "\n";
  rivuv_numdiags = 0;
  sop1 = Qafaos_indo ? "indo" : "cndo";
  if (assign_charge_and_multiplicity) assign_charge_and_multiplicity(g, w);
  charge = w.molecule_charge;
  multip = w.molecule_multiplicity < 1 ? 1 : w.molecule_multiplicity;
  etotal = 0;
  energy = 0;
  if (!base::equals_nocase(el[11], " Na")) {
    base::platform().beep();
    load_block_data();
  }
  Qafaos_print = false;
  itmax = limit;
  tablet.clear();
  rivuv_natoms = g.natoms;
  if (g.natoms > 60) {
    tablet = "RIVUV program limited to 60 atoms";
    return 0.0;
  }
  Integer basis = 0;
  for (Integer j = 1; j <= g.natoms; ++j) basis += norb[an[j]];
  // The optimisers fill an(1..natoms) within the capacity; the basis may still outgrow it.
  if (!ensure_capacity(g.natoms, basis)) {
    tablet = "The matrices for " + base::str(g.natoms) + " atoms and " + base::str(basis) +
             " basis functions cannot be had, so the calculation is impossible.";
    return 0.0;
  }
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
  occa = (nelecs + multip - 1) / 2;  // both truncated toward zero
  occb = (nelecs - multip + 1) / 2;
  // The counts that cannot carry the multiplicity end the run as the full run ends it.
  const std::string count_text =
      "A multiplicity of " + base::str(multip) + " and " + base::str(nelecs);
  if (occa > n) {
    tablet = count_text + " electrons overflows the alpha spins.  Calculation is terminated.";
    return 0.0;
  }
  if (occb < 0) {
    tablet = count_text +
             " electrons results in an impossible number of beta electrons.  Calculation is "
             "terminated.";
    return 0.0;
  }
  if (occa + occb != nelecs) {
    tablet = count_text + " electrons is physically impossible!  Calculation is terminated.";
    return 0.0;
  }

  const bool open = multip > 1;
  rivuv_multiplicity = open ? multip : 0;
  Qafaos_open_shell = open;
  if (w.Q_damp_scf) fock.redim(n, n);
  if (g.Q_grab_puv || Q_fast_opt) puv.redim(n, n);
  for (Integer k = 1; k <= n; ++k) occ[k] = k <= occb ? 2 : (k <= occa ? 1 : 0);
  intgrl();
  guessp(sop1, w.molecule_overlap_integral);
  scf_loop(g, w, open);
  if (limit >= 21) cprint(w);
  etotal = energy + erep;
  return etotal;
}

}  // namespace vextal::scf
