// The residue display mode's label check: where the first missing label stands decides
// between a refusal and a warning.

#include "protein/residue_mode.h"

#include <gtest/gtest.h>

#include <string>

#include "support/molecule.h"

namespace vextal::protein {
namespace {

TEST(ResidueLabels, ThresholdAtHalfTheAtoms) {
  const struct {
    int64_t natoms, first_short;  // 0: every atom labelled
    bool refused;
    const char* said;
  } cases[] = {
      {10, 4, true,
       "missing residue labels starting at atom 4, so we cannot use protein display mode"},
      {10, 5, false, "Warning:  missing residue labels starting at atom 5"},
      {3, 1, true,
       "missing residue labels starting at atom 1, so we cannot use protein display mode"},
      {3, 2, false, "Warning:  missing residue labels starting at atom 2"},
      {1, 1, false, "Warning:  missing residue labels starting at atom 1"},
      {10, 0, false, ""},
      {0, 0, false, ""},
  };
  for (const auto& c : cases) {
    test::Molecule m;
    for (int64_t i = 1; i <= c.natoms; ++i) {
      m.add({"C", static_cast<double>(i), 0, 0});
      // Three characters count as missing, four as present; only the first short one counts.
      m.g.residuename[i] = i >= c.first_short && c.first_short > 0 ? "HOH" : "ALA1";
    }
    const ResidueLabelCheck r = check_residue_labels(m.g);
    EXPECT_EQ(r.refused, c.refused) << c.natoms << " " << c.first_short;
    EXPECT_EQ(r.message, c.said) << c.natoms << " " << c.first_short;
  }
}

}  // namespace
}  // namespace vextal::protein
