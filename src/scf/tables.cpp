/*
 * Supplies the parameters of hydrogen to argon, the orbital labels and the polynomial expansions
 * of the overlap and Coulomb integrals. load_block_data copies the constant rows into 1-based
 * members and derives the 38 expansions by multiplying polynomials in xi and eta. ensure_tables
 * triggers that load when it has not been done, and restore_run_parameters puts back the
 * parameters that a run may alter, so a run calls them in that order. An expansion is identified
 * by the key that combination_key computes, which overlap_key offers to other code.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/text.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

// The rows of kElements are filled by position, so the field order must match them. The labels
// carry a leading space, which element_number trims.
struct ElementRow {
  const char* el;
  double cz;
  rivuv::Integer norb, nc;
  double mu, enegs, enegp, enegd, beta0, f2, g1;
};

// Hydrogen to argon. Zeros of He, Ne and Ar are the tables' own (no electronegativity, no
// bonding parameter); f2 and g1 end at neon.
constexpr ElementRow kElements[18] = {
    {" H", 1, 1, 1, 1.2, 7.1761, 0, 0, 9, 0, 0},
    {" He", 2, 1, 1, 1.7, 0, 0, 0, 0, 0, 0},
    {" Li", 1, 4, 2, 0.65, 3.1055, 1.258, 0, 9, 0.049865, 0.092012},
    {" Be", 2, 4, 2, 0.975, 5.94557, 2.563, 0, 13, 0.089125, 0.1407},
    {" B", 3, 4, 2, 1.3, 9.59407, 4.001, 0, 17, 0.13041, 0.199265},
    {" C", 4, 4, 2, 1.625, 14.051, 5.572, 0, 21, 0.17372, 0.267708},
    {" N", 5, 4, 2, 1.95, 19.31637, 7.275, 0, 25, 0.219055, 0.346029},
    {" O", 6, 4, 2, 2.275, 25.39017, 9.111, 0, 31, 0.266415, 0.43423},
    {" F", 7, 4, 2, 2.6, 32.2724, 11.08, 0, 39, 0.3158, 0.532305},
    {" Ne", 8, 4, 2, 2.925, 0, 0, 0, 0, 0, 0},
    {" Na", 1, 9, 3, 0.73333333, 2.804, 1.302, 0.15, 7.7203, 0, 0},
    {" Mg", 2, 9, 3, 0.95, 5.1254, 2.0516, 0.16195, 9.4471, 0, 0},
    {" Al", 3, 9, 3, 1.06666667, 7.7706, 2.9951, 0.22425, 11.3011, 0, 0},
    {" Si", 4, 9, 3, 1.38333333, 10.0327, 4.1325, 0.337, 13.065, 0, 0},
    {" P", 5, 9, 3, 1.6, 14.0327, 5.4638, 0.5, 15.07, 0, 0},
    {" S", 6, 9, 3, 1.81666667, 17.6496, 6.989, 0.71325, 18.15, 0, 0},
    {" Cl", 7, 9, 3, 2.03333333, 21.5906, 8.7081, 0.97695, 22.33, 0, 0},
    {" Ar", 8, 9, 3, 2.25, 0, 0, 0, 0, 0, 0},
};

constexpr const char* kOrbitalLabels[9] = {" s",   " px",  " py",  " pz", " dz2",
                                           " dxz", " dyz", "dx^y", " dxy"};
// kL and kM run parallel to kOrbitalLabels: the third entry is py with l = 1 and m = -1. A norb of
// 1, 4 or 9 ends exactly after the s, p or d set.
constexpr rivuv::Integer kL[9] = {0, 1, 1, 1, 2, 2, 2, 2, 2};
constexpr rivuv::Integer kM[9] = {0, 1, -1, 0, 0, 1, -1, 2, -2};

// The tabulated orbital pairs of the overlap expansions, in table order: (n, l) of the
// orbital taken first, (n, l) of the second, and |m|. The s-type pairs with n = 0, 4 and 5
// serve the Coulomb integrals.
struct Combination {
  int n1, l1, n2, l2, m;
};
// The position in this list becomes the index into llll, llow and lcount, and load_block_data
// loops to a literal 38, so the size and that bound have to change together.
constexpr Combination kCombinations[38] = {
    {1, 0, 2, 0, 0}, {1, 0, 2, 1, 0}, {0, 0, 3, 0, 0}, {1, 0, 3, 0, 0}, {1, 0, 3, 1, 0},
    {1, 0, 3, 2, 0}, {0, 0, 5, 0, 0}, {1, 0, 5, 0, 0}, {1, 0, 1, 0, 0}, {0, 0, 1, 0, 0},
    {2, 0, 2, 0, 0}, {2, 0, 2, 1, 0}, {2, 1, 2, 1, 1}, {2, 1, 2, 1, 0}, {3, 0, 3, 0, 0},
    {2, 0, 3, 0, 0}, {2, 0, 3, 1, 0}, {2, 0, 3, 2, 0}, {2, 1, 3, 1, 1}, {2, 1, 3, 2, 1},
    {3, 0, 2, 1, 0}, {2, 1, 3, 1, 0}, {2, 1, 3, 2, 0}, {3, 0, 5, 0, 0}, {2, 0, 5, 0, 0},
    {3, 0, 3, 1, 0}, {3, 0, 3, 2, 0}, {3, 1, 3, 1, 1}, {3, 1, 3, 2, 1}, {3, 1, 3, 1, 0},
    {3, 1, 3, 2, 0}, {3, 2, 3, 2, 0}, {3, 2, 3, 2, 1}, {3, 2, 3, 2, 2}, {5, 0, 5, 0, 0},
    {4, 0, 5, 0, 0}, {1, 0, 4, 0, 0}, {3, 0, 4, 0, 0},
};

// Polynomials in (xi, eta), coefficient (i, j) of xi^i eta^j.
constexpr int kDeg = 12;
using Poly = std::array<std::array<double, kDeg>, kDeg>;

Poly constant(double c) {
  Poly p{};
  p[0][0] = c;
  return p;
}

// Terms whose power reaches kDeg are dropped. The tabulated pairs stay below that: the largest, n1
// = n2 = 5, reaches power 10, and the arrays hold powers 0 to 11.
Poly times(const Poly& p, const Poly& q) {
  Poly r{};
  for (int i = 0; i < kDeg; ++i)
    for (int j = 0; j < kDeg; ++j) {
      if (p[i][j] == 0) continue;
      for (int k = 0; i + k < kDeg; ++k)
        for (int l = 0; j + l < kDeg; ++l) r[i + k][j + l] += p[i][j] * q[k][l];
    }
  return r;
}

Poly power(const Poly& p, int e) {
  Poly r = constant(1);
  for (int k = 0; k < e; ++k) r = times(r, p);
  return r;
}

void add_scaled(Poly& to, const Poly& p, double c) {
  for (int i = 0; i < kDeg; ++i)
    for (int j = 0; j < kDeg; ++j) to[i][j] += c * p[i][j];
}

Poly linear(double c, double cxi, double ceta, double cxieta = 0) {
  Poly p{};
  p[0][0] = c;
  p[1][0] = cxi;
  p[0][1] = ceta;
  p[1][1] = cxieta;
  return p;
}

// Coefficients of Q(l, m)(u) in powers of u: the associated Legendre function without its
// (1 - u^2)^(m/2) factor and phase.
std::vector<double> legendre_q(int l, int m) {
  // The list index is the power of u, so {-0.5, 0, 1.5} means 1.5 u^2 - 0.5. Rows exist up to l =
  // 2.
  if (l == 0) return {1};
  if (l == 1) return m == 0 ? std::vector<double>{0, 1} : std::vector<double>{1};
  if (m == 0) return {-0.5, 0, 1.5};
  if (m == 1) return {0, 3};
  return {3};
}

// (xi + s eta)^(n - m) Q(l, m)(u), u = (1 + s xi eta) / (xi + s eta), as a polynomial.
Poly orbital_factor(int n, int l, int m, double sign) {
  const std::vector<double> q = legendre_q(l, m);
  const Poly num = linear(1, 0, 0, sign);  // 1 + s xi eta
  const Poly den = linear(0, 1, sign);     // xi + s eta
  Poly r{};
  // Each u^k brings k denominators, which the factor (xi + s eta)^(n - m) cancels. For n = 2, l =
  // 1, m = 0 and sign +1 just k = 1 remains, giving (1 + xi eta)(xi + eta). The exponent n - m - k
  // must not be negative; power would silently return 1 for it.
  for (size_t k = 0; k < q.size(); ++k)
    if (q[k] != 0)
      add_scaled(r, times(power(num, static_cast<int>(k)), power(den, n - m - static_cast<int>(k))),
                 q[k]);
  return r;
}

// The key depends on which orbital comes first. The pair 1s, 2s gives (90 - 17 + 1 - 4) / 2 = 35,
// without using m. The pair 1s, 2p with m = 0 gives 9 + 91 + 83 = 183, where the three terms are
// truncated separately before they are added.
int64_t combination_key(int n1, int l1, int n2, int l2, int m) {
  if (l1 == 0 && l2 == 0) return static_cast<int64_t>((90.0 - 17 * n1 + n1 * n1 - 2.0 * n2) / 2);
  const double t1 = (30.0 - 9 * l2 + l2 * l2 - 2 * n2) / 2;
  const double t2 = (28.0 - 9 * l1 + l1 * l1 - 2 * n1) * (30.0 - 9 * l1 + l1 * l1 - 2 * n1) / 8;
  const double t3 = (83.0 - 30 * m + 3 * m * m) * (24.0 - 10 * m + m * m) * (5 - m) / 120;
  return static_cast<int64_t>(t1) + static_cast<int64_t>(t2) + static_cast<int64_t>(t3);
}

}  // namespace

rivuv::Integer overlap_key(rivuv::Integer n1, rivuv::Integer l1, rivuv::Integer n2,
                           rivuv::Integer l2, rivuv::Integer m) {
  return combination_key(static_cast<int>(n1), static_cast<int>(l1), static_cast<int>(n2),
                         static_cast<int>(l2), static_cast<int>(m));
}

rivuv::rivuv() = default;

void rivuv::load_block_data() {
  a0 = 0.52917720859;
  rtrn = "\n";
  for (int k = 1; k <= 18; ++k) {
    const ElementRow& e = kElements[k - 1];
    el[k] = e.el;
    cz[k] = e.cz;
    norb[k] = e.norb;
    nc[k] = e.nc;
    mu[k] = e.mu;
    // Argon has no entry in these four members, and f2 and g1 are filled up to fluorine; the rows
    // left out hold zeros there.
    if (k <= 17) {
      enegs[k] = e.enegs;
      enegp[k] = e.enegp;
      enegd[k] = e.enegd;
      beta0[k] = e.beta0;
    }
    if (k <= 9) {
      f2[k] = e.f2;
      g1[k] = e.g1;
    }
  }
  for (int j = 1; j <= 9; ++j) {
    orb[j] = kOrbitalLabels[j - 1];
    lc[j] = kL[j - 1];
    mc[j] = kM[j - 1];
  }

  // The expansion of each pair: the non-zero coefficients of C F(xi, eta), ordered by the
  // power of xi and then of eta.
  Integer k = 0;
  for (int j = 1; j <= 38; ++j) {
    const Combination& cb = kCombinations[j - 1];
    const int m = cb.m;
    Poly f = times(orbital_factor(cb.n1, cb.l1, m, +1), orbital_factor(cb.n2, cb.l2, m, -1));
    // legendre_q leaves out (1 - u^2)^(m/2) for each orbital. The two halves together make the
    // whole power m, and over the common denominator 1 - u^2 becomes (xi^2 - 1)(1 - eta^2) on both
    // centres, so the product stays a polynomial.
    if (m > 0) {
      Poly a1{};
      a1[2][0] = 1;
      a1[0][0] = -1;  // xi^2 - 1
      Poly a2{};
      a2[0][0] = 1;
      a2[0][2] = -1;  // 1 - eta^2
      f = times(f, power(times(a1, a2), m));
    }
    // The scale is 64, 16 or 16/9 for m = 0, 1 or 2. It turns the fractions from legendre_q into
    // whole numbers, so the rounding below removes nothing but floating-point noise.
    double scale = 1;
    if (cb.l1 != 0 || cb.l2 != 0) {
      const double mf = factorial(m + 1);
      scale = 64 / (mf * mf);
    }
    llll[j] = combination_key(cb.n1, cb.l1, cb.n2, cb.l2, m);
    // llow is the offset before the first term, so pair j owns the entries llow[j] + 1 to llow[j]
    // + lcount[j]. The first pair expands to eta^3 - xi eta^2 - xi^2 eta + xi^3, hence lcount[1] =
    // 4 and llow[2] = 4. Exponents are stored one higher: ia = 1 and ib = 4 stand for eta^3.
    llow[j] = k;
    Integer count = 0;
    for (int i = 0; i < kDeg; ++i)
      for (int e = 0; e < kDeg; ++e) {
        const double coef = std::round(f[i][e] * scale);
        if (coef == 0) continue;
        ++k;
        ++count;
        yz[k] = coef;
        ia[k] = i + 1;
        ib[k] = e + 1;
      }
    lcount[j] = count;
  }
}

void rivuv::ensure_tables() {
  // The sodium label serves as the mark of a finished load, so repeated calls cost one comparison.
  if (!base::equals_nocase(el[11], " Na")) load_block_data();
}

// Only mu, enegs, enegp, beta0 and the upper part of enegd are put back; a change to another table
// lasts into later runs.
void rivuv::restore_run_parameters() {
  for (int k = 1; k <= 18; ++k) mu[k] = kElements[k - 1].mu;
  for (int k = 1; k <= 17; ++k) {
    enegs[k] = kElements[k - 1].enegs;
    enegp[k] = kElements[k - 1].enegp;
    beta0[k] = kElements[k - 1].beta0;
  }
  for (int k = 10; k <= 17; ++k) enegd[k] = kElements[k - 1].enegd;
}

// Case and surrounding blanks do not matter, so "cl" gives 17. Zero means no match, which is also
// the result for an empty symbol.
rivuv::Integer rivuv::element_number(const std::string& symbol) const {
  const std::string want = base::Trim(symbol);
  for (Integer k = 1; k <= 18; ++k)
    if (base::equals_nocase(want, base::Trim(el[k]))) return k;
  return 0;
}

// A negative argument uses its magnitude, so -3 gives 6. Beyond 170 the value would overflow a
// double, and 0 is returned instead.
double factorial(int64_t k) {
  static const std::array<double, 171> table = [] {
    std::array<double, 171> t{};
    // Exact k! in base 1e9 digits, rounded once to double through its decimal text.
    std::vector<uint64_t> big{1};
    for (int i = 0; i <= 170; ++i) {
      if (i > 1) {
        uint64_t carry = 0;
        for (auto& d : big) {
          const uint64_t x = d * static_cast<uint64_t>(i) + carry;
          d = x % 1000000000ULL;
          carry = x / 1000000000ULL;
        }
        while (carry) {
          big.push_back(carry % 1000000000ULL);
          carry /= 1000000000ULL;
        }
      }
      // The digits are stored lowest first, and all but the highest need padding to nine places:
      // 13! is held as {227020800, 6} and reads 6227020800.
      std::string text = std::to_string(big.back());
      for (size_t d = big.size() - 1; d-- > 0;) {
        std::string part = std::to_string(big[d]);
        text += std::string(9 - part.size(), '0') + part;
      }
      t[static_cast<size_t>(i)] = std::strtod(text.c_str(), nullptr);
    }
    return t;
  }();
  // Negating in unsigned arithmetic keeps INT64_MIN from overflowing.
  const uint64_t mag = k < 0 ? 0 - static_cast<uint64_t>(k) : static_cast<uint64_t>(k);
  return mag > 170 ? 0.0 : table[mag];
}

}  // namespace vextal::scf
