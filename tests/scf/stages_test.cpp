// The core Hamiltonian and what a run hands over: report blocks, resonance integrals, density
// and the orbital file.
#include <gtest/gtest.h>

#include <cmath>

#include "scf/rivuv.h"
#include "scf_support.h"

namespace vextal::scf {
namespace {

using scftest::ScfRun;

constexpr double kEv = 27.21138387;

TEST(ScfCoreHamiltonian, IndoTermsAndTheHeavyAtomFactor) {
  ScfRun run;
  // With this flag the run leaves the overlap matrix in r.s. guessp reads it there, hands it back
  // in its second argument and overwrites r.s with the starting matrix.
  run.r.Qafaos_return_overlap = true;
  run({{"Li", 0, 0, 0}, {"H", 0, 0, 1.6}});
  base::Array2<double> overlap;
  rivuv& r = run.r;
  const base::Array2<double> s0 = r.s;
  r.guessp("CNDO", overlap);
  const base::Array2<double> hc = r.h, g0 = r.s;
  // The first call replaced r.s, so the overlap has to go back before the second; otherwise INDO
  // would start from a guess matrix.
  r.s = s0;
  r.guessp("indo", overlap);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) {
      EXPECT_EQ(r.s(i, j), g0(i, j));  // one starting matrix for both methods
      EXPECT_EQ(overlap(i, j), s0(i, j));
      // Functions 1 to 4 are Li s and p, 5 is H s. INDO differs from CNDO only on the Li p
      // diagonal, by a twelfth of g1.
      const double extra = (i == j && i >= 2 && i <= 4) ? r.g1[3] / 12 : 0;
      EXPECT_NEAR(r.h(i, j), hc(i, j) + extra, 1e-15) << i << j;
    }
  EXPECT_NEAR(g0(1, 1), -3.1055 / kEv, 1e-15);
  EXPECT_NEAR(g0(1, 5), -0.5 * (9 + 9) * s0(1, 5) / kEv, 1e-15);
  EXPECT_EQ(g0(1, 2), 0.0);
  // The own-atom terms of H reduce to minus half its gamma; Li attracts with a core charge of 1,
  // its single valence electron.
  EXPECT_NEAR(hc(5, 5), -7.1761 / kEv + 0.5 * r.gamma(2, 2) - r.gamma(2, 2) - r.gamma(2, 1), 1e-14);
  EXPECT_EQ(r.h1[5], r.h(5, 5));
  EXPECT_EQ(r.hamone(2, 5), r.h(2, 5));

  // Neon onwards carries 0.75 on its resonance terms.
  run({{"Ne", 0, 0, 0}, {"H", 0, 0, 1.0}}, false, 1);
  // The overlap flag still holds, so r.s is again an overlap. Neon's own resonance parameter is 0,
  // which leaves the 9 of H.
  const base::Array2<double> s1 = r.s;
  r.guessp("cndo", overlap);
  EXPECT_NEAR(r.s(1, 5), -0.5 * (0 + 9) * s1(1, 5) * 0.75 / kEv, 1e-15);
}

TEST(ScfHandOver, ResonanceDensityAndOrbitalFile) {
  ScfRun run;
  run.g.Q_grab_puv = true;
  std::string file;
  int64_t rows = 0;
  base::Array2<double> written;
  run.r.binary_file_write = [&](const std::string& name, const base::Array2<double>& m, int64_t nr,
                                int64_t) {
    file = name;
    rows = nr;
    written = m;
    return true;
  };
  run(scftest::water());
  rivuv& r = run.r;
  EXPECT_EQ(file, "data_sets:alphavectors");
  EXPECT_EQ(rows, 6);
  EXPECT_EQ(written(3, 2), r.v(3, 2));
  EXPECT_EQ(r.puv.ubound(1), 6);
  double trace = 0;
  for (int i = 1; i <= 6; ++i) {
    trace += r.puv(i, i);
    for (int j = 1; j <= 6; ++j) {
      EXPECT_EQ(r.puv(i, j), r.s(i, j));
      EXPECT_EQ(r.s(i, j), r.s(j, i));
      // Pairs on one atom are left out: there the core Hamiltonian holds terms other than
      // resonance.
      if (r.u[i] != r.u[j]) {
        EXPECT_NEAR(r.betauv(i, j), r.hamone(i, j), 1e-15) << i << j;
      }
    }
  }
  // The density's diagonal must add up to water's 6 + 1 + 1 = 8 valence electrons.
  EXPECT_NEAR(trace, 8, 1e-12);
  EXPECT_EQ(r.h1.ubound(), 6);
  double hterm = 0;
  for (int i = 1; i <= 4; ++i) hterm += 2 * r.h1[i];
  EXPECT_LT(hterm, r.energy);  // the one-electron part lies below the electronic energy
}

TEST(ScfReport, AtomsEdgesAndMatrixLayouts) {
  ScfRun run;
  run.r.Qafaos_print = true;
  run({{"H", 0, 0, 0}}, false, -1);
  // A Slater 1s function repels itself by 5/8 of its exponent, so with 1.2 for H gamma is 0.75.
  EXPECT_NE(run.text.find("\ngamma(1,1) = 0.75000000 Hartree\n"), std::string::npos);
  EXPECT_EQ(run.text.find("Coulomb Integrals"), std::string::npos);
  // Every orbital filled (He) and none filled (H+): no frontier section, a normal end.
  run({{"He", 0, 0, 0}});
  EXPECT_EQ(run.text.find("Selected Coulomb"), std::string::npos);
  // He has a zero enegs, so h = -1.5 gamma and the total is 2h + gamma = -2 gamma, with gamma =
  // 1.0625.
  EXPECT_NEAR(run.r.rivuv_etot_hartrees, -2.125, 1e-12);
  run({{"H", 0, 0, 0}}, false, 1);
  EXPECT_EQ(run.r.rivuv_etot_hartrees, 0);
  EXPECT_EQ(run.text.find("Selected Coulomb"), std::string::npos);
  // Seven atoms print gamma with the wide fields, eight (over nine functions) with the narrow.
  std::vector<scftest::Atom> chain;
  for (int k = 0; k < 6; ++k) chain.push_back({"H", 0.9 * k, 0, 0});
  chain.push_back({"He", 0, 2, 0});
  run(chain);
  const auto at7 = run.text.find("approach)\n\n\n");
  ASSERT_NE(at7, std::string::npos);
  // The marker is 12 characters long, so the text starts at the first column heading,
  // right-aligned in 13 characters here and in 9 below.
  EXPECT_EQ(run.text.substr(at7 + 12, 13), std::string(12, ' ') + "1");
  chain.push_back({"Li", 0, -2, 0});
  run(chain, false, 1);
  const auto at8 = run.text.find("approach)\n\n\n");
  ASSERT_NE(at8, std::string::npos);
  EXPECT_EQ(run.text.substr(at8 + 12, 9), std::string(8, ' ') + "1");
  EXPECT_NE(run.text.find("  1  1   H    s"), std::string::npos);
  EXPECT_NE(run.text.find(" Eigenvalues [in au (Hartree = 27.21138387 eV)], {occupation} and "
                          "Eigenvectors\n"),
            std::string::npos);
  EXPECT_NE(run.text.find("H1(  1,  1) = "), std::string::npos);
}

}  // namespace
}  // namespace vextal::scf
