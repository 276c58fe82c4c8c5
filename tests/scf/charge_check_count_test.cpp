// The charge and multiplicity verdict of the building view and the optimisers.

#include "scf/charge_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/array.h"
#include "scf/rivuv.h"

namespace vextal::scf {
namespace {

// Gives the verdict of the free function check_charge_and_multiplicity on a list of symbols, with
// a new engine for each call so that no row affects the next. The tables are loaded first, and the
// capacity is then written straight into nindo_atom without resizing the arrays. The tests compare
// the full text for electron counts, unknown elements and unassigned values, and only parts of it
// for a molecule that is too large.
std::string verdict(const std::vector<std::string>& atoms, int64_t charge, int64_t multiplicity,
                    bool chosen = true, int64_t capacity = 160) {
  rivuv r;
  r.ensure_tables();
  r.nindo_atom = capacity;
  base::Array<std::string> symbols(static_cast<int64_t>(atoms.size()));
  for (size_t i = 0; i < atoms.size(); ++i) symbols[static_cast<int64_t>(i) + 1] = atoms[i];
  return check_charge_and_multiplicity(r, symbols, static_cast<int64_t>(atoms.size()), chosen,
                                       charge, multiplicity);
}

TEST(ChargeCheck, VerdictTable) {
  const std::string ok0 =
      "The assigned charge (0) and multiplicity (1) are compatible with this molecule.";
  struct Case {
    std::vector<std::string> atoms;
    int64_t q, m;
    std::string expected;
  };
  // Electrons are valence electrons less the charge: water has 6 + 1 + 1 = 8, and the last row 7 +
  // 4 + 8 + 1 = 20. A multiplicity m means m - 1 unpaired electrons, so 8 electrons cannot form a
  // doublet. He as a triplet needs two alpha orbitals but has one, and H+ as a triplet would need
  // -1 beta electrons.
  const Case cases[] = {
      {{"O", "H", "H"}, 0, 1, ok0},
      {{}, 0, 1, ok0},
      {{"O", "H", "H"},
       0,
       2,
       "Error: A multiplicity of 2 and 8 electrons is physically impossible!  Please correct."},
      {{"He"},
       0,
       3,
       "Error: A multiplicity of 3 and 2 electrons overflows the alpha spins.  Please correct."},
      {{"H"},
       1,
       3,
       "Error: A multiplicity of 3 and 0 electrons results in an impossible number of beta "
       "electrons.  Please correct."},
      {{"H"},
       1,
       1,
       "The assigned charge (1) and multiplicity (1) are compatible with this molecule."},
      {{"H"},
       0,
       3,
       "Error: A multiplicity of 3 and 1 electrons is physically impossible!  Please correct."},
      {{"H"},
       1,
       2,
       "Error: A multiplicity of 2 and 0 electrons is physically impossible!  Please correct."},
      {{"C", "XX"},
       0,
       1,
       "Error: XX is not available in the CNDO/2 method so optimization is not possible."},
      {{"K"},
       0,
       1,
       "Error: K is not available in the CNDO/2 method so optimization is not possible."},
      {{"cl", " C", "Ar"},
       -1,
       1,
       "The assigned charge (-1) and multiplicity (1) are compatible with this molecule."},
  };
  for (const Case& c : cases) EXPECT_EQ(verdict(c.atoms, c.q, c.m), c.expected) << c.expected;
  // Oxygen with charge 0 and multiplicity 1 has an even 6 electrons, so the refusal comes from the
  // unassigned flag alone.
  EXPECT_EQ(verdict({"O"}, 0, 1, false),
            "Error: You must assign both the assumed charge and multiplicity prior to "
            "optimization.");
}

TEST(ChargeCheck, AMoleculeBeyondTheEngineIsRefusedWithoutTouchingItsTables) {
  const std::string v = verdict({"C", "C", "C"}, 0, 1, true, 2);
  EXPECT_EQ(v.rfind("Error: ", 0), 0U) << v;
  EXPECT_NE(v.find("3 atoms"), std::string::npos) << v;
}

}  // namespace
}  // namespace vextal::scf
