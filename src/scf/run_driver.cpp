/*
 * Runs one CNDO/2 or INDO calculation, from element symbols and coordinates in angstroms to a text
 * report, a status and result members. run_cnindo_full checks the input, counts the electrons and
 * computes the integrals; the guess, scf_loop, cprint and judge_result then follow in that order,
 * and they hand data on through members rather than arguments. The report grows in tablet, which
 * is also what is returned, and an impossible input ends the run early with its message in status.
 * Matrices such as s and h change their content between the stages, so the order of calls matters.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/lapack_eigen.h"
#include "scf/report_fields.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

// Turns the eV products of betauv into Hartree. one_centre_table has a literal of its own that
// differs in the eighth decimal, so merging the two can change printed digits.
constexpr double kEvPerHartree = 27.21138387;

// The multiplicity is one more than the number of unpaired spins, so 4 means three of them. Values
// without a name here, such as 11, are given as a number.
std::string state_name(rivuv::Integer m) {
  switch (m) {
    case 2:
      return "doublet state (one upaired spin)";
    case 3:
      return "triplet state (two unpaired spins)";
    case 4:
      return "quartet state (three unpaired spins)";
    case 5:
      return "quintet state (four unpaired spins)";
    case 6:
      return "sextet state (five unpaired spins)";
    case 7:
      return "septet state (six unpaired spins)";
    case 8:
      return "octet state (seven unpaired spins)";
    case 9:
      return "nonet state (eight unpaired spins)";
    case 10:
      return "dectet state (nine unpaired spins)";
    default:
      return "system (multiplicity = " + base::str(m) + ")";
  }
}

}  // namespace

void rivuv::cprint(const core::MainWindowState& w) {
  etot.redim(rivuv_natoms, rivuv_natoms);
  paa.redim(rivuv_natoms);
  // Whatever h held during the SCF is replaced by the overlap integrals, so the analysis steps
  // called below find those in h.
  for (Integer i = 1; i <= n; ++i)
    for (Integer j = 1; j <= n; ++j) h(i, j) = w.molecule_overlap_integral(i, j);
  if (Qafaos_print) {
    double trace = 0;
    // With s as open_shell_report leaves it, this sum equals the alpha plus beta totals printed
    // there.
    for (Integer i = 1; i <= n; ++i) trace += s(i, i);
    tablet += "Sum of diagonals of the charge density matrix = " + base::str(trace) + rtrn + rtrn;
  }
  const double total = energy_partition();
  if (rivuv_natoms == 1) tablet += one_centre_table();
  const std::string tag = state_tag();
  print_energy_distribution(total);
  interaction_analysis(tag);
  bond_order_overlap();
  // energy_summary is an argument, so it runs to its end before charges_and_dipole starts.
  charges_and_dipole(energy_summary());
}

// Covers the single atom of a one-atom run. For cndo f and g are zero, so the four J values all
// equal gam and both K values vanish. For indo carbon, f = 0.17372 puts Jxx 0.0277952 above gam
// and Jxy 0.0138976 below it, and Kxy is 0.0208464. Jxx - Jxy = 2 Kxy keeps the p shell
// independent of the axes, so the three factors belong together.
std::string rivuv::one_centre_table() const {
  const Integer z = an[1];
  const bool indo = !base::equals_nocase(sop1, "cndo");
  const double gam = gamma(1, 1), f = indo ? f2[z] : 0, g = indo ? g1[z] : 0;
  const auto line = [&](const std::string& label, double value, int64_t width) {
    return label + format_field(value, width, 8) + " Hartree (" +
           format_field(value * 27.211383858, 14, 8) + " eV)" + rtrn;
  };
  std::string t =
      rtrn + "Core Hamiltonian and one center two-electron integrals for " + el[z] + "  :" + rtrn;
  t += line(" Hss = ", h1[1], 22);
  // An atom with its s function alone has no p level to show.
  if (h1.ubound() >= 2) t += line(" Hpp = ", h1[2], 22);
  t += line(" Jss = <ss|ss> = ", gam, 12);
  t += line(" Jsx = <ss|xx> = ", gam, 12);
  t += line(" Jxx = <xx|xx> = ", gam + 4 * f / 25, 12);
  t += line(" Jxy = <xx|yy> = ", gam - 2 * f / 25, 12);
  t += line(" Ksx = <sx|sx> = ", g / 3, 12);
  t += line(" Kxy = <xy|xy> = ", 3 * f / 25, 12);
  return t + rtrn;
}

void rivuv::scf_loop(core::Globals& g, core::MainWindowState& w, bool open) {
  set_blas_threads(static_cast<int>(blas_threads));
  if (open) {
    // The relaxed variant needs at most three beta electrons and either damping or a single atom.
    // A quartet nitrogen atom (occb = 1) takes it; triplet O2 (occb = 5) goes to scfo even with
    // damping.
    if ((w.Q_damp_scf || rivuv_natoms <= 1) && occb <= 3)
      scfo_beta_relaxed(sop1, g, w.Q_damp_scf);
    else
      scfo(sop1, g, w.Q_damp_scf);
  } else {
    scfc(sop1, g, w.Q_damp_scf);
  }
}

// Refusals come in two stages. The early ones return a tablet that holds nothing but the message;
// those found after the heading go through refuse, which appends to the report already begun. An
// optimiser's run for integrals alone returns an empty string.
std::string rivuv::run_cnindo_full(const base::Array<std::string>& symbols,
                                   const base::Array<double>& x, const base::Array<double>& y,
                                   const base::Array<double>& z, Integer natoms, Integer itlimit,
                                   core::Globals& g, core::MainWindowState& w) {
  ensure_tables();
  restore_run_parameters();
  // This has to follow restore_run_parameters, which would otherwise put the standard fluorine
  // values back. The next run restores them in the same way, so the change lasts for one run.
  if (Q_soft_fluorine) {
    enegs[9] = 10.051;
    enegp[9] = 4.072;
  }
  std::vector<Integer> element(static_cast<size_t>(std::max<Integer>(natoms, 0)) + 1, 0);
  Integer unknown = 0;
  // Just the first unknown symbol is remembered. Its refusal waits until the heading is written,
  // and meanwhile the atom counts as hydrogen so that the table lookups stay in range.
  for (Integer j = 1; j <= natoms; ++j) {
    element[j] = element_number(symbols[j]);
    if (element[j] == 0 && unknown == 0) unknown = j;
  }
  rivuv_spin_densities.redim(1);
  rtrn = "\n";
  rivuv_numdiags = 0;
  sop1 = Qafaos_indo ? "indo" : "cndo";
  // The hook, when set, runs before charge and multiplicity are read from w, so values it stores
  // there count for this run.
  if (assign_charge_and_multiplicity) assign_charge_and_multiplicity(g, w);
  charge = w.molecule_charge;
  etotal = 0;
  energy = 0;
  // A negative limit stands for its magnitude, so -50 allows 50. INT64_MIN has no positive
  // counterpart and becomes INT64_MAX.
  itmax = itlimit >= 0 ? itlimit : (itlimit == INT64_MIN ? INT64_MAX : -itlimit);
  tablet.clear();
  status = {};
  rivuv_natoms = natoms;
  if (natoms > g.maxatoms) {
    tablet = "RIVUV program limited to " + base::str(g.maxatoms) + " atoms";
    status = {ScfOutcome::refused, tablet};
    return tablet;
  }
  // A NaN has to be caught here, because the distance test further down compares with < and a NaN
  // would pass it.
  for (Integer j = 1; j <= natoms; ++j)
    if (!std::isfinite(x[j]) || !std::isfinite(y[j]) || !std::isfinite(z[j])) {
      tablet = "Atom " + base::str(j) +
               " has a coordinate that is not a finite number, so the calculation is "
               "impossible.  Calculation is terminated.";
      status = {ScfOutcome::refused, tablet};
      rivuv_etot_hartrees = 0;
      return tablet;
    }

  // The engine grows to a molecule beyond its capacity.
  Integer basis = 0;
  // Water needs 4 + 1 + 1 = 6 functions. The capacity must be secured before an and c are filled.
  for (Integer j = 1; j <= natoms; ++j) basis += norb[element[j] == 0 ? 1 : element[j]];
  if (!ensure_capacity(natoms, basis)) {
    tablet = "The matrices for " + base::str(natoms) + " atoms and " + base::str(basis) +
             " basis functions cannot be had, so the calculation is impossible.";
    status = {ScfOutcome::refused, tablet};
    rivuv_etot_hartrees = 0;
    return tablet;
  }
  for (Integer j = 1; j <= natoms; ++j) an[j] = element[j] == 0 ? 1 : element[j];

  xscf.redim(natoms);
  yscf.redim(natoms);
  zscf.redim(natoms);
  // xscf, yscf and zscf keep the angstrom values, while c is converted to bohr further down.
  for (Integer i = 1; i <= natoms; ++i) {
    c(i, 1) = x[i];
    c(i, 2) = y[i];
    c(i, 3) = z[i];
    xscf[i] = x[i];
    yscf[i] = y[i];
    zscf[i] = z[i];
  }
  const double start = base::platform().microseconds();

  multip = 1;
  // A multiplicity of 1 is stored as 0, and that zero is what later makes scf_loop take the
  // closed-shell branch. Values below 1 are also run as closed shell, with multip left at 1.
  rivuv_multiplicity = w.molecule_multiplicity;
  if (rivuv_multiplicity == 1) {
    rivuv_multiplicity = 0;
    Qafaos_open_shell = false;
  } else if (rivuv_multiplicity < 1) {
    Qafaos_open_shell = false;
  } else {
    multip = rivuv_multiplicity;
    Qafaos_open_shell = true;
  }

  scomment = Qafaos_indo ? "INDO" : "CNDO/2";
  if (Qafaos_open_shell)
    scomment += " open shell " + state_name(multip);
  else
    scomment += " closed shell ground state singlet";
  if (natoms == 2) {
    const double dx = x[2] - x[1], dy = y[2] - y[1], dz = z[2] - z[1];
    scomment +=
        " (Rab= " + base::Trim(format_field(std::sqrt(dx * dx + dy * dy + dz * dz), 12, 6)) + " A)";
  }

  if (Qafaos_print) {
    const std::string pad(10, ' ');
    const std::string dashes(70, '-');
    tablet += rtrn + rtrn;
    tablet += pad + dashes + rtrn + pad + dashes + rtrn;
    tablet += pad + "--- CNDO/2, INDO [J. Chem. Phys. 44, 3289 (1966); 47, 2026 (1967)] ---" + rtrn;
    tablet += pad + "----------- and RIVUV [J. Am. Chem. Soc. 95, 8241 (1973)] ------------" + rtrn;
    tablet += pad + "------------ Semiempirical Molecular Orbital Calculation -------------" + rtrn;
    tablet += pad + dashes + rtrn + pad + dashes + rtrn;
    tablet += rtrn + rtrn;
    if (Qafaos_indo)
      tablet += Qafaos_open_shell ? "INDO open shell calculation of  "
                                  : "INDO calculation on closed shell ground state of  ";
    else
      tablet += Qafaos_open_shell ? "CNDO/2 open shell calculation of  "
                                  : "CNDO/2 calculation on closed shell ground state of ";
    tablet += rtrn;
    tablet += rivuv_title + rtrn;
    tablet += "number of atoms = " + base::str(natoms) + ", multiplicity = " + base::str(multip) +
              ", charge = " + base::str(charge) + rtrn;
    tablet += "[  " + scomment + "  ]" + rtrn;
    tablet += rtrn;
    tablet += aso("an", 4) + aso("X (A)", 12) + aso("Y (A)", 12) + aso("Z (A)", 12) + rtrn;
  }
  // The coordinates are printed in angstroms first and then divided by a0, so from here on c is in
  // bohr.
  for (Integer k = 1; k <= natoms; ++k) {
    if (Qafaos_print)
      tablet +=
          iso(an[k], 4) + rso(c(k, 1), 12, 7) + rso(c(k, 2), 12, 7) + rso(c(k, 3), 12, 7) + rtrn;
    for (int col = 1; col <= 3; ++col) c(k, col) = c(k, col) / a0;
  }

  n = 0;
  // The count starts from the charge and adds the cz of each atom: CH3 with charge +1 gives -1 + 4
  // + 3 = 6. The added 0.01 does not change a whole number after rounding.
  nelecs = -charge;
  for (Integer k = 1; k <= natoms; ++k) {
    n += norb[an[k]];
    nelecs += static_cast<Integer>(std::lround(cz[an[k]] + 0.01));
  }
  // Seven electrons as a doublet give occa = 4 and occb = 3. The floor matters for negative
  // values: one electron as a triplet gives occb = floor(-0.5) = -1 and is refused, while
  // truncation would give 0, and occa + occb = 1 would then pass the sum test.
  occa = static_cast<Integer>(
      std::floor((static_cast<double>(nelecs) + static_cast<double>(multip) - 1) / 2));
  occb = static_cast<Integer>(
      std::floor((static_cast<double>(nelecs) - static_cast<double>(multip) + 1) / 2));

  const auto refuse = [&](const std::string& message) {
    tablet += message + rtrn;
    status = {ScfOutcome::refused, message};
    rivuv_etot_hartrees = 0;
    for (Integer k = 1; k <= natoms; ++k) rivuv_atom_charge[k] = 0;
    return tablet;
  };
  if (unknown != 0)
    return refuse("Atom " + base::str(unknown) + " (" + base::Trim(symbols[unknown]) +
                  ") is not an element of H to Ar, so the calculation is impossible.  "
                  "Calculation is terminated.");
  if (Qafaos_indo)
    for (Integer k = 1; k <= natoms; ++k)
      if (an[k] > 10)
        return refuse("The INDO parameters end at neon, so an INDO calculation with " +
                      base::Trim(el[an[k]]) + " (atom " + base::str(k) +
                      ") is impossible.  Calculation is terminated.");
  // The limit of 1e-6 is in bohr, since c is already converted. Pairs start at j = i + 1, so an
  // atom is not compared with itself.
  for (Integer i = 1; i <= natoms; ++i)
    for (Integer j = i + 1; j <= natoms; ++j) {
      const double dx = c(j, 1) - c(i, 1), dy = c(j, 2) - c(i, 2), dz = c(j, 3) - c(i, 3);
      if (std::sqrt(dx * dx + dy * dy + dz * dz) < 1e-6)
        return refuse("Atoms " + base::str(i) + " and " + base::str(j) +
                      " are at the same position, which is physically impossible.  "
                      "Calculation is terminated.");
    }
  const std::string count_text =
      "A multiplicity of " + base::str(multip) + " and " + base::str(nelecs);
  // The flag is set after refuse, because refuse replaces the whole status.
  const auto refuse_count = [&](const std::string& message) {
    refuse(message);
    status.electron_count = true;
    return tablet;
  };
  // There are n orbitals for each spin. Hydrogen with charge -2 as a doublet would need occa = 2
  // with n = 1.
  if (occa > n)
    return refuse_count(count_text +
                        " electrons overflows the alpha spins.  Calculation is terminated.");
  if (occb < 0)
    return refuse_count(count_text +
                        " electrons results in an impossible number of beta electrons.  "
                        "Calculation is terminated.");
  // A wrong parity shows up here: seven electrons with multiplicity 1 give 3 + 3 = 6 after the
  // floors.
  if (occa + occb != nelecs)
    return refuse_count(count_text +
                        " electrons is physically impossible!  Calculation is terminated.");

  if (w.Q_damp_scf) fock.redim(n, n);
  if (g.Q_grab_puv || Q_fast_opt) puv.redim(n, n);
  // With occa = 4 and occb = 3 the first three orbitals get 2, the fourth 1 and the rest 0.
  for (Integer k = 1; k <= n; ++k) occ[k] = k <= occb ? 2 : (k <= occa ? 1 : 0);

  timings = Timings{};
  // A run for its integrals shows what they print, unless an optimiser is running it.
  if (Qafaos_return_overlap && !Q_fast_opt) Qafaos_print = true;
  const double t_integrals = base::platform().microseconds();
  intgrl();
  timings.integrals = (base::platform().microseconds() - t_integrals) * 1e-6;
  // This must come after intgrl and before the SCF, while s still holds the overlaps. A carbon
  // pair gives s * (21 + 21) * 0.5 / -27.2114, about -0.772 s Hartree. The factor 0.75 applies
  // once if either atom lies beyond fluorine. Both triangles are filled, but not the diagonal.
  if (g.Q_grab_puv) {
    betauv.redim(n, n);
    for (Integer i = 2; i <= n; ++i)
      for (Integer j = 1; j < i; ++j) {
        const Integer za = an[u[i]], zb = an[u[j]];
        double res = s(i, j) * (beta0[za] + beta0[zb]) * 0.5;
        if (za > 9 || zb > 9) res *= 0.75;
        res /= -kEvPerHartree;
        betauv(i, j) = res;
        betauv(j, i) = res;
      }
  }
  if (Qafaos_return_overlap) return Q_fast_opt ? "" : tablet;

  guessp(sop1, w.molecule_overlap_integral);
  scf_loop(g, w, rivuv_multiplicity > 0);
  cprint(w);

  timings.total = (base::platform().microseconds() - start) * 1e-6;
  // The time is stored in rivuv_deltatime just when printing is on; otherwise that member becomes
  // zero.
  double seconds = 0;
  if (Qafaos_print) {
    seconds = (base::platform().microseconds() - start) / 1000000;
    tablet +=
        rtrn + "Total time in SCF calculation = " + base::format(seconds, "0.000000") + " seconds";
  } else {
    etotal = energy + erep;
  }
  rivuv_deltatime = seconds;
  rivuv_etot_hartrees = energy + erep;
  // The judgement comes after rivuv_etot_hartrees is set, because it may zero it again. An
  // unconverged run keeps its report with the reason in front; a result that is not finite loses
  // its report.
  judge_result();
  if (status.outcome == ScfOutcome::not_converged) tablet = status.reason + rtrn + tablet;
  if (status.outcome == ScfOutcome::not_finite) tablet = status.reason + rtrn;
  return tablet;
}

// The test for finite values comes first and returns, so a run that both diverged and ran out of
// passes is reported as not finite. An unconverged run keeps its energy and charges.
void rivuv::judge_result() {
  bool finite = std::isfinite(energy + erep) && std::isfinite(rivuv_dipolement);
  for (Integer k = 1; k <= rivuv_natoms && finite; ++k)
    finite = std::isfinite(rivuv_atom_charge[k]);
  if (!finite) {
    status = {ScfOutcome::not_finite,
              "The SCF gave an energy, charge or dipole that is not a finite number, so there is "
              "no result.  Calculation is terminated."};
    rivuv_etot_hartrees = 0;
    etotal = 0;
    for (Integer k = 1; k <= rivuv_natoms; ++k) rivuv_atom_charge[k] = 0;
    return;
  }
  if (rivuv_convergence_failure) {
    char change[32];
    std::snprintf(change, sizeof change, "%.3g", scf_last_change);
    status = {ScfOutcome::not_converged, "SCF did not converge in " + base::str(scf_passes) +
                                             " passes (last change " + change + " au)"};
  }
}

}  // namespace vextal::scf
