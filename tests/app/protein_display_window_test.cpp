// Proteins as the molecule through the window: the ribbons open of the PDB Files and File menus
// (judged first, the residue lists in the job panel) and the backbone hidden and shown again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "io/pdb_reader.h"
#include "io/xyz_readers.h"
#include "mainwindow_support.h"
#include "model/io_support.h"
#include "protein/backbone.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_text.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;
using vextal::test::messages;

// The select_ribbons service is replaced by a counter, so a test can tell whether an open asked
// for the ribbons and how often. Tests that open more than one file reset ribbon_builds
// themselves, since SetUp runs only once per test.
struct ProteinDisplay : ::testing::Test {
  test::TestWindow w;
  int ribbon_builds = 0;

  void SetUp() override {
    test::set_drawing_defaults(*w);
    vextal::test::clear_messages();
    globals().services.select_ribbons = [this] { ++ribbon_builds; };
  }
  // The service lives in globals() and its lambda holds this fixture's address. Left in place, it
  // would be called on a destroyed object by a later test.
  void TearDown() override { globals().services.select_ribbons = nullptr; }

  // Indexes 0 and 1 keep all atoms of the file, index 2 leaves the hydrogens out. The path must be
  // scripted before the item is chosen.
  void open(int64_t index, const std::string& path) {
    ui::script_open_file(path);
    Menu().choose(menu_item("open_protein_pdb_file", index));
  }
};

// gemmi's atom and heavy-atom counts of the first model of each file, one run for all.
std::vector<std::pair<size_t, size_t>> gemmi_counts(const std::vector<std::string>& files) {
  const std::string script = (fs::temp_directory_path() / "vextal_gemmi_counts.py").string();
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // script before Python is started on it.
  std::ofstream(script)
      << "import sys, gemmi\n"
         "for p in sys.argv[1:]:\n"
         "    atoms = [a for ch in gemmi.read_structure(p)[0] for r in ch for a in r]\n"
         "    print(len(atoms), sum(1 for a in atoms if not a.is_hydrogen()))\n";
  std::string command = "/usr/bin/python3 " + script;
  // The quotes let a path contain blanks; a path must not contain a single quote itself.
  for (const std::string& f : files) command += " '" + f + "'";
  std::istringstream in(vextal::test::run_command(command).text);
  std::vector<std::pair<size_t, size_t>> counts;
  // Reading stops at the end or at the first text that is not a number. A failed run therefore
  // yields too few pairs, which the caller catches by comparing the sizes.
  for (size_t all, heavy; in >> all >> heavy;) counts.emplace_back(all, heavy);
  return counts;
}

TEST_F(ProteinDisplay, RibbonsOpenWithAndWithoutHydrogens) {
  // Typed beforehand so that the empty field checked below shows the open clearing it.
  w->EditField3().setText("-2");
  // The order matters: counts[k] belongs to cases[k]. A file tried with two indexes is listed, and
  // counted by gemmi, twice.
  const struct {
    const char* file;
    int64_t index;
    bool heavy_only;
  } cases[] = {{"pdb/1u19_rhodopsin.pdb", 0, false},
               {"pdb/1u19_rhodopsin.pdb", 1, false},
               {"pdb/ala3.pdb", 0, false},
               {"pdb/ala3.pdb", 2, true},
               {"pdb/water_box_648.pdb", 2, true}};
  std::vector<std::string> files;
  for (const auto& c : cases) files.push_back(vextal::test::data_path(c.file));
  // gemmi is optional. Without it every check but the atom counts still runs, and the test is
  // reported as skipped only at its end.
  const bool judged = vextal::test::have_gemmi();
  const auto counts = judged ? gemmi_counts(files) : std::vector<std::pair<size_t, size_t>>{};
  if (judged) {
    ASSERT_EQ(counts.size(), std::size(cases));
  }
  for (size_t k = 0; k < std::size(cases); ++k) {
    const auto& c = cases[k];
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.index));
    ribbon_builds = 0;
    // Counts such as a backbone extraction leaves behind, planted again for each file. If an open
    // kept them, they would describe atoms the new molecule does not have.
    globals().natoms_total = 7000;
    globals().natoms_normal = 50;
    open(c.index, files[k]);
    EXPECT_EQ(globals().natoms_total, 0) << "an old extraction's counts";
    EXPECT_EQ(globals().natoms_normal, 0);
    EXPECT_TRUE(messages().empty());
    if (judged) {
      EXPECT_EQ(static_cast<size_t>(globals().natoms),
                c.heavy_only ? counts[k].second : counts[k].first);
    }
    EXPECT_EQ(ribbon_builds, 1);
    EXPECT_TRUE(globals().Qribbon_mode && globals().Qxyz && !globals().Qint);
    EXPECT_TRUE(w->ribbon_mode().Checked());
    EXPECT_FALSE(globals().Qshowgrids);
    EXPECT_EQ(w->show_grids().Text(), "Show Grids");
    // The job panel now asks for residue lists by colour, so its captions change and its fields
    // are reset, with RET,LYR as a preset.
    EXPECT_EQ(w->StaticText13().Text(), "blu residues");
    EXPECT_EQ(w->StaticText16().Text(), "orange ones");
    EXPECT_EQ(w->EditField3().Text(), "");
    EXPECT_EQ(w->EditField4().Text(), "RET,LYR");
    for (int64_t i = 1; i <= globals().natoms; ++i)
      ASSERT_NE(globals().residuename[i].substr(0, 1), " ") << "label of atom " << i;
  }
  // The title is the name of the last file opened, with .xyz in place of .pdb.
  EXPECT_EQ(w->Title(), "water_box_648.xyz");
  if (!judged) GTEST_SKIP() << "gemmi (python3-gemmi) is not installed: counts not judged";
}

TEST_F(ProteinDisplay, RefusedFilesChangeNothing) {
  ui::script_open_file(vextal::test::data_path("mopac/dvb_cart.mop"));
  Menu().choose(menu_item("FileOpen"));
  ASSERT_EQ(globals().natoms, 20);
  const std::string deck = w->TextField().Text();
  // Recorded rather than assumed to be false, because the flag sits in globals() and the rule
  // tested is that a refusal leaves it as it was.
  const bool ribbons = globals().Qribbon_mode;
  const std::string caption15 = w->StaticText15().Text();
  std::string big;
  // One atom more than the 8000 allowed. i / 10 + 1 puts ten atoms in a residue: atoms 0 to 9 are
  // in residue 1 and atom 8000 is in residue 801, so the number stays within four digits.
  for (int i = 0; i < 8001; ++i)
    big += vextal::test::pdb_record("ATOM", " CA ", "ALA", i / 10 + 1, i * 0.01, 0, 0, "C") + "\n";
  const fs::path big_file = fs::temp_directory_path() / "vextal_8001_atoms.pdb";
  std::ofstream(big_file) << big;
  const struct {
    std::string path, said;
  } cases[] = {{vextal::test::data_path("pdb/header_only.pdb"), std::string(io::kPdbNoAtomLines)},
               {big_file.string(), core::atom_capacity_message(8000, 8001)}};
  for (const auto& c : cases) {
    vextal::test::clear_messages();
    open(0, c.path);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], c.said);
    EXPECT_EQ(globals().natoms, 20);
    EXPECT_EQ(w->TextField().Text(), deck);
    EXPECT_EQ(w->Title(), "dvb_cart.mop");
    EXPECT_EQ(globals().Qribbon_mode, ribbons);
    EXPECT_EQ(w->StaticText15().Text(), caption15);
  }
  fs::remove(big_file);
}

TEST_F(ProteinDisplay, BackboneHiddenAndShownAgain) {
  globals().services.select_ribbons = nullptr;
  ui::script_open_file(vextal::test::data_path("pdb/1crn_crambin.pdb"));
  Menu().choose(menu_item("open_molecule_pdb_file", 0));
  ASSERT_EQ(globals().natoms, 327);
  // The molecule must be drawn before any colour is read, because pixel() looks into the picture
  // at the atoms' drawn positions.
  w->drawmolfancy();
  const core::Globals& g = globals();
  const auto pixel = [&](int64_t i) { return w->Canvas1().picture().Pixel(g.igx[i], g.igy[i]); };
  std::vector<int64_t> nitrogens, betas;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    // The opening parenthesis in the ending matters: "(N)" matches the backbone nitrogen but not
    // side-chain names such as NZ.
    if (g.residuename[i].ends_with("(N)")) nitrogens.push_back(i);
    if (g.residuename[i].ends_with("(CB)")) betas.push_back(i);
  }
  // Counts the atoms whose centre shows plain white, meaning that nothing is drawn there.
  const auto background_at = [&](const std::vector<int64_t>& atoms) {
    size_t n = 0;
    for (int64_t i : atoms) n += pixel(i).value() == 0xFFFFFFu;
    return n;
  };
  // The nitrogens in front at their own centres, and what those centres show.
  std::vector<int64_t> front;
  std::vector<uint32_t> shown;
  for (int64_t i : nitrogens) {
    const base::Color c = pixel(i);
    // A nitrogen covered by another atom does not show its own blue. Blue must exceed red by more
    // than 40, so with red at 100 it takes 141, and grey never passes. Both lists grow together,
    // so shown[k] is the colour of front[k].
    if (c.blue() > c.red() + 40) front.push_back(i), shown.push_back(c.value());
  }
  // Keeps the loops over front from passing on an empty or tiny list. With 46 nitrogens, 46 / 4 is
  // 11, so at least 12 must be visible.
  ASSERT_GT(front.size(), nitrogens.size() / 4);
  ASSERT_EQ(background_at(nitrogens), 0u);

  Menu().choose(menu_item("hide_backbone_atoms"));
  EXPECT_TRUE(w->hide_backbone_atoms().Checked());
  EXPECT_EQ(w->hide_backbone_atoms().Text(), "Hide backbone atoms (138 hidden)");
  EXPECT_TRUE(w->state().Qhidden);
  EXPECT_TRUE(messages().empty());
  for (size_t k = 0; k < front.size(); ++k)
    EXPECT_NE(pixel(front[k]).value(), shown[k]) << "hidden N " << front[k] << " still drawn";
  // Some white is enough, since another atom may lie behind a hidden nitrogen and show in its
  // place.
  EXPECT_GT(background_at(nitrogens), 0u);
  EXPECT_EQ(background_at(betas), 0u) << "side chains stay";
  size_t grey = 0;
  for (int64_t i : betas) {
    const base::Color c = pixel(i);
    // Equal red, green and blue count as grey. White would count as well, but the check above has
    // ruled it out at these centres. Only more than half must be grey, because another atom can
    // lie in front of a CB.
    grey += c.red() == c.green() && c.green() == c.blue();
  }
  EXPECT_GT(grey, betas.size() / 2) << "carbon grey at most CB centres";

  // The same item switches back. The colours must return exactly, which also shows that nothing
  // moved in between.
  Menu().choose(menu_item("hide_backbone_atoms"));
  EXPECT_FALSE(w->hide_backbone_atoms().Checked());
  EXPECT_EQ(w->hide_backbone_atoms().Text(), "Hide backbone atoms (0 hidden)");
  for (size_t k = 0; k < front.size(); ++k)
    EXPECT_EQ(pixel(front[k]).value(), shown[k]) << "N " << front[k] << " drawn again";
}

TEST_F(ProteinDisplay, NoResidueNamesNothingToHide) {
  // Set explicitly, so that the last check speaks for the refused command and not for an earlier
  // state.
  w->state().Qhidden = false;
  Menu().choose(menu_item("hide_backbone_atoms"));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "This menu option only works if you have proper PDB residue names");
  EXPECT_FALSE(w->hide_backbone_atoms().Checked());
  EXPECT_EQ(w->hide_backbone_atoms().Text(), "Hide backbone atoms (0 hidden)");
  EXPECT_FALSE(w->state().Qhidden);
}

// The protein deck open: judged first, then the ribbon display with the deck rewritten; the
// deck of a whole protein reads back label for label.
TEST_F(ProteinDisplay, ProteinXyzOpen) {
  // Named apart from the fixture's open(), which chooses the PDB item instead.
  const auto open_xyz = [](const std::string& path) {
    ui::script_open_file(path);
    Menu().choose(menu_item("open_protein_xyz_file"));
  };
  open(0, vextal::test::data_path("pdb/1u19_rhodopsin.pdb"));
  ASSERT_EQ(globals().natoms, 5948);
  const core::Globals& g = globals();
  std::vector<std::string> labels;
  // The labels are copied now, because the later open overwrites the ones in globals(). The copy
  // counts from 0, so atom i is compared with labels[i - 1].
  for (int64_t i = 1; i <= g.natoms; ++i) labels.push_back(g.residuename[i]);
  const std::string deck = test::write_temp("rhodopsin_PDB.xyz", w->TextField().Text());

  // A deck without residue labels: the reader's message, nothing changed.
  ribbon_builds = 0;
  // Reset to 0 just before, as the PDB open had already asked for ribbons. The count must stay 0,
  // and it also makes the 1 expected after the next open belong to that open alone.
  open_xyz(vextal::test::data_path("mopac/benzene_cart.mop"));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], io::kMissingResidues);
  EXPECT_EQ(g.natoms, 5948);
  EXPECT_EQ(w->Title(), "1u19_rhodopsin.xyz");
  EXPECT_EQ(ribbon_builds, 0);

  vextal::test::clear_messages();
  // A list left from the previous protein, which the accepted open has to empty.
  w->EditField1().setText("ALA");
  open_xyz(deck);
  EXPECT_TRUE(messages().empty());
  ASSERT_EQ(g.natoms, 5948);
  for (int64_t i = 1; i <= g.natoms; ++i)
    ASSERT_EQ(g.residuename[i], labels[size_t(i - 1)]) << "atom " << i;
  // The file was written as rhodopsin_PDB.xyz; the title shows _xyz where the name had _PDB.
  EXPECT_EQ(w->Title(), "rhodopsin_xyz.xyz");
  EXPECT_EQ(ribbon_builds, 1);
  EXPECT_TRUE(g.Qribbon_mode && g.Qxyz && !g.Qint && g.Qlistresidue);
  EXPECT_TRUE(w->ribbon_mode().Checked());
  EXPECT_FALSE(g.Qshowgrids);
  EXPECT_EQ(w->StaticText14().Text(), "red residues");
  EXPECT_EQ(w->EditField1().Text(), "") << "lists typed for the last protein";
  EXPECT_EQ(w->EditField4().Text(), "RET,LYR");
  EXPECT_NE(w->TextField().Text().find("MET1(CA)"), std::string::npos);

  // A charge column: the sum shown under "charge".
  open_xyz(vextal::test::data_path("xyz/crambin_charges.xyz"));
  // The list was last cleared before the previous open, so this covers both accepted files.
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(g.natoms, 30);
  EXPECT_TRUE(g.Qcharges);
  EXPECT_EQ(w->statictexthof().Text(), "charge");
  // Only the sign is compared: a positive sum is shown with a leading plus.
  EXPECT_EQ(w->hof().Text().substr(0, 1), "+");
  fs::remove(deck);
}

}  // namespace
}  // namespace vextal::app
