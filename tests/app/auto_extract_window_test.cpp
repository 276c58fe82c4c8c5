// The automatic binding-site model through the window: the PDB Files items open rhodopsin, the
// residue selection window is filled and closed with Done, and the model, its messages, deck and
// flags are checked; the early ends (dialog cancelled, no residue) and the size refusal.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "protein/auto_extraction.h"
#include "protein/auto_extraction_cleanup.h"
#include "protein/residue_list_input_window.h"
#include "support/mopac_run.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_text.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using vextal::test::messages;
using ResidueWindow = protein::residue_list_input_window;

struct Residues {
  std::vector<std::string> boxes;
  std::vector<int64_t> options;
};

// The residue window as the user fills it: the preset boxes cleared, the residues typed, the
// option boxes checked in order, then Done.
void script_residue_window(Residues r) {
  ui::script_modal([r](ui::Window& shown) {
    auto& w = dynamic_cast<ResidueWindow&>(shown);
    w.clear_button().Push();
    for (size_t i = 0; i < r.boxes.size(); ++i)
      w.residue_field(static_cast<int64_t>(i) + 1).setText(r.boxes[i]);
    for (const int64_t k : r.options) w.option_box(k).setValue(true);
    w.Done_button().Push();
  });
}

int64_t deck_atom_lines(const std::string& deck) {
  int64_t n = 0;
  for (size_t at = deck.find('('); at != std::string::npos; at = deck.find('(', at + 1)) ++n;
  return n;
}

struct AutoExtract : ::testing::Test {
  test::TestWindow w;

  void SetUp() override {
    test::set_drawing_defaults(*w);
    vextal::test::clear_messages();
    core::Globals& g = globals();
    for (int64_t k = 0; k <= 40; ++k) g.Qauto_extract[k] = false;
    g.Qpdb_gradient_show = false;
  }
  bool run(int64_t index, const std::string& file, Residues r) {
    ui::script_open_file(vextal::test::data_path(file));
    script_residue_window(std::move(r));
    return w->auto_extract_Action(index);
  }
};

TEST_F(AutoExtract, RhodopsinPocketThroughBothItems) {
  const std::string key13 =
      "The number of atoms was increased by 13 with addition of key residues and water.  Now "
      "natoms = 39";
  const std::string key19 =
      "The number of atoms was increased by 19 with addition of key residues and water.  Now "
      "natoms = 48";
  const struct {
    int64_t index;
    std::vector<int64_t> options;
    std::vector<std::string> messages;
    int64_t model, natoms;
  } cases[] = {
      {9, {10, 24}, {key13}, 39, 39},
      {100, {10, 24}, {key13}, 39, 39},
      {9,
       {10, 24, 12},
       {key19,
        "The number of atoms was increased by 86 with backbone C=O addition.  Now natoms = 134"},
       48,
       134},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    vextal::test::clear_messages();
    core::Globals& g = globals();
    g.Qlistresidue = g.Qxyz = false;
    g.Qribbon_mode = g.Qshowgrids = true;
    w->Draw_cylindrical_bonds().setChecked(true);
    EXPECT_FALSE(run(c.index, "pdb/1u19_rhodopsin.pdb", {{"Ret1296", "Lys296"}, c.options}));
    EXPECT_EQ(messages(), c.messages);
    ASSERT_EQ(g.natoms, c.natoms);
    EXPECT_EQ(g.natoms_total, c.natoms == c.model ? 0 : c.natoms);
    if (c.natoms != c.model) {
      EXPECT_EQ(g.natoms_normal, c.model);
    }
    EXPECT_EQ(g.residuename[1].substr(0, 7), "LYS296(");  // ATOM records come first
    EXPECT_EQ(g.residuename[c.model], "WAT2014(O)");
    EXPECT_EQ(g.atom[c.model], "O");
    EXPECT_TRUE(g.Qlistresidue && g.Qxyz && g.Qcharges);
    double charge = 0;
    for (int64_t i = 1; i <= c.model; ++i) {
      charge += g.atomcharge[i];
      EXPECT_NE(g.atom[i], "CA") << i;
    }
    EXPECT_NEAR(charge, -1.5000001, 1e-9);
    EXPECT_FALSE(g.Qribbon_mode || g.Qshowgrids);
    EXPECT_EQ(deck_atom_lines(w->TextField().Text()), c.natoms);
    EXPECT_NE(w->TextField().Text().find("GLU122(OE2)"), std::string::npos);
    EXPECT_EQ(w->Draw_cylindrical_bonds().Checked(), c.natoms <= 90);
    EXPECT_FALSE(w->number_heavies().Checked());
    EXPECT_EQ(w->Title(), "1u19_rhodopsin.pdb");
    EXPECT_EQ(w->TextField().TextFont(), "Monaco");
    EXPECT_EQ(w->TextField().TextSize(), 10);
    EXPECT_EQ(w->ribbon_mode().Text(), "Plot Protein Ribbons + Selected Residues");
    EXPECT_EQ(w->show_grids().Text(), "Show Grids");
    EXPECT_FALSE(w->ProgressBar1().Visible());
    EXPECT_EQ(g.sbh_pdbfile.find('\r'), std::string::npos);
  }
}

TEST_F(AutoExtract, AtomsOnTopOfAtoms) {
  // A residue of a doubled system loses its copies; an NMR residue of three models keeps its
  // atoms a fraction of an Angstrom apart, selected, with the message.
  const struct {
    const char* file;
    const char* residue;
    std::vector<std::string> messages;
    int64_t natoms, selected;
  } cases[] = {
      {"pdb/1tw7_trp6_twice.pdb", "Trp6", {}, 19, 0},
      {"pdb/2k39_nmr_3models.pdb", "Met1", {std::string(protein::kAtomsOnAtoms)}, 45, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    vextal::test::clear_messages();
    EXPECT_FALSE(run(9, c.file, {{c.residue}, {}}));
    EXPECT_EQ(messages(), c.messages);
    core::Globals& g = globals();
    ASSERT_EQ(g.natoms, c.natoms);
    EXPECT_EQ(g.natoms_total, 0);
    int64_t selected = 0;
    for (int64_t i = 1; i <= g.natoms; ++i) selected += g.selected[i] ? 1 : 0;
    EXPECT_EQ(selected, c.selected);
    EXPECT_EQ(deck_atom_lines(w->TextField().Text()), c.natoms);
  }
}

// Option 15: the model's hydrogens follow it, the stored carbonyl block comes last and every
// atom is in view; the hydrogens are bonded to model atoms only. Without a carbonyl option the
// whole model is completed.
TEST_F(AutoExtract, RhodopsinPocketWithHydrogens) {
  const struct {
    std::vector<int64_t> options;
    int64_t model, carbonyls;
    std::string first_message;
  } cases[] = {
      {{10, 24, 12, 15}, 48, 86, "The number of atoms was increased by 19 with addition of key"},
      {{10, 24, 15}, 39, 0, "The number of atoms was increased by 13 with addition of key"},
  };
  core::Globals& g = globals();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    vextal::test::clear_messages();
    EXPECT_FALSE(run(9, "pdb/1u19_rhodopsin.pdb", {{"Ret1296", "Lys296"}, c.options}));
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), c.carbonyls > 0 ? 3u : 2u);
    EXPECT_EQ(shown[0].substr(0, c.first_message.size()), c.first_message);
    const std::string& added = shown.back();
    const std::string head = "Rectification added ", tail = " hydrogen atoms to system.";
    ASSERT_EQ(added.substr(0, head.size()), head) << added;
    ASSERT_GT(added.size(), head.size() + tail.size());
    EXPECT_EQ(added.substr(added.size() - tail.size()), tail);
    const int64_t h = std::stoll(added.substr(head.size()));
    ASSERT_GT(h, 0);

    const int64_t n = c.model + h + c.carbonyls;
    ASSERT_EQ(g.natoms, n);
    EXPECT_EQ(g.natoms_total, n);
    EXPECT_EQ(g.natoms_normal, c.model + h);
    EXPECT_EQ(g.residuename[1].substr(0, 7), "LYS296(");
    EXPECT_EQ(g.residuename[c.model], "WAT2014(O)");
    double charge = 0;
    for (int64_t i = 1; i <= n; ++i) {
      SCOPED_TRACE(i);
      for (const char* name : {"CA", "CB", "CE", "CD"}) EXPECT_NE(g.atom[i], name);
      if (i <= c.model) {
        charge += g.atomcharge[i];
        EXPECT_NE(g.atom[i], "H");
      } else if (i <= c.model + h) {
        EXPECT_EQ(g.atom[i], "H");
        EXPECT_EQ(g.atomcharge[i], 0);
        // Bonded to a model atom, not to a stored carbonyl atom.
        int64_t parent = 0;
        double best = 1e9;
        for (int64_t k = 1; k <= n; ++k) {
          if (k > c.model && k <= c.model + h) continue;
          const double d = std::hypot(g.x[i] - g.x[k], g.y[i] - g.y[k], g.z[i] - g.z[k]);
          if (d < best) best = d, parent = k;
        }
        EXPECT_LT(best, 1.2);
        EXPECT_LE(parent, c.model);
      } else {
        const bool carbon = (i - c.model - h) % 2 == 1;
        EXPECT_EQ(g.atom[i], carbon ? "C" : "O");
        EXPECT_EQ(g.atomcharge[i], carbon ? 0.4 : -0.4);
        EXPECT_NE(g.residuename[i].find(carbon ? "(C)" : "(O)"), std::string::npos);
      }
    }
    // The charges as the labels gave them (the deck's four decimals would make NZ 1).
    EXPECT_NEAR(charge, -1.5000001, 1e-9);
    EXPECT_EQ(deck_atom_lines(w->TextField().Text()), n);
    EXPECT_TRUE(g.Qlistresidue && g.Qxyz);
    EXPECT_FALSE(w->Draw_cylindrical_bonds().Checked());
    EXPECT_FALSE(w->number_heavies().Checked());
    EXPECT_FALSE(w->ProgressBar1().Visible());
    // The completion's undo copy: the model and its carbonyl block before the hydrogens.
    w->undo_last_creation();
    EXPECT_EQ(g.natoms, c.model + c.carbonyls);
  }
}

// MOPAC judges the model with its hydrogens (no carbonyl block): a PM7 single point of every
// atom ends normally with the model's heavy atoms. The hydrogens leave both glutamates as
// carboxylates and the Schiff base protonated, so an odd electron count is a charge of -1 (+1
// would be two electrons off that structure and takes MOPAC half a minute of forced convergers).
TEST_F(AutoExtract, RhodopsinPocketWithHydrogensRunsAPm7SinglePoint) {
  if (!vextal::test::mopac_installed()) GTEST_SKIP() << vextal::test::kMopacMissing;
  ASSERT_FALSE(run(9, "pdb/1u19_rhodopsin.pdb", {{"Ret1296", "Lys296"}, {10, 24, 15}}));
  const core::Globals& g = globals();
  ASSERT_GT(g.natoms, 39);
  std::vector<vextal::test::MopacAtom> atoms;
  for (int64_t i = 1; i <= g.natoms; ++i) atoms.push_back({g.atom[i], g.x[i], g.y[i], g.z[i]});
  vextal::test::MopacRun mopac("auto_site");
  const std::string out =
      mopac.run("site", vextal::test::pm7_single_point_deck(atoms, "rhodopsin automatic model", -1));
  ASSERT_NE(out.find("JOB ENDED NORMALLY"), std::string::npos) << out.substr(0, 2000);
  const std::string formula = vextal::test::mopac_formula(out);
  EXPECT_NE(formula.find(" C33 H" + std::to_string(g.natoms - 39) + " N O5 "), std::string::npos)
      << formula;
}

// Models of no atom, one atom and one residue between two carbonyl pairs, with option 15: no
// refusal, the hydrogens between the model and the carbonyl block, every atom in view.
TEST_F(AutoExtract, SmallModelsWithHydrogensKeepTheirCounts) {
  const auto carbonyls = [](int added, int natoms) {
    return "The number of atoms was increased by " + std::to_string(added) +
           " with backbone C=O addition.  Now natoms = " + std::to_string(natoms);
  };
  const struct {
    const char* file;
    const char* pick;
    std::vector<int64_t> options;
    std::vector<std::string> messages;
    int64_t natoms, natoms_normal, block;
  } cases[] = {
      {"pdb/ala3.pdb", "Ala9", {15}, {}, 0, 0, 0},
      {"pdb/ala3.pdb", "Ala9", {12, 15}, {carbonyls(0, 0)}, 0, 0, 0},
      {"pdb/1ejg_oneatom.pdb", "Thr1", {12, 15}, {carbonyls(0, 1)}, 1, 1, 0},
      {"pdb/ala3.pdb", "Ala2", {12, 15},
       {carbonyls(4, 13),
        "Rectification added 2 hydrogen atoms to system."}, 15, 11, 4},
      {"pdb/ala3.pdb", "Ala2", {15}, {"Rectification added 3 hydrogen atoms to system."}, 8, 8, 0},
  };
  core::Globals& g = globals();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.pick + " " + std::to_string(c.options.size()));
    vextal::test::clear_messages();
    EXPECT_FALSE(run(9, c.file, {{c.pick}, c.options}));
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(g.natoms, c.natoms);
    EXPECT_EQ(g.natoms_total, c.natoms);
    EXPECT_EQ(g.natoms_normal, c.natoms_normal);
    for (int64_t i = c.natoms - c.block + 1; i <= c.natoms; ++i)
      EXPECT_EQ(g.atom[i], (i - c.natoms + c.block) % 2 == 1 ? "C" : "O") << i;
    EXPECT_EQ(deck_atom_lines(w->TextField().Text()), c.natoms);
  }
}

TEST_F(AutoExtract, PlaneChosenInTheWindowFiltersTheAdditions) {
  // Box 30 with empty plane fields chooses C7, C11 and C15 of the retinal, each from the last
  // record naming it (chain B's).
  ASSERT_FALSE(run(9, "pdb/1u19_rhodopsin.pdb", {{"Ret1296", "Lys296"}, {16, 30}}));
  core::Globals& g = globals();
  const double want[9] = {61.191, 9.750, -18.894, 56.461, 11.458, -19.254, 52.861, 11.286, -15.639};
  for (int64_t i = 1; i <= 9; ++i) EXPECT_DOUBLE_EQ(g.cxyz[i], want[i - 1]) << i;
  const std::array<double, 9> plane{want[0], want[1], want[2], want[3], want[4],
                                    want[5], want[6], want[7], want[8]};
  protein::AutoFlags f{};
  f[16] = f[30] = true;
  const protein::AutoModel m =
      protein::auto_extract(g.sbh_pdbfile, {{"ret", 1296}, {"lys", 296}}, f, plane);
  f[30] = false;
  const protein::AutoModel wide =
      protein::auto_extract(g.sbh_pdbfile, {{"ret", 1296}, {"lys", 296}}, f, plane);
  EXPECT_LT(m.appended, wide.appended);
  EXPECT_EQ(g.natoms, static_cast<int64_t>(m.atoms.size()));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], m.messages[0]);
}

TEST_F(AutoExtract, EarlyEnds) {
  core::Globals& g = globals();
  // Cancelled: false, nothing read, the bar left shown.
  ui::script_open_file(std::nullopt);
  EXPECT_FALSE(w->auto_extract_Action(9));
  EXPECT_TRUE(w->ProgressBar1().Visible());

  // No residue: true, the molecule's count kept; a CR-only file is kept with LF line ends.
  const std::string cr = (std::filesystem::temp_directory_path() / "cr_only.pdb").string();
  {
    std::string text = vextal::test::read_data("pdb/1u19_rhodopsin.pdb");
    for (char& c : text)
      if (c == '\n') c = '\r';
    std::ofstream(cr, std::ios::binary) << text;
  }
  g.natoms = 5;
  ui::script_open_file(cr);
  script_residue_window({{}, {}});
  EXPECT_TRUE(w->auto_extract_Action(100));
  EXPECT_EQ(g.natoms, 5);
  EXPECT_EQ(g.sbh_pdbfile.find('\r'), std::string::npos);
  EXPECT_GT(std::count(g.sbh_pdbfile.begin(), g.sbh_pdbfile.end(), '\n'), 5000);
  EXPECT_EQ(w->Title(), "cr_only.pdb");
  EXPECT_TRUE(messages().empty());
}

TEST_F(AutoExtract, ModelPastTheMoleculesCapacityChangesNothing) {
  core::Globals& g = globals();
  g.natoms = 2;
  const int64_t saved = g.maxatoms;
  g.maxatoms = 20;
  EXPECT_FALSE(run(9, "pdb/1u19_rhodopsin.pdb", {{"Ret1296", "Lys296"}, {10}}));
  g.maxatoms = saved;
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "The model would have 26 atoms; the molecule holds at most 20."});
  EXPECT_EQ(g.natoms, 2);
}

}  // namespace
}  // namespace vextal::app
