#include "base/text.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {
constexpr double kEvPerHartree = 27.21138387;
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
      double x = 0.5 * (beta0[za] + beta0[zb]) * s(m, v2);
      if (za > 9 || zb > 9) x *= 0.75;
      h(m, v2) = x;
    }
  overlap_copy.redim(n, n);
  for (Integer m = 1; m <= n; ++m)
    for (Integer v2 = 1; v2 <= n; ++v2) overlap_copy(m, v2) = s(m, v2);
  for (Integer v2 = 1; v2 <= n; ++v2)
    for (Integer m = v2; m <= n; ++m) {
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
    for (Integer other = 1; other <= rivuv_natoms; ++other) t -= cz[an[other]] * gamma(atom, other);
    for (Integer k = 1; k <= norb[z]; ++k) h(f + k, f + k) += t;
    if (!cndo && norb[z] > 1) {
      const double cc = cz[z], gg = g1[z], ff = f2[z];
      double ds = 0, dp = 0;
      if (z == 3) {
        dp = gg / 12;
      } else if (z == 4) {
        ds = (cc - 1.5) * gg / 6;
        dp = gg / 4;
      } else if (z <= 9) {
        ds = (cc - 1.5) * gg / 6;
        dp = 2 * (cc - 2.5) * ff / 25 + gg / 3;
      }
      h(f + 1, f + 1) += ds;
      for (Integer k = 2; k <= 4; ++k) h(f + k, f + k) += dp;
    }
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
