/*
 * Works out the integrals a semi-empirical SCF needs over Slater orbitals: overlaps s, Coulomb
 * integrals gamma and the core repulsion erep. intgrl walks the atom pairs and hands each to
 * pair_integrals, which gets overlaps in a frame along the bond from ss and turns them to the
 * molecular axes with the matrix harmtr builds. ss calls abint, which leaves its auxiliary
 * integrals in the members a and b, so each call overwrites the last. intgrl also fills the index
 * lpoint that ss reads, so it does this before the first pair.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/convert.h"
#include "scf/rivuv.h"

namespace vextal::scf {

// Fills a[j] with the integral of x^(j-1) exp(-p x) from 1 to infinity and b[j] with that of
// x^(j-1) exp(-q x) from -1 to 1, for j = 1..order+1. p must be above 0; q may have either sign or
// be 0.
void rivuv::abint(double p, double q, Integer order) {
  for (int i = 1; i <= 17; ++i) {
    a[i] = 0;
    b[i] = 0;
  }
  const double e = std::exp(q);
  const double aq = std::fabs(q);
  // The recursion for b divides by q at each step and magnifies rounding errors when q is small
  // and the order high, so a power series takes over there. For |q| = 1.5, order 7 still recurses
  // while order 8 sums 13 terms.
  int terms = 0;  // series terms; 0 means the upward recursion
  bool at_zero = false;
  if (aq > 3) {
  } else if (aq > 2) {
    terms = order <= 10 ? 0 : 16;
  } else if (aq > 1) {
    terms = order < 8 ? 0 : 13;
  } else if (aq > 0.5) {
    terms = order < 6 ? 0 : 8;
  } else if (aq > 1e-6) {
    terms = 7;
  } else {
    at_zero = true;
  }
  if (at_zero) {
    // The limit at q = 0, where odd powers of x cancel: b[1] = 2, b[2] = 0, b[3] = 2/3.
    for (Integer j = 1; j <= order + 1; ++j)
      b[j] = (j % 2 == 1) ? 2.0 / static_cast<double>(j) : 0.0;
  } else if (terms == 0) {
    b[1] = (e - 1 / e) / q;
    for (Integer j = 1; j <= order; ++j) {
      const double sign_e = (j % 2 == 0) ? e : -e;
      b[j + 1] = (sign_e + static_cast<double>(j) * b[j] - 1 / e) / q;
    }
  } else {
    for (Integer j = 1; j <= order + 1; ++j) {
      double sum = 0;
      double qt = 1;     // (-q)^t
      double tfact = 1;  // t!
      for (int t = 0; t < terms; ++t) {
        if (t > 0) {
          qt *= -q;
          tfact *= t;
        }
        const double odd = ((j + t) % 2 == 1) ? 2.0 : 0.0;  // 1 - (-1)^(j+t)
        sum += qt * odd / (static_cast<double>(j + t) * tfact);
      }
      b[j] = sum;
    }
  }
  const double ep = std::exp(-p);
  a[1] = ep / p;
  for (Integer j = 1; j <= order; ++j) a[j + 1] = (static_cast<double>(j) * a[j] + ep) / p;
}

// Overlap in the bond frame before normalisation, a sum of products of a and b with tabulated
// coefficients. alpha and beta are exponents times the distance; pair_integrals supplies the norm
// and the sign.
double rivuv::ss(Integer na, Integer la, Integer m, Integer nb, Integer lb, double alpha,
                 double beta) {
  Integer n1 = na, l1 = la, n2 = nb, l2 = lb;
  double x1 = alpha, x2 = beta;
  // The table is entered with the smaller l first and, for equal l, the smaller n. The exponents
  // swap along with the quantum numbers, which reverses the sign of q.
  if (lb < la || (lb == la && nb < na)) {
    n1 = nb;
    l1 = lb;
    n2 = na;
    l2 = la;
    x1 = beta;
    x2 = alpha;
  }
  m = m < 0 ? -m : m;
  abint((x1 + x2) / 2, (x1 - x2) / 2, n1 + n2);
  double pre = 0;
  Integer key = 0;
  if (l1 == 0 && l2 == 0) {
    pre = 0.5;
    // n1 (17 - n1) is even, so the halving is exact: n1 = 1, n2 = 2 gives (90 - 17 + 1 - 4) / 2 =
    // 35.
    key = static_cast<Integer>((90.0 - 17.0 * static_cast<double>(n1) +
                                static_cast<double>(n1 * n1) - 2.0 * static_cast<double>(n2)) /
                               2);
  } else {
    const double k2 = (2.0 * static_cast<double>(l1) + 1) * (2.0 * static_cast<double>(l2) + 1) *
                      factorial(l1 - m) * factorial(l2 - m) /
                      (4 * factorial(l1 + m) * factorial(l2 + m));
    const double f = factorial(m + 1) / 8;
    pre = f * f * std::sqrt(k2);
    const auto d = [](Integer x) { return static_cast<double>(x); };
    key = static_cast<Integer>((30 - 9 * d(l2) + d(l2 * l2) - 2 * d(n2)) / 2) +
          static_cast<Integer>((28 - 9 * d(l1) + d(l1 * l1) - 2 * d(n1)) *
                               (30 - 9 * d(l1) + d(l1 * l1) - 2 * d(n1)) / 8) +
          static_cast<Integer>((83 - 30 * d(m) + 3 * d(m * m)) * (24 - 10 * d(m) + d(m * m)) *
                               (5 - d(m)) / 120);
  }
  const Integer j = lpoint[key];
  double sum = 0;
  for (Integer i = 1; i <= lcount[j]; ++i) {
    const Integer k = llow[j] + i;
    sum += yz[k] * a[ia[k]] * b[ib[k]];
  }
  return pre * sum;
}

// Builds the rotation of s, p and d functions from the unit vector d, with rows for the molecular
// axes and columns for the bond frame. The column of the local z function in the p block is d
// itself. Blocks above lmax stay zero.
void rivuv::harmtr(Integer lmax, const double d[4]) {
  const double dz3 = d[3];
  double st = 0, cp = 1, sp = 0;
  // Along z the azimuth is undefined and st would be a zero divisor, so cp = 1 and sp = 0 stand.
  if (1 - dz3 * dz3 > 1e-10) {
    st = std::sqrt(1 - dz3 * dz3);
    cp = d[1] / st;
    sp = d[2] / st;
  }
  const double ct = dz3;
  for (int i = 1; i <= 81; ++i) tt[i] = 0;
  const auto T = [this](int r, int col) -> double& { return tt[r + 9 * (col - 1)]; };
  T(1, 1) = 1;
  if (lmax >= 2) {
    const double r3 = std::sqrt(3.0);
    const double c2p = cp * cp - sp * sp, s2p = 2 * sp * cp;
    T(5, 5) = (3 * ct * ct - 1) / 2;
    T(5, 6) = -r3 * st * ct;
    T(5, 8) = r3 / 2 * st * st;
    T(6, 5) = r3 * st * ct * cp;
    T(6, 6) = (ct * ct - st * st) * cp;
    T(6, 7) = -ct * sp;
    T(6, 8) = -T(6, 5) / r3;
    T(6, 9) = st * sp;
    T(7, 5) = r3 * st * ct * sp;
    T(7, 6) = (ct * ct - st * st) * sp;
    T(7, 7) = ct * cp;
    T(7, 8) = -T(7, 5) / r3;
    T(7, 9) = -st * cp;
    T(8, 5) = r3 / 2 * st * st * c2p;
    T(8, 6) = st * ct * c2p;
    T(8, 7) = -st * s2p;
    T(8, 8) = (1 + ct * ct) / 2 * c2p;
    T(8, 9) = -ct * s2p;
    T(9, 5) = r3 / 2 * st * st * s2p;
    T(9, 6) = st * ct * s2p;
    T(9, 7) = st * c2p;
    T(9, 8) = (1 + ct * ct) / 2 * s2p;
    T(9, 9) = ct * c2p;
  }
  if (lmax >= 1) {
    T(2, 2) = ct * cp;
    T(2, 3) = -sp;
    T(2, 4) = st * cp;
    T(3, 2) = ct * sp;
    T(3, 3) = cp;
    T(3, 4) = st * sp;
    T(4, 2) = -st;
    T(4, 3) = 0;
    T(4, 4) = ct;
  }
}

namespace {

// Indexed by element number, which must lie in 0..18.
constexpr double kSingleAtomGamma[19] = {0,          0.75,       1.0625,     0.23613281, 0.35419922,
                                         0.47226562, 0.59033203, 0.70839844, 0.82646484, 0.94453125,
                                         1.06259766, 0.18930121, 0.24523112, 0.27534722, 0.35709093,
                                         0.41302083, 0.46895074, 0.52488064, 0.58081055};

// Repulsion within one s cloud in closed form. For n = 1, f = 4 zeta^3, t0 = 1 / (4 zeta^2) and t1
// = 3 / (32 zeta^2), which makes 5 zeta / 8; zeta = 1.2 gives 0.75.
double one_centre_gamma(rivuv::Integer n, double zeta) {
  const double z2 = 2 * zeta, z4 = 4 * zeta;
  const auto ip = [](double x, rivuv::Integer e) { return std::pow(x, static_cast<double>(e)); };
  const double f = ip(z2, 2 * n + 1) / factorial(2 * n);
  const double t0 = factorial(2 * n - 1) / ip(z2, 2 * n);
  double t1 = 0;
  for (rivuv::Integer j = 0; j <= 2 * n - 1; ++j)
    t1 += static_cast<double>(j + 1) * factorial(4 * n - 2 - j) * ip(z2, 2 * n - 1 - j) /
          (static_cast<double>(2 * n) * factorial(2 * n - 1 - j) * ip(z4, 4 * n - 1 - j));
  return f * (t0 - t1);
}

}  // namespace

double single_atom_gamma(rivuv::Integer element) { return kSingleAtomGamma[element]; }

// Writes the block of s between atoms i and j, whose functions start after off_i and off_j, and
// gamma(i, j), then returns the distance. The mirrored elements are left to the caller. The atoms
// must not coincide, because the direction is divided by r.
double rivuv::pair_integrals(Integer i, Integer j, Integer off_i, Integer off_j) {
  const auto ip = [](double x, Integer e) { return std::pow(x, static_cast<double>(e)); };
  const Integer zi = an[i], fa = norb[zi], zj = an[j], fb = norb[zj];
  double spair[10][10], shalf[10][10], tmat[10][10];
  double d[4] = {0, c(j, 1) - c(i, 1), c(j, 2) - c(i, 2), c(j, 3) - c(i, 3)};
  const double r = std::sqrt(d[1] * d[1] + d[2] * d[2] + d[3] * d[3]);
  for (int t = 1; t <= 3; ++t) d[t] /= r;
  // Far apart (beyond some 150 A for hydrogen, 70 A for fluorine), the overlap and the penetration
  // part of the Coulomb integral are below 1e-300 of 1/r, and from about twice that distance the
  // powers and exponentials of their series overflow: take their limits.
  if (2 * std::min(mu[zi], mu[zj]) * r > 700) {
    for (Integer pa = 1; pa <= fa; ++pa)
      for (Integer pb = 1; pb <= fb; ++pb) s(off_i + pa, off_j + pb) = 0;
    gamma(i, j) = 1 / r;
    return r;
  }
  const Integer na = nc[zi], nb = nc[zj];
  const double alpha = mu[zi] * r, beta = mu[zj] * r;
  const double norm = std::sqrt(ip(alpha, 2 * na + 1) * ip(beta, 2 * nb + 1) /
                                (factorial(2 * na) * factorial(2 * nb)));
  for (Integer pa = 1; pa <= fa; ++pa)
    for (Integer pb = 1; pb <= fb; ++pb) {
      if (mc[pa] != mc[pb]) {
        spair[pa][pb] = 0.0;
      } else if (mc[pa] < 0) {
        // Relies on each -m function directly following its +m partner in the basis order; the
        // overlap is the same for both.
        spair[pa][pb] = spair[pa - 1][pb - 1];
      } else {
        // Turns the second atom's local z axis round so that both atoms share one set of axes: l =
        // 1, m = 0 gets -1, l = 1, m = 1 gets +1.
        const double sign = ((lc[pb] + mc[pb]) % 2 == 0) ? 1.0 : -1.0;
        spair[pa][pb] = ss(na, lc[pa], mc[pa], nb, lc[pb], alpha, beta) * norm * sign;
      }
    }
  harmtr(std::max(lc[fa], lc[fb]), d);
  for (int kk = 1; kk <= 9; ++kk)
    for (int jj = 1; jj <= 9; ++jj) tmat[kk][jj] = tt[9 * (jj - 1) + kk];
  // Transforms j's functions first, into shalf, then i's; the separate array keeps spair intact
  // while it is still being read.
  for (Integer pa = 1; pa <= fa; ++pa)
    for (Integer m = 1; m <= fb; ++m) {
      double sum = 0.0;
      for (Integer l = 1; l <= fb; ++l) sum += spair[pa][l] * tmat[m][l];
      shalf[pa][m] = sum;
    }
  for (Integer pa = 1; pa <= fa; ++pa)
    for (Integer m = 1; m <= fb; ++m) {
      double sum = 0.0;
      for (Integer l = 1; l <= fa; ++l) sum += tmat[pa][l] * shalf[l][m];
      spair[pa][m] = sum;
    }
  for (Integer pa = 1; pa <= fa; ++pa)
    for (Integer pb = 1; pb <= fb; ++pb) s(off_i + pa, off_j + pb) = spair[pa][pb];

  // Coulomb integral of the pair's s clouds.
  const double zb2 = 2 * mu[zj], za2 = 2 * mu[zi];
  const double fbn = ip(zb2, 2 * nb + 1) / factorial(2 * nb);
  // t0 treats the charge on i as a point; t1 corrects for its spread. For na = 1 that takes two
  // terms, p = 1 with weight za2 / 2 and p = 0 with weight 1.
  const double t0 = ip(r / 2, 2 * nb) * ss(0, 0, 0, 2 * nb - 1, 0, 0, zb2 * r);
  double t1 = 0;
  for (Integer jj = 0; jj <= 2 * na - 1; ++jj) {
    const Integer p = 2 * na - 1 - jj;
    t1 += (static_cast<double>(jj + 1) * ip(za2, p) * ip(r / 2, 2 * nb + p) /
           (static_cast<double>(2 * na) * factorial(p))) *
          ss(p, 0, 0, 2 * nb - 1, 0, za2 * r, zb2 * r);
  }
  gamma(i, j) = fbn * (t0 - t1);
  return r;
}

void rivuv::intgrl() {
  erep = 0;
  energy = 0;
  for (Integer i = 1; i <= 38; ++i) lpoint[llll[i]] = i;
  Integer k = 0;
  // u maps each basis function to its atom: atoms with 4, 1 and 1 functions give 1, 1, 1, 1, 2, 3.
  for (Integer i = 1; i <= rivuv_natoms; ++i) {
    for (Integer m = 1; m <= norb[an[i]]; ++m) u[k + m] = i;
    k += norb[an[i]];
  }
  // Functions on one atom are orthonormal, so the unit matrix already holds the one-centre blocks
  // and the pair loop fills only those between different atoms.
  for (Integer i = 1; i <= n; ++i) {
    for (Integer j = 1; j <= n; ++j) s(i, j) = 0.0;
    s(i, i) = 1.0;
  }
  if (rivuv_natoms == 1) {
    gamma(1, 1) = kSingleAtomGamma[an[1]];
  } else {
    Integer off_i = 0;
    for (Integer i = 1; i <= rivuv_natoms; ++i) {
      const Integer zi = an[i], fa = norb[zi];
      Integer off_j = off_i;
      for (Integer j = i; j <= rivuv_natoms; ++j) {
        const Integer zj = an[j], fb = norb[zj];
        if (j == i) {
          gamma(i, i) = one_centre_gamma(nc[zi], mu[zi]);
          off_j += fb;
          continue;
        }
        erep += cz[zi] * cz[zj] / pair_integrals(i, j, off_i, off_j);
        off_j += fb;
      }
      off_i += fa;
    }
    for (Integer j = 1; j <= n; ++j)
      for (Integer kk = j; kk <= n; ++kk) s(kk, j) = s(j, kk);
    for (Integer i = 1; i <= rivuv_natoms; ++i)
      for (Integer j = i; j <= rivuv_natoms; ++j) gamma(j, i) = gamma(i, j);
  }
  if (Qafaos_print) {
    tablet += rtrn + "Overlap Matrix" + rtrn;
    matout(0, 1);
    if (rivuv_natoms == 1) {
      tablet +=
          rtrn + "gamma(1,1) = " + base::format(gamma(1, 1), "-#0.00000000") + " Hartree" + rtrn;
    } else {
      tablet += rtrn +
                "Coulomb Integrals based on Slater s-orbital repulsion integrals (standard "
                "approach)" +
                rtrn;
      if (rivuv_natoms < 8)
        matout8(rivuv_natoms, 2);
      else
        matout(rivuv_natoms, 2);
    }
  }
}

}  // namespace vextal::scf
