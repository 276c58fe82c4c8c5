// The binding site by distance through the window: rhodopsin loaded for analysis, chain A's
// retinal as the chromophore file, then the trial and the two final runs of the PDB Files menu,
// the refusals, and the option toggles with their captions.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "protein/mainwindow_extraction.h"
#include "protein/site_extraction.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_text.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using vextal::test::messages;

// Empty lines are kept and a final line end adds no entry, so fixed indexes into the report and
// the deck stay right.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Reads the bytes unchanged, so the comparison with the report also covers its line ends.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts atoms by symbol just as stored, without trimming, so a padded symbol would become a key
// of its own and fail the comparison.
std::map<std::string, int> formula() {
  std::map<std::string, int> f;
  for (int64_t i = 1; i <= globals().natoms; ++i) ++f[globals().atom[i]];
  return f;
}

struct Extraction : ::testing::Test {
  test::TestWindow w;

  void SetUp() override {
    test::set_drawing_defaults(*w);
    vextal::test::clear_messages();
    // The refractive index lookup numbers its messages through the whole program and falls silent
    // after three. Without this reset, the messages a test sees would depend on the tests run
    // before it.
    globals().rnerror = 0;
  }
  // The protein has to come first. The chromophore then becomes the current molecule, with 20
  // atoms, while the protein's lines stay with the window for the extraction.
  void load() {
    ui::script_open_file(vextal::test::data_path("pdb/1u19_rhodopsin.pdb"));
    Menu().choose(menu_item("open_large_pdb_file", 0));
    chromophore();
  }
  void chromophore() {
    ui::script_open_file(vextal::test::data_path("pdb/ret_a1296_1u19.pdb"));
    Menu().choose(menu_item("open_pdb_chromophore"));
    ASSERT_TRUE(messages().empty()) << messages()[0];
    ASSERT_EQ(globals().natoms, 20);
  }
  // Called directly rather than through the menu, to see the result. It is true after a trial
  // (index 0), but false after a final run (1 or 2) as well as after a refusal, so the tests tell
  // those two apart by messages and atoms.
  bool extract(int64_t index) { return w->extract_binding_site_Action(index); }
};

// The counts add up to the 143 atoms expected of the site: 124 + 4 + 13 + 2.
const std::map<std::string, int> kSiteFormula = {{"C", 124}, {"N", 4}, {"O", 13}, {"S", 2}};

TEST_F(Extraction, TrialThenFinalOnRhodopsin) {
  load();
  EXPECT_TRUE(extract(0));
  // The two-letter ions within 30 A: the index lookup's three messages of a program run.
  ASSERT_EQ(messages().size(), 3u);
  EXPECT_EQ(messages()[0],
            "entered refractive_index module using a residue name that is not recognized = ZN  "
            "(error number =1)");
  EXPECT_NE(messages()[1].find("= HG  (error number =2)"), std::string::npos);
  vextal::test::clear_messages();
  const std::string report = w->TextField().Text();
  const std::vector<std::string> lines = lines_of(report);
  EXPECT_EQ(lines[0], "Analysis for protein from file = 1u19_rhodopsin.pdb");
  // LYS296 carries the retinal in rhodopsin, so its NZ lies at bond distance from C15, about 1.33
  // A.
  EXPECT_EQ(lines[11],
            "LYS296   r = 1.326062  {C15 <-> NZ (2360) <include>}, {nD = 1.47156, MW= 128.2}");
  EXPECT_EQ(lines[41], "------- There were 30 residues selected via cutoff -------");
  // The trial already puts the site in place of the 20 chromophore atoms as the current molecule.
  ASSERT_EQ(globals().natoms, 143);
  EXPECT_EQ(formula(), kSiteFormula);
  EXPECT_TRUE(globals().Qxyz);
  EXPECT_FALSE(globals().Qint);
  EXPECT_TRUE(globals().Qlistresidue);
  EXPECT_FALSE(w->number_heavies().Checked());
  // The chromophore stays available after a trial, which is what allows the rerun below and the
  // final run.
  EXPECT_TRUE(w->state().Qchromophore);
  EXPECT_EQ(globals().residuename[1].substr(0, 7), "GLU113(");
  w->update_text();
  EXPECT_EQ(w->TextField().Text(), report) << "no refresh writes a deck over the report";

  // A rerun after the trial measures from the chromophore, not from the site.
  const std::string first = globals().residuename[143];
  EXPECT_TRUE(extract(0));
  EXPECT_EQ(w->TextField().Text(), report);
  EXPECT_EQ(globals().natoms, 143);
  EXPECT_EQ(globals().residuename[143], first);

  // The file exists with other content, so the comparison below also shows that the report
  // replaces it rather than being added to it.
  const std::string saved = test::write_temp("vextal_pdbanalysis.txt", "old");
  ui::script_save_file(saved);
  EXPECT_FALSE(extract(1));
  EXPECT_TRUE(messages().empty()) << messages()[0];
  EXPECT_EQ(read_file(saved), report) << "the report, ending with one line end";
  ASSERT_EQ(globals().natoms, 143);
  EXPECT_EQ(formula(), kSiteFormula);
  const std::vector<std::string> deck = lines_of(w->TextField().Text());
  EXPECT_EQ(deck[0], protein::kSiteHeader);
  EXPECT_EQ(deck[1], "ret_a1296_1u19.pdb");
  // Amino acids are given by one-letter code and number, so LYS296 of the report is K296 here. The
  // chromophore and the waters keep their three-letter names.
  EXPECT_EQ(deck[2],
            "E113 T118 E122 Y178 E181 S186 C187 I189 Y191 M207 F208 H211 F212 F261 W265 Y268 "
            "F293 K296 RET1296 HOH2014 HOH2021 ");
  // The first three lines are headings. Each atom line after them carries a label with a bracket,
  // so counting brackets counts atoms.
  EXPECT_EQ(std::count_if(deck.begin() + 3, deck.end(),
                          [](const std::string& l) { return l.find('(') != std::string::npos; }),
            143);
  EXPECT_TRUE(globals().Qclean);
  EXPECT_FALSE(w->state().Qchromophore);
  EXPECT_FALSE(w->clear_exclusions().Visible());
  // The extraction uses these fields for its own input, such as the cutoff in EditField1. A final
  // run gives them back their usual captions and leaves them empty.
  EXPECT_EQ(w->StaticText13().Text(), "Gradient norm:");
  EXPECT_EQ(w->StaticText14().Text(), "Max Time (s):");
  EXPECT_EQ(w->StaticText15().Text(), "Charge=");
  EXPECT_EQ(w->StaticText16().Text(), "Other options:");
  for (ui::TextField* f : {&w->EditField1(), &w->EditField2(), &w->EditField3(), &w->EditField4()})
    EXPECT_EQ(f->Text(), "");

  // The deck reads back with the same atoms and labels.
  std::vector<std::string> labels;
  // The labels are copied before update_text reads the deck again, because that fills the same
  // global array. The copy counts from 0, the globals from 1.
  for (int64_t i = 1; i <= 143; ++i) labels.push_back(globals().residuename[i]);
  w->update_text();
  ASSERT_EQ(globals().natoms, 143);
  for (int64_t i = 1; i <= 143; ++i)
    EXPECT_EQ(globals().residuename[i], labels[static_cast<size_t>(i - 1)]);

  EXPECT_FALSE(extract(0));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], protein::kNoChromophore) << "a final run gives the chromophore up";
}

TEST_F(Extraction, FluorineFinalWithTheDialogCancelled) {
  load();
  // Cancelling the dialog gives up only the report file. The site is still built, as the atom
  // count below shows.
  ui::script_save_file(std::nullopt);
  EXPECT_FALSE(extract(2));
  EXPECT_EQ(messages().size(), 3u) << "only the lookups speak";
  ASSERT_EQ(globals().natoms, 143);
  int fluorines = 0;
  for (int64_t i = 1; i <= 143; ++i) fluorines += globals().atom[i] == "F";
  // The total is still 143, so the 18 fluorines take the place of other atoms and are not added to
  // them.
  EXPECT_EQ(fluorines, 18);
}

TEST_F(Extraction, RefusalsChangeNothing) {
  // Nothing has been loaded yet, so this run is refused for want of a chromophore.
  EXPECT_FALSE(extract(0));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], protein::kNoChromophore);
  vextal::test::clear_messages();
  load();
  const struct {
    const char* delta;
    const char* include;
    std::string said;
  } cases[] = {
      {"25", "", std::string(protein::kBadDelta)},
      {"-1", "", std::string(protein::kBadDelta)},
      {"", "", std::string(protein::kBadDelta)},
  };
  // Each refusal has to leave this text and the 20 atoms of the chromophore as they are.
  const std::string deck = w->TextField().Text();
  for (const auto& c : cases) {
    vextal::test::clear_messages();
    w->EditField1().setText(c.delta);
    w->EditField2().setText(c.include);
    EXPECT_FALSE(extract(1));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], c.said);
    EXPECT_EQ(globals().natoms, 20);
    EXPECT_EQ(w->TextField().Text(), deck);
  }
  // Too few protein lines.
  vextal::test::clear_messages();
  // Only the count is changed and the protein's lines stay in place, so setting it to 7175 below
  // is enough to make a run possible again.
  w->state().npdblines = 11;
  EXPECT_FALSE(extract(0));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], protein::kNoProtein);

  // A report file that cannot be written ends the run with the molecule unchanged.
  w->state().npdblines = 7175;
  // A valid cutoff replaces the empty one left by the last refused case, so that the run gets as
  // far as writing its file.
  w->EditField1().setText("5.6");
  w->EditField2().setText("");
  vextal::test::clear_messages();
  globals().rnerror = 3;  // the lookups have spoken
  ui::script_save_file(
      (std::filesystem::temp_directory_path() / "no_such_folder" / "a.txt").string());
  EXPECT_FALSE(extract(1));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("could not be written"), std::string::npos) << messages()[0];
  // Still the chromophore alone: the report is written before the molecule is replaced, so a
  // failed write loses nothing and the run can be tried again.
  EXPECT_EQ(globals().natoms, 20);
  EXPECT_TRUE(w->state().Qchromophore);
}

TEST_F(Extraction, InPlaneOptionOnRhodopsin) {
  ASSERT_FALSE(w->extract_in_plane().Checked());
  Menu().choose(menu_item("extract_in_plane"));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], kInPlaneNeedsChromophore);
  EXPECT_FALSE(w->extract_in_plane().Checked());
  vextal::test::clear_messages();
  load();
  Menu().choose(menu_item("extract_in_plane"));
  EXPECT_TRUE(messages().empty());
  ASSERT_TRUE(w->extract_in_plane().Checked());
  EXPECT_TRUE(extract(0));
  vextal::test::clear_messages();
  // The option widens the selection: 259 atoms and 56 residues, against 143 and 30 in the plain
  // trial.
  EXPECT_EQ(globals().natoms, 259);
  EXPECT_NE(w->TextField().Text().find("------- There were 56 residues selected via cutoff"),
            std::string::npos);
  Menu().choose(menu_item("extract_in_plane"));
  EXPECT_FALSE(w->extract_in_plane().Checked());
  EXPECT_TRUE(messages().empty());
}

TEST_F(Extraction, OptionToggles) {
  core::MainWindowState& s = w->state();
  // A chosen option shows this mark in front of its caption, and the bare caption returns when it
  // is turned off.
  const std::string bullet = globals().chksym;
  const int64_t undo_before = s.undo_windows_available;
  Menu().choose(menu_item("pdb_extract_backbone", 0));
  EXPECT_TRUE(s.Qbackbone);
  EXPECT_EQ(w->pdb_extract_backbone(0).Text(), bullet + "Extract entire backbone also");
  // The two backbone options exclude each other: choosing the second clears the first and its
  // mark. Choosing the second again leaves both off.
  Menu().choose(menu_item("pdb_extract_backbone", 1));
  EXPECT_FALSE(s.Qbackbone);
  EXPECT_TRUE(s.Qlocalbackbone);
  EXPECT_EQ(w->pdb_extract_backbone(0).Text(), "Extract entire backbone also");
  EXPECT_EQ(w->pdb_extract_backbone(1).Text(), bullet + "Extract backbone on selected residues");
  Menu().choose(menu_item("pdb_extract_backbone", 1));
  EXPECT_FALSE(s.Qbackbone || s.Qlocalbackbone);
  EXPECT_EQ(w->pdb_extract_backbone(1).Text(), "Extract backbone on selected residues");
  // Each of the three backbone choices adds one undo step, up to a limit of five: from 0 the count
  // becomes 3, from 4 it becomes 5.
  EXPECT_EQ(s.undo_windows_available, std::min<int64_t>(undo_before + 3, 5));

  // The pointer to member lets one loop check each item against its own flag in the window state.
  const struct {
    const char* item;
    bool core::MainWindowState::*flag;
    const char* caption;
  } singles[] = {
      {"pdb_glu_asp", &core::MainWindowState::Qgluasp, "Extract all Glu and Asp residues"},
      {"pdb_his_lys_arg", &core::MainWindowState::Qhislysarg,
       "Extract all His, Lys and Arg residues"},
      {"include_lyr", &core::MainWindowState::Qinclude_lyr,
       "Include chromophore in refractive index analysis"},
  };
  for (const auto& t : singles) {
    Menu().choose(menu_item(t.item));
    EXPECT_TRUE(s.*t.flag) << t.item;
    EXPECT_EQ(menu_item(t.item).Text(), bullet + t.caption);
    Menu().choose(menu_item(t.item));
    EXPECT_FALSE(s.*t.flag) << t.item;
    EXPECT_EQ(menu_item(t.item).Text(), t.caption);
  }
  EXPECT_EQ(s.undo_windows_available, std::min<int64_t>(undo_before + 3, 5))
      << "only the backbone pair saves";
}

}  // namespace
}  // namespace vextal::app
