// Naming and charging a fragment from its atoms: formula, composition code, residue name and
// the formal charge of the charged residues.

#include "scf/fragment_identity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/molecule.h"

namespace vextal::scf {
namespace {

// The atoms of a fragment by label, all at the origin (identification reads no coordinates).
FragmentIdentity identify(const std::vector<std::pair<std::string, int>>& counts) {
  test::Molecule m;
  std::vector<int64_t> atoms;
  for (const auto& [label, n] : counts)
    for (int k = 0; k < n; ++k) atoms.push_back(m.add({label, 0, 0, 0}));
  return identify_fragment(m.g, ElementIndex(m.g), atoms);
}

TEST(FragmentIdentity, ResiduesAndChargesFromTheirCounts) {
  const struct {
    std::vector<std::pair<std::string, int>> atoms;
    const char* formula;
    const char* code;
    const char* name;
    int64_t charge;  // 0: no rule applies
  } cases[] = {
      {{{"O", 1}, {"H", 2}}, "O(1)H(2)", "-1000100", "H2O", 0},
      // A side chain with a fluorine in place of its alpha carbon, and with the carbon itself.
      {{{"C", 2}, {"O", 2}, {"F", 1}, {"H", 2}}, "C(2)O(2)F(1)H(2)", "02000200", "ASP", -1},
      {{{"C", 3}, {"O", 2}, {"H", 5}}, "C(3)O(2)H(5)", "02000200", "ASP", 0},
      {{{"F", 1}, {"H", 1}}, "F(1)H(1)", "00000000", "GLY", 0},
      {{{"C", 6}}, "C(6)", "05000000", "05000000", 0},
      {{{"C", 4}, {"N", 1}, {"F", 1}, {"H", 11}}, "C(4)N(1)F(1)H(11)", "04010000", "LYS", 1},
      {{{"C", 4}, {"N", 1}, {"F", 1}, {"H", 10}}, "C(4)N(1)F(1)H(10)", "04010000", "LYS", 0},
      {{{"C", 4}, {"N", 3}, {"F", 1}, {"H", 12}}, "C(4)N(3)F(1)H(12)", "04030000", "ARG", 0},
      {{{"C", 4}, {"N", 2}, {"F", 1}, {"H", 6}}, "C(4)N(2)F(1)H(6)", "04020000", "HIS", 1},
      {{{"C", 3}, {"O", 2}, {"F", 1}, {"H", 4}}, "C(3)O(2)F(1)H(4)", "03000200", "GLU", -1},
      {{{"C", 25}, {"N", 1}, {"H", 37}}, "C(25)N(1)H(37)", "24010000", "RET", 1},
      // Lower case counts; a dummy XX is element 99, before hydrogen; C1 counts nowhere.
      {{{"c", 2}, {"cl", 1}, {"XX", 1}, {"C1", 1}, {"H", 1}},
       "C(2)Cl(1)XX(1)H(1)",
       "01000000",
       "ALA",
       0},
      {{{"Cl", 1}, {"Na", 1}, {"C", 13}}, "C(13)Na(1)Cl(1)", "12000000", "12000000", 0},
      // 101 carbons: a code of nine digits names nothing, though it ends in GLY's code.
      {{{"C", 101}}, "C(101)", "100000000", "100000000", 0},
  };
  for (const auto& c : cases) {
    const FragmentIdentity id = identify(c.atoms);
    EXPECT_EQ(id.formula, c.formula);
    EXPECT_EQ(id.code, c.code) << c.formula;
    EXPECT_EQ(id.name, c.name) << c.formula;
    EXPECT_EQ(id.charge.value_or(0), c.charge) << c.formula;
    EXPECT_EQ(id.charge.has_value(), c.charge != 0) << c.formula;
  }
}

TEST(FragmentIdentity, EveryResidueOfTheTableIsFoundByItsWholeCode) {
  const struct {
    const char* code;
    const char* name;
  } rows[] = {{"04000000", "LEU or ILE"}, {"03000000", "VAL"}, {"01000000", "ALA"},
              {"07000000", "PHE"},        {"09010000", "TRP"}, {"03010000", "PRO"},
              {"03000001", "MET"},        {"01000001", "CYS"}, {"03010100", "GLN"},
              {"02010100", "ASN"},        {"01000100", "SER"}, {"02000100", "THR"},
              {"07000100", "TYR"},        {"03000200", "GLU"}};
  for (const auto& r : rows) {
    const std::string code = r.code;
    auto n = [&](size_t at) { return std::stoi(code.substr(at, 2)); };
    const FragmentIdentity id =
        identify({{"C", n(0)}, {"F", 1}, {"N", n(2)}, {"O", n(4)}, {"S", n(6)}});
    EXPECT_EQ(id.code, r.code);
    EXPECT_EQ(id.name, r.name);
  }
}

}  // namespace
}  // namespace vextal::scf
