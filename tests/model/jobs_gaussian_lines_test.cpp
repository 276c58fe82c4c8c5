// ModRedundant lines, scan entries, the MOPAC scan list, the list window, the formula and the
// heat of formation, and the job panel rows of a job read back.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/globals.h"
#include "jobs/gaussian_listwindow.h"
#include "jobs/gaussian_modredundant.h"
#include "jobs/solvents.h"
#include "model/gaussian_fixture.h"
#include "protein/clean_list.h"

namespace vextal::jobs {
namespace {

using Mol = test::GaussianMol;

// The lookup ignores case and returns the name in its own spelling, so "dichloroethane" comes back
// as "DiChloroEthane". It also leaves the dielectric constant in the globals, which are new for
// each case so that no value carries over.
TEST(GaussianSolvents, RealRoutes) {
  const struct {
    const char* route;
    const char* name;
    double eps;
  } cases[] = {
      {"#p SP HF/STO-3G SCF=(DIIS) Symmetry=(Tight) SCRF=(PCM, Solvent=Toluene)", "Toluene",
       2.3741},
      {"# b3lyp/6-31g(d) scrf=(pcm,solvent=2-propanol)", "2-Propanol", 19.264},
      {"# um062x def2svp scrf=(smd,solvent=dichloroethane) stable=opt", "DiChloroEthane", 10.125},
  };
  for (const auto& c : cases) {
    core::Globals g;
    EXPECT_EQ(solvent_name(g, c.route), c.name);
    EXPECT_DOUBLE_EQ(g.epsilon_solvent, c.eps);
  }
}

// The number of selected atoms picks the entry: two give B, three A and four D. The flag chooses
// between a frozen coordinate, ending in F, and a scan, ending in S with the step count and the
// step size to five decimals.
TEST(GaussianScanEntries, AsGaussianEchoesThem) {
  Mol m;
  // The atoms lie on a helix, so the selected ones are not in a straight line and their angles and
  // torsions are defined.
  for (int i = 1; i <= 32; ++i) m.add("C", i * 1.1, std::sin(i), std::cos(i));
  m.select({3, 4, 9, 10});
  ScanEntry e = scan_entry(m.g, false, 12, 30);
  EXPECT_EQ(e.entry, "D 3 4 9 10 S 12 30.00000");
  EXPECT_EQ(e.title.rfind("scan phi(3,4,9,10) starting at ", 0), 0u);
  // These two bytes are the degree sign in UTF-8. Angles and torsions carry it in the title; the
  // distance scan below must not.
  EXPECT_EQ(base::Right(e.title, 2), "\xC2\xB0");
  m.select({1, 19});
  e = scan_entry(m.g, false, 10, -0.1);
  EXPECT_EQ(e.entry, "B 1 19 S 10 -0.10000");
  EXPECT_EQ(e.title.find("\xC2\xB0"), std::string::npos);
  m.select({32, 23});
  // Atom numbers are written in ascending order whatever the order of selection, and a frozen
  // entry ignores the step count of 3.
  EXPECT_EQ(scan_entry(m.g, true, 3, 0).entry, "B 23 32 F");
  m.select({3, 32, 5});
  e = scan_entry(m.g, true, 0, 0);
  EXPECT_EQ(e.entry, "A 3 5 32 F");
  EXPECT_EQ(e.title.rfind("theta(3,5,32) locked at ", 0), 0u);
  m.select({1});
  EXPECT_EQ(scan_entry(m.g, true, 0, 0).message, kSelectTwo);
  m.select({1, 2, 3, 4, 5});
  EXPECT_EQ(scan_entry(m.g, true, 0, 0).message, kSelectAtMostFour);

  // A fresh list holds only the entry; a list in use takes it in its first free slot.
  m.g.Qaddredundant = false;
  m.g.gaussian_redundants[1] = "old";
  store_scan_entry(m.g, "B 1 2 F");
  EXPECT_TRUE(m.g.Qaddredundant);
  EXPECT_EQ(m.g.gaussian_redundants[1], "B 1 2 F");
  // A slot holding just "x" counts as free, so the next entry replaces it instead of going to slot
  // 3.
  m.g.gaussian_redundants[2] = "x";
  store_scan_entry(m.g, "B 2 3 F");
  EXPECT_EQ(m.g.gaussian_redundants[2], "B 2 3 F");
}

// Mode 2 freezes the atoms that are not hydrogen, in either case of the letter: of C, H, h, He and
// X it takes 1, 4 and 5. Mode 3 takes the range given by the last two arguments.
TEST(GaussianFreeze, PicksAndKeepsEachLineOnce) {
  Mol m;
  for (const char* s : {"C", "H", "h", "He", "X"}) m.add(s);
  m.g.Qaddredundant = true;
  m.g.gaussian_redundants[1] = " X 1 F";  // differs in its blanks: not the same line
  freeze_atoms(m.g, 2, 0, 0);
  freeze_atoms(m.g, 2, 0, 0);
  const std::vector<std::string> want = {" X 1 F", "X 1 F", "X 4 F", "X 5 F", ""};
  for (size_t k = 0; k < want.size(); ++k)
    EXPECT_EQ(m.g.gaussian_redundants[static_cast<int64_t>(k + 1)], want[k]) << k;
  // Atoms 2 to 5 exist in this range. 4 and 5 are already listed, so just 2 and 3 are added, in
  // slots 5 and 6.
  freeze_atoms(m.g, 3, 2, 9);  // a range past the molecule freezes what exists
  EXPECT_EQ(m.g.gaussian_redundants[5], "X 2 F");
  EXPECT_EQ(m.g.gaussian_redundants[6], "X 3 F");
  // A line held after a free slot is not added again into the free one.
  m.g.gaussian_redundants[2] = "";
  // "X 4 F" stands in slot 3, behind the slot just emptied. The search has to cover the whole list
  // before a free slot is taken, or the line would appear twice.
  freeze_atoms(m.g, 3, 4, 4);
  EXPECT_EQ(m.g.gaussian_redundants[2], "");
  freeze_atoms(m.g, 3, 1, 1);
  EXPECT_EQ(m.g.gaussian_redundants[2], "X 1 F");
  EXPECT_EQ(m.g.gaussian_redundants[7], "");

  // Releasing clears the list and its flag and sets the per-atom values again. Their sums of 0, 1,
  // 2 and 3 match the number of internal coordinates that place the first four atoms of a
  // Z-matrix.
  release_mod_redundants(m.g);
  EXPECT_FALSE(m.g.Qaddredundant);
  EXPECT_EQ(m.g.gaussian_redundants[1], "");
  EXPECT_EQ(m.g.oppr43[1] + m.g.oppa432[1] + m.g.oppt4321[1], 0);
  EXPECT_EQ(m.g.oppr43[2] + m.g.oppa432[2] + m.g.oppt4321[2], 1);
  EXPECT_EQ(m.g.oppr43[3] + m.g.oppa432[3] + m.g.oppt4321[3], 2);
  EXPECT_EQ(m.g.oppr43[4] + m.g.oppa432[4] + m.g.oppt4321[4], 3);
}

// The route gains the keyword in the form its opt already has: a bare opt gets "=modredundant", a
// bracketed list one more item, "OPT=TS" new brackets, and a route without opt the whole keyword.
// A line already in the deck is not repeated, even if more text follows it, as in "B 1 2 F extra".
// The empty slot 2 leaves no gap.
TEST(GaussianAddModredundant, RouteKeywordAndMissingLines) {
  Mol m;
  m.g.Qaddredundant = true;
  m.g.gaussian_redundants[1] = "X 1 F";
  m.g.gaussian_redundants[3] = "B 1 2 F";
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"%chk=a\n  # opt  \n\nt\n\n0 1\nB 1 2 F extra\n",
       "%chk=a\n# opt=modredundant\n\nt\n\n0 1\nB 1 2 F extra\n\nX 1 F\n"},
      {"# hf/sto-3g\n", "# hf/sto-3g opt=modredundant\n\nX 1 F\nB 1 2 F\n"},
      {"#p opt=(calcfc,ts) freq\n", "#p opt=(calcfc,ts,modredundant) freq\n\nX 1 F\nB 1 2 F\n"},
      {"#p OPT=TS\n", "#p OPT=(TS,modredundant)\n\nX 1 F\nB 1 2 F\n"},
      {"#p b3lyp/6-31g gfoldprint opt(tight)\n",
       "#p b3lyp/6-31g gfoldprint opt(tight,modredundant)\n\nX 1 F\nB 1 2 F\n"},
      {"#P opt=ModRed\nX 1 F\n", "#P opt=ModRed\nX 1 F\n\nB 1 2 F\n"},
      {"no route", "no route\nX 1 F\nB 1 2 F\n"},
      {"", "\nX 1 F\nB 1 2 F\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(add_modredundant(m.g, c.in, "\n"), c.out) << c.in;
  // With the flag off the deck comes back unchanged, although the slots are still filled.
  m.g.Qaddredundant = false;
  EXPECT_EQ(add_modredundant(m.g, "# opt\n", "\n"), "# opt\n");
}

TEST(MopacScanList, ValuesWrappingAndLimits) {
  // Three values: the running value passes 0.3 by rounding.
  ScanList s = mopac_scan_list("deck\n", 0, 0.3, 0.1, "\n");
  EXPECT_EQ(s.text, "deck\n\n 0 0.1 0.2 \n");
  // A negative step counts down, and as whole numbers meet the limit exactly, 0 is included. The
  // deck's missing line end is supplied, so the result starts like the one above.
  s = mopac_scan_list("deck", 10, 0, -2, "\n");
  EXPECT_EQ(s.text, "deck\n\n 10 8 6 4 2 0 \n");
  EXPECT_EQ(mopac_scan_list("deck", 1, 2, 0, "\n").message, kZeroStep);
  // This step would give about a million values; the list is refused with a message and no text.
  EXPECT_FALSE(mopac_scan_list("deck", 0, 1, 1e-6, "\n").message.empty());
  EXPECT_EQ(mopac_scan_list("deck", 0, 1, 1e-6, "\n").text, "");

  // Lists of 69/70, 139/140 and 209/210 characters fall into one, two, three and many lines.
  // Values up to 999 take four characters with their blank, 1000 and on five: a values below
  // 1000 and b from 1000 on make a list of 4a + 5b characters.
  auto lines_for = [](int64_t length) {
    // Finds the smallest a that leaves a multiple of 5. For length 69, a is 1 and b is 13, so the
    // values run from 999 to 1012 and take 4 + 65 characters.
    int64_t a = 0;
    while ((length - 4 * a) % 5 != 0) ++a;
    const double n1 = 1000.0 - static_cast<double>(a);
    const double n2 = 999.0 + static_cast<double>((length - 4 * a) / 5);
    const ScanList r = mopac_scan_list("deck", n1, n2, 1, "\n");
    // Skips "deck" and the two line ends after it, six characters in total.
    const std::string body = r.text.substr(6);
    size_t n = 0;
    for (char c : body) n += c == '\n';
    // Every value appears in the lines, in order, each cut blank written twice.
    std::string joined;
    for (int64_t v = static_cast<int64_t>(n1); v <= static_cast<int64_t>(n2); ++v)
      joined += std::to_string(v) + " ";
    // A break falls at a blank, which is written on both sides of it. Removing the line ends
    // leaves double blanks, and reducing those to one must give back the unbroken list.
    EXPECT_EQ(base::ReplaceAll(base::ReplaceAll(body, "\n", ""), "  ", " "), " " + joined)
        << length;
    return n;
  };
  EXPECT_EQ(lines_for(68), 1u);
  EXPECT_EQ(lines_for(69), 1u);
  EXPECT_EQ(lines_for(70), 2u);
  EXPECT_EQ(lines_for(139), 2u);
  EXPECT_EQ(lines_for(140), 3u);
  EXPECT_EQ(lines_for(209), 3u);
  EXPECT_EQ(lines_for(210), 3u);  // 60 to 80 characters a line
  EXPECT_GT(lines_for(400), 4u);
}

// Symbols come in alphabetical order with the count written even when it is 1, "CL" is respelled
// as "Cl", and X is left out.
TEST(GaussianFormula, OrderAndHeatOfFormation) {
  const struct {
    std::vector<const char*> atoms;
    const char* formula;
  } cases[] = {
      {{"H", "H", "O"}, "H2O1"}, {{"C", "O", "H", "H", "H", "H"}, "C1H4O1"},
      {{"Na", "CL"}, "Cl1Na1"},  {{"P", "O", "O", "O", "O", "H", "H", "H"}, "H3O4P1"},
      {{"X", "C"}, "C1"},        {{}, ""},
  };
  for (const auto& c : cases) {
    Mol m;
    for (const char* a : c.atoms) m.add(a);
    EXPECT_EQ(analyze_stochiometry(m.g), c.formula);
  }
  Mol w;
  for (const char* a : {"o", "H", "h"}) w.add(a);
  const double E = -76.0;
  const double hof = heat_of_formation(w.g, E);
  // The energy less a fixed term and one term per atom, oxygen once and hydrogen twice, is then
  // scaled. Lower-case symbols find their terms too.
  EXPECT_NEAR(hof, (E - 0.008254854564992711 - (-75.1559474456 - 2 * 0.5921362992)) * 2625.5, 1e-9);
  EXPECT_DOUBLE_EQ(w.g.energy_hof, hof);
  w.add("X");
  // An atom without a term makes the result 0, and the value stored by the earlier call stays in
  // the globals.
  EXPECT_EQ(heat_of_formation(w.g, E), 0);
  EXPECT_DOUBLE_EQ(w.g.energy_hof, hof);
}

TEST(GaussianPanelState, RowsOfTheJobRead) {
  GaussianPanelState p = gaussian_panel_state("B3LYP/6-31G(d)", "#P B3LYP/6-31G(d) Opt");
  EXPECT_EQ(p.hamiltonian, "B3LYP");
  EXPECT_EQ(p.basis, "6-31G(d)");
  EXPECT_TRUE(p.select_hamiltonian && p.has_basis);
  // Cutting the method out of the route leaves the blanks on both sides of it, hence two after P.
  EXPECT_EQ(p.option, "P  Opt");
  p = gaussian_panel_state("am1", "# AM1 Opt");
  EXPECT_EQ(p.hamiltonian, "am1");
  EXPECT_FALSE(p.select_hamiltonian || p.has_basis);
  EXPECT_EQ(p.option, "Opt");
  p = gaussian_panel_state("B3LYP", "# HF Freq");
  EXPECT_EQ(p.basis, "");
  EXPECT_TRUE(p.has_basis);
  // The method is not in this route, so nothing is cut except the leading "#".
  EXPECT_EQ(p.option, "HF Freq");
}

TEST(GaussianListWindow, LabelRulesListsAndTheDeck) {
  base::Array<std::string> occ(4), vir(7);
  const char* o[] = {"AG", "BU", "AG", "AU"};
  const char* v[] = {"BG", "AG", "BU", "AU", "AU", "AU", "AU"};
  for (int i = 1; i <= 4; ++i) occ[i] = o[i - 1];
  for (int i = 1; i <= 7; ++i) vir[i] = v[i - 1];
  // Virtual orbitals are numbered after the four occupied ones. This rule takes the labels AG and
  // BU, which are 1 to 3 among the occupied and 6 and 7 among the virtual; 4 is AU and 5 is BG.
  EXPECT_EQ(fc_list_window(2, {occ, vir, 4, 3}, "", "\n"), "1-3,6,7");
  // This rule extends the list it is given: with seven virtual orbitals it adds the last three, 9
  // to 11, and with three it adds nothing.
  EXPECT_EQ(fc_list_window(7, {occ, vir, 4, 7}, "1-3,6,7", "\n"), "1-3,6,7,9-11");
  EXPECT_EQ(fc_list_window(7, {occ, vir, 4, 3}, "1-3,6,7", "\n"), "1-3,6,7");
  EXPECT_EQ(fc_list_window(1, {occ, vir, 4, 3}, "5", "\n"), "5");
  EXPECT_EQ(fc_list_window(5, {occ, vir, 4, 3}, "", "\n"), "1-7");

  // Past 72 characters the list breaks in place of some commas.
  std::string every_other;
  // Odd numbers leave no runs to fold, so the list stays at 114 characters without its last comma,
  // long enough to need a break.
  for (int i = 1; i <= 80; i += 2) every_other += std::to_string(i) + ",";
  const std::string broken = protein::clean_list(every_other, "\n");
  EXPECT_NE(broken.find('\n'), std::string::npos);
  EXPECT_EQ(base::ReplaceAll(broken, "\n", ","), every_other.substr(0, every_other.size() - 1));
  // Three or more neighbours fold into a range, a pair stays as it is, and stray blanks and the
  // last comma go.
  EXPECT_EQ(protein::clean_list(" 1,2,4,5,6, ", "\n"), "1,2,4-6");

  Mol m;
  m.g.Qlistwindow = true;
  m.g.listwindow = "1-3,6";
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"%mem=1GB\n # MP2(window=-32)/6-31G \n", "%mem=1GB\n# MP2(ListWindow)/6-31G\n\n\n1-3,6"},
      {"# MP2(Full)/6-31G", "# MP2(Full,ListWindow)/6-31G\n\n1-3,6"},
      {" # MP2/6-31G ", "# MP2/6-31G\n\n1-3,6"},
      {"# MP2(window=(1,9))", "# MP2(window=(1,9))\n\n1-3,6"},
      {"# MP2(ListWindow)", "# MP2(ListWindow)\n\n1-3,6"},
  };
  // A plain window value gives way to ListWindow and other bracketed options keep their place
  // before it. A bracketed window, an existing ListWindow or a bare MP2 is left alone, yet the
  // list is still appended.
  for (const auto& c : cases) EXPECT_EQ(add_listwindow(m.g, c.in, "\n"), c.out) << c.in;
}

}  // namespace
}  // namespace vextal::jobs
