// Trial-and-keep optimisation of atoms judged by the compact SCF energy.
#include "scf/energy_step.h"

#include <cmath>
#include <limits>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/optimise_hooks.h"
#include "scf/rivuv.h"

namespace vextal::scf {

// An equal energy counts as success, so a coordinate on a flat stretch still moves. The stop
// question is asked once, before the first of at most two energy runs.
ShiftOutcome trial_shift(double& c, double dr, double& reference,
                         const std::function<double()>& energy, const std::function<bool()>& stop) {
  c += dr;
  if (stop && stop()) {
    c -= dr;  // an untried shift does not stay in the molecule
    return ShiftOutcome::Stopped;
  }
  double e = energy();
  if (e <= reference) {
    reference = e;
    return ShiftOutcome::Plus;
  }
  // Goes from the plus side straight to the minus side: with c = 1.0 and dr = 0.2 the values are
  // 1.2, then 0.8, then 1.0 again if neither is kept.
  c -= 2 * dr;
  e = energy();
  if (e <= reference) {
    reference = e;
    return ShiftOutcome::Minus;
  }
  c += dr;
  return ShiftOutcome::Back;
}

bool optimisation_stop_requested() {
  return base::platform().mouse_down() || base::platform().esc_pressed();
}

ElementCheck check_scf_elements(rivuv& r, const core::Globals& g, bool indo_wanted,
                                bool hydrogens_last, bool tell_indo_fallback) {
  ElementCheck out;
  out.indo = indo_wanted;
  r.ensure_capacity(g.natoms, r.nindo_basis);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    base::platform().yield_point();
    const int64_t z = core::Globals::atomic_number(g.atom[i]);
    // Numbers above 17 become 0, the value the next test refuses.
    r.an[i] = z <= 17 ? z : 0;  // the engine's elements end at argon
    if (r.an[i] == 0) {
      out.refusal = "CNDO is not parameterized for " + g.atom[i] + ", sorry";
      return out;
    }
    // Clearing the flag here also means that at most one fallback note is written, for the first
    // such atom.
    if (r.an[i] > 9 && out.indo) {
      out.indo = false;
      if (tell_indo_fallback)
        out.notes.push_back("INDO is not parameterized for " + g.atom[i] +
                            ", so we will run CNDO/2 instead");
    }
    if (r.an[i] == 1 && out.first_hydrogen == 0) out.first_hydrogen = i;
    // Any heavier atom after a hydrogen breaks the order: C, H, H passes, while C, H, O is refused
    // at the oxygen.
    if (hydrogens_last && r.an[i] >= 2 && out.first_hydrogen > 0) {
      out.refusal =
          "You will need to optimize atom numbers to place hydrogens at the end before you "
          "select this option";
      return out;
    }
  }
  return out;
}

EnergyStepResult energy_step_optimise(rivuv& r, core::Globals& g, core::MainWindowState& w,
                                      StepAtoms which, const OptimiseHooks& hooks) {
  EnergyStepResult out;
  const bool selected = which == StepAtoms::Selected;
  if (selected) {
    int64_t count = 0;
    for (int64_t k = 1; k <= g.natoms; ++k) count += g.selected[k] ? 1 : 0;
    if (count < 1) {
      out.refusal = "You must select atoms first";
      return out;
    }
  }
  const ElementCheck check = check_scf_elements(r, g, true, selected, false);
  if (!check.refusal.empty()) {
    out.refusal = check.refusal;
    return out;
  }
  if (which == StepAtoms::Hydrogens && check.first_hydrogen == 0) {
    out.refusal = "There are no hydrogen atoms to optimize.";
    return out;
  }
  r.Qafaos_indo = check.indo;
  // Every run of the passes starts from the orbitals of the one before; later runs must not.
  struct SaveDensityOff {
    rivuv& r;
    // Runs on every return below, refusals included, so no path leaves the flag set.
    ~SaveDensityOff() { r.Qafaos_save_density = false; }
  } save_density_off{r};
  const std::string prefix = r.Qafaos_indo ? "E(INDO) = " : "E(CNDO/2) = ";
  const auto strip = [&hooks](const std::string& line, int64_t width) {
    if (hooks.strip) hooks.strip(line, width);
  };
  const auto draw = [&hooks] {
    if (hooks.draw) hooks.draw();
  };
  // A refusal (or a result that is not finite) ends the command: the trial that met it is
  // not kept, as no energy is below infinity.
  std::string engine_refusal;
  // Every energy of the optimisation comes through here. Only the first refusal reason is kept,
  // and the loops below test that string to know that they must end.
  const auto energy_at = [&](int64_t limit) {
    const double e = r.run_cnindo(limit, g, w);
    if (r.status.outcome != ScfOutcome::refused && r.status.outcome != ScfOutcome::not_finite)
      return e;
    if (engine_refusal.empty()) engine_refusal = r.status.reason;
    return std::numeric_limits<double>::infinity();
  };
  // The molecule as it stands must be one the engine takes before anything moves.
  energy_at(4);
  if (!engine_refusal.empty()) {
    out.refusal = engine_refusal;
    return out;
  }

  std::vector<int64_t> moving;
  for (int64_t k = which == StepAtoms::Hydrogens ? check.first_hydrogen : 1; k <= g.natoms; ++k)
    if (!selected || g.selected[k]) moving.push_back(k);

  if (selected) {
    const double e0 = energy_at(40);
    strip(prefix + base::str(e0) + " au (num_diags=" + base::str(r.rivuv_numdiags) + ")", 400);
  } else {
    for (int64_t k = 1; k <= 6; ++k) w.gtext[k].clear();
  }

  // A previous step of 0 matches no real dr, so the first pass never counts as a repeat.
  double dr = 0.2, previous = 0, next = 0.2;
  int64_t repeats = 0;
  bool stopped = false;
  for (int64_t pass = 1;; ++pass) {
    out.passes = pass;
    int64_t limit = 4;
    // Smaller steps change the energy less, so their trials get a higher limit. From 0.2 the limit
    // becomes 8 after eleven reductions, at about 0.017.
    if (dr < (selected ? 0.001 : 0.005))
      limit = 16;
    else if (dr < 0.02)
      limit = 8;
    double reference = 0;
    if (selected) {
      reference = energy_at(limit);
    } else {
      // Set before the reference run, so that this run and the trials after it use the saved
      // orbitals.
      r.Qafaos_save_density = true;
      reference = energy_at(16);
    }
    int64_t shifts = 0;
    const std::function<double()> trial = [&] { return energy_at(limit); };
    for (int64_t m : moving) {
      // The pointers lead into the molecule itself, so a shift made by trial_shift is what the
      // next engine run sees.
      double* coords[3] = {&g.x[m], &g.y[m], &g.z[m]};
      for (double* c : coords) {
        // Also catches a refusal met while taking the reference. The reference is then infinity,
        // and a refused trial, infinity as well, would pass the "not above" test and be kept.
        if (!engine_refusal.empty()) break;
        const ShiftOutcome o = trial_shift(*c, dr, reference, trial, optimisation_stop_requested);
        if (o == ShiftOutcome::Stopped) {
          stopped = true;
          break;
        }
        if (o != ShiftOutcome::Back) ++shifts;
      }
      if (stopped || !engine_refusal.empty()) break;
      const std::string line = prefix + base::str(reference) + " au (" + g.atom[m] + base::str(m) +
                               ", dr=" + base::str(dr) + ", shifts=" + base::str(shifts) + ")";
      if (selected)
        w.gtext[1] = line;
      else
        strip(line, 600);
      base::platform().yield_point();
    }
    if (hooks.write_deck) hooks.write_deck();
    draw();
    // Full energies come at passes 10, 20, 30 for selected atoms and at 1, 4, 8, 12 otherwise.
    // They serve the display; the next pass takes its own reference.
    if (selected ? pass % 10 == 0 : (pass == 1 || pass % 4 == 0)) {
      const double full = energy_at(40);
      draw();
      const std::string line = prefix + base::str(full) + " au ( dr=" + base::str(dr) +
                               ", dipole moment=" + base::str(r.rivuv_dipolement) + ")";
      strip(line, 600);
      if (!selected) w.gtext[4] = line;
    }
    repeats = dr == previous ? repeats + 1 : 0;
    next = dr;
    // The step shrinks when a pass keeps fewer shifts than the molecule has atoms, or after the
    // fourth pass at the same dr. With 10 atoms, 9 kept shifts shrink it and 10 do not. The count
    // is of the whole molecule even for a selection, and an atom adds at most three shifts, so a
    // selection of under a third of the atoms shrinks dr on every pass.
    if (shifts < g.natoms || repeats > 2) {
      next = 0.8 * dr;
      // Any step under the limit becomes 0.00009, which ends the loop below and is reported as the
      // final step. Reaching it from 0.2 takes 35 reductions, hence 35 to 140 passes when nothing
      // interrupts the run.
      if (next < 0.0001) next = 0.00009;
    }
    if (!engine_refusal.empty()) {
      out.refusal = engine_refusal;
      return out;
    }
    if (stopped || std::fabs(next) < 0.0001 || pass >= 1000000) break;
    base::platform().yield_point();
    previous = dr;
    dr = next;
  }
  // A run ended by the user gets this closing energy too, for the geometry reached so far.
  const double final_energy = energy_at(40);
  const std::string done = "Done: " + prefix + base::str(final_energy) +
                           " au ( dr=" + base::str(next) +
                           ", dipole moment=" + base::str(r.rivuv_dipolement) + ")";
  w.gtext[1] = done;
  w.gtext[4] = done;
  draw();
  out.final_energy = final_energy;
  out.final_step = next;
  out.stopped = stopped;
  return out;
}

}  // namespace vextal::scf
