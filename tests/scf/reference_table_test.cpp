// The engine's energies and pass counts on a fixed set of runs, recorded from the engine before
// its eigensolver and matrix handling were replaced: any later change to the linear algebra must
// leave them as they are (energies to 1e-9 hartree, the number of diagonalisations exactly).
// One count moved with LAPACK: the INDO methyl doublet settles in 43 diagonalisations instead
// of 75 at the same energy (the hand-written open-shell solver splits its tridiagonal matrix at
// 1e-8 of its norm; the noise that leaves is the likely reason its passes took longer to fall
// below the 1e-9 hartree test).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "scf/big_molecules.h"
#include "scf/scf_support.h"

namespace vextal::scf {
namespace {

using scftest::Atom;

// Planar methyl radical, C-H 1.08 A.
std::vector<Atom> methyl() {
  const double r = 1.08;
  std::vector<Atom> atoms{{"C", 0, 0, 0}};
  for (int k = 0; k < 3; ++k) {
    const double t = k * 2 * std::numbers::pi / 3;
    atoms.push_back({"H", r * std::cos(t), r * std::sin(t), 0});
  }
  return atoms;
}

struct Reference {
  const char* name;
  std::vector<Atom> atoms;
  bool indo;
  int multiplicity;
  double energy;  // hartree
  long diagonalisations;
};

class ReferenceTable : public testing::TestWithParam<Reference> {};

TEST_P(ReferenceTable, EnergyAndPassCountAsRecorded) {
  const Reference& c = GetParam();
  scftest::ScfRun run;
  run(c.atoms, c.indo, 0, c.multiplicity);
  EXPECT_FALSE(run.r.rivuv_convergence_failure);
  EXPECT_NEAR(run.r.rivuv_etot_hartrees, c.energy, 1e-9) << c.name;
  EXPECT_EQ(run.r.rivuv_numdiags, c.diagonalisations) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Engine, ReferenceTable,
    testing::Values(
        Reference{"water_cndo", scftest::water(), false, 1, -19.867782821166436, 12},
        Reference{"water_indo", scftest::water(), true, 1, -19.013336602266008, 12},
        Reference{"formaldehyde_cndo", scftest::formaldehyde(), false, 1, -26.8345208007519, 16},
        Reference{"formaldehyde_indo", scftest::formaldehyde(), true, 1, -25.740991259096209, 14},
        Reference{"methyl_doublet_cndo", methyl(), false, 2, -9.1148689065603392, 19},
        Reference{"methyl_doublet_indo", methyl(), true, 2, -8.8725984384815639, 43},
        Reference{"c60_cndo", scftest::c60(), false, 1, -427.51921824289411, 12},
        Reference{"c90h62_cndo", scftest::polyphenyl(15), false, 1, -686.70928331461982, 25},
        Reference{"c90h62_triplet_cndo", scftest::polyphenyl(15), false, 3, -686.46250647247052,
                  99}),
    [](const testing::TestParamInfo<Reference>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vextal::scf
