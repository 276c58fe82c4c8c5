// Slater overlaps in the pair frame, the molecular overlap matrix and the Coulomb integrals.
#include <gtest/gtest.h>

#include <cmath>

#include "scf/rivuv.h"
#include "scf_support.h"

namespace vextal::scf {
namespace {

using scftest::Atom;
using scftest::kBohr;

rivuv loaded() {
  rivuv r;
  r.ensure_tables();
  for (int i = 1; i <= 38; ++i) r.lpoint[r.llll[i]] = i;
  return r;
}

double norm(int na, double x1, int nb, double x2) {
  return std::sqrt(std::pow(x1, 2 * na + 1) * std::pow(x2, 2 * nb + 1) /
                   (factorial(2 * na) * factorial(2 * nb)));
}

TEST(ScfSlaterOverlap, WorkedValues) {
  rivuv r = loaded();
  struct Case {
    int n1, l1, m, n2, l2;
    double x1, x2, want;
  };
  const Case cases[] = {
      {1, 0, 0, 1, 0, 1.7, 1.7, 0.2724325842},
      {1, 0, 0, 2, 1, 2.4, 3.25, 0.04871943892},
      {2, 1, 0, 1, 0, 3.25, 2.4, 0.04871943892},  // exchanged, q changes sign
      {2, 1, 1, 2, 1, 3.5, 3.5, 0.01691499057},
      {2, 1, -1, 2, 1, 3.5, 3.5, 0.01691499057},
      {3, 2, 2, 3, 2, 4.62, 3.63, 0.01272695661},
      {2, 0, 0, 2, 0, 2.0, 2.0, 0.6112643626},
      {0, 0, 0, 1, 0, 0.0, 3.0, 0.2594169864},
      {4, 0, 0, 4, 0, 2.0, 3.0, 0.0},  // not a tabulated pair
  };
  for (const Case& c : cases)
    EXPECT_NEAR(r.ss(c.n1, c.l1, c.m, c.n2, c.l2, c.x1, c.x2), c.want, 2e-11)
        << c.n1 << c.l1 << c.m << c.n2 << c.l2;
  // Normalised: the truncated series of the |q| = 0.425 band gives 0.4978596442.
  EXPECT_NEAR(r.ss(1, 0, 0, 2, 1, 2.4, 3.25) * norm(1, 2.4, 2, 3.25), 0.4978596442, 1e-10);
  EXPECT_NEAR(r.ss(1, 0, 0, 1, 0, 1.7, 1.7) * norm(1, 1.7, 1, 1.7),
              std::exp(-1.7) * (1 + 1.7 + 1.7 * 1.7 / 3), 1e-12);
  EXPECT_NEAR(r.ss(2, 0, 0, 2, 0, 2.0, 2.0) * norm(2, 2, 2, 2), 0.8150191502, 1e-10);
}

TEST(ScfSlaterOverlap, AuxiliaryIntegralsAndBands) {
  rivuv r = loaded();
  r.abint(1.5, 0, 3);
  const double a[] = {0.1487534401, 0.2479224002, 0.4793166403, 1.107386721};
  const double b[] = {2, 0, 0.6666666667, 0};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(r.a[i], a[i - 1], 1e-9) << i;
    EXPECT_NEAR(r.b[i], b[i - 1], 1e-9) << i;
  }
  for (int i = 5; i <= 17; ++i) EXPECT_EQ(r.a[i] + r.b[i], 0) << i;
  // Band edges: 1e-6 is still the q = 0 form, 0.5 the 7-term series, 3 the 2..3 band; all
  // agree with the exact integral to the series' accuracy.
  for (double q : {1e-6, 0.5, 0.5000001, 3.0, -3.0, 2.0, 1.0}) {
    r.abint(2.0, q, 10);
    for (int k = 0; k <= 10; ++k) {
      // Exact B_k(q) by Simpson's rule.
      const int steps = 2000;
      double sum = 0;
      for (int i = 0; i <= steps; ++i) {
        const double eta = -1 + 2.0 * i / steps;
        const double w = (i == 0 || i == steps) ? 1 : (i % 2 ? 4 : 2);
        sum += w * std::pow(eta, k) * std::exp(-q * eta);
      }
      EXPECT_NEAR(r.b[k + 1], sum * (2.0 / steps) / 3, 1e-5) << q << " " << k;
    }
  }
}

TEST(ScfOverlapMatrix, HydrogenPairAndHydrogenCarbon) {
  scftest::ScfRun run;
  run.r.Qafaos_return_overlap = true;
  const double rb = 1.4;  // bohr
  // The integrals-only run shows what its integral step prints, and nothing for an optimiser.
  EXPECT_NE(run({{"H", 0, 0, 0}, {"H", 0, 0, rb * kBohr}}).find("Overlap Matrix"),
            std::string::npos);
  run.r.Q_fast_opt = true;
  run.r.Qafaos_print = false;
  EXPECT_EQ(run({{"H", 0, 0, 0}, {"H", 0, 0, rb * kBohr}}), "");
  const double rho = 1.2 * rb;
  EXPECT_NEAR(run.r.s(1, 2), std::exp(-rho) * (1 + rho + rho * rho / 3), 1e-12);
  EXPECT_EQ(run.r.s(1, 2), run.r.s(2, 1));
  EXPECT_EQ(run.r.s(1, 1), 1.0);
  EXPECT_NEAR(run.r.gamma(1, 2), 0.56003457, 5e-9);
  EXPECT_NEAR(run.r.gamma(1, 1), 0.75, 1e-15);
  EXPECT_NEAR(run.r.erep, 1 / 1.4, 1e-12);

  // H at the origin, C on +z at 2 bohr, and the other way round (CH+, an even count).
  run({{"H", 0, 0, 0}, {"C", 0, 0, 2 * kBohr}}, false, 1);
  EXPECT_NEAR(run.r.s(1, 5), -0.4978596442, 1e-9);
  EXPECT_EQ(run.r.s(1, 3), 0.0);
  EXPECT_EQ(run.r.s(1, 4), 0.0);
  EXPECT_NEAR(run.r.gamma(1, 2), 0.44237837, 5e-9);
  run({{"C", 0, 0, 0}, {"H", 0, 0, 2 * kBohr}}, false, 1);
  EXPECT_NEAR(run.r.s(4, 5), 0.4978596442, 1e-9);
  EXPECT_NEAR(run.r.gamma(1, 2), 0.44237837, 5e-9);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) {
      EXPECT_EQ(run.r.s(i, j), run.r.s(j, i));
      if (i <= 4 && j <= 4) {
        EXPECT_EQ(run.r.s(i, j), i == j ? 1.0 : 0.0);
      }
    }
}

TEST(ScfOverlapMatrix, PairsOnTheZAxisAndDFunctions) {
  scftest::ScfRun run;
  run.r.Qafaos_return_overlap = true;
  // N2 on z: s-px, px-py, px-pz vanish; px-px equals py-py.
  run({{"N", 0, 0, 0}, {"N", 0, 0, 1.1}});
  EXPECT_EQ(run.r.s(1, 6), 0.0);
  EXPECT_EQ(run.r.s(2, 7), 0.0);
  EXPECT_EQ(run.r.s(2, 8), 0.0);
  EXPECT_EQ(run.r.s(2, 6), run.r.s(3, 7));
  // S next to O, off axis: a 9 x 4 block whose row norms do not depend on the direction.
  run({{"S", 0, 0, 0}, {"O", 0.8, -0.6, 1.1}});
  const double dist_block = [&] {
    double t = 0;
    for (int i = 1; i <= 9; ++i)
      for (int j = 10; j <= 13; ++j) t += run.r.s(i, j) * run.r.s(i, j);
    return t;
  }();
  run({{"S", 0, 0, 0}, {"O", 0, 0, std::sqrt(0.64 + 0.36 + 1.21)}});
  double axis_block = 0;
  for (int i = 1; i <= 9; ++i)
    for (int j = 10; j <= 13; ++j) axis_block += run.r.s(i, j) * run.r.s(i, j);
  EXPECT_NEAR(dist_block, axis_block, 1e-12);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(run.r.s(i, i), 1.0);
}

TEST(ScfCoulomb, OneCentreFormulasAndLongRange) {
  scftest::ScfRun run;
  run.r.Qafaos_return_overlap = true;
  // The one-centre values inside a molecule follow 5mu/8, 93mu/256, 793mu/3072.
  run({{"H", 0, 0, 0}, {"C", 0, 0, 1.1}, {"Cl", 0, 1.7, 0}}, false, 0);
  EXPECT_NEAR(run.r.gamma(1, 1), 5 * 1.2 / 8, 1e-14);
  EXPECT_NEAR(run.r.gamma(2, 2), 93 * 1.625 / 256, 1e-14);
  EXPECT_NEAR(run.r.gamma(3, 3), 793 * 2.03333333 / 3072, 1e-14);
  // Equal 1s exponents: the closed form at several distances.
  for (double rb : {0.5, 1.4, 3.0, 8.0}) {
    run({{"H", 0, 0, 0}, {"H", rb * kBohr, 0, 0}});
    const double z = 1.2;
    const double want = 1 / rb - std::exp(-2 * z * rb) * (1 / rb + 11 * z / 8 + 3 * z * z * rb / 4 +
                                                          z * z * z * rb * rb / 6);
    EXPECT_NEAR(run.r.gamma(1, 2), want, 1e-10) << rb;
  }
  // Every pair of elements: clearly below 1/R up to 4 bohr, 1/R at 20.
  for (int za = 1; za <= 18; ++za)
    for (int zb = za; zb <= 18; ++zb) {
      const std::string a = run.r.el[za], b = run.r.el[zb];
      for (double rb : {1.0, 4.0, 20.0}) {
        const int odd = static_cast<int>(run.r.cz[za] + run.r.cz[zb]) % 2;
        run({{a, 0, 0, 0}, {b, 0, 0, rb * kBohr}}, false, odd);
        const double diff = 1 / rb - run.r.gamma(1, 2);
        if (rb <= 4) {
          EXPECT_GE(diff, 1e-6) << a << b << rb;
        } else {
          EXPECT_LT(std::fabs(diff), 1e-6) << a << b << rb;
        }
      }
    }
}

}  // namespace
}  // namespace vextal::scf
