// Fragments by distance and what they are made of: the bond limits, the composition text, the
// residue a side chain's element counts name, and the internal residue list written and read
// back on real proteins.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/text.h"
#include "io/pdb_reader.h"
#include "protein/fragment_analysis.h"
#include "protein/residue_list.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

TEST(FragmentAnalysis, BondLimitsCompositionAndCharge) {
  const struct {
    const char* a;
    const char* b;
    double d;
    bool bonded;
  } pairs[] = {{"C", "C", 1.86, true},  {"C", "C", 1.88, false}, {"H", "H", 1.13, true},
               {"h", "H", 1.15, false}, {"S", "H", 1.34, false}, {"S", "S", 2.05, false}};
  // Atom 2 joins the fragment of atom 1 only if the two are bonded. The pairs bracket the limits:
  // carbon to carbon lies between 1.86 and 1.88, hydrogen to hydrogen between 1.13 and 1.15, with
  // a lower-case h held to the same limit.
  for (const auto& p : pairs) {
    test::Molecule m({{p.a, 0, 0, 0}, {p.b, p.d, 0, 0}});
    analyze_fragment(m.g, m.w, 1);
    EXPECT_EQ(bool(m.w.local_selected[2]), p.bonded) << p.a << p.b << " " << p.d;
  }
  // Water, with charges not loaded; a symbol of no element still belongs to the fragment.
  test::Molecule water({{"O", 0, 0, 0}, {"H", 0.96, 0, 0}, {"h", -0.24, 0.93, 0}, {"D", 0, 0, 0.9}});
  water.g.atomcharge[1] = -0.8;
  water.g.Qcharges = false;
  water.w.local_selected[4] = false;
  // Starting from a hydrogen, the search reaches the other one through the oxygen, as the
  // hydrogens are about 1.5 apart. The charge on atom 1 is ignored while Qcharges is false, the
  // residue stays "?" while Qassignresidue is false, and D is selected but left out of the
  // composition.
  analyze_fragment(water.g, water.w, 2);
  EXPECT_EQ(water.w.Sfrag, "H2O1");
  EXPECT_EQ(water.w.Qfrag, 0);
  EXPECT_EQ(water.w.Rfrag, "?");
  EXPECT_TRUE(water.w.local_selected[4]);
  water.g.Qcharges = true;
  water.w.Qassignresidue = true;
  analyze_fragment(water.g, water.w, 1);
  EXPECT_DOUBLE_EQ(water.w.Qfrag, -0.8);
  EXPECT_EQ(water.w.Rfrag, "-01000100") << "no carbon names no residue";
  // Outside the molecule: nothing changes.
  water.w.Sfrag = "kept";
  // Atoms count from 1 and there are four, so 0 and 5 lie just outside either end; the text
  // planted above shows that neither call wrote a result.
  analyze_fragment(water.g, water.w, 0);
  analyze_fragment(water.g, water.w, 5);
  EXPECT_EQ(water.w.Sfrag, "kept");

  // The first two digits are the carbon count less one, so 3 carbons, 1 nitrogen and 2 oxygens
  // give 02 01 02 00.
  EXPECT_EQ(residue_code(3, 1, 2, 0, 0), "02010200");
  EXPECT_EQ(residue_code(3, 0, 0, 0, 2), "03000000") << "two fluorines keep every carbon";
  EXPECT_EQ(residue_code(3, 0, 0, 0, 1), "02000000");
  // A code that names no residue comes back unchanged.
  EXPECT_EQ(residue_of_code("02010200"), "02010200");
  // The name replaces 04000000 inside the longer code and the leading 1 stays, so the lookup is
  // not a comparison of whole codes.
  EXPECT_EQ(residue_of_code("104000000"), "1LEU or ILE");
}

struct Rhodopsin : ::testing::Test {
  // The protein is read on the first call and then shared, so flags, selections and line ends set
  // by one test are still there in the next. A test must set whatever it depends on.
  static test::Molecule& m() {
    static test::Molecule* mol = [] {
      auto* p = new test::Molecule;
      // EXPECT is used because ASSERT returns without a value and cannot stand in a lambda that
      // returns a pointer.
      EXPECT_TRUE(io::Collect_PDB(p->g, test::read_data("pdb/1u19_rhodopsin.pdb")).ok);
      return p;
    }();
    return *mol;
  }
};

// The first residue of each of the twenty kinds, cut to its alpha carbon and side chain
// (proline keeps its ring nitrogen), named from its element counts alone.
TEST_F(Rhodopsin, SideChainsNameTheirResidues) {
  const core::Globals& g = m().g;
  ASSERT_EQ(g.natoms, 5948);
  std::map<std::string, std::string> first;  // kind -> "ALA26("
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const std::string& l = g.residuename[i];
    const std::string kind = l.substr(0, 3);
    // Keeping the bracket makes the prefix exact: "ALA26(" cannot also match a label that begins
    // "ALA260(".
    if (!first.count(kind)) first[kind] = base::NthField(l, "(", 1) + "(";
  }
  const std::map<std::string, std::string> expected = {
      {"ALA", "ALA"}, {"ARG", "ARG"}, {"ASN", "ASN"}, {"ASP", "ASP"}, {"CYS", "CYS"},
      {"GLN", "GLN"}, {"GLU", "GLU"}, {"GLY", "GLY"}, {"HIS", "HIS"}, {"ILE", "LEU or ILE"},
      {"LEU", "LEU or ILE"}, {"LYS", "LYS"}, {"MET", "MET"}, {"PHE", "PHE"}, {"PRO", "PRO"},
      {"SER", "SER"}, {"THR", "THR"}, {"TRP", "TRP"}, {"TYR", "TYR"}, {"VAL", "VAL"}};
  for (const auto& [kind, name] : expected) {
    SCOPED_TRACE(first[kind]);
    test::Molecule cut;
    for (int64_t i = 1; i <= g.natoms; ++i) {
      const std::string& l = g.residuename[i];
      if (!l.starts_with(first[kind])) continue;
      const std::string atom = base::NthField(base::NthField(l, "(", 2), ")", 1);
      // Backbone atoms are dropped by name. Without its nitrogen proline would be left with four
      // carbons, code 03000000, the same as valine.
      if (atom == "C" || atom == "O" || atom == "OXT" || (atom == "N" && kind != "PRO")) continue;
      cut.add({g.atom[i], g.x[i], g.y[i], g.z[i]});
    }
    cut.w.Qassignresidue = true;
    analyze_fragment(cut.g, cut.w, 1);
    EXPECT_EQ(cut.w.Rfrag, name);
  }
}

TEST_F(Rhodopsin, WholeChainAndWaterFragments) {
  test::Molecule& p = m();
  p.w.Qassignresidue = true;
  analyze_fragment(p.g, p.w, 1);
  int64_t n = 0;
  for (int64_t i = 1; i <= p.g.natoms; ++i) n += p.w.local_selected[i];
  // The fragment grown from atom 1 takes in fewer than half of the 5948 atoms.
  EXPECT_EQ(n, 2852);
  for (int64_t i = 1; i <= p.g.natoms; ++i) {
    if (!p.g.residuename[i].starts_with("HOH964(")) continue;
    analyze_fragment(p.g, p.w, i);
    EXPECT_EQ(p.w.Rfrag, "-01000100");
    EXPECT_EQ(p.w.Sfrag, "O1");
  }
}

TEST_F(Rhodopsin, ListOfEveryFragment) {
  test::Molecule& p = m();
  p.g.rtrn = "\n";
  // The deck has three header lines and no atom lines; the list is written into the third.
  const std::string listed = write_residue_list(p.g, p.w, "PM7\n1u19\n\n");
  const std::string list = base::NthField(listed, "\n", 3);
  EXPECT_EQ(base::CountFields(base::Trim(list), " "), 94);
  EXPECT_TRUE(list.starts_with("ACE0 M39 M155 M317 ACE0 C316 HG901 HG903 HG905 ZN962 ")) << list;
  // The extra field is the empty one after the last line end.
  EXPECT_EQ(base::CountFields(listed, "\n"), 5948 + 3 + 1) << "missing atom lines count as empty";
}

// The list written from the labels and put back on a deck without them.
TEST(ResidueList, BindingSiteRoundTrip) {
  test::Molecule m;
  ASSERT_TRUE(io::Collect_PDB(m.g, test::read_data("pdb/site7_1u19.pdb")).ok);
  ASSERT_EQ(m.g.natoms, 83);
  m.g.rtrn = "\n";
  std::string deck = "PM7\nsite\nold comment\n";
  for (int64_t i = 1; i <= m.g.natoms; ++i) deck += " " + m.g.atom[i] + " 1 1 2 1 3 1\n";
  deck += "\ntrailer\n";
  const std::string listed = write_residue_list(m.g, m.w, deck);
  // Writing the list turns residue naming on by itself.
  EXPECT_TRUE(m.w.Qassignresidue);
  EXPECT_EQ(base::NthField(listed, "\n", 3), "E113 A117 E122 W265 Y268 A292 K296 ");
  EXPECT_EQ(base::CountFields(listed, "\n"), 83 + 3 + 1) << "the trailer dropped";

  const LabelRestore r = restore_residue_labels(m.g, m.w, listed);
  ASSERT_TRUE(r.ok);
  const auto line_of = [&](int64_t atom) { return base::NthField(r.text, "\n", atom + 3); };
  EXPECT_TRUE(line_of(1).ends_with(" 1    GLU113")) << line_of(1);
  EXPECT_TRUE(line_of(9).ends_with("    GLU113"));
  EXPECT_TRUE(line_of(10).ends_with("    ALA117"));
  EXPECT_TRUE(line_of(14).ends_with("    ALA117"));
  EXPECT_TRUE(line_of(55).ends_with("    LYS296"));
  EXPECT_TRUE(line_of(83).ends_with("    LYS296")) << "RET joined to LYS296";

  // Each text takes the place of the third line in a fresh copy of the deck. A single entry and
  // two entries without numbers are refused just as a blank line is.
  for (const char* bad : {"K296", "A B", "", "   "}) {
    std::string t = deck;
    t.replace(t.find("old comment"), 11, bad);
    const LabelRestore refused = restore_residue_labels(m.g, m.w, t);
    EXPECT_FALSE(refused.ok) << bad;
    EXPECT_EQ(refused.message, kNoResidueList);
  }
}

// Waters keep their names through the list: one entry per water, each back on its own atom.
TEST(ResidueList, WatersComeBackAsWritten) {
  // Ubiquitin gives 82 entries: M1 for the whole chain, then 81 waters from HOH77 to HOH157. The
  // box gives one for each of its 216 waters.
  for (const auto& [file, entries, head, last] :
       {std::tuple{"pdb/1ubi_ubiquitin.pdb", 82, "M1 HOH77 ", "HOH157"},
        std::tuple{"pdb/water_box_648.pdb", 216, "WAT1 WAT2 ", "WAT216"}}) {
    SCOPED_TRACE(file);
    test::Molecule m;
    ASSERT_TRUE(io::Collect_PDB(m.g, test::read_data(file)).ok);
    m.g.rtrn = "\n";
    std::vector<std::string> labels;
    std::string deck = "PM7\nprotein\n\n";
    for (int64_t i = 1; i <= m.g.natoms; ++i) {
      deck += " " + m.g.atom[i] + " 1 1 2 1 3 1\n";
      labels.push_back(base::NthField(m.g.residuename[i], "(", 1));
    }
    const std::string listed = write_residue_list(m.g, m.w, deck);
    const std::string list = base::Trim(base::NthField(listed, "\n", 3));
    const int64_t n = base::CountFields(list, " ");
    EXPECT_EQ(n, entries);
    EXPECT_TRUE(list.starts_with(head)) << list.substr(0, 40);
    EXPECT_EQ(base::NthField(list, " ", n), last);
    const LabelRestore r = restore_residue_labels(m.g, m.w, listed);
    ASSERT_TRUE(r.ok);
    for (int64_t i = 1; i <= m.g.natoms; ++i) {
      // The chain shares the entry M1, so only waters, with an entry each, are compared with their
      // old labels.
      if (!labels[size_t(i - 1)].starts_with("HOH") && !labels[size_t(i - 1)].starts_with("WAT"))
        continue;
      ASSERT_TRUE(base::NthField(r.text, "\n", i + 3).ends_with("    " + labels[size_t(i - 1)]))
          << "atom " << i;
    }
  }
}

}  // namespace
}  // namespace vextal::protein
