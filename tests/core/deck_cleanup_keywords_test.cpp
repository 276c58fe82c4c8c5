// Loading the deck's keywords into the job panel: the MOPAC keyword line, the fixed-column
// MNDO-CI line, the Gaussian route, and the pi atoms of an MNDO-CI title line.

#include "core/deck_cleanup_keywords.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "core/globals.h"
#include "deck_cleanup_support.h"
#include "support/mopac_run.h"

namespace vextal::core {
namespace {

using enum PanelControl;
using test::first_change;
using test::last_row;
using test::last_text;

TEST(DeckKeywords, WholeKeywordsOnly) {
  struct Case {
    const char* line;
    const char* word;
    bool found;
  };
  const Case cases[] = {
      {"PM3 EF GNORM=0.1", "EF", true},
      {"PM3 DEFORM", "EF", false},
      {"PM3 XYZREF", "EF", false},
      {"pm3 ef", "EF", true},
      {"AM1 CHARGE=-1", "CHARGE", true},
      {"AM1 CHARGES", "CHARGE", false},
      {"#P B3LYP/6-31G(d) Test", "test", true},
      {"#p opt protest", "test", false},
      {"#P Polar=Raman", "polar", true},
      {"", "EF", false},
  };
  for (const Case& c : cases) EXPECT_EQ(has_keyword(c.line, c.word), c.found) << c.line;
  EXPECT_EQ(keyword_number("PM3 GNORM = 0.5", "GNORM"), 0.5);
  EXPECT_EQ(keyword_number("PM3 GNORM CHARGE=2", "GNORM"), std::nullopt);
  EXPECT_EQ(keyword_number("CHARGE=+2", "CHARGE"), 2.0);
}

// Whatever the panel cannot show stays in its fields, so the line rebuilt from the panel keeps
// it; the state is chosen afresh, so its defaults replace what the previous deck left.
TEST(DeckKeywords, MopacLineKeepsWhatThePanelCannotShow) {
  struct Case {
    const char* line;
    std::optional<std::string> added_hamiltonian, time, others;
  };
  const Case cases[] = {
      {"PM7 XYZ", "PM7", std::nullopt, "NOINTER XYZ"},
      {"PM6-D3H4 T=2D FORCE THERMO", "PM6-D3H4", "2D", "NOINTER FORCE THERMO"},
      {"AM1 EXCITED SINGLET C.I.=4 PRECISE", std::nullopt, std::nullopt, "NOINTER C.I.=4 PRECISE"},
      {"AM1 PRECISE NOINTER LARGE CHARGE=0 BFGS", std::nullopt, std::nullopt, "NOINTER LARGE"},
      // No method named: MOPAC's own default, which the panel shows as a row of its own.
      {" LARGE CHARGE=-1 ", "PM7", std::nullopt, "NOINTER LARGE"},
      {"", "PM7", std::nullopt, "NOINTER"},
      {"PM3 1SCF", std::nullopt, std::nullopt, "NOINTER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    test::Deck d;
    const std::vector<PanelChange> p = load_mopac_keywords(d.g, c.line);
    std::optional<std::string> added;
    for (const PanelChange& ch : p)
      if (ch.extra_row) added = ch.text;
    EXPECT_EQ(added, c.added_hamiltonian);
    EXPECT_EQ(last_text(p, EditField2), c.time);
    EXPECT_EQ(last_text(p, EditField4), c.others);
    const size_t first = first_change(p, SystemMenu);
    ASSERT_LT(first + 1, p.size());
    EXPECT_EQ(p[first].row, -1);
  }
}

TEST(DeckKeywords, MopacKeywordLine) {
  struct Case {
    const char* line;
    int64_t hamiltonian, system, option1;
    int64_t multiplicity, charge;
    std::optional<std::string> gnorm_field, charge_field;
  };
  const Case cases[] = {
      {"AM1 TRIPLET EF GNORM=0.05 CHARGE=-1", 1, 2, 2, 3, -1, "0.05", "-1"},
      {"PM3", 0, 0, 1, 1, 0, std::nullopt, std::nullopt},
      {"PM3 CHARGE=0 GNORM=0", 0, 0, 1, 1, 0, std::nullopt, std::nullopt},
      {"PM3 TRIPLET DOUBLET EF 1SCF", 0, 0, 0, 2, 0, std::nullopt, std::nullopt},
      {"pm3 excited precise", 0, 1, 1, 1, 0, std::nullopt, std::nullopt},
      // "EF" inside another word is not the EF keyword.
      {"PM3 DEFORM XYZREF", 0, 0, 1, 1, 0, std::nullopt, std::nullopt},
      // The deck's own Hamiltonian survives the keyword line rebuilt from the panel.
      {"MNDO 1SCF", 2, 0, 0, 1, 0, std::nullopt, std::nullopt},
      {"MNDOD CHARGE=+2", 3, 0, 1, 1, 2, std::nullopt, "2"},
      // CHARGES is a keyword of its own, not a charge.
      {"PM3 CHARGES", 0, 0, 1, 1, 0, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    test::Deck d;
    // What the previous deck left must not carry over.
    d.g.charge = -3;
    d.g.multiplicity = 3;
    const std::vector<PanelChange> p = load_mopac_keywords(d.g, c.line);
    EXPECT_EQ(last_row(p, MethodMenu), 0);
    EXPECT_EQ(last_row(p, HamiltonianMenu), c.hamiltonian);
    EXPECT_EQ(last_row(p, SystemMenu), c.system);
    EXPECT_EQ(last_row(p, OptionMenu1), c.option1);
    EXPECT_EQ(last_row(p, OptionMenu2), 0);
    EXPECT_EQ(d.g.multiplicity, c.multiplicity);
    EXPECT_EQ(d.g.charge, c.charge);
    EXPECT_EQ(last_text(p, EditField1), c.gnorm_field);
    EXPECT_EQ(last_text(p, EditField3), c.charge_field);
    // The state popup refills the option popups, so it must come before them.
    EXPECT_LT(first_change(p, SystemMenu), first_change(p, OptionMenu1));
    EXPECT_LT(first_change(p, MethodMenu), first_change(p, HamiltonianMenu));
  }
}

// MOPAC itself says which method a deck without a method keyword runs with.
TEST(DeckKeywords, DeckWithoutAMethodShowsTheOneMopacUses) {
  if (!vextal::test::mopac_installed()) GTEST_SKIP() << vextal::test::kMopacMissing;
  vextal::test::MopacRun mopac("default_method");
  const std::string out = mopac.run("h2", " 1SCF\nhydrogen\n\n H 0 0 0 0 0 0\n H 0.74 1 0 0 0 0\n");
  ASSERT_NE(out.find("JOB ENDED NORMALLY"), std::string::npos) << out.substr(0, 2000);
  std::string used;
  for (const char* method : {"PM7", "PM6", "PM3", "AM1", "MNDO", "RM1"})
    if (out.find(std::string(" ") + method + " CALCULATION") != std::string::npos) used = method;
  ASSERT_FALSE(used.empty()) << out.substr(0, 3000);
  test::Deck d;
  std::optional<std::string> shown;
  for (const PanelChange& ch : load_mopac_keywords(d.g, " 1SCF"))
    if (ch.control == HamiltonianMenu && ch.extra_row) shown = ch.text;
  EXPECT_EQ(shown, used);
}

TEST(DeckKeywords, MndoCiKeywordLine) {
  const std::string older =
      "verivu={ AM1,0.500,0.600,1,2,1.100,1.200,1.300},CI={05,04,0010,00020} CHARGE=+1 ZZZ "
      "PRECISE";
  const std::string newer =
      "verivu={ PM3,0.500,0.600,3,1,1.100,1.200,1.300},CI={05,04,0010,00020},X={03,04} "
      "CHARGE=-1 ZZZ SCI";
  const std::string title = "n={012,006},pi={3,4,5,6,7,8}";

  test::Deck d;
  std::vector<PanelChange> p = load_verivu_keywords(d.g, older, title);
  EXPECT_EQ(last_row(p, MethodMenu), 1);
  EXPECT_EQ(last_row(p, HamiltonianMenu), 1);
  EXPECT_EQ(last_text(p, EditField1), "0.500");
  EXPECT_EQ(last_text(p, EditField2), "0.600");
  EXPECT_EQ(last_text(p, EditField3), "1.100");
  EXPECT_EQ(last_text(p, EditField4), "1.200");
  EXPECT_EQ(last_row(p, OptionMenu2), 5);
  EXPECT_EQ(last_row(p, OptionMenu1), 2);
  EXPECT_DOUBLE_EQ(d.g.verivu_pi_mobility, 0.5);
  EXPECT_DOUBLE_EQ(d.g.verivu_sigma_mobility, 0.6);
  EXPECT_DOUBLE_EQ(d.g.verivu_rijm, 1.1);
  EXPECT_DOUBLE_EQ(d.g.verivu_ddmult, 1.2);
  EXPECT_DOUBLE_EQ(d.g.verivu_eci, 1.3);
  EXPECT_EQ(d.g.verivu_repulsion_type, 1);
  EXPECT_EQ(d.g.verivu_numfilled, 5);
  EXPECT_EQ(d.g.verivu_numopen, 4);
  EXPECT_EQ(d.g.verivu_numsingles, 10);
  EXPECT_EQ(d.g.verivu_numdoubles, 20);
  EXPECT_EQ(d.g.verivu_pilist, "pi={3,4,5,6,7,8}");
  EXPECT_EQ(d.g.charge, 1);
  EXPECT_FALSE(d.g.Qverivu_new);
  EXPECT_EQ(d.g.verivu_ci_option, "");

  // The newer layout's columns 78-79 end its X group; its charge follows "CHARGE=".
  p = load_verivu_keywords(d.g, newer, title);
  EXPECT_EQ(last_row(p, HamiltonianMenu), 2);
  EXPECT_EQ(last_row(p, OptionMenu2), 3);
  EXPECT_EQ(last_row(p, OptionMenu1), 1);
  EXPECT_EQ(d.g.verivu_repulsion_type, 3);
  EXPECT_TRUE(d.g.Qverivu_new);
  EXPECT_EQ(d.g.verivu_xnocc, 3);
  EXPECT_EQ(d.g.verivu_xnun, 4);
  EXPECT_EQ(d.g.verivu_ci_option, "SCI");
  EXPECT_EQ(d.g.charge, -1);

  // A short line gives 0 and empty texts for what it lacks; "SCI" in the first 30 columns is
  // no CI option.
  p = load_verivu_keywords(d.g, "verivu={ SCI,0.500" + std::string(27, ' ') + "X={", "");
  EXPECT_EQ(last_row(p, HamiltonianMenu), 0);
  EXPECT_EQ(last_text(p, EditField1), "0.500");
  EXPECT_EQ(last_text(p, EditField2), "");
  EXPECT_EQ(d.g.verivu_ci_option, "");
  EXPECT_EQ(d.g.verivu_numdoubles, 0);
  EXPECT_EQ(d.g.verivu_sigma_mobility, 0);
  EXPECT_EQ(d.g.verivu_pilist, "");
}

TEST(DeckKeywords, GaussianSettings) {
  test::Deck d;
  d.g.Gaussian_job_line = "#P B3LYP/6-31G(d) Opt Test Polar";
  d.g.gaussian_comment = "ok";
  std::vector<PanelChange> p = load_gaussian_settings(d.g, 0, "w1");
  const std::vector<PanelChange> expected = {
      PanelChange::popup(MethodMenu, 2),      PanelChange::popup(HamiltonianMenu, 14),
      PanelChange::popup(SystemMenu, 6),      PanelChange::popup(OptionMenu1, 1),
      PanelChange::field(EditField3, "Test"), PanelChange::field(EditField4, "Polar")};
  EXPECT_EQ(p, expected);
  EXPECT_EQ(d.g.gaussian_comment, "Gaussian calculation on w1");

  d.g.Gaussian_job_line = "#p opt protest";
  d.g.gaussian_comment = "water";
  p = load_gaussian_settings(d.g, 2, "w1");
  EXPECT_TRUE(p.empty());
  EXPECT_EQ(d.g.gaussian_comment, "water");
}

TEST(DeckKeywords, PiAtomsOfAnMndoCiDeck) {
  const std::string line1 = "verivu={ PM3,...";
  struct Case {
    const char* name;
    std::string line1, line2;
    std::set<int64_t> marked;
  };
  const Case cases[] = {
      {"list", line1, "n={012,006},pi={3,4,5,6,7,8}", {3, 4, 5, 6, 7, 8}},
      {"two lists", line1, "pi={3,4},pi={5}", {}},
      {"no MNDO-CI line", "PM3 XYZ", "pi={3,4}", {}},
      {"out of range", line1, "pi={0,2,9999,-1,12}", {2}},
      {"after the brace", line1, "pi={1,2} 3,4", {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::Deck d;
    d.g.natoms = 10;
    d.g.verivu_pi_atoms[10] = true;
    d.g.verivu_pi_atoms[11] = true;  // beyond the molecule: not touched
    mark_pi_atoms(d.g, c.line1, c.line2);
    for (int64_t i = 1; i <= 10; ++i) EXPECT_EQ(d.g.verivu_pi_atoms[i], c.marked.count(i) > 0) << i;
    EXPECT_TRUE(d.g.verivu_pi_atoms[11]);
  }
}

}  // namespace
}  // namespace vextal::core
