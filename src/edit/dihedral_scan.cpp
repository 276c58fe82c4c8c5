/*
 * Finds the lowest-energy angle of the selected dihedral by turning the molecule step by step.
 * set_dihedral picks the atoms, rewrites the Z-matrix references and marks the turning side; each
 * step then changes one dihedral value, rebuilds the coordinates and gets the energy. Only pairs
 * between the turning side and the rest are summed anew, so the marks must match the atoms that
 * really move.
 */
#include "edit/dihedral_scan.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/geometry_internal.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "edit/pair_energies.h"

namespace vextal::edit {

namespace {

// The energy of the pairs that the turn changes: the turning side against the rest. Pairs
// within either part keep their distances.
double across(const core::Globals& g, const std::vector<char>& moving) {
  double s = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (!moving[static_cast<size_t>(i)]) continue;
    for (int64_t j = 1; j <= g.natoms; ++j)
      if (!moving[static_cast<size_t>(j)]) s += vdwij(g, i, j, 0);
  }
  return s;
}

}  // namespace

double pair_energy_sum(const core::Globals& g) {
  double s = 0;
  for (int64_t j = 1; j < g.natoms; ++j) {
    for (int64_t k = j + 1; k <= g.natoms; ++k) s += vdwij(g, j, k, 0);
    base::platform().yield_point();
  }
  return s;
}

DihedralScanResult minimize_selected_dihedral(core::Globals& g, core::MainWindowState& w,
                                              int64_t index, const DihedralScanHooks& hooks) {
  DihedralScanResult out;
  int64_t count = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (!g.selected[i]) continue;
    if (++count > 4)
      out.messages.push_back("j=" + std::to_string(count) + ", did you select more than 4 atoms");
  }
  if ((count != 2 && count != 4) || (count == 4 && w.iscan <= 0)) {
    out.messages.emplace_back(kSelectDihedralFirst);
    return out;
  }
  const SetDihedralResult set =
      set_dihedral(g, w, hooks.slider, hooks.first_three_option, hooks.creation_mode);
  out.messages.insert(out.messages.end(), set.messages.begin(), set.messages.end());
  out.clear_first_three_option = set.clear_first_three_option;
  if (!set.ready || w.iscan == 0) return out;
  const int64_t d = w.iscan;
  // The other atoms on the turning side follow d through their references, so this one value turns
  // the side.
  auto turn_to = [&](double angle) {
    g.t4321[d] = angle;
    (void)core::internal_to_xyz(g);
  };
  const auto base_angle = static_cast<double>(set.slider_value);
  if (hooks.set_slider) hooks.set_slider(set.slider_value);
  turn_to(base_angle);

  const int64_t b = set.atoms.b, c = set.atoms.c;
  double r = 0;
  // A carbon-carbon bond of 1.40 Angstrom gives (1.5 - 1.40) * 3000 = 300 kcal/mol; from 1.5 up
  // the term is zero.
  if (base::equals_nocase(g.atom[b], "C") && base::equals_nocase(g.atom[c], "C") &&
      !w.Qmethylgroup_rotation)
    r = std::max(0.0, (1.5 - g.rij(b, c)) * 3000);
  out.resonance = r;
  if (r > 0.01)
    out.messages.push_back("A resonance energy of " + base::str(r) +
                           " kcal/mol will be included in energy analysis");

  // The part of the sum that no turn changes, taken once; adding across at an angle gives the full
  // pair energy there.
  const double fixed = pair_energy_sum(g) - across(g, set.moving);
  double lowest = HUGE_VAL, best = base_angle;
  auto step = [&](double angle, const char* mask) {
    turn_to(angle);
    double e = fixed + across(g, set.moving);
    if (r > 0) {
      // Degrees to radians: the term is nil at 0 and 180 and the whole of r at 90.
      const double s = std::sin(angle / 57.29578);
      e += r * s * s;
    }
    // On equal energies the angle tried first stays.
    if (e < lowest) {
      lowest = e;
      best = angle;
    }
    if (hooks.after_step)
      hooks.after_step(
          "Energy = " + base::str(e) + " at angle = " + base::format(angle, mask),
          "Lowest energy = " + base::str(lowest) + " at angle = " + base::format(best, mask),
          base::format(angle, mask));
  };
  const int64_t span = index == 1 ? 180 : 90;
  for (int64_t i = -span; i <= span; ++i) step(base_angle + static_cast<double>(i), "-###0");
  if (hooks.set_slider) hooks.set_slider(static_cast<int64_t>(best));
  // Held apart because step moves best while the tenths run from 2 degrees below to 2 above.
  const double coarse = best;
  for (int64_t k = -20; k <= 20; ++k) step(coarse + static_cast<double>(k) / 10, "-###0.0");
  if (hooks.set_slider) hooks.set_slider(static_cast<int64_t>(std::trunc(best)));
  // The last step left the molecule at the end of the fine range, not at the best angle.
  turn_to(best);
  out.scanned = true;
  out.best = best;
  out.lowest = lowest;
  return out;
}

}  // namespace vextal::edit
