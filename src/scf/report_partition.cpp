// The energy partition of the results report (one-centre, covalent and ionic two-centre
// terms), its printed matrix, and the list of significant atom pairs that follows it.

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "scf/report_fields.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

// Splits the total energy into atom and atom-pair terms held in the single matrix `etot`:
// one-centre on the diagonal, covalent above it, ionic below. `energy_partition` must run first,
// with the density in `s`, the overlap in `h` and the Coulomb integrals in `gamma`.
// `print_energy_distribution` lists the matrix together with the sum passed to it, and
// `interaction_analysis` reads the two triangles back pair by pair. Both printing steps append to
// `tablet` and do nothing for fewer than two atoms.
constexpr double kEvPerHartree = 27.211383858;

}  // namespace

double rivuv::energy_partition() {
  const Integer na = rivuv_natoms;
  for (Integer at1 = 1; at1 <= na; ++at1) {
    paa[at1] = 0;
    for (Integer at2 = 1; at2 <= na; ++at2) etot(at1, at2) = 0;
  }
  // A single atom has no internuclear repulsion, so a leftover value must not enter the total.
  if (na < 2) erep = 0;
  for (Integer i = 1; i <= n; ++i) paa[u[i]] += s(i, i);
  // `first[a]` is the first basis function of atom a. With four functions on atom 1, atom 2 starts
  // at 5. The extra slots take the entry written one past the last atom.
  std::vector<Integer> first(static_cast<size_t>(std::max<Integer>(na, 0)) + 2, 1);
  for (Integer at1 = 1; at1 <= na; ++at1) first[at1 + 1] = first[at1] + norb[an[at1]];
  // Resonance integral of functions i and j of different atoms (hartree); the d-shell
  // elements (neon included) carry the factor 0.75.
  const auto resonance = [&](Integer i, Integer j) {
    const Integer zi = an[u[i]], zj = an[u[j]];
    // Overlap times the mean of the two `beta0`, turned from eV to hartree with the sign reversed.
    // An overlap of 0.5 and a `beta0` sum of 30 give 7.5 eV, hence about -0.2756, or -0.2067 with
    // the 0.75 factor.
    double at2 = h(i, j) * (beta0[zi] + beta0[zj]) * 0.5;
    if (zi > 9 || zj > 9) at2 *= 0.75;
    return at2 / -kEvPerHartree;
  };
  const bool indo = Qafaos_indo;
  double total = 0;
  for (Integer at1 = 1; at1 <= na; ++at1) {
    const Integer z = an[at1], m = norb[z], fa = first[at1];
    const double gaa = gamma(at1, at1), f = indo && z <= 10 ? f2[z] : 0;
    // Under INDO two p functions get a correction from `f2`: with gaa 0.6 and f 0.25, the same p
    // function gives 0.64 and two different ones 0.58. Anything involving the s function (index 1)
    // stays at gaa.
    const auto coulomb = [&](Integer k, Integer l) {
      if (!indo || k == 1 || l == 1) return gaa;
      return k == l ? gaa + 4 * f / 25 : gaa - 2 * f / 25;
    };
    double ea = 0;
    for (Integer k = 1; k <= m; ++k) {
      const Integer p = fa + k - 1;
      ea += one_centre_core(at1, k, indo) * s(p, p);
      for (Integer l = 1; l <= m; ++l) {
        const Integer q = fa + l - 1;
        // Both (k, l) and (l, k) are visited, so the leading 0.5 counts each repulsion once; the
        // inner term is exchange.
        ea += 0.5 * (s(p, p) * s(q, q) - 0.5 * s(p, q) * s(p, q)) * coulomb(k, l);
      }
    }
    etot(at1, at1) = ea;
    total += ea;
    for (Integer at2 = at1 + 1; at2 <= na; ++at2) {
      const Integer zb = an[at2], fb = first[at2];
      const double gab = gamma(at1, at2);
      double cov = 0;
      // Each pair of functions is visited once, hence the factor 2 on the resonance term.
      for (Integer p = fa; p < fa + m; ++p)
        for (Integer q = fb; q < fb + norb[zb]; ++q)
          cov += 2 * s(p, q) * resonance(p, q) - 0.5 * s(p, q) * s(p, q) * gab;
      const double dx = c(at1, 1) - c(at2, 1), dy = c(at1, 2) - c(at2, 2),
                   dz = c(at1, 3) - c(at2, 3);
      const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
      const double za = cz[z], zbc = cz[zb];
      // Attraction of each atom's electrons to the other core, less the repulsion between the two
      // electron clouds; the core repulsion follows.
      cov -= gab * (paa[at1] * zbc + paa[at2] * za - paa[at1] * paa[at2]);
      cov += za * zbc / r;
      // Interaction of the two net charges: 0.4 * 0.2 * (-0.2) = -0.016. It is taken out of `cov`
      // before storing, so the two triangles still add up to the full pair energy.
      const double ionic = gab * (za - paa[at1]) * (zbc - paa[at2]);
      etot(at1, at2) = cov - ionic;
      etot(at2, at1) = ionic;
      total += etot(at1, at2);
      total += etot(at2, at1);
    }
  }
  if (indo) {
    etotal = energy + erep;
    if (na >= 1) {
      double d = 0;
      for (Integer at1 = 1; at1 <= na; ++at1) d += etot(at1, at1);
      // Scales the INDO diagonal so that all terms sum to `etotal`; the pair terms stay untouched.
      // With a sum of -10.2, `etotal` -10 and diagonal sum -8, f is 0.025 and the diagonal shrinks
      // to -7.8, which closes the gap of 0.2.
      const double f = (total - etotal) / d;
      for (Integer at1 = 1; at1 <= na; ++at1) etot(at1, at1) = etot(at1, at1) - etot(at1, at1) * f;
      total = 0;
      for (Integer at1 = 1; at1 <= na; ++at1) {
        total += etot(at1, at1);
        for (Integer at2 = at1 + 1; at2 <= na; ++at2) {
          total += etot(at1, at2);
          total += etot(at2, at1);
        }
      }
    }
  }
  return total;
}

void rivuv::print_energy_distribution(double total) {
  if (rivuv_natoms < 2) return;
  tablet += rtrn + "Energy distribution by atoms and atom pairs in Hartrees for the " + rtrn;
  tablet += scomment + rtrn;
  tablet += "One-center atomic contributions are listed along the diagonals,  " + rtrn;
  tablet +=
      "covalent two-center terms are in the upper triangle and ionic two-center terms are in "
      "the lower triangle," +
      rtrn;
  tablet +=
      "the ionic terms include interatomic electrostatic as well as internuclear repulsion "
      "energy. " +
      rtrn;
  // Type 5 has values only in the square layout, which needs a count of at least 2; the early
  // return guarantees that.
  matout(rivuv_natoms, 5);
  tablet += "Total energy (sum of all terms) = " + base::str(total) + " Hartree" + rtrn + rtrn;
}

std::string rivuv::state_tag() const {
  return " [multiplicity=" + base::str(multip) + ", charge=" + base::str(charge) + "]";
}

void rivuv::interaction_analysis(const std::string& tag) {
  const Integer na = rivuv_natoms;
  if (na < 2) return;
  tablet += "Analysis of interatomic interactions within molecule" + tag + ":" + rtrn;
  tablet += "atom       atom        Rab(\u00c5)      Eab total(au)    percent ionic" + rtrn;
  tablet += "----       ----      ---------     -------------    -------------" + rtrn;
  const std::string pad(13, ' ');
  for (Integer at1 = 1; at1 < na; ++at1) {
    // The 13 blanks ensure there are always enough characters to cut, so the column keeps its
    // width.
    const std::string label_a =
        (base::Trim(el[an[at1]]) + "(" + base::str(at1) + ")" + pad).substr(0, 10);
    for (Integer at2 = at1 + 1; at2 <= na; ++at2) {
      const double cov = etot(at1, at2);
      // Only the covalent term decides: a pair with a large ionic but small covalent term is not
      // listed.
      if (!(std::abs(cov) > 0.01)) continue;
      const double dx = c(at1, 1) - c(at2, 1), dy = c(at1, 2) - c(at2, 2),
                   dz = c(at1, 3) - c(at2, 3);
      const double rab = std::sqrt(dx * dx + dy * dy + dz * dz) * a0;
      const double ionic = etot(at2, at1), sum = cov + ionic;
      // Dividing by the larger magnitude keeps the share sensible when the terms oppose: covalent
      // -0.5 and ionic 0.1 give 20, as do -0.4 and -0.1. The 0.01 threshold above keeps the
      // divisor from being zero.
      const double percent = std::abs(ionic) * 100 / std::max(std::abs(sum), std::abs(cov));
      std::string note;
      if (ionic > 0) note = " (ionic term is antibonding)";
      if (cov > 0) note = " (covalent term is antibonding)";
      // Must come last, since it replaces the notes set by the two tests before it.
      if (ionic > 0 && cov > 0) note = " (covalent and ionic antibonding)";
      const std::string label_b = (el[an[at2]] + "(" + base::str(at2) + ")" + pad).substr(0, 9);
      tablet += label_a + label_b + rso(rab, 11, 6) + rso(sum, 15, 6) + "  " + rso(percent, 15, 4) +
                note + rtrn;
      base::platform().yield_point();
    }
  }
  tablet += rtrn + rtrn;
}

}  // namespace vextal::scf
