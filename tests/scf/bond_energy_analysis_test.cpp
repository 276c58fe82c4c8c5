// A CNDO/2 run on a molecule given as arrays, for a bond energy analysis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scf/rivuv.h"
#include "scf_support.h"

namespace vextal::scf {
namespace {

using scftest::Atom;
using scftest::AtomArrays;

struct Analysis {
  scftest::ScfRun run;
  double energy = -99;
  base::Array<double> charges{10};
  base::Array2<double> partition{1, 1};
  std::string operator()(const AtomArrays& m, int64_t count) {
    return run.r.molecule_run_bond_energy_analysis(m.sym, m.x, m.y, m.z, count, 120, energy,
                                                   charges, partition, run.g, run.w);
  }
};

TEST(ScfBondEnergyAnalysis, RunsSizeTheEngineToTheMolecule) {
  Analysis a;
  const AtomArrays water(scftest::water());
  a.charges[9] = 7;
  const std::string text = a(water, 3);
  EXPECT_EQ(a.run.r.nindo_atom, 3);
  EXPECT_EQ(a.run.r.nindo_basis, 6);
  EXPECT_FALSE(a.run.r.Qafaos_indo);
  EXPECT_EQ(a.partition.ubound(1), 3);
  EXPECT_EQ(a.partition.ubound(2), 3);
  double sum = 0, q = 0;
  for (int64_t i = 1; i <= 3; ++i) {
    q += a.charges[i];
    for (int64_t j = 1; j <= 3; ++j) sum += a.partition(i, j);
  }
  EXPECT_NEAR(sum, a.energy, 1e-6);
  EXPECT_LT(a.energy, -19);
  EXPECT_NEAR(q, 0, 1e-8);
  EXPECT_EQ(a.charges[9], 7);  // beyond n: kept
  EXPECT_EQ(text.find("Sum of diagonals"), std::string::npos);

  // A negative count: the same numbers, with the long report.
  const double e = a.energy, q1 = a.charges[1], p12 = a.partition(1, 2);
  const std::string long_text = a(water, -3);
  EXPECT_NE(long_text.find("Sum of diagonals"), std::string::npos);
  EXPECT_DOUBLE_EQ(a.energy, e);
  EXPECT_DOUBLE_EQ(a.charges[1], q1);
  EXPECT_DOUBLE_EQ(a.partition(1, 2), p12);

  // Capacity counts of neon and helium; symbols in any case with blanks around them.
  a(AtomArrays({{" NE ", 0, 0, 0}, {"he", 0, 0, 3}}), 2);
  EXPECT_EQ(a.run.r.nindo_atom, 2);
  EXPECT_EQ(a.run.r.nindo_basis, 13);
  a(AtomArrays({{"H", 0, 0, 0}, {"cl", 0, 0, 1.27}}), 2);
  EXPECT_EQ(a.run.r.nindo_basis, 10);
}

TEST(ScfBondEnergyAnalysis, RefusalsChangeNothing) {
  Analysis a;
  a(AtomArrays(scftest::water()), 3);
  const double e = a.energy, q1 = a.charges[1];
  EXPECT_EQ(a(AtomArrays({{"O", 0, 0, 0}, {"Xe", 0, 0, 2}}), 2),
            "molecule_run_cndo error:  atom Xe is not available, so execution is stopped");
  EXPECT_EQ(a.run.r.nindo_atom, 3);
  EXPECT_EQ(a.energy, e);
  EXPECT_EQ(a.charges[1], q1);
  EXPECT_EQ(a.partition.ubound(1), 3);
  EXPECT_EQ(a(AtomArrays({{"H", 0, 0, 0}}), 2),
            "molecule_run_cndo error:  the arrays hold fewer than n atoms, so execution is "
            "stopped");
  EXPECT_EQ(a.energy, e);

  // The engine refuses a doublet of water: no energy, no charges and an empty partition,
  // not the table of the run before.
  a.run.w.molecule_multiplicity = 2;
  a(AtomArrays(scftest::water()), 3);
  EXPECT_EQ(a.energy, 0);
  for (int64_t i = 1; i <= 3; ++i)
    for (int64_t j = 1; j <= 3; ++j) EXPECT_EQ(a.partition(i, j), 0);
}

}  // namespace
}  // namespace vextal::scf
