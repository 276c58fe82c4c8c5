// Integrals over molecular orbitals and the ground-state energy check built from them.
#include <gtest/gtest.h>

#include <cmath>

#include "scf/rivuv.h"
#include "scf_support.h"

namespace vextal::scf {
namespace {

// The check's sums taken integral by integral, as their definition reads.
double slow_etot(const rivuv& r) {
  // Closed-shell energy with every orbital up to occa doubly occupied. Each pair k < l ends up
  // with 4 J - 2 K and each orbital with one J of its own, because the 0.5 is doubled in the last
  // line. With one orbital the result is hterm + g2(1,1,1,1).
  double hterm = 0, sj = 0, sk = 0, jterm = 0;
  for (int64_t j = 1; j <= r.occa; ++j) hterm += static_cast<double>(r.occ[j]) * r.h1[j];
  for (int64_t k = 1; k < r.occa; ++k)
    for (int64_t l = k + 1; l <= r.occa; ++l) {
      sj += r.g2(k, k, l, l);
      sk += r.g2(k, l, k, l);
    }
  jterm = 2 * sj;
  for (int64_t l = 1; l <= r.occa; ++l) jterm += 0.5 * r.g2(l, l, l, l);
  return hterm + (2 * jterm - 2 * sk);
}

double printed_etot(const std::string& text) {
  // The searched text is 31 characters long, hence the offset to the number. A missing line gives
  // NaN, which fails every EXPECT_NEAR, so an absent check cannot pass unnoticed.
  const auto at = text.find(" etot[hterm+(2*jterm-kterm)] = ");
  return at == std::string::npos ? NAN : std::stod(text.substr(at + 31, 16));
}

TEST(ScfMoIntegrals, CheckAgreesWithItsIntegralsAndTheScfEnergy) {
  const std::vector<scftest::Atom> methane = {{"C", 0, 0, 0},
                                              {"H", 0.629, 0.629, 0.629},
                                              {"H", -0.629, -0.629, 0.629},
                                              {"H", -0.629, 0.629, -0.629},
                                              {"H", 0.629, -0.629, -0.629}};
  for (bool indo : {false, true})
    for (const auto& mol : {scftest::water(), methane}) {
      scftest::ScfRun run;
      // The energy is parsed from the listing, so the report has to be on.
      run.r.Qafaos_print = true;
      run(mol, indo);
      const double etot = printed_etot(run.text);
      EXPECT_NEAR(etot, slow_etot(run.r), 1e-9) << indo;
      EXPECT_NEAR(etot, run.r.energy, 1e-8) << indo;
      double J = 0, K = 0, J2 = 0, K2 = 0;
      run.r.coulomb_and_exchange(2, 5, J, K);
      run.r.coulomb_and_exchange(5, 2, J2, K2);
      EXPECT_NEAR(J, J2, 1e-14);
      EXPECT_NEAR(K, K2, 1e-14);
      run.r.coulomb_and_exchange(3, 3, J, K);
      // For one orbital with itself both integrals are the same (33|33), so they must match
      // exactly and not just closely.
      EXPECT_EQ(J, K);
      // Swapping the two pairs, or the two orbitals inside a pair, must leave a real integral
      // unchanged.
      EXPECT_NEAR(run.r.g2(1, 2, 3, 4), run.r.g2(3, 4, 2, 1), 1e-14);
    }
}

TEST(ScfMoIntegrals, OneCentreIndoValuesAndFailures) {
  scftest::ScfRun run;
  run({{"N", 0, 0, 0}, {"N", 0, 0, 1.1}}, true);
  rivuv& r = run.r;
  // Orbitals that are single functions of atom 1.
  for (int64_t i = 1; i <= 8; ++i)
    for (int64_t w = 1; w <= 8; ++w) r.v(i, w) = i == w ? 1 : 0;
  // Index 7 is nitrogen's atomic number. With unit vectors as orbitals, each integral below
  // reduces to one-centre terms in these three values.
  const double g = r.gamma(1, 1), f2 = r.f2[7], g1 = r.g1[7];
  double J = 0, K = 0;
  r.coulomb_and_exchange(2, 3, J, K);  // px, py
  // The p values belong together: J(x,x) - J(x,y) = 6 F2 / 25, which is twice K(x,y), as rotating
  // the p functions requires.
  EXPECT_NEAR(J, g - 2 * f2 / 25, 1e-14);
  EXPECT_NEAR(K, 3 * f2 / 25, 1e-14);
  r.coulomb_and_exchange(2, 2, J, K);
  EXPECT_NEAR(J, g + 4 * f2 / 25, 1e-14);
  r.coulomb_and_exchange(1, 4, J, K);  // s, pz
  EXPECT_NEAR(J, g, 1e-14);
  EXPECT_NEAR(K, g1 / 3, 1e-14);
  // The switch is read at each call, so the same orbitals now give plain gamma and no exchange
  // between different functions of one atom.
  r.Qafaos_indo = false;
  r.coulomb_and_exchange(2, 3, J, K);
  EXPECT_NEAR(J, g, 1e-14);
  EXPECT_EQ(K, 0);
  // Index values outside the normal range have fixed answers: three zeros return the orbital
  // energy of the fourth index, and an orbital past the last column returns -322.
  EXPECT_EQ(r.g2(0, 0, 0, 2), r.eig[2]);
  EXPECT_EQ(r.g2(1, 1, 1, r.v.ubound(2) + 1), -322.0);
}

}  // namespace
}  // namespace vextal::scf
