/*
 * Evaluates two-electron integrals over molecular orbitals from the coefficients v and the
 * atom-pair gamma values, and uses them to rebuild the electronic energy as a check on the SCF
 * result. g2 gives a single integral and coulomb_and_exchange calls it twice; echeck_hbased gets
 * the sums over all occupied pairs from matrix products instead. Both routes add the same
 * one-centre INDO terms through indo_extra when Qafaos_indo is set, so a change there affects
 * both.
 */
#include <Eigen/Dense>
#include <exception>

#include "base/convert.h"
#include "scf/report_fields.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

// What INDO adds beyond gamma(A, A) to (mu lambda | sigma tau) on one atom, functions 0 (s)
// and 1..3 (p).
double indo_extra(int m, int l, int s, int t, double f2, double g1) {
  // Examples: (11|11) gives 4 f2/25, (11|22) gives -2 f2/25, (01|01) gives g1/3 and (12|21) gives
  // 3 f2/25, while (00|11) adds nothing.
  if (m == l && s == t) {
    if (m == s) return m == 0 ? 0.0 : f2 * 4 / 25;
    return (m == 0 || s == 0) ? 0.0 : f2 * -2 / 25;
  }
  if (m != l && ((s == m && t == l) || (s == l && t == m)))
    return (m == 0 || l == 0) ? g1 / 3 : f2 * 3 / 25;
  return 0.0;
}

}  // namespace

double rivuv::g2(Integer i, Integer j, Integer k, Integer l) const {
  // The bitwise or is zero only when i, j and k are all zero; that call reads orbital energy l
  // instead of an integral.
  if ((i | j | k) == 0) {
    try {
      return eig[l];
    } catch (const std::exception&) {
      return -322.0;
    }
  }
  try {
    double sum = 0.0;
    for (Integer m = 1; m <= n; ++m)
      for (Integer nu = 1; nu <= n; ++nu)
        sum += gamma(u[m], u[nu]) * v(m, i) * v(m, j) * v(nu, k) * v(nu, l);
    if (!Qafaos_indo) return sum;
    Integer count = 0;
    for (Integer atom = 1; atom <= rivuv_natoms; ++atom) {
      const Integer z = an[atom];
      const Integer f = count + 1;
      // Atoms with z below 3 carry one function, the others four, and count must advance in both
      // cases to keep f on the atom's first function. For atoms with z = 8, 1, 1 the starts are 1,
      // 5 and 6.
      if (z < 3) {
        count += 1;
        continue;
      }
      const double ff2 = f2[z], gg1 = g1[z];
      for (int mu1 = 0; mu1 < 4; ++mu1)
        for (int la = 0; la < 4; ++la)
          for (int si = 0; si < 4; ++si)
            for (int ta = 0; ta < 4; ++ta) {
              const double t = indo_extra(mu1, la, si, ta, ff2, gg1);
              if (t != 0.0) sum += t * v(f + mu1, i) * v(f + la, j) * v(f + si, k) * v(f + ta, l);
            }
      count += 4;
    }
    return sum;
  } catch (const std::exception&) {
    return -322.0;
  }
}

void rivuv::coulomb_and_exchange(Integer i, Integer j, double& J, double& K) const {
  J = 0.0;
  K = 0.0;
  // A failed evaluation is not reported separately: the -322.0 from g2 arrives in J or K like a
  // value.
  J = g2(i, i, j, j);
  K = g2(i, j, i, j);
}

std::string rivuv::echeck_hbased() const {
  using Eigen::MatrixXd;
  const Integer o = occa;
  double hterm = 0.0;
  for (Integer j = 1; j <= o; ++j) hterm += static_cast<double>(occ[j]) * h1[j];

  // The pair sums over occupied orbitals from their density D = sum c c' and their atom
  // populations, which is what the sums of single integrals add up to.
  double j_all = 0, k_all = 0, j_self = 0;
  if (o > 0) {
    MatrixXd cocc(n, o), gam(n, n);
    for (Integer m = 1; m <= n; ++m) {
      for (Integer i = 1; i <= o; ++i) cocc(m - 1, i - 1) = v(m, i);
      for (Integer nu = 1; nu <= n; ++nu) gam(m - 1, nu - 1) = gamma(u[m], u[nu]);
    }
    // No occupation factor enters D, so the pair terms treat orbitals 1 to occa as doubly
    // occupied, whatever occ holds.
    const MatrixXd d = cocc * cocc.transpose();
    const Eigen::VectorXd dd = d.diagonal();
    j_all = dd.dot(gam * dd);
    k_all = d.cwiseProduct(d).cwiseProduct(gam).sum();
    const MatrixXd c2 = cocc.cwiseProduct(cocc);  // per-function populations of each orbital
    j_self = (c2.transpose() * gam).cwiseProduct(c2.transpose()).sum();
    if (Qafaos_indo) {
      Integer count = 0;
      for (Integer atom = 1; atom <= rivuv_natoms; ++atom) {
        const Integer z = an[atom];
        if (z < 3) {
          count += 1;
          continue;
        }
        const double ff2 = f2[z], gg1 = g1[z];
        // Eigen indexes from 0, so the first function is count here, not count + 1 as in g2.
        const Eigen::Index f = count;
        for (int a1 = 0; a1 < 4; ++a1)
          for (int a2 = 0; a2 < 4; ++a2)
            for (int a3 = 0; a3 < 4; ++a3)
              for (int a4 = 0; a4 < 4; ++a4) {
                const double t = indo_extra(a1, a2, a3, a4, ff2, gg1);
                if (t == 0.0) continue;
                j_all += t * d(f + a1, f + a2) * d(f + a3, f + a4);
                // Exchange pairs the first index with the third and the second with the fourth,
                // because (ij|ij) has orbital i in places 1 and 3.
                k_all += t * d(f + a1, f + a3) * d(f + a2, f + a4);
                for (Integer i = 0; i < o; ++i)
                  j_self +=
                      t * cocc(f + a1, i) * cocc(f + a2, i) * cocc(f + a3, i) * cocc(f + a4, i);
              }
        count += 4;
      }
    }
  }
  // An orbital's repulsion with itself must count once in 2*jterm - kterm, hence half of it here
  // and none in kterm. With one orbital and J = 0.8, jterm is 0.4, kterm 0 and the contribution
  // 0.8.
  const double jterm = (j_all - j_self) + 0.5 * j_self;
  const double kterm = k_all - j_self;
  const double e_check = hterm + (2 * jterm - kterm);
  const std::string& e = rtrn;
  return " Ground state energy check based on two-electron integrals" + e +
         " number of occupied orbitals = " + base::str(o) + e +
         " hterm = sum(i)[occ(i)*H1(i)] =" + format_field(hterm, 16, 10) + " Hartree" + e +
         " jterm = sum(i,j)[J(i,j)] =    " + format_field(jterm, 16, 10) + " Hartree" + e +
         " kterm = sum(i,j)[K(i,j)] =    " + format_field(kterm, 16, 10) + " Hartree" + e +
         " etot[hterm+(2*jterm-kterm)] = " + format_field(e_check, 16, 10) + " Hartree" + e +
         " (SCF electronic energy =      " + format_field(energy, 16, 10) + " Hartree)";
}

}  // namespace vextal::scf
