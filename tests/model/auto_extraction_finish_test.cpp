// The automatic model finished: backbone carbonyl pairs near the model stored behind it, and
// the charges by residue label, on rhodopsin and on small hand-made records.

#include "protein/auto_extraction_finish.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <numeric>
#include <string>
#include <vector>

#include "auto_extraction_support.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

// Runs the automatic model through its finishing step and checks the result against fixed values.
// PDB text first goes through auto_extract, which picks the model atoms and gathers carbonyls, and
// the AutoModel it returns is then finished in place with the same flags and plane. Finishing puts
// the accepted C and O atoms in carbonyl_atoms without lengthening atoms, appends to messages and
// sets charges. The label functions auto_label_charge and display_symbol need no model and are
// checked on literal labels.
AutoFlags flags(std::initializer_list<int> on) { return test_support::auto_flags(on); }

std::string atom(const char* name, const char* resname, int resnum, double x, double y, double z,
                 const char* element) {
  // atom_record returns a bare line, so the newline is added here and the cases can join records
  // with + into one text.
  return test_support::atom_record(name, resname, resnum, x, y, z, element) + "\n";
}

// Passed by the cases that leave box 30 off, the box that turns the plane filter on in
// decode_auto_options.
const std::array<double, 9> kNoPlane{};

AutoModel finished(const std::string& text, std::initializer_list<int> options,
                   const std::array<double, 9>& plane = kNoPlane) {
  // Both steps need the same flags: box 12 decides here whether carbonyls are gathered and in the
  // next call whether they are stored.
  AutoModel m = auto_extract(text, {{"ret", 1}}, flags(options), plane);
  auto_extraction_finish(m, flags(options), plane);
  return m;
}

TEST(AutoExtractionFinish, RhodopsinCarbonylsAndCharges) {
  const std::string text = test::read_data("pdb/1u19_rhodopsin.pdb");
  const AutoFlags f = flags({10, 24, 12});
  AutoModel m = auto_extract(text, {{"ret", 1296}, {"lys", 296}}, f, kNoPlane);
  // 29 picked atoms and 19 added ones. With box 12 on, the lysine and the two glutamates keep
  // their backbone N, C and O.
  ASSERT_EQ(m.atoms.size(), 48u);
  auto_extraction_finish(m, f, kNoPlane);
  // These are 43 pairs, held outside atoms, so the total in the message is 48 + 86 = 134. The
  // extraction's own report is messages[0].
  EXPECT_EQ(m.carbonyl_atoms.size(), 86u);
  ASSERT_EQ(m.messages.size(), 2u);
  EXPECT_EQ(m.messages[1],
            "The number of atoms was increased by 86 with backbone C=O addition.  Now natoms = 134");
  EXPECT_TRUE(m.charges);
  const double sum = std::accumulate(m.atoms.begin(), m.atoms.end(), 0.0,
                                     [](double s, const AutoAtom& a) { return s + a.charge; });
  // Two glutamates give -1 each, the water oxygen -0.5 and the lysine NZ 0.9999999, which makes
  // -1.5000001. Backbone C and O cancel at 0.4 and -0.4, and the RET labels carry no charge.
  EXPECT_NEAR(sum, -1.5000001, 1e-9);
  // C and O alternate in the list, hence the step of two. An O must carry the residue part of the
  // label before it, as GLY5(C) is followed by GLY5(O).
  for (size_t k = 0; k < m.carbonyl_atoms.size(); k += 2) {
    EXPECT_EQ(m.carbonyl_atoms[k].symbol, "C");
    EXPECT_EQ(m.carbonyl_atoms[k].charge, 0.4);
    EXPECT_EQ(m.carbonyl_atoms[k + 1].symbol, "O");
    EXPECT_EQ(m.carbonyl_atoms[k + 1].charge, -0.4);
    const std::string& c = m.carbonyl_atoms[k].label;
    EXPECT_EQ(m.carbonyl_atoms[k + 1].label, c.substr(0, c.find('(')) + "(O)");
  }
}

TEST(AutoExtractionFinish, CarbonylAcceptanceAndPairing) {
  const std::string model = atom(" C1 ", "RET", 1, 0, 0, 0, "C");
  // Limits apply to squared distances. In the first case 5.9 gives 34.81, under 36, while 6 gives
  // 36 and fails. The C at (0.3, 0.2, 0) has 0.09 + 0.04 = 0.13, which is below 0.2 although the
  // atom is 0.36 A away.
  const struct {
    std::string protein;
    std::initializer_list<int> options;
    bool plane;
    size_t appended;
    const char* lone_message;
  } cases[] = {
      {atom(" C  ", "GLY", 5, 5.9, 0, 0, "C") + atom(" O  ", "GLY", 5, 7, 0, 0, "O"), {12}, false, 2, ""},
      // d2 exactly at the cut-off, or within 0.2 of the model atom: nothing.
      {atom(" C  ", "GLY", 5, 6, 0, 0, "C") + atom(" O  ", "GLY", 5, 7, 0, 0, "O"), {12}, false, 0, ""},
      {atom(" C  ", "GLY", 5, 0.3, 0.2, 0, "C") + atom(" O  ", "GLY", 5, 1, 1, 0, "O"), {12}, false, 0, ""},
      // Only the C is tested; 12 A with option 13.
      {atom(" C  ", "GLY", 5, 7, 0, 0, "C") + atom(" O  ", "GLY", 5, 5, 0, 0, "O"), {12}, false, 0, ""},
      {atom(" C  ", "GLY", 5, 11, 0, 0, "C") + atom(" O  ", "GLY", 5, 12, 0, 0, "O"), {12, 13}, false, 2, ""},
      // The plane z = 0: 4 A from it fails, 3.99 passes.
      {atom(" C  ", "GLY", 5, 1, 0, 4, "C") + atom(" O  ", "GLY", 5, 1, 1, 4, "O"), {12, 30}, true, 0, ""},
      {atom(" C  ", "GLY", 5, 1, 0, 3.99, "C") + atom(" O  ", "GLY", 5, 1, 1, 3.99, "O"), {12, 30}, true, 2, ""},
      // A residue without its O: its C is a lone survivor and the next pair stays whole.
      {atom(" C  ", "GLY", 5, 1, 0, 0, "C") + atom(" C  ", "ALA", 6, 2, 0, 0, "C") +
           atom(" O  ", "ALA", 6, 2, 1, 0, "O"),
       {12}, false, 2, "There are 1 carboxyl groups that have lone survivors."},
      // A water's O never pairs.
      {atom(" O  ", "HOH", 5, 1, 0, 0, "O"), {12}, false, 0, ""},
      // On an appended atom before it: only the first copy.
      {atom(" C  ", "GLY", 5, 1, 0, 0, "C") + atom(" O  ", "GLY", 5, 1, 1, 0, "O") +
           atom(" C  ", "GLY", 6, 1, 0, 0.1, "C") + atom(" O  ", "GLY", 6, 1, 1, 0.1, "O"),
       {12}, false, 2, ""},
  };
  // Three points, (0,0,0), (1,0,0) and (0,1,0), which span z = 0. An atom's z is then its distance
  // from the plane.
  const std::array<double, 9> plane{0, 0, 0, 1, 0, 0, 0, 1, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.protein);
    const AutoModel m = finished(model + c.protein, c.options, c.plane ? plane : kNoPlane);
    EXPECT_EQ(m.carbonyl_atoms.size(), c.appended);
    std::vector<std::string> want;
    // The lone survivor message is expected ahead of the count, and an empty string means that
    // there is none.
    if (*c.lone_message) want.push_back(c.lone_message);
    want.push_back(std::string(kIncreasedBy) + std::to_string(c.appended) +
                   std::string(kCarbonylWording) + std::to_string(1 + c.appended));
    // Box 12 alone gathers no candidates, so auto_extract reports nothing and these messages all
    // come from the finishing step. The count is reported even when it is 0, and the 1 in the
    // total is the model atom at the origin.
    EXPECT_EQ(m.messages, want);
    // Charges stay unset when no pair was stored.
    EXPECT_EQ(m.charges, c.appended > 0);
  }
  // The picked residue's own C and O are in the model: its pair is not stored again.
  const AutoModel own = [&] {
    // The CA lies 1.5 A from the C, well inside the 6 A reach, so it is the copy of the C already
    // in the model, at distance 0, that keeps the pair out.
    const std::string t = atom(" C  ", "GLY", 1, 0, 0, 0, "C") + atom(" O  ", "GLY", 1, 1, 0, 0, "O") +
                          atom(" CA ", "GLY", 1, 0, 1.5, 0, "C");
    // The pick here is gly 1, which finished() cannot give because it fixes the pick to ret 1.
    AutoModel m = auto_extract(t, {{"gly", 1}}, flags({12}), kNoPlane);
    auto_extraction_finish(m, flags({12}), kNoPlane);
    return m;
  }();
  EXPECT_EQ(own.atoms.size(), 3u);
  EXPECT_TRUE(own.carbonyl_atoms.empty());
  // No carbonyl option: no phase, no message.
  EXPECT_TRUE(finished(model + atom(" C  ", "GLY", 5, 1, 0, 0, "C"), {}).messages.empty());
}

TEST(AutoExtractionFinish, CarbonylLoopProgress) {
  // The bar shows atom i when i + 1 is a multiple of ten; without a carbonyl option it is left.
  const struct {
    size_t atoms;
    std::initializer_list<int> options;
    std::vector<int64_t> values;
  } cases[] = {{20, {12}, {9, 19}}, {8, {12}, {}}, {20, {}, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.atoms);
    AutoModel m;
    // The model is built by hand without auto_extract, so the cut-offs must be decoded here from
    // the same flags the finishing step gets.
    m.cutoffs = decode_auto_options(flags(c.options));
    for (size_t i = 0; i < c.atoms; ++i)
      m.atoms.push_back({"C", "RET1(C" + std::to_string(i) + ")", 1.5 * static_cast<double>(i)});
    std::vector<int64_t> values;
    // The model has no carbonyls, so the values reported come from the walk over its atoms:
    // indices 9 and 19 for 20 atoms, and none for 8.
    auto_extraction_finish(m, flags(c.options), kNoPlane, 8000,
                           [&](int64_t v) { values.push_back(v); });
    EXPECT_EQ(values, c.values);
  }
}

TEST(AutoExtractionFinish, ChargesByLabel) {
  const struct {
    const char* label;
    double charge;
    bool listed;
  } cases[] = {
      {"ASP85(OD1)", -0.5, true},  {"Asp85(OD2)", -0.5, true},  {"ASP85(CG)", 0, true},
      {"ASP85(C)", 0.4, true},     {"ASP85(O)", -0.4, true},    {"GLU113(OE1)", -0.5, true},
      {"ARG82(NE)", 0.3333333, true}, {"ARG82(NH2)", 0.3333333, true},
      {"LYS296(NZ)", 0.9999999, true}, {"LYS296(CE)", 0, true}, {"TYR5(OH)", -0.35, true},
      {"TYR5(HH)", 0.35, true},    {"SER5(OG)", -0.35, true},   {"SER5(HG)", 0, true},
      {"THR5(HG1)", 0.35, true},   {"ASN5(CG)", 0.35, true},    {"ASN5(OD1)", -0.35, true},
      {"ASN5(ND2)", 0, true},      {"GLN5(CD)", 0.35, true},    {"GLN5(OE1)", -0.35, true},
      {"GLN5(NE2)", 0, true},      {"HOH12(O)", -0.5, true},    {"WAT12(H1)", 0.25, true},
      {"TIP3(OH2)", -0.5, true},   {"PHE5(C)", 0.4, false},     {"PHE5(CZ)", 0, false},
      {"ALA5(O)", -0.4, false},    {"RET1296(C15)", 0, false},
  };
  for (const auto& c : cases) {
    // The residue decides as well as the atom name: CG is 0 in ASP but 0.35 in ASN, and a water O
    // gets -0.5 instead of the backbone's -0.4.
    const LabelCharge q = auto_label_charge(c.label);
    EXPECT_EQ(q.charge, c.charge) << c.label;
    // The listed flag is separate from the charge. LYS296(CE) is listed with charge 0, while
    // PHE5(C) has 0.4 and is not listed.
    EXPECT_EQ(q.listed, c.listed) << c.label;
  }
}

TEST(AutoExtractionFinish, DisplaySymbols) {
  const struct {
    const char* symbol;
    const char* label;
    const char* shown;
  } cases[] = {
      {"CA", "LYS296(CA)", "C"}, {"cb", "LYS296(CB)", "C"}, {"CE", "LYS296(CE)", "C"},
      {"CD", "GLU113(CD)", "C"}, {"CA", " CA401(CA)", "CA"}, {"CD", "CD 7(CD)", "CD"},
      {"CG", "LYS296(CG)", "CG"}, {"CL", "CL 9(CL)", "CL"}, {"C", "GLY5(C)", "C"},
  };
  // The residue part of the label separates a carbon from a metal: CA in LYS296 is shown as C, but
  // CA in a residue itself named CA stays calcium. CG is left as it is.
  for (const auto& c : cases) EXPECT_EQ(display_symbol(c.symbol, c.label), c.shown) << c.label;
}

}  // namespace
}  // namespace vextal::protein
