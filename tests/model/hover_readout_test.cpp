#include "interact/hover_readout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hover_support.h"

namespace vextal::interact {
namespace {

using test::HoverMolecule;

const std::string kA(base::angstrom_sign);

// Ethane's two carbons 1.54 Angstrom apart, with residue labels and charges for the forms that
// show them.
struct Ethane : HoverMolecule {
  // The drawn positions are all 0 because the read-outs work from the Angstrom coordinates. The
  // charges are exact binary fractions, so their sums print without rounding noise.
  Ethane() {
    add({"C", 0, 0, false, 0, 0, 0});
    add({"C", 0, 0, false, 1.54, 0, 0});
    add({"H", 0, 0, false, -0.5, 0.9, 0});
    g.residuename[1] = "ETH1(C1)";
    g.residuename[2] = "eth1(c1)";  // the same label in other letter case
    g.residuename[3] = "ETH1(H1)";
    g.atomcharge[1] = -0.125;
    g.atomcharge[2] = 0.5;
    g.atomcharge[3] = 0.0625;
  }
};

struct FormCase {
  const char* name;
  bool residues, charges;
  std::string pair_line, single_line, single_line4;
  bool pair_analyses;
};

class ReadoutForms : public testing::TestWithParam<FormCase> {};

// pair_readout runs the analysis only in forms whose line shows the fragment, and it must do so
// before building the line, which uses the new Sfrag and Qfrag. single_readout runs it in all four
// forms.
TEST_P(ReadoutForms, WriteTheExactLines) {
  const FormCase& c = GetParam();
  Ethane m;
  m.g.Qlistresidue = c.residues;
  m.g.Qcharges = c.charges;
  m.w.Sfrag = "old";
  const HoverServices s = m.services();

  pair_readout(m.g, m.w, 1, 2, s.analyze_fragment);
  EXPECT_EQ(m.w.gtext[1], c.pair_line);
  EXPECT_EQ(m.w.gtext[4], "C1 and C2 are separated by 1.54" + kA + " (bond order =1)");
  EXPECT_EQ(m.analysed, c.pair_analyses ? std::vector<int64_t>{1} : std::vector<int64_t>{});
  if (!c.pair_analyses) {
    EXPECT_EQ(m.w.Sfrag, "old");
  }

  m.w.gtext[4].clear();
  single_readout(m.g, m.w, 1, s.analyze_fragment);
  EXPECT_EQ(m.w.gtext[1], c.single_line);
  EXPECT_EQ(m.w.gtext[4], c.single_line4);
  EXPECT_EQ(m.analysed.back(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ReadoutForms,
    testing::Values(FormCase{"ResidueCharge", true, true,
                             "C1   ETH1(C1)    Q(atom) = -0.125  Q(residue)=0.375",
                             "C1   ETH1(C1)    Q(atom) = -0.125  Q(residue)=0.375", "", false},
                    FormCase{"ResidueFragment", true, false, "C1   ETH1(C1)   fragment = C2H6",
                             "C1   ETH1(C1)   fragment = C2H6", "", true},
                    FormCase{"ChargeFragment", false, true, "C1    Q(atom) = -0.125  Q(C2H6)=-0.25",
                             "C1    Q(atom) = -0.125",
                             "Fragment stochiometry = C2H6, Q(fragment)=-0.25", true},
                    FormCase{"FragmentOnly", false, false, "C1  is part of fragment C2H6",
                             "C1  is part of fragment C2H6",
                             "Fragment stochiometry = C2H6, Q(fragment)=-0.25", true}),
    [](const testing::TestParamInfo<FormCase>& tp) { return tp.param.name; });

// Atoms 1 and 2 match once case is ignored, giving -0.125 + 0.5 = 0.375. ETH1(H1) shares only the
// residue part of the label and stays out of the sum.
TEST(HoverReadout, ResidueChargeSumTakesWholeLabelsIgnoringCase) {
  Ethane m;
  EXPECT_DOUBLE_EQ(residue_charge_sum(m.g, 2), 0.375);   // C1 and c1 of one residue
  EXPECT_DOUBLE_EQ(residue_charge_sum(m.g, 3), 0.0625);  // a label of its own: its own charge
}

TEST(HoverReadout, SameAtomTwiceGivesDistanceZeroAndSymbolsKeepTheirBlanks) {
  Ethane m;
  // The leading blank is kept, which is why the expected line has two spaces before the second
  // symbol.
  m.g.atom[1] = " C";
  pair_readout(m.g, m.w, 1, 1, {});
  EXPECT_EQ(m.w.gtext[1], " C1  is part of fragment ");  // no analysis installed: Sfrag as is
  EXPECT_EQ(m.w.gtext[4], " C1 and  C1 are separated by 0" + kA + " (bond order =3)");
}

TEST(HoverReadout, RenumberPreviewKeepsTheN1TextVerbatim) {
  Ethane m;
  EXPECT_EQ(renumber_preview_line(m.g, 2, "5"), "Renumber C2 to number 5");
  EXPECT_EQ(renumber_preview_line(m.g, 2, "12a"), "Renumber C2 to number 12a");
  EXPECT_EQ(renumber_preview_line(m.g, 2, ""), "Renumber C2 to number ");
  EXPECT_EQ(renumber_preview_line(m.g, 2, " 7 "), "Renumber C2 to number  7 ");
}

}  // namespace
}  // namespace vextal::interact
