// Residue stepping of the n1 and n2 boxes in the residue display mode.

#include "interact/tools_residue.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/convert.h"
#include "base/text.h"
#include "io/pdb_reader.h"
#include "support/test_data.h"
#include "tools_fixture.h"

namespace vextal::interact {
namespace {

using test::ToolsMolecule;

// A molecule in residue display mode whose atoms carry labels such as "ASP85(CA)". The tests enter
// a box with a residue number, which steps to a neighbouring residue and fills the inset arrays.
// They then read back the atoms chosen, in order, through inset().
struct ResidueWindow : ToolsMolecule {
  ResidueWindow() { w.Qprotein_mode = true; }
  void atom(const std::string& symbol, const std::string& label, double x, double y = 0) {
    const int64_t i = add({symbol, x, y, 0});
    g.residuename[i] = label;
  }
  /// The molecule and its residue labels as the PDB reader gives them.
  void load_pdb(const std::string& text) { ASSERT_TRUE(io::Collect_PDB(g, text).ok); }
  // The inset arrays count from 1 and can be longer than their content, so nresidueatoms sets the
  // end.
  std::vector<int64_t> inset() const {
    std::vector<int64_t> v;
    for (int64_t k = 1; k <= g.nresidueatoms; ++k) v.push_back(g.mgn[k]);
    return v;
  }
};

TEST(ResidueLabelTest, Parts) {
  const ResidueLabel a = parse_residue_label("ASP85(CA)");
  EXPECT_EQ(a.number, 85);
  EXPECT_EQ(a.name, "ASP");
  EXPECT_EQ(a.atom_name, "CA");
  EXPECT_EQ(a.designation, "ASP85");
  // A closing ")" is dropped from the atom name but "]" stays, so "FE]" remains distinct from a
  // plain "FE".
  const ResidueLabel het = parse_residue_label("HEM201(FE]");
  EXPECT_EQ(het.atom_name, "FE]");
  EXPECT_EQ(parse_residue_label("dangling H").number, 0);
}

// Number 86 is absent, so a step from 85 or 87 jumps the gap. At either end the step stays put,
// and text without a number leads to the first residue, 84.
TEST(ResidueStepTest, StepsToResiduesPresent) {
  ResidueWindow m;
  m.atom("C", "GLY84(CA)", 0);
  m.atom("C", "ASP85(CA)", 10);
  m.atom("C", "LYS87(CA)", 20);
  m.atom("C", "LYS87(CB)", 21.5);
  struct Case {
    const char* n1;
    bool forward;
    const char* residue;
  };
  const Case cases[] = {{"87", false, "85"}, {"85", true, "87"},    {"84", false, "84"},
                        {"87", true, "87"},  {"", false, "84"},     {"", true, "84"},
                        {"abc", true, "84"}, {"1e300", false, "87"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.n1) + (c.forward ? " forward" : " back"));
    const ResidueStep s = residue_step(m.g, m.w, c.n1, c.forward);
    EXPECT_TRUE(s.stepped);
    EXPECT_EQ(s.residue, c.residue);
  }
  // Entering n2 steps forward, here from 85 to 87, and entering n1 steps back. The residue's own
  // atoms are labelled by atom name alone.
  const ResidueStep s = n2_input_MouseEnter(m.g, m.w, "85");
  EXPECT_EQ(m.inset(), (std::vector<int64_t>{3, 4}));
  EXPECT_EQ(m.w.gtext[1], "LYS87");
  EXPECT_TRUE(m.w.Qshowonthefly);
  EXPECT_EQ(m.g.mglabel[2], "CB");
  EXPECT_DOUBLE_EQ(m.g.rfy[2], 1);
  EXPECT_DOUBLE_EQ(m.g.rfx[2], 0);
}

// Stepping back from 2000 finds no lower residue and stops at 1024, which has no atoms, so the
// inset and its title are emptied. A forward step from 1024 still reaches 2000.
TEST(ResidueStepTest, HighNumbersStopAtTheLimitWithAnEmptyInset) {
  ResidueWindow m;
  m.atom("C", "ALA2000(CA)", 0);
  m.atom("C", "ALA2001(CA)", 10);
  ResidueStep s = n1_input_MouseEnter(m.g, m.w, "2000");
  EXPECT_EQ(s.residue, "1024");
  EXPECT_EQ(m.g.nresidueatoms, 0);
  EXPECT_EQ(m.w.gtext[1], "");
  s = n2_input_MouseEnter(m.g, m.w, "1024");
  EXPECT_EQ(s.residue, "2000");
}

// The count of 7 is a marker: outside the mode the inset must be left as it was, not cleared.
TEST(ResidueStepTest, OffOutsideResidueMode) {
  ResidueWindow m;
  m.atom("C", "ALA5(CA)", 0);
  m.w.Qprotein_mode = false;
  m.g.nresidueatoms = 7;
  EXPECT_FALSE(n2_input_MouseEnter(m.g, m.w, "1").stepped);
  EXPECT_EQ(m.g.nresidueatoms, 7);
  EXPECT_FALSE(m.w.Qshowonthefly);
}

// The limit is on the squared distance: 1.8 gives 3.24 and passes. Atom 4 lies 3.6 from the
// residue but 1.8 from atom 3, so it enters through that atom. Neighbours are labelled by residue,
// own atoms by atom name.
TEST(ResidueStepTest, ShellsTakeHeavyAtomsBelowTheBondDistance) {
  ResidueWindow m;
  m.atom("C", "ALA10(CA)", 0);
  m.atom("H", "ALA10(HA)", 0, 1.0);     // the residue's own hydrogen
  m.atom("C", "GLY11(CA)", 1.8);        // first shell
  m.atom("N", "GLY11(N)", 3.6);         // second shell, through atom 3
  m.atom("C", "GLY11(C)", 5.4);         // a third step away
  m.atom("H", "GLY11(HA)", 0.5, -0.5);  // a neighbour's hydrogen
  m.atom("O", "HOH12(O]", -1.9);        // 3.61 square Angstrom: not below 3.5
  n1_input_MouseEnter(m.g, m.w, "11");
  EXPECT_EQ(m.inset(), (std::vector<int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(m.g.mglabel[3], "GLY11");
  EXPECT_EQ(m.g.mglabel[2], "HA");
}

TEST(ResidueStepTest, TriAlanineMiddleResidue) {
  ResidueWindow m;
  m.load_pdb(test::read_data("pdb/ala3.pdb"));
  ASSERT_EQ(m.g.natoms, 42);
  const ResidueStep s = n1_input_MouseEnter(m.g, m.w, "3");
  EXPECT_EQ(s.residue, "2");
  // The order matters as well as the content: the residue's ten atoms come first, so atoms 15 and
  // 27 land in entries 11 and 12, whose labels are checked below.
  std::vector<int64_t> expected;
  for (int64_t i = 17; i <= 26; ++i) expected.push_back(i);
  for (int64_t i : {15, 27, 9, 16, 29}) expected.push_back(i);
  EXPECT_EQ(m.inset(), expected);
  EXPECT_EQ(m.w.gtext[1], "ALA2");
  EXPECT_EQ(m.g.mglabel[11], "ALA1");
  EXPECT_EQ(m.g.mglabel[12], "ALA3");
  EXPECT_DOUBLE_EQ(m.g.mgx[1], m.g.x[17]);
}

// A label without a number counts as residue 0, so the step forward from -1 gathers every atom.
// That is 50 more than the coordinate array first holds, so the inset has to grow.
TEST(ResidueStepTest, LabelsWithoutNumbersFillAnInsetBeyondItsFirstSize) {
  ResidueWindow m;
  const int64_t n = m.g.mgx.ubound() + 50;
  for (int64_t i = 1; i <= n; ++i) m.atom("C", "UNK", static_cast<double>(i));
  n2_input_MouseEnter(m.g, m.w, "-1");
  EXPECT_EQ(m.g.nresidueatoms, n);
  EXPECT_EQ(m.g.mgn[n], n);
  EXPECT_EQ(m.w.gtext[1], "UNK0");
}

}  // namespace
}  // namespace vextal::interact
