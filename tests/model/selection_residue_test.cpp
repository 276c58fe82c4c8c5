/*
 * Checks how residue labels are split into name, number and atom, and how entering the n3 field
 * steps ten residues on and fills the inset with the residue found there. The step reads n1, finds
 * atoms through their labels, and writes the inset arrays and the text line in slot 1. It acts
 * only in protein mode.
 */
#include "interact/selection_residue.h"

#include <gtest/gtest.h>

#include <string>

#include "model/selection_fixture.h"

namespace vextal::interact {
namespace {

using test::SelectionMolecule;

// The name is the first three characters, whatever they are, and the number follows directly, or
// is 0 if none does. In "GLY12.7(N)x" the number stops at the point and the atom text drops only
// the brackets, which gives "Nx".
TEST(ResidueLabel, ReadByPosition) {
  const struct {
    const char* label;
    int64_t number;
    const char *name, *atom;
  } cases[] = {{"ASP85(CA)", 85, "ASP", "CA"},   {"HOH", 0, "HOH", ""},
               {"dangling H", 0, "dan", ""},     {"", 0, "", ""},
               {"GLY12.7(N)x", 12, "GLY", "Nx"}, {"LYS-3(HZ1)", -3, "LYS", "HZ1"}};
  for (const auto& c : cases) {
    EXPECT_EQ(residue_label_number(c.label), c.number) << c.label;
    EXPECT_EQ(residue_label_name(c.label), c.name) << c.label;
    EXPECT_EQ(residue_label_atom(c.label), c.atom) << c.label;
  }
}

// Residues 1..30 (GLY for odd numbers, ALA for even), two atoms each, with a gap at 25.
SelectionMolecule protein() {
  SelectionMolecule m;
  for (int r = 1; r <= 30; ++r) {
    if (r == 25) continue;
    const std::string name = (r % 2 ? "GLY" : "ALA") + std::to_string(r);
    for (const char* a : {"N", "CA"}) {
      // The x coordinate equals the residue number, so a coordinate in the inset shows which
      // residue it came from.
      const int64_t i = m.add({a == std::string("N") ? "N" : "C", double(r), 0, 0});
      m.g.residuename[i] = name + "(" + a + ")";
    }
  }
  m.w.Qprotein_mode = true;
  return m;
}

// The target is n1 + 10, held at the highest residue number: 25 gives 30, not 35. Blank or
// unreadable text counts as 0. A target without atoms, such as 25, still fills the field but
// leaves the inset and label empty.
TEST(ResidueStep, StepsTenResiduesOn) {
  const struct {
    const char* n1;
    const char* field;
    int64_t atoms;
    const char* label;
  } cases[] = {
      {"5", "15", 2, "GLY15"},    {"", "10", 2, "ALA10"},   {"abc", "10", 2, "ALA10"},
      {"12.9", "22", 2, "ALA22"}, {"25", "30", 2, "ALA30"}, {"30", "30", 2, "ALA30"},
      {"15", "25", 0, ""},        {"-15", "-5", 0, ""},
  };
  for (const auto& c : cases) {
    SelectionMolecule m = protein();
    m.w.gtext[2] = "kept";
    const ResidueStepOutcome out = n3_input_MouseEnter(m.g, m.w, c.n1);
    EXPECT_TRUE(out.acted && out.draw_residue) << c.n1;
    EXPECT_EQ(out.field_text, c.field) << c.n1;
    EXPECT_EQ(m.g.nresidueatoms, c.atoms) << c.n1;
    EXPECT_EQ(m.w.gtext[1], c.label) << c.n1;
    EXPECT_EQ(m.w.gtext[2], "kept");
    EXPECT_TRUE(m.w.Qshowonthefly);
  }
  SelectionMolecule m = protein();
  n3_input_MouseEnter(m.g, m.w, "5");
  EXPECT_EQ(m.g.mgatom[1], "N");
  EXPECT_EQ(m.g.mglabel[2], "CA");
  EXPECT_EQ(m.g.mgx[2], 15.0);
}

TEST(ResidueStep, OutsideProteinModeNothingChanges) {
  SelectionMolecule m = protein();
  m.w.Qprotein_mode = false;
  // An arbitrary count that must survive the call, because outside protein mode the old inset has
  // to stay.
  m.g.nresidueatoms = 7;
  const ResidueStepOutcome out = n3_input_MouseEnter(m.g, m.w, "5");
  EXPECT_FALSE(out.acted || out.draw_residue);
  EXPECT_TRUE(out.field_text.empty());
  EXPECT_EQ(m.g.nresidueatoms, 7);
  EXPECT_FALSE(m.w.Qshowonthefly);
}

TEST(ResidueStep, InsetGrowsToTheResidueAndNamesItsAtoms) {
  // Without residue labels every atom reads as residue 0: all 2100 go into the inset, each
  // with its molecule atom in mgn (an earlier, larger inset's entries are overwritten).
  SelectionMolecule m;
  for (int k = 0; k < 2100; ++k) m.add({"C", double(k), 0, 0});
  m.w.Qprotein_mode = true;
  m.g.mgn[1] = 99;
  // Highest residue number is 0 here, so the target 10 is held back to 0 and matches all atoms.
  const ResidueStepOutcome out = n3_input_MouseEnter(m.g, m.w, "");
  EXPECT_EQ(out.field_text, "0");
  EXPECT_EQ(m.g.nresidueatoms, 2100);
  EXPECT_EQ(m.g.mgx[2100], 2099.0);
  EXPECT_EQ(m.g.mgn[1], 1);
  EXPECT_EQ(m.g.mgn[2100], 2100);
  EXPECT_EQ(m.g.mglabel[2100], "");
}

}  // namespace
}  // namespace vextal::interact
