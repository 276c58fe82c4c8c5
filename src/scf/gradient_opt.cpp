// Gradient passes of the SCF geometry optimisers over every atom or the selected ones.
#include "scf/gradient_opt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/optimise_hooks.h"
#include "scf/report_fields.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

// Angstrom per bohr. Coordinates are divided by it for the engine, and it turns charge products
// over Angstrom distances into hartree.
constexpr double kBohr = 0.52917720859;
constexpr double kEvPerHartree = 27.21138387;
// Indexed by atomic number; the empty entry 0 keeps the two in step.
constexpr const char* kSymbols[19] = {"",   "H",  "He", "Li", "Be", "B", "C", "N",  "O", "F",
                                      "Ne", "Na", "Mg", "Al", "Si", "P", "S", "Cl", "Ar"};
// Also indexed by atomic number, in eV. The optimiser copies these values into the engine, so that
// beta_of and the engine's own run work from the same parameters.
constexpr double kBeta0[18] = {0,  9, 0,      9,      13,      17,     21,    25,    31,
                               39, 0, 7.7203, 9.4471, 11.3011, 13.065, 15.07, 18.15, 22.33};
// "iopt      dr shift(A)          Energy(au)      -------------------- Comments ----..." with
// the Angstrom sign.
const std::string kHeader = "iopt      dr shift(\xC3\x85)          Energy(au)      " +
                            std::string(20, '-') + " Comments " + std::string(25, '-');

std::string fmt(double v, int64_t width, int64_t decimals) {
  return format_field(v, width, decimals);
}

/// Clears the engine's fast mode however the run ends.
struct FastMode {
  rivuv& r;
  // The mode is set to false at the end, not back to its earlier value.
  explicit FastMode(rivuv& engine) : r(engine) { r.Q_fast_opt = true; }
  ~FastMode() { r.Q_fast_opt = false; }
  FastMode(const FastMode&) = delete;
  FastMode& operator=(const FastMode&) = delete;
};

// The mean of the two parameters times the overlap, reduced by a quarter when either atom lies
// beyond fluorine, then converted from eV to negative hartree. Carbon (21) and hydrogen (9) at an
// overlap of 0.5 give 7.5 eV, so about -0.2756. The result is subtracted from the captured beta,
// so both must be on the same scale.
double beta_of(const rivuv& r, double overlap, int64_t za, int64_t zb) {
  double res = overlap * (r.beta0[za] + r.beta0[zb]) * 0.5;
  if (za > 9 || zb > 9) res *= 0.75;
  return res / -kEvPerHartree;
}

}  // namespace

void molecule_rotate(base::Array<double>& x, base::Array<double>& y, base::Array<double>& z,
                     int64_t n, double ax, double ay, double az) {
  // A negative count is taken by its magnitude.
  const int64_t m = n < 0 ? -n : n;
  const double deg = std::numbers::pi / 180;
  // Each pass turns the plane (p, q) by p' = p c + q s, q' = q c - p s.
  const auto turn = [m, deg](base::Array<double>& p, base::Array<double>& q, double angle) {
    if (std::fabs(angle) <= 1e-4) return;
    const double c = std::cos(angle * deg), s = std::sin(angle * deg);
    for (int64_t i = 1; i <= m; ++i) {
      // Both old values are saved, as each new one depends on both.
      const double pi = p[i], qi = q[i];
      p[i] = pi * c + qi * s;
      q[i] = qi * c - pi * s;
    }
  };
  // Each turn works on the output of the one before, so changing the order changes the
  // orientation.
  turn(y, z, ax);
  turn(x, z, ay);
  turn(x, y, az);
}

// Copies instead of referring to the engine, because later calls of pair_integrals overwrite its
// gamma and overlap entries while the gradient still needs the undisturbed values.
void capture_frozen_density(FrozenDensity& f, const rivuv& r, int64_t n, int64_t nbasis) {
  f.p.redim(nbasis, nbasis);
  f.beta.redim(nbasis, nbasis);
  for (int64_t mu = 1; mu <= nbasis; ++mu)
    for (int64_t nu = 1; nu <= nbasis; ++nu) {
      f.p(mu, nu) = r.puv(mu, nu);
      f.beta(mu, nu) = r.betauv(mu, nu);
    }
  f.gamma.redim(n, n);
  f.paa.redim(std::max<int64_t>(n, 1));
  for (int64_t a = 1; a <= n; ++a) {
    f.paa[a] = r.paa[a];
    for (int64_t b = 1; b <= n; ++b) f.gamma(a, b) = r.gamma(a, b);
  }
}

// Needs an engine that has finished a run, as n, the elements and the matrices are taken from it.
// Basis ranges follow one another without gaps: an atom with 4 functions and then one with 1 get
// 1..4 and 5..5.
FrozenDensity frozen_density_of_run(const rivuv& r, int64_t n) {
  FrozenDensity f;
  capture_frozen_density(f, r, n, r.n);
  const int64_t nn = std::max<int64_t>(n, 1);
  f.core_charge.redim(nn);
  f.ao_first.redim(nn);
  f.ao_last.redim(nn);
  int64_t first = 1;
  for (int64_t a = 1; a <= n; ++a) {
    f.core_charge[a] = r.cz[r.an[a]];
    f.ao_first[a] = first;
    first += r.norb[r.an[a]];
    f.ao_last[a] = first - 1;
  }
  return f;
}

// Derivative of the energy for one coordinate, as the difference over a displacement h with the
// density held fixed. Only terms between atom a and the others change, so n - 1 pairs are
// recomputed and no new SCF is needed. It adds up core repulsion, Coulomb terms and the bonding
// and exchange terms. The density f must come from a run at these same coordinates, and r.c must
// still hold them in bohr.
double frozen_density_gradient(rivuv& r, const FrozenDensity& f, const base::Array<double>& x,
                               const base::Array<double>& y, const base::Array<double>& z,
                               int64_t n, int64_t a, int k, double h) {
  const base::Array<double>* axes[4] = {nullptr, &x, &y, &z};
  // Applies the displacement while reading, so x, y and z themselves are never changed.
  const auto coord = [&](int64_t atom, int axis, bool displaced) {
    const double v = (*axes[axis])[atom];
    return displaced && atom == a && axis == k ? v + h : v;
  };
  const auto core_sum = [&](bool displaced) {
    double sum = 0;
    for (int64_t b = 1; b <= n; ++b) {
      if (b == a) continue;
      double d2 = 0;
      for (int t = 1; t <= 3; ++t) {
        const double d = coord(a, t, displaced) - coord(b, t, displaced);
        d2 += d * d;
      }
      // No two atoms may share a position, since the distance is a divisor.
      sum += f.core_charge[a] * f.core_charge[b] / std::sqrt(d2);
    }
    return kBohr * sum;
  };
  const double t_core = (core_sum(true) - core_sum(false)) / h;

  // pair_integrals works from the engine's own coordinates, so the displaced value is put there
  // for the loop and the old one restored after it. Left displaced, it would spoil every later
  // gradient of the pass.
  const double kept = r.c(a, k);
  r.c(a, k) = coord(a, k, true) / kBohr;
  double t_coul = 0, t_pair = 0;
  for (int64_t b = 1; b <= n; ++b) {
    if (b == a) continue;
    // The pair is requested with the lower atom first. The last two arguments are the numbers of
    // basis functions that precede each atom.
    const int64_t i = std::min(a, b), j = std::max(a, b);
    r.pair_integrals(i, j, f.ao_first[i] - 1, f.ao_first[j] - 1);
    // The engine's entry now belongs to the displaced position, the captured one to the original.
    const double dgamma = r.gamma(i, j) - f.gamma(a, b);
    // Electron-core attraction and electron repulsion share one factor. With all charges and
    // populations equal to 1 it is 1 + 1 - 1 = 1.
    t_coul -= (f.paa[a] * f.core_charge[b] + f.paa[b] * f.core_charge[a] - f.paa[a] * f.paa[b]) *
              dgamma / h;
    const int64_t za = r.an[a], zb = r.an[b];
    for (int64_t mu = f.ao_first[a]; mu <= f.ao_last[a]; ++mu)
      for (int64_t nu = f.ao_first[b]; nu <= f.ao_last[b]; ++nu) {
        // The overlap was filled in for the lower atom's functions as rows, so the indices swap
        // when a is the higher atom.
        const double overlap = a < b ? r.s(mu, nu) : r.s(nu, mu);
        const double p = f.p(mu, nu);
        // The loop visits (mu, nu) but not its mirror element, hence the factor 2; the 0.5 of the
        // exchange term below covers both as well.
        t_pair += 2 * p * (beta_of(r, overlap, za, zb) - f.beta(mu, nu)) / h;
        t_pair -= (0.5 * p) * p * dgamma / h;
      }
  }
  r.c(a, k) = kept;
  return (t_core + t_coul) + t_pair;
}

// Each pass runs an SCF, freezes its density, takes the gradient of the moving atoms and shifts
// every enabled coordinate by the same step against the sign of its gradient. The size of the
// gradient does not scale the step; the step shrinks by schedule instead. A final SCF at the
// finished geometry supplies the last energy. On entry dx, dy and dz enable their axes when
// positive, and on return they hold the final step.
std::string molecule_opt_scf(rivuv& r, core::Globals& g, core::MainWindowState& w,
                             const base::Array<std::string>& atom, base::Array<double>& x,
                             base::Array<double>& y, base::Array<double>& z, int64_t n,
                             int64_t niopt, base::Array<double>& etot_history, double& dx,
                             double& dy, double& dz, const base::Array<bool>* moving,
                             const OptimiseHooks& hooks) {
  base::Platform& pf = base::platform();
  const bool shift_down = pf.shift_held();
  const double t_start = pf.microseconds();
  const FastMode fast(r);
  if (niopt < 0) niopt = 0;
  // One slot per pass and one more for the final run.
  etot_history.redim(niopt + 1);
  const std::string eol = "\n";
  r.Qafaos_print = false;
  const double dx0 = dx, dy0 = dy, dz0 = dz;
  const bool on[4] = {false, dx0 > 0, dy0 > 0, dz0 > 0};

  // Element data: core charges and basis ranges in the engine's order.
  for (int k = 1; k <= 17; ++k) r.beta0[k] = kBeta0[k];
  FrozenDensity f;
  f.core_charge.redim(std::max<int64_t>(n, 1));
  f.ao_first.redim(std::max<int64_t>(n, 1));
  f.ao_last.redim(std::max<int64_t>(n, 1));
  bool indo_parameterized = true;
  int64_t nbasis = 0;
  for (int64_t i = 1; i <= n; ++i) {
    const std::string symbol = base::Trim(atom[i]);
    int64_t e = 0;
    // The elements the Run command takes: hydrogen to chlorine.
    for (int64_t k = 1; k <= 17 && e == 0; ++k)
      if (base::equals_nocase(symbol, kSymbols[k])) e = k;
    if (e == 0) {
      const std::string refusal = "molecule_opt_scf_fast error:  atom " + symbol +
                                  " is not available, so optimization is terminated";
      r.status = {ScfOutcome::refused, refusal};
      return refusal;
    }
    static constexpr double kValence[19] = {0, 1, 2, 1, 2, 3, 4, 5, 6, 7,
                                            8, 1, 2, 3, 4, 5, 6, 7, 8};
    f.core_charge[i] = kValence[e];
    // One function for s, four for s and p, nine with d. O, H, H get the ranges 1..4, 5..5 and
    // 6..6, six functions in all.
    const int64_t m = e <= 2 ? 1 : (e <= 10 ? 4 : 9);
    f.ao_first[i] = nbasis + 1;
    f.ao_last[i] = nbasis + m;
    nbasis += m;
    if (e >= 10) indo_parameterized = false;
    pf.yield_point();
  }
  // Method 0 takes INDO whenever all elements allow it; values other than 0 and 1 select CNDO/2.
  if (w.molecule_set_scf_method == 0)
    r.Qafaos_indo = indo_parameterized;
  else if (w.molecule_set_scf_method == 1) {
    if (indo_parameterized) r.Qafaos_indo = true;
  } else {
    r.Qafaos_indo = false;
  }
  // Must follow the loop above, which determines the basis size.
  r.rivuv_memory_set(n, nbasis);
  r.rivuv_title = w.molecule_name.size() > 2 ? w.molecule_name : "unknown molecule";
  g.Q_grab_puv = true;

  const int64_t nn = std::max<int64_t>(n, 1);
  // The passes work on copies. Outside creation mode, an early return therefore leaves the
  // caller's coordinates as they were.
  base::Array<double> xopt(nn), yopt(nn), zopt(nn), gradx(nn), grady(nn), gradz(nn);
  base::Array<double>* grads[4] = {nullptr, &gradx, &grady, &gradz};
  for (int64_t i = 1; i <= n; ++i) {
    xopt[i] = x[i];
    yopt[i] = y[i];
    zopt[i] = z[i];
  }
  const auto moves = [&](int64_t i) { return moving == nullptr || (*moving)[i]; };
  double dr = std::max({dx, dy, dz});
  int64_t iopt_final = 1;
  double shift = 1e-5;
  // Limits the distance moved, not the step that is stored and reported: a step of 0.2 in creation
  // mode without the shift key moves atoms by 0.02.
  const double cap = w.Qcreation_mode ? (shift_down ? 0.1 : 0.02) : 0.1;
  std::string progress, method_tag;
  double gradient_norm = 0;  // of the last pass: what is left to go
  if (niopt >= 1) {
    // The slot after the last pass receives the final energy, unless Esc ends the loop earlier.
    iopt_final = niopt + 1;
    for (int64_t iopt = 1; iopt <= niopt; ++iopt) {
      // Esc at this point returns without the final run or a report. The test at the end of a pass
      // keeps the progress and goes on to both.
      if (pf.esc_pressed()) return "stopped by user";
      const double t_iter = pf.microseconds();
      // Equal steps along the axes depend on how the molecule lies, so it is turned a little
      // before each pass. With two axes enabled the turn stays in their plane, which leaves the
      // coordinates on the disabled axis untouched; with one there is no turn. The finished
      // coordinates are therefore turned against the input.
      if (on[1] && on[2] && on[3]) {
        // Drawn in separate statements, because the order in which function arguments are
        // evaluated is not fixed.
        const double r1 = pf.random01(), r2 = pf.random01(), r3 = pf.random01();
        molecule_rotate(xopt, yopt, zopt, n, 3 * r1, 3 * r2, 3 * r3);
      } else if (on[1] && on[2]) {
        molecule_rotate(xopt, yopt, zopt, n, 0, 0, 3 * pf.random01());
      } else if (on[1] && on[3]) {
        molecule_rotate(xopt, yopt, zopt, n, 0, 3 * pf.random01(), 0);
      } else if (on[2] && on[3]) {
        molecule_rotate(xopt, yopt, zopt, n, 3 * pf.random01(), 0, 0);
      }
      const std::string scf_text =
          r.run_cnindo_full(atom, xopt, yopt, zopt, n, 10 * iopt + 40, g, w);
      // Only a finished, finite run has a density to take a gradient from.
      if (r.status.outcome == ScfOutcome::refused || r.status.outcome == ScfOutcome::not_finite)
        return r.status.reason;
      capture_frozen_density(f, r, n, nbasis);
      etot_history[iopt] = r.rivuv_etot_hartrees;
      if (iopt == 1) progress += eol + kHeader + eol;
      progress +=
          fmt(static_cast<double>(iopt), 4, 0) + fmt(dr, 17, 12) + fmt(etot_history[iopt], 24, 14);

      // Frozen-density gradient, displacement -shift, of the moving atoms on enabled axes.
      double squares = 0;
      for (int64_t a = 1; a <= n; ++a) {
        if (!moves(a)) continue;
        for (int k = 1; k <= 3; ++k)
          if (on[k]) {
            (*grads[k])[a] = frozen_density_gradient(r, f, xopt, yopt, zopt, n, a, k, -shift);
            squares += (*grads[k])[a] * (*grads[k])[a];
          }
        pf.yield_point();
      }
      gradient_norm = std::sqrt(squares);

      // Reduces the step in every second pass, when shift is negative. Starting at 0.1, four
      // passes use 0.1, 0.08, 0.08 and 0.064.
      const double dr_next = shift < 0 ? dr * 0.8 : dr;
      const double dr_move = std::min(cap, dr_next);
      base::Array<double>* opts[4] = {nullptr, &xopt, &yopt, &zopt};
      for (int64_t a = 1; a <= n; ++a) {
        if (!moves(a)) continue;
        for (int k = 1; k <= 3; ++k) {
          const double gk = (*grads[k])[a];
          // A coordinate whose gradient is zero or NaN stays where it is, since both fail the
          // comparison.
          if (on[k] && std::fabs(gk) > 0) (*opts[k])[a] += gk < 0 ? dr_move : -dr_move;
        }
        pf.yield_point();
      }
      const double t = pf.microseconds() - t_iter;
      std::string dtime = "  dtime=" + fmt(t, 9, 0) + " us";
      // The later tests replace the text with a larger unit: 2500 us is shown as 2.500 ms.
      if (t > 1000) dtime = "  dtime=" + fmt(t / 1000, 9, 3) + " ms";
      if (t > 1000000) dtime = "  dtime=" + fmt(t / 1000000, 9, 3) + " s";
      const std::string method = r.Qafaos_indo ? " (indo" : " (cndo/2";
      const std::string excited = w.Q_rivuv_excited_singlet_state ? ", excited singlet" : "";
      dtime += method + excited + ", mult=" + base::str(w.molecule_multiplicity) +
               ", Q=" + base::str(w.molecule_charge) + ")";
      method_tag = method + excited + ", mult= " + base::str(w.molecule_multiplicity) +
                   ", charge= " + base::str(w.molecule_charge) + ", ";
      progress += dtime + eol;
      // The caller's arrays follow each pass here, so the drawing hook can show the current
      // geometry.
      if (w.Qcreation_mode) {
        for (int64_t a = 1; a <= n; ++a) {
          x[a] = xopt[a];
          y[a] = yopt[a];
          z[a] = zopt[a];
        }
        w.gtext[1] = "iopt= " + base::str(iopt) + "/" + base::str(niopt) +
                     ", dr=" + fmt(dr_next, 17, 12) + ", e(au)=" + fmt(etot_history[iopt], 24, 14) +
                     dtime;
        w.gtext[4] = pf.random01() > 0.3
                         ? "Press the esc key to exit optimization process immediately."
                         : "Hold shift key down prior to selecting optimization menu item to "
                           "shake things up!";
        if (hooks.draw_creation) hooks.draw_creation();
        if (hooks.show_text) hooks.show_text(progress);
      }
      dr = dr_next;
      if (pf.esc_pressed()) {
        iopt_final = iopt;
        break;
      }
      pf.yield_point();
      shift = -shift;
    }
  }

  for (int64_t i = 1; i <= n; ++i) {
    x[i] = xopt[i];
    y[i] = yopt[i];
    z[i] = zopt[i];
  }
  // The last pass moved the atoms after its energy was taken, so the energy of the returned
  // geometry has to be computed here.
  r.run_cnindo_full(atom, x, y, z, n, 100, g, w);
  etot_history[iopt_final] = r.rivuv_etot_hartrees;
  const double t_total = pf.microseconds() - t_start;
  std::string total = "  Total time =" + fmt(t_total, 8, 0) + " us";
  if (t_total > 1000) total = "  Total time  =" + fmt(t_total / 1000, 8, 3) + " ms";
  if (t_total > 1000000) total = "  Total time  =" + fmt(t_total / 1000000, 10, 3) + " s";
  // Disabled axes are set back to 0 at the end, so the values can be passed in again to continue
  // with the same axes and the step reached.
  dx = dy = dz = dr;
  progress += fmt(static_cast<double>(iopt_final), 4, 0) + fmt(dr, 17, 12) +
              fmt(etot_history[iopt_final], 24, 14) + total + eol;
  progress += eol + "// Optimized coordinates for " + w.molecule_name + " on " + pf.now_sql() + eol;
  progress +=
      "// Fast optimizer used  " + method_tag + base::str(iopt_final - 1) + " iterations)" + eol;
  // This norm was taken before the last move, so it describes the geometry one step earlier.
  progress += "// Estimated error: gradient norm at the last pass = " + fmt(gradient_norm, 14, 10) +
              " hartree/\xC3\x85" + eol;
  progress += eol + rivuv::gen_coordinate_arrays(atom, x, y, z, n, 6) + eol;
  if (hooks.show_text) hooks.show_text(progress);
  if (!on[1]) dx = 0;
  if (!on[2]) dy = 0;
  if (!on[3]) dz = 0;
  return progress;
}

}  // namespace vextal::scf
