// One atom moved to lower energy of the small fragment around it.
#include <cmath>
#include <vector>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/energy_step.h"
#include "scf/optimise_hooks.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

// Left squared to spare the root: the callers compare with 4, which is a distance of 2.
double squared_distance(const core::Globals& g, int64_t i, int64_t j) {
  const double dx = g.x[i] - g.x[j], dy = g.y[i] - g.y[j], dz = g.z[i] - g.z[j];
  return dx * dx + dy * dy + dz * dz;
}

}  // namespace

// Moves one atom only. The fragment is that atom, its neighbours within a distance of 2 and their
// neighbours in turn; the rest of the molecule does not enter the energy. Each pass tries a step
// along x, y and z through trial_shift, and the step shrinks until it is negligible.
void rivuv::optimize_fragment(Integer iatom, core::Globals& g, core::MainWindowState& w,
                              const OptimiseHooks& hooks) {
  if (iatom < 1 || iatom > g.natoms) {
    base::msgbox("iatom=" + base::str(iatom) + " which is outside of range");
    return;
  }
  // Element 11 serves as the probe for loaded tables; norb and cz are read from them further down.
  if (!base::equals_nocase(el[11], " Na")) {
    base::platform().beep();
    load_block_data();
  }
  // One slot more than there are atoms, so that 1-based atom numbers index directly.
  const size_t count = static_cast<size_t>(g.natoms) + 1;
  std::vector<char> near(count, 0), outer(count, 0);
  near[static_cast<size_t>(iatom)] = 1;
  for (Integer j = 1; j <= g.natoms; ++j)
    if (squared_distance(g, j, iatom) < 4) near[static_cast<size_t>(j)] = 1;
  for (Integer k = 1; k <= g.natoms; ++k) {
    base::platform().yield_point();
    if (!near[static_cast<size_t>(k)]) continue;
    // The second shell goes into its own array. Marked in near, it would be picked up by later
    // values of k and the fragment would grow along the chain.
    for (Integer l = 1; l <= g.natoms; ++l)
      if (squared_distance(g, l, k) < 4) outer[static_cast<size_t>(l)] = 1;
  }
  // Heavy atoms first, then hydrogens, each in atom order; every atom is typed before anything
  // changes, so a fragment holding an atom the engine lacks is refused untouched.
  std::vector<Integer> list, element;
  bool indo = true;
  for (int pass = 0; pass < 2; ++pass)
    for (Integer l = 1; l <= g.natoms; ++l) {
      if (outer[static_cast<size_t>(l)]) near[static_cast<size_t>(l)] = 1;
      if (!near[static_cast<size_t>(l)]) continue;
      const bool hydrogen = base::equals_nocase(g.atom[l], "H");
      if (hydrogen != (pass == 1)) continue;
      Integer z = hydrogen ? 1 : core::Globals::atomic_number(g.atom[l]);
      if (z > 17) z = 0;  // the engine's elements end at argon
      if (z == 0) {
        base::msgbox("CNDO is not parameterized for " + g.atom[l] + ", sorry");
        return;
      }
      // One element beyond fluorine switches the whole fragment to CNDO.
      if (z > 9) indo = false;
      list.push_back(l);
      element.push_back(z);
    }
  const Integer m = static_cast<Integer>(list.size());
  Integer basis = 0;
  for (Integer z : element) basis += norb[z];
  // Asked before any atom is selected or loaded, so a failure leaves the molecule and its
  // selection as they were.
  if (!ensure_capacity(m, basis)) {
    base::msgbox("The matrices for " + base::str(m) + " atoms and " + base::str(basis) +
                 " basis functions cannot be had, so the atom cannot be optimized.");
    return;
  }
  Integer p = 0;
  for (Integer j = 1; j <= m; ++j) {
    const Integer l = list[static_cast<size_t>(j - 1)];
    g.selected[l] = true;
    an[j] = element[static_cast<size_t>(j - 1)];
    c(j, 1) = g.x[l] / a0;
    c(j, 2) = g.y[l] / a0;
    c(j, 3) = g.z[l] / a0;
    // p is the place of iatom in the engine's list. It is always found, because iatom was marked
    // as near itself.
    if (l == iatom) p = j;
  }
  Qafaos_indo = indo;
  rivuv_natoms = m;
  Qafaos_print = false;
  tablet.clear();
  sop1 = indo ? "indo" : "cndo";
  multip = 1;
  n = basis;
  nelecs = 0;
  for (Integer z : element) nelecs += static_cast<Integer>(std::lround(cz[z] + 0.01));
  occa = (nelecs + multip - 1) / 2;
  occb = occa;
  rivuv_multiplicity = 0;
  Qafaos_open_shell = false;
  if (hooks.draw) hooks.draw();

  // Computes the total energy anew from the coordinates now in c, so a changed c(p, axis) takes
  // effect at the next call. Integrals, starting guess and SCF must run in this order.
  const std::function<double()> evaluate = [&] {
    if (w.Q_damp_scf) fock.redim(n, n);
    if (g.Q_grab_puv || Q_fast_opt) puv.redim(n, n);
    intgrl();
    guessp(sop1, w.molecule_overlap_integral);
    scfc(sop1, g, w.Q_damp_scf);
    return energy + erep;
  };
  // An empty function means no stop test. Only the y trial is given one; otherwise a stop is
  // noticed at the start of the next pass.
  const std::function<bool()> no_stop;
  const std::function<bool()> stop = optimisation_stop_requested;
  double dr = 0.2;
  for (Integer k = 1; k <= 1000000; ++k) {
    if (optimisation_stop_requested()) break;
    // Small steps make small energy differences, so the SCF gets more iterations: 4 at a step of
    // 0.2, 8 at 0.01, 16 at 0.0005.
    itmax = dr < 0.001 ? 16 : (dr < 0.02 ? 8 : 4);
    double e = evaluate();
    int shifts = 0;
    const ShiftOutcome ox = trial_shift(c(p, 1), dr, e, evaluate, no_stop);
    shifts += ox == ShiftOutcome::Back ? 0 : 1;
    const ShiftOutcome oy = trial_shift(c(p, 2), dr, e, evaluate, stop);
    // Leaves the loop, not the method, so the position held in c is still written back below.
    if (oy == ShiftOutcome::Stopped) break;
    shifts += oy == ShiftOutcome::Back ? 0 : 1;
    shifts += trial_shift(c(p, 3), dr, e, evaluate, no_stop) == ShiftOutcome::Back ? 0 : 1;
    if (hooks.strip)
      hooks.strip("Efrag(" + sop1 + ") = " + base::str(e) + " au (" + g.atom[iatom] +
                      base::str(iatom) + ", dr=" + base::str(dr) + ", shifts=" + base::str(shifts) +
                      ", iter=" + base::str(k) + ")",
                  600);
    // The step is kept only while all three axes report something other than Back. From 0.2 it
    // takes 35 reductions to fall below 0.0001.
    if (shifts < 3) {
      dr *= 0.8;
      if (dr < 0.0001) break;
    }
    base::platform().yield_point();
  }
  g.x[iatom] = c(p, 1) * a0;
  g.y[iatom] = c(p, 2) * a0;
  g.z[iatom] = c(p, 3) * a0;
  // Afterwards iatom alone is selected, whatever was selected before the call.
  for (Integer l = 1; l <= g.natoms; ++l) g.selected[l] = false;
  g.selected[iatom] = true;
  if (hooks.draw) hooks.draw();
}

}  // namespace vextal::scf
