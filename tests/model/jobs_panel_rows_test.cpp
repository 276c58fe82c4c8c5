/*
 * Checks the fixed lists behind the job panels and the rules that turn a chosen row or menu mark
 * into a solvent, a charge or a multiplicity. The solvent table feeds the PCM rows of the second
 * Gaussian option popup, and each such row is read back into its solvent name. The lookup also
 * leaves the dielectric constant in Globals. The charge test reuses one Globals and one window
 * state throughout, so its steps build on each other and their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "jobs/charge_multiplicity.h"
#include "jobs/panel_rows.h"
#include "jobs/solvents.h"

namespace vextal::jobs {
namespace {

TEST(SolventTable, OrderedUniqueAndFeedingThePcmRows) {
  const auto table = solvent_table();
  ASSERT_EQ(table.size(), 184u);
  std::set<std::string> seen;
  for (size_t i = 0; i < table.size(); ++i) {
    const std::string name = base::Lowercase(table[i].name);
    EXPECT_TRUE(seen.insert(name).second) << name;
    // The first entry has no predecessor. The strict comparison of lower-case names checks the
    // order, while the set above reports a name that repeats anywhere in the table.
    if (i > 0) {
      EXPECT_LT(base::Lowercase(table[i - 1].name), name);
    }
  }
  // The second option popup offers the same names, by ascending dielectric constant.
  const auto& rows = gaussian_option_rows();
  // The 196 rows are 12 general ones, 0 to 11, followed by one row for each of the 184 solvents.
  ASSERT_EQ(rows.size(), 196u);
  EXPECT_EQ(rows[0], " ");
  EXPECT_EQ(rows[11], "guess=save FREQ(VCD,Raman)");
  EXPECT_EQ(rows[12], "SCRF=(PCM,Solvent=Argon)");
  EXPECT_EQ(rows[18], "SCRF=(PCM,Solvent=2,4-DiMethylPentane)");
  EXPECT_EQ(rows[116], "SCRF=(PCM,Solvent=DiBromomEthane)");
  EXPECT_EQ(rows[128], "SCRF=(PCM,Solvent=Dichloromethane)");
  EXPECT_EQ(rows[140], "SCRF=(PCM,Solvent=DiChloroEthane)");
  EXPECT_EQ(rows[190], "SCRF=(PCM,Solvent=TetraHydroThiophene-s,s-dioxide)");
  EXPECT_EQ(rows[195], "SCRF=(PCM,Solvent=n-MethylFormamide-mixture)");
  // The search text is in lower case and the rows write "Solvent", so the count of 184 also relies
  // on a search that ignores case.
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                          [](const std::string& r) { return base::InStr(r, "solvent") > 0; }),
            184);
  // Each PCM row names its own solvent back.
  for (size_t r = 12; r < rows.size(); ++r) {
    // A fresh Globals for each row keeps the constant of the previous solvent from passing the
    // check below.
    core::Globals g;
    const std::string name = solvent_name(g, rows[r]);
    EXPECT_EQ("SCRF=(PCM,Solvent=" + name + ")", rows[r]);
    EXPECT_GT(g.epsilon_solvent, 0);
  }
}

TEST(SolventTable, Lookup) {
  const struct {
    const char* text;
    const char* name;
    double epsilon;
  } cases[] = {
      {"SCRF=(PCM,Solvent=Water)", "Water", 78.3553},
      {"SCRF=(PCM,Solvent=Methanol)", "Methanol", 32.613},
      {"SCRF=(PCM,Solvent=NitroBenzene)", "NitroBenzene", 34.809},
      {"SCRF=(PCM,Solvent=n,n-DiMethylFormamide)", "n,n-DiMethylFormamide", 37.219},
      {"SCRF=(PCM,Solvent=1,2,4-TriMethylBenzene)", "1,2,4-TriMethylBenzene", 2.3653},
      {"SCRF=(PCM,Solvent=1,4-Dioxane)", "1,4-Dioxane", 2.2099},
      {"CIS=(singlets,nstates=n2,root=n1), density=current/D95 "
       "SCRF(PCM,Solvent=methanol,ExternalIteration)",
       "Methanol", 32.613},
      {"Water and Benzene", "Benzene", 2.2706},
      {"Add Solvent", "???", 0},
      {"", "???", 0},
      {"SCRF=(PCM,Solvent=Mud,Read)", "Mud", 0},
      {"scrf=(pcm,solvent=xy)", "???", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    core::Globals g;
    // The start value of 5 shows that a failed lookup writes 0 instead of leaving the old constant
    // in place.
    g.epsilon_solvent = 5;
    EXPECT_EQ(solvent_name(g, c.text), c.name);
    EXPECT_DOUBLE_EQ(g.epsilon_solvent, c.epsilon);
  }
}

TEST(PanelRows, ProgramLists) {
  EXPECT_EQ(mopac_hamiltonians().size(), 4u);
  EXPECT_EQ(mopac_states().size(), 6u);
  EXPECT_EQ(gaussian_methods().size(), 25u);
  EXPECT_EQ(gaussian_basis_sets().size(), 16u);
  EXPECT_EQ(gaussian_route_jobs().size(), 35u);
  EXPECT_EQ(gaussian_route_jobs()[0], " ");
  EXPECT_EQ(gaussian_route_jobs()[34], "NMR");
  // The named row constants are plain indexes into these lists, so a row inserted before one of
  // them must move the constant too.
  EXPECT_EQ(gaussian_methods()[kMethodB3LYPRow], "B3LYP");
  EXPECT_EQ(gaussian_basis_sets()[kBasisNmrRow], "6-311+G(2d,p)");
  EXPECT_EQ(gaussian_basis_sets()[kBasis631GRow], "6-31G");
  EXPECT_EQ(mopac_state_rows(MopacState::S0).size(), 14u);
  EXPECT_EQ(mopac_state_rows(MopacState::S1).size(), 8u);
  EXPECT_EQ(mopac_state_rows(MopacState::T1)[4], "CISD C.I.=4  TRIPLET");
  EXPECT_EQ(mopac_hamiltonian_keyword("MNDO-d"), "MNDOD");
  EXPECT_TRUE(is_semiempirical_method("pm6"));
  EXPECT_FALSE(is_semiempirical_method("UFF=Qeq"));
  EXPECT_FALSE(is_verivu_hamiltonian("cndo"));
}

struct Marks {
  // The index picks a caption in marks(): 1 is +1, 2 is -1, 3 is +2, 4 is -2 and 5 is charge 0.
  // Charge 0 thus differs from no mark.
  int charge_index = 0;  ///< 0: no charge item checked
  int multiplicity = 0;
  bool gaussian = false;
};

// Builds the input from the marks and the first three fields; field4 stays at its default and is
// set by the test that needs it.
ChargeMarks marks(const Marks& m, std::string f1, std::string f2, std::string f3) {
  static const char* captions[] = {"",
                                   "Assume Charge=+1",
                                   "Assume Charge=-1",
                                   "Assume Charge=+2",
                                   "Assume Charge=-2",
                                   "Assume Charge = 0 "};
  ChargeMarks c;
  c.method_text = "MOPAC";
  c.gaussian_mode = m.gaussian;
  if (m.charge_index)
    c.charge_items[static_cast<size_t>(m.charge_index)] = captions[m.charge_index];
  if (m.multiplicity) c.multiplicity_items[static_cast<size_t>(m.multiplicity)] = true;
  c.field1 = std::move(f1);
  c.field2 = std::move(f2);
  c.field3 = std::move(f3);
  return c;
}

TEST(ChargeAndMultiplicity, MarksWinOverFields) {
  core::Globals g;
  core::MainWindowState w;
  g.charge = 7;
  g.multiplicity = 7;
  // Nothing checked: only the window's copies follow the fields.
  FieldWrites f = assign_charge_and_multiplicity(g, w, marks({}, "", "", "2.7"));
  // Outside Gaussian mode the charge comes from field 3, and 2.7 is cut to 2, not rounded to 3.
  EXPECT_EQ(w.molecule_charge, 2);
  EXPECT_EQ(w.molecule_multiplicity, 1);
  EXPECT_EQ(g.charge, 7);
  EXPECT_FALSE(f[1] || f[2] || f[3] || f[4]);
  f = assign_charge_and_multiplicity(g, w, marks({.gaussian = true}, "-1", "", ""));
  // Gaussian mode reads the charge from field 1 and the multiplicity from field 2, where an empty
  // field gives 0 here.
  EXPECT_EQ(w.molecule_charge, -1);
  EXPECT_EQ(w.molecule_multiplicity, 0);

  ChargeMarks doublet = marks({3, 2, false}, "", "", "");
  doublet.field4 = "NOINTER TRIPLET LARGE";
  f = assign_charge_and_multiplicity(g, w, doublet);
  // Index 3 is the +2 caption, so the checked items replace the 7 that both globals kept until
  // now.
  EXPECT_EQ(g.charge, 2);
  EXPECT_EQ(g.multiplicity, 2);
  EXPECT_EQ(f[3], "2");
  // MOPAC's own spin keyword, in place of the earlier one.
  EXPECT_EQ(f[4], "NOINTER LARGE DOUBLET");
  f = assign_charge_and_multiplicity(g, w, marks({5, 3, true}, "", "", ""));
  // Charge 0 is a real choice: it replaces the earlier 2 and is written to field 1 as "0".
  EXPECT_EQ(g.charge, 0);
  EXPECT_EQ(f[1], "0");
  EXPECT_EQ(f[2], "3");
  f = assign_charge_and_multiplicity(g, w, marks({2, 0, true}, "", "2", ""));
  EXPECT_EQ(g.charge, -1);
  // With a charge mark but no multiplicity mark, the multiplicity still comes from field 2.
  EXPECT_EQ(w.molecule_multiplicity, 2);

  ChargeMarks verivu = marks({2, 2, false}, "", "", "");
  verivu.method_text = "VERIVU";
  g.charge = 9;
  f = assign_charge_and_multiplicity(g, w, verivu);
  // With VERIVU as the method the checked marks change neither the global charge nor fields 3 and
  // 4.
  EXPECT_EQ(g.charge, 9);
  EXPECT_FALSE(f[3] || f[4]);
}

}  // namespace
}  // namespace vextal::jobs
