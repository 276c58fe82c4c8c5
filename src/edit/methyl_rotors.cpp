/*
 * Lowers the steric energy of a molecule by turning its methyl groups one at a time. Both
 * minimizers find a group with methyl_partner, select the carbon and its partner so that
 * set_dihedral makes their torsion the driving one, then change g.t4321 at w.iscan and rebuild the
 * coordinates for every trial. The first takes shrinking steps judged by the group's own van der
 * Waals energy; the second scans fixed ranges judged by the inverse-distance sum of the whole
 * molecule. Both use the shared selection as working space and leave it empty.
 */
#include "edit/methyl_rotors.h"

#include <cmath>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/geometry_internal.h"
#include "core/geometry_zmatrix.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "edit/pair_energies.h"
#include "interact/selection_bonds.h"
#include "interact/selection_flags.h"

namespace vextal::edit {

namespace {

void clear_selection(core::Globals& g) {
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = false;
  g.Qselected = false;
}

// A 1-based copy of the coordinates, index 0 unused. put() loops over the current natoms, so the
// molecule must not have gained atoms since take().
struct Saved {
  std::vector<double> x, y, z;
  void take(const core::Globals& g) {
    const auto n = static_cast<size_t>(g.natoms) + 1;
    x.resize(n), y.resize(n), z.resize(n);
    for (int64_t i = 1; i <= g.natoms; ++i) {
      const auto k = static_cast<size_t>(i);
      x[k] = g.x[i], y[k] = g.y[i], z[k] = g.z[i];
    }
  }
  void put(core::Globals& g) const {
    for (int64_t i = 1; i <= g.natoms; ++i) {
      const auto k = static_cast<size_t>(i);
      g.x[i] = x[k], g.y[i] = y[k], g.z[i] = z[k];
    }
  }
};

std::string failed_setup(int64_t carbon) {
  return "Error on setting the dihedral for methyl " + std::to_string(carbon) +
         "\n\n If this is a low-numbered group, you may be able to solve this problem by "
         "renumbering the molecule and giving it a higher number.";
}

}  // namespace

// Works through the shared selection: the carbon is selected, the selection grows to its bonded
// atoms, and those are counted. Whatever was selected before is lost. In ethane each carbon
// returns the other one; methane has four hydrogens and returns 0, and three hydrogens with no
// other neighbour also return 0.
int64_t methyl_partner(core::Globals& g, int64_t carbon) {
  clear_selection(g);
  g.selected[carbon] = true;
  (void)interact::select_nearest_bonded(g);
  int64_t hydrogens = 0, partner = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (!g.selected[i] || i == carbon) continue;
    if (base::equals_nocase(g.atom[i], "h"))
      ++hydrogens;
    else
      partner = i;
  }
  clear_selection(g);
  return hydrogens == 3 ? partner : 0;
}

double inverse_distance_sum(const core::Globals& g) {
  double s = 0;
  for (int64_t i = 1; i < g.natoms; ++i) {
    for (int64_t j = i + 1; j <= g.natoms; ++j) s += 1 / g.rij(i, j);
    base::platform().yield_point();
  }
  return s;
}

MethylRunResult minimize_methyl_groups(core::Globals& g, core::MainWindowState& w,
                                       const MethylRunHooks& hooks) {
  MethylRunResult out;
  base::Platform& p = base::platform();
  w.Qoptmethyls = true;
  const int64_t n = g.natoms;
  Saved saved;
  saved.take(g);
  // The accepted angle of each carbon between passes. 999.99 means none yet, and the tests against
  // 998 and 999 below depend on real angles staying under those values.
  std::vector<double> memo(static_cast<size_t>(n) + 1, 999.99);
  const double start = inverse_distance_sum(g);
  double step = 5.5422;
  // A nonzero start value lets the first pass run with the full step.
  int64_t previous_moves = 10;
  bool told = false;
  for (int64_t pass = 1; pass <= 1000; ++pass) {
    // Tested before the step shrinks, so the pass that takes it below 0.02 still runs. Eleven cuts
    // leave 5.5422 at about 0.0201 and the twelfth gives 0.0121. Since every tenth pass cuts, pass
    // 120 makes the twelfth at the latest, well inside the limit of 1000.
    if (step < 0.02 || p.mouse_down()) break;
    if (previous_moves < 1 || pass % 10 == 0) step *= 0.6;
    int64_t moves = 0;
    for (int64_t c = 1; c <= n; ++c) {
      if (p.mouse_down()) break;
      if (!base::equals_nocase(g.atom[c], "C")) continue;
      const int64_t partner = methyl_partner(g, c);
      if (partner == 0) continue;
      g.selected[c] = g.selected[partner] = true;
      w.nselected = 2;
      // The dihedral is set up from the last saved coordinates, not from those the previous
      // group's rebuild left in g.
      saved.put(g);
      const SetDihedralResult set = set_dihedral(g, w, hooks.slider, false, hooks.creation_mode);
      if (!w.Qset_dihedral) {
        // Only the first failed set-up is reported; later ones would repeat the same text for
        // other carbons on every pass.
        if (!told) {
          out.messages.insert(out.messages.end(), set.messages.begin(), set.messages.end());
          out.messages.push_back(failed_setup(c));
          told = true;
        }
        continue;
      }
      if (!w.Qmethylgroup_rotation) continue;
      const int64_t d = w.iscan;
      double& seen = memo[static_cast<size_t>(c)];
      // From its second visit on, a group resumes at the angle accepted for it, whatever the new
      // set-up put there.
      if (seen < 998) g.t4321[d] = seen;
      (void)core::internal_to_xyz(g);
      // Saved before the trials, so that when both are rejected the saved coordinates are still
      // those of the starting angle.
      saved.take(g);
      const double e = methyl_repulsion(g, c);
      const double a = g.t4321[d];
      if (p.mouse_down()) break;
      double accepted = a;
      // The first trial that lowers the energy wins and the other is not tried. From 60 degrees
      // with the first step, 54.4578 is tested, and 65.5422 only if that did not help. Equal
      // energy does not count as a move, which lets the step shrink on a flat curve.
      for (double trial : {a - step, a + step}) {
        g.t4321[d] = trial;
        (void)core::internal_to_xyz(g);
        if (e > methyl_repulsion(g, c)) {
          ++moves;
          saved.take(g);
          accepted = trial;
          break;
        }
      }
      // A rejected trial leaves its own angle in the table, so the accepted one is written back
      // before the rebuild.
      g.t4321[d] = accepted;
      seen = accepted;
      (void)core::internal_to_xyz(g);
      g.XYZ_To_Internal(1000, core::ZmatOptions{});
    }
    out.groups = 0;
    for (int64_t i = 1; i <= n; ++i) out.groups += memo[static_cast<size_t>(i)] < 999;
    if (pass % 10 == 0 && pass >= 20 && hooks.rewrite_deck) hooks.rewrite_deck();
    clear_selection(g);
    const double s = inverse_distance_sum(g);
    const std::string status =
        "Erep = " + base::format(s, "#####.00000") +
        ", dE = " + base::format(s - start, "-#####.0000000") +
        ", shifts = " + std::to_string(moves) + ", delta angle = " + base::str(step) +
        ", N(methyls)=" + std::to_string(out.groups) + ", iter=" + std::to_string(pass);
    if (hooks.after_pass) hooks.after_pass(status);
    out.passes = pass;
    previous_moves = moves;
  }
  clear_selection(g);
  const double s = inverse_distance_sum(g);
  out.report = std::to_string(out.groups) +
               " methyl groups minimized to give Erep = " + base::str(s) +
               " , total energy change = " + base::str(s - start);
  w.Qoptmethyls = false;
  // The groups are done: later rebuilds of the Z-matrix place atoms 1 to 3 again.
  g.Qlock_first_three = false;
  return out;
}

std::string minimize_methyl_groups_old(core::Globals& g, core::MainWindowState& w,
                                       const MethylScanHooks& hooks, std::string* status) {
  base::Platform& p = base::platform();
  w.Qoptmethyls = true;
  std::string report = "Analysis of methyl group minimization";
  const auto tell = [&] {
    if (hooks.report) hooks.report(report);
  };
  tell();
  const double start = inverse_distance_sum(g);
  double change = 0;
  bool stop = false;
  // The bound check prints 0 for a dihedral that a small molecule does not have.
  const auto four = [&] {
    std::string t;
    for (int64_t a : {6, 9, 12, 15})
      t += (t.empty() ? "" : ", ") + base::str(a <= g.t4321.ubound() ? g.t4321[a] : 0.0);
    return t;
  };
  for (int64_t pass = 1; pass <= 3 && !stop; ++pass) {
    report += "\n\nStart of iteraction " + std::to_string(pass);
    for (int64_t c = 1; c <= g.natoms && !stop; ++c) {
      if (!base::equals_nocase(g.atom[c], "C")) continue;
      const int64_t partner = methyl_partner(g, c);
      if (partner == 0) continue;
      g.selected[c] = g.selected[partner] = true;
      w.nselected = 2;
      (void)set_dihedral(g, w, hooks.slider, false, hooks.creation_mode);
      if (!w.Qset_dihedral || !w.Qmethylgroup_rotation) continue;
      const int64_t d = w.iscan;
      const double start_angle = g.t4321[d];
      report += "\nStart low resolution scan for C" + std::to_string(c) + " at angle " +
                base::str(start_angle) + ", iscan=" + std::to_string(d);
      report += "\nThe four dihedrals are: " + four();
      double lowest = 10000000.0, best = start_angle, e = 0;
      // Both settings try 41 angles: 40 either way in steps of 2, or 20 either way in steps of 1.
      const int64_t span = pass < 3 ? 40 : 20, by = pass < 3 ? 2 : 1;
      // Returns false when the mouse button is down, before the energy is taken, so an interrupted
      // trial cannot change best or lowest. NAN as shown_energy stands for the energy just
      // computed. Of equal energies the first angle tried is kept.
      auto trial = [&](double angle, const char* mask, double shown_energy) {
        g.t4321[d] = angle;
        (void)core::internal_to_xyz(g);
        if (p.mouse_down()) return false;
        e = inverse_distance_sum(g);
        if (e < lowest) best = angle;
        lowest = std::min(lowest, e);
        if (hooks.after_trial)
          hooks.after_trial(
              "Erep = " + base::str(std::isnan(shown_energy) ? e : shown_energy) + " at " +
                  base::format(angle, mask) + " (optd = " + base::format(best, mask) +
                  ", dE = " + base::str(change) + ")",
              "Lowest energy = " + base::str(lowest) + " at angle = " + base::format(best, mask),
              base::format(angle, mask));
        return true;
      };
      // The group turned to its best angle, its energy reported.
      auto settle = [&](bool list_dihedrals) {
        g.t4321[d] = best;
        if (list_dihedrals) report += "\nThe updated dihedrals are: " + four();
        (void)core::internal_to_xyz(g);
        e = inverse_distance_sum(g);
        report += "\nC" + std::to_string(c) + ", Erep=" + base::format(e, "####0.0000000") +
                  ", angle=" + base::format(best, "-###0.0");
        tell();
        change = e - start;
      };
      for (int64_t off = -span; off <= span && !stop; off += by)
        stop = !trial(start_angle + static_cast<double>(off), "-###0", NAN);
      // Runs after an interrupted scan too, so the group ends at the best angle found so far and
      // not at the last trial.
      settle(true);
      if (pass == 3) {
        // A fixed copy, because trial() moves best while the fine scan runs and the grid would
        // shift with it. A coarse angle of 62 is searched from 60.4 to 63.6. As lowest is not
        // reset, a fine angle must beat the coarse energy to replace it.
        const double coarse = best;
        report += "\n start high resolution scan for C" + std::to_string(c) + " at angle " +
                  base::str(coarse);
        double previous = e;
        bool halted = false;
        for (int64_t m = -16; m <= 16 && !halted; ++m) {
          halted = !trial(coarse + static_cast<double>(m) / 10, "-###0.0", previous);
          previous = e;
        }
        stop = stop || halted;
        settle(false);
      }
    }
  }
  clear_selection(g);
  const double e = inverse_distance_sum(g);
  if (status)
    *status = "Erep = " + base::str(e) + " , total energy change = " + base::str(e - start);
  w.Qoptmethyls = false;
  g.Qlock_first_three = false;
  tell();
  return report;
}

}  // namespace vextal::edit
