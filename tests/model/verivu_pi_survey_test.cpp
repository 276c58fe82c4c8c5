// What the MNDO-CI set-up window reads of a molecule: valence codes from the geometry, the pi
// count, the nitrogen and oxygen census and the lone-pair candidates.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "verivu/pi_survey.h"
#include "verivu/valence_codes.h"

namespace vextal::verivu {
namespace {

// An empty code stands for an atom not yet typed. Geometry tests leave it out, while a test that
// wants to see whether an existing code survives passes one, such as "kept" on the neon atom.
struct Atom {
  const char* symbol;
  double x, y, z;
  const char* code = "";
};

// Atoms are numbered from 1 in Globals but from 0 in the vector, hence the i - 1 below. The arrays
// are dimensioned with n + 2 so that entry n + 1 can be written too; the pi count test puts a
// stale flag there.
core::Globals molecule(const std::vector<Atom>& atoms) {
  core::Globals g;
  const auto n = static_cast<int64_t>(atoms.size());
  g.natoms = n;
  for (auto* a : {&g.atom, &g.atom_valence}) a->redim(n + 2);
  for (auto* c : {&g.x, &g.y, &g.z}) c->redim(n + 2);
  g.verivu_pi_atoms.redim(n + 2);
  for (int64_t i = 1; i <= n; ++i) {
    const Atom& a = atoms[static_cast<size_t>(i - 1)];
    g.atom[i] = a.symbol;
    g.atom_valence[i] = a.code;
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
  }
  return g;
}

// Copies the codes of atoms 1 to natoms, so position 0 of the result is atom 1 and the result can
// be compared with a table row in one step.
std::vector<std::string> codes(const core::Globals& g) {
  std::vector<std::string> v;
  for (int64_t i = 1; i <= g.natoms; ++i) v.push_back(g.atom_valence[i]);
  return v;
}

TEST(VerivuValenceCodes, SmallMoleculesGetTheirCodes) {
  // Each hydrogen sits at (±t, ±t, ±t), so its distance is sqrt(3) * t = 1.09 Angstrom, and the
  // sign pattern makes the four directions tetrahedral.
  const double t = 1.09 / std::sqrt(3.0);
  const struct {
    const char* name;
    std::vector<Atom> atoms;
    std::vector<std::string> codes;
    ValenceTyping result;
  } cases[] = {
      {"methane",
       {{"C", 0, 0, 0}, {"H", t, t, t}, {"h", -t, -t, t}, {"H", -t, t, -t}, {"H", t, -t, -t}},
       {"4T(sp3)", "1(s1)", "1(s1)", "1(s1)", "1(s1)"},
       ValenceTyping::typed},
      {"water",
       {{"O", 0, 0, 0}, {"H", 0.757, 0.586, 0}, {"H", -0.757, 0.586, 0}},
       {"2B", "1(s1)", "1(s1)"},
       ValenceTyping::typed},
      // A linear carbon between two oxygens, with a hydrogen far away: 1 of 4 is no warning.
      {"carbon dioxide",
       {{"C", 0, 0, 0}, {"O", 1.16, 0, 0}, {"O", -1.16, 0, 0}, {"H", 0, 9, 0}},
       {"2P(sp1)", "1(sp)", "1(sp)", ""},
       ValenceTyping::typed},
      // Formaldehyde: a trigonal carbon, a terminal oxygen; chlorine is no carbon.
      {"formyl chloride",
       {{"C", 0, 0, 0},
        {"O", 1.2, 0, 0},
        {"H", -0.55, 0.95, 0},
        {"Cl", -0.9, -1.5, 0},
        {"Ne", 0, 0, 30, "kept"}},
       {"3P(sp2)", "1(sp)", "1(s1)", "1", "kept"},
       ValenceTyping::few_hydrogens},
  };
  for (const auto& c : cases) {
    core::Globals g = molecule(c.atoms);
    // The hydrogen share decides the result: carbon dioxide has 1 in 4 (25 %) and passes, formyl
    // chloride has 1 in 5 (20 %) and gives few_hydrogens. That result is a warning, since the
    // codes are still written.
    EXPECT_EQ(assign_valence_codes(g), c.result) << c.name;
    EXPECT_EQ(codes(g), c.codes) << c.name;
    // Twice gives the same codes.
    assign_valence_codes(g);
    EXPECT_EQ(codes(g), c.codes) << c.name;
  }
}

TEST(VerivuValenceCodes, WithoutHydrogensNothingIsTyped) {
  // The nitrogen's "x" must survive: with no hydrogen the function returns before it writes or
  // clears a code. A default Globals, whose arrays the test never dimensions, has to give the same
  // result.
  core::Globals g = molecule({{"O", 0, 0, 0}, {"N", 1.1, 0, 0, "x"}});
  EXPECT_EQ(assign_valence_codes(g), ValenceTyping::no_hydrogens);
  EXPECT_EQ(codes(g), (std::vector<std::string>{"", "x"}));
  core::Globals empty;
  EXPECT_EQ(assign_valence_codes(empty), ValenceTyping::no_hydrogens);
}

TEST(VerivuValenceCodes, TableRowsByCountAndAngle) {
  // The rows sit on both sides of the angle limits: two neighbours are linear at 175 but bent at
  // 170, three are planar at 116 but pyramidal at 115. Carbon with four neighbours is 4T(sp3) even
  // at 90 degrees, where platinum becomes 4P. Counts of 0 and 5 have no code and give an empty
  // string.
  const struct {
    const char* symbol;
    int count;
    double angle;
    const char* code;
  } cases[] = {{"N", 1, 0, "1"},         {"N", 2, 175, "2P"}, {"N", 2, 170, "2B"},
               {"c", 3, 120, "3P(sp2)"}, {"N", 3, 116, "3P"}, {"N", 3, 115, "3B"},
               {"C", 4, 90, "4T(sp3)"},  {"N", 4, 109, "4T"}, {"Pt", 4, 90, "4P"},
               {"S", 6, 90, "6P"},       {"P", 5, 90, ""},    {"H", 0, 0, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(valence_code(c.symbol, c.count, c.angle), c.code) << c.symbol << c.count;
}

TEST(VerivuPiSurvey, OxygensComeFirstThenNitrogens) {
  // Positions are all zero because these functions work from symbols and codes. " 1(SP) " shows
  // that blanks and case in a code don't matter; Na and Os carry matching codes and must still be
  // passed over by symbol.
  core::Globals g = molecule({{"C", 0, 0, 0, "3P(sp2)"},
                              {"o", 0, 0, 0, " 1(SP) "},
                              {"N", 0, 0, 0, "2B"},
                              {"Na", 0, 0, 0, "1(sp)"},
                              {"O", 0, 0, 0, "1(sp)"},
                              {"N", 0, 0, 0, "4T"},
                              {"Os", 0, 0, 0, "2B"}});
  // Expected order is 2, 5, 3: oxygens by rising atom number, then nitrogens. Atom 6 is a nitrogen
  // too, but its 4T code leaves no lone pair to offer.
  const std::vector<LonePairCandidate> found = lone_pair_candidates(g);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].atom, 2);
  EXPECT_TRUE(found[0].oxygen);
  EXPECT_EQ(found[1].atom, 5);
  EXPECT_EQ(found[2].atom, 3);
  EXPECT_FALSE(found[2].oxygen);

  const HeteroCount c = count_hetero_atoms(g);
  EXPECT_EQ(c.atoms, 4);  // o, N, O, N; not Na or Os
  EXPECT_EQ(c.coded, 4);
  // Atom 6 drops out of the coded count and atom 3 stays in, so 4 becomes 3. The length is taken
  // without trimming, or the two blanks would not count.
  g.atom_valence[6] = " ";  // one character is no code; two are
  g.atom_valence[3] = "  ";
  EXPECT_EQ(count_hetero_atoms(g).coded, 3);

  // The number is padded with zeros to at least three digits and never cut, so 1234 keeps all
  // four. The symbol keeps its case.
  EXPECT_EQ(lone_pair_caption("o", 2), " o002");
  EXPECT_EQ(lone_pair_caption("N", 12), " N012");
  EXPECT_EQ(lone_pair_caption("O", 1234), " O1234");
}

TEST(VerivuPiSurvey, PiCountAndThePracticeSystem) {
  core::Globals g = molecule({{"C", 0, 0, 0}, {"C", 0, 0, 0}, {"C", 0, 0, 0}});
  g.verivu_pi_atoms[1] = g.verivu_pi_atoms[3] = true;
  // Entry 4 lies past natoms = 3. A count over the whole array would give 3 instead of 2.
  g.verivu_pi_atoms[4] = true;  // left from a larger molecule
  EXPECT_EQ(count_pi_atoms(g), 2);

  core::Globals empty;
  // Only the atom array is sized here, with room past the twelve practice atoms, so that entry 13
  // can show whether the builder writes beyond its own system.
  empty.atom.redim(20);
  empty.atom[13] = "Fe";
  build_practice_pi_system(empty);
  EXPECT_EQ(empty.natoms, 12);
  EXPECT_EQ(count_pi_atoms(empty), 12);
  EXPECT_EQ(empty.verivu_pilist, "pi={1,2,3,4,5,6,7,8,9,10,11,12}");
  EXPECT_EQ(empty.atom[1], "O");
  EXPECT_EQ(empty.atom_valence[1], "1(sp)");
  EXPECT_EQ(empty.atom[12], "C");
  EXPECT_EQ(empty.atom_valence[12], "3P(sp2)");
  EXPECT_EQ(empty.atom[13], "Fe");
  // The practice system has to feed the survey directly: its single candidate is atom 1, the
  // oxygen coded 1(sp).
  const std::vector<LonePairCandidate> found = lone_pair_candidates(empty);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].atom, 1);
}

}  // namespace
}  // namespace vextal::verivu
