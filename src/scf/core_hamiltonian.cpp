/*
 * Builds the one-electron matrix of a CNDO or INDO run and the starting matrix for its first
 * orbitals. guessp turns electronegativities and overlaps into one symmetric matrix in hartree,
 * stored in both h and s, and then adds the core terms to the diagonal of h alone. The overlap it
 * replaces in s survives only in the caller's copy. one_centre_core gives the same diagonal for
 * one atom without the attraction of the other cores, and both take the INDO part from
 * indo_core_shift.
 */
#include "base/text.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {
constexpr double kEvPerHartree = 27.21138387;
}

// Orbital k is 1 for s and 2 to 4 for p; d orbitals, atoms with a single orbital and elements
// above 9 get no shift. With cz = 4 the general case gives 2.5 * gg / 6 for s and 0.12 * ff + gg /
// 3 for p.
double rivuv::indo_core_shift(Integer z, Integer k) const {
  if (norb[z] < 2 || k > 4) return 0;
  const double cc = cz[z], gg = g1[z], ff = f2[z];
  if (z == 3) return k == 1 ? 0 : gg / 12;
  if (z == 4) return k == 1 ? (cc - 1.5) * gg / 6 : gg / 4;
  if (z <= 9) return k == 1 ? (cc - 1.5) * gg / 6 : 2 * (cc - 2.5) * ff / 25 + gg / 3;
  return 0;
}

double rivuv::one_centre_core(Integer atom, Integer k, bool indo) const {
  const Integer z = an[atom];
  const double eneg = k == 1 ? enegs[z] : (k <= 4 ? enegp[z] : enegd[z]);
  double u_k = -eneg / kEvPerHartree - (cz[z] - 0.5) * gamma(atom, atom);
  if (indo) u_k += indo_core_shift(z, k);
  return u_k;
}

void rivuv::guessp(const std::string& method, base::Array2<double>& overlap_copy) {
  const bool cndo = base::equals_nocase(method, "cndo");
  // Electronegativities on the diagonal, resonance terms below it, in eV.
  Integer f = 0;
  for (Integer atom = 1; atom <= rivuv_natoms; ++atom) {
    const Integer z = an[atom];
    for (Integer k = 1; k <= norb[z]; ++k)
      h(f + k, f + k) = k == 1 ? enegs[z] : (k <= 4 ? enegp[z] : enegd[z]);
    f += norb[z];
  }
  for (Integer m = 2; m <= n; ++m)
    for (Integer v2 = 1; v2 < m; ++v2) {
      const Integer za = an[u[m]], zb = an[u[v2]];
      // The mean of both atoms' beta0 scales the overlap, reduced by 0.75 once either atom lies
      // beyond fluorine. Parameters 21 and 9 with overlap 0.2 give 3.0, or 2.25 with the
      // reduction.
      double x = 0.5 * (beta0[za] + beta0[zb]) * s(m, v2);
      if (za > 9 || zb > 9) x *= 0.75;
      h(m, v2) = x;
    }
  // This copy has to be taken before the next loop, which overwrites s.
  overlap_copy.redim(n, n);
  for (Integer m = 1; m <= n; ++m)
    for (Integer v2 = 1; v2 <= n; ++v2) overlap_copy(m, v2) = s(m, v2);
  for (Integer v2 = 1; v2 <= n; ++v2)
    for (Integer m = v2; m <= n; ++m) {
      // Dividing by the negative constant converts eV to hartree and flips the sign in one step.
      const double x = h(m, v2) / (-kEvPerHartree);
      h(m, v2) = x;
      h(v2, m) = x;
      s(m, v2) = x;
      s(v2, m) = x;
    }
  // Core attraction and one-centre Coulomb terms, then the INDO exchange terms.
  f = 0;
  for (Integer atom = 1; atom <= rivuv_natoms; ++atom) {
    const Integer z = an[atom];
    double t = 0.5 * gamma(atom, atom);
    // The sum includes the atom itself, so its own share comes to -(cz - 0.5) * gamma(atom, atom),
    // as in one_centre_core.
    for (Integer other = 1; other <= rivuv_natoms; ++other) t -= cz[an[other]] * gamma(atom, other);
    for (Integer k = 1; k <= norb[z]; ++k) h(f + k, f + k) += t;
    if (!cndo)
      for (Integer k = 1; k <= norb[z]; ++k) h(f + k, f + k) += indo_core_shift(z, k);
    f += norb[z];
  }
  h1.redim(n);
  for (Integer m = 1; m <= n; ++m) h1[m] = h(m, m);
  if (Q_generate_hbased_energy) {
    hamone.redim(n, n);
    for (Integer m = 1; m <= n; ++m)
      for (Integer v2 = 1; v2 <= n; ++v2) hamone(m, v2) = h(m, v2);
  }
  if (Qafaos_print) {
    tablet += rtrn + "Core Hamiltonian" + rtrn;
    matout(0, 3);
  }
}

}  // namespace vextal::scf
