// Protein decks through the window's menu: the backbone moved to the top and locked, fluorine
// marker atoms moved as a block, and the protein display commands.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "core/deck_cartesian_write.h"
#include "core/deck_cleanup_convert.h"
#include "core/globals.h"
#include "io/xyz_readers.h"
#include "mainwindow_support.h"
#include "model/io_support.h"
#include "protein/backbone.h"
#include "protein/fluorine_markers.h"
#include "protein/mainwindow_protein_display.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_text.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using vextal::test::messages;

struct ProteinDeckTools : ::testing::Test {
  test::TestWindow w;

  void SetUp() override {
    test::set_drawing_defaults(*w);
    vextal::test::clear_messages();
  }
  void open_pdb(const char* file) {
    ui::script_open_file(vextal::test::data_path(file));
    Menu().choose(menu_item("open_molecule_pdb_file", 0));
    vextal::test::clear_messages();
  }
  // A deck without residue labels (File Open keeps the labels of an earlier molecule).
  void open_deck(const char* file) {
    ui::script_open_file(vextal::test::data_path(file));
    Menu().choose(menu_item("FileOpen"));
    for (int64_t i = 1; i <= globals().residuename.ubound(); ++i) globals().residuename[i].clear();
    vextal::test::clear_messages();
  }
  int64_t undo_count() { return w->state().undo_windows_available; }
  // The text area holds the deck written from the molecule.
  void expect_deck_matches_molecule() {
    EXPECT_EQ(w->TextField().Text(), core::XYZ_To_Text(globals(), w->deck_writer_options()).text);
  }
};

TEST_F(ProteinDeckTools, BackboneToTopCarriesHiddenFlags) {
  open_pdb("pdb/1u19_rhodopsin.pdb");
  core::Globals& g = globals();
  ASSERT_EQ(g.natoms, 5948);
  // The first atom outside the backbone becomes the first atom after the block.
  int64_t side = 1;
  while (protein::backbone_class(g.residuename[side]) != protein::BackboneClass::none &&
         protein::backbone_class(g.residuename[side]) != protein::BackboneClass::CB)
    ++side;
  const std::string side_label = g.residuename[side];
  w->state().Qhide[side] = true;
  const int64_t undo = undo_count();
  Menu().choose(menu_item("pdb_move_backbone_to_top", 0));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind(" The number of CA and CB atoms differ:  n(CA)= 696", 0), 0u);
  EXPECT_EQ(undo_count(), undo + 1);
  EXPECT_EQ(g.natoms, 5948);
  EXPECT_EQ(g.residuename[2785], side_label);
  EXPECT_TRUE(w->state().Qhide[2785]);
  EXPECT_FALSE(w->state().Qhide[side]);
  EXPECT_EQ(g.oppx[2784], 0);
  EXPECT_EQ(g.oppz[2785], 1);
  expect_deck_matches_molecule();
}

// Without residue labels neither item acts: the refusal with the counts, no undo copy.
TEST_F(ProteinDeckTools, BackboneRefusals) {
  open_deck("mopac/dvb_cart.mop");
  const std::string deck = w->TextField().Text();
  const int64_t undo = undo_count();
  for (const int64_t index : {0, 1}) {
    vextal::test::clear_messages();
    Menu().choose(menu_item("pdb_move_backbone_to_top", index));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0],
              "Cannot find backbone- make sure residue labels are present. "
              "n(C)=0,n(N)=0,n(O)=0,n(CA)=0");
    EXPECT_EQ(w->TextField().Text(), deck);
    EXPECT_EQ(undo_count(), undo);
  }
  open_deck("mopac/formaldehyde_zmat.mop");
  ASSERT_TRUE(globals().Qint);
  Menu().choose(menu_item("pdb_move_backbone_to_top", 0));
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "The protein data are not verified cartesian.  Please correct and run "
                            "again."});
  EXPECT_EQ(undo_count(), undo);
}

// The binding site with its alpha carbons typed as F in the text area: the typed symbols
// count; bottom marks them, top clears every flag.
TEST_F(ProteinDeckTools, FluorinesTypedThenMoved) {
  open_pdb("pdb/site7_1u19.pdb");
  core::Globals& g = globals();
  ASSERT_EQ(g.natoms, 83);
  std::istringstream in(w->TextField().Text());
  std::string typed, line;
  while (std::getline(in, line)) {
    const size_t symbol = line.find_first_not_of(' ');
    if (line.find("(CA)") != std::string::npos && symbol != std::string::npos &&
        line.compare(symbol, 2, "C ") == 0)
      line[symbol] = 'F';
    typed += line + "\n";
  }
  w->TextField().setText(typed);
  // The typed text is taken in (with its own undo copy) before the command is counted.
  w->update_text();
  const int64_t undo = undo_count();
  Menu().choose(menu_item("pdb_optimize_only_flourine"));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(undo_count(), undo + 1);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const bool f = i > 76;
    ASSERT_EQ(protein::is_fluorine(g.atom[i]), f) << i;
    ASSERT_EQ(g.residuename[i].ends_with("(CA)"), f) << i;
    const int64_t flag = f ? 1 : 0;
    ASSERT_TRUE(g.oppx[i] == flag && g.oppy[i] == flag && g.oppz[i] == flag) << i;
    ASSERT_FALSE(g.selected[i]);
  }
  expect_deck_matches_molecule();

  Menu().choose(menu_item("pdb_fluorine_to_top"));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(undo_count(), undo + 2);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    ASSERT_EQ(protein::is_fluorine(g.atom[i]), i <= 7) << i;
    ASSERT_TRUE(g.oppx[i] == 0 && g.oppy[i] == 0 && g.oppz[i] == 0) << i;
  }
  expect_deck_matches_molecule();
  // Doing nothing is all the third item does.
  const std::string deck = w->TextField().Text();
  Menu().choose(menu_item("pdb_optimize_all_but_CF"));
  EXPECT_EQ(w->TextField().Text(), deck);
  EXPECT_EQ(undo_count(), undo + 2);
}

TEST_F(ProteinDeckTools, FluorineRefusals) {
  // No fluorine: refused, nothing changed, no undo copy.
  open_deck("mopac/dvb_cart.mop");
  const std::string deck = w->TextField().Text();
  const int64_t undo = undo_count();
  for (const char* item : {"pdb_optimize_only_flourine", "pdb_fluorine_to_top"}) {
    vextal::test::clear_messages();
    Menu().choose(menu_item(item));
    EXPECT_EQ(messages(),
              std::vector<std::string>{"no atoms were selected, and no action was taken"});
    EXPECT_EQ(w->TextField().Text(), deck);
    EXPECT_EQ(undo_count(), undo);
  }
  // A Z-matrix: to the top refuses untouched; to the bottom marks the internal flags, rewrites
  // the Z-matrix (an undo copy first) and refuses the move.
  open_deck("mopac/formaldehyde_zmat.mop");
  core::Globals& g = globals();
  ASSERT_TRUE(g.Qint);
  ASSERT_EQ(g.natoms, 4);
  g.atom[4] = "F";
  w->write_deck_by_mode();
  const std::string zmat = w->TextField().Text();
  const int64_t zundo = undo_count();
  const std::vector<std::string> convert{
      "Please convert to Cartesian coordinates before selecting this option"};
  Menu().choose(menu_item("pdb_fluorine_to_top"));
  EXPECT_EQ(messages(), convert);
  EXPECT_EQ(w->TextField().Text(), zmat);
  EXPECT_EQ(undo_count(), zundo);
  vextal::test::clear_messages();
  Menu().choose(menu_item("pdb_optimize_only_flourine"));
  EXPECT_EQ(messages(), convert);
  EXPECT_EQ(undo_count(), zundo + 1);
  EXPECT_TRUE(g.Qint);
  EXPECT_EQ(g.atom[4], "F");
  for (int64_t i = 1; i <= 4; ++i) {
    const int64_t f = i == 4 ? 1 : 0;
    EXPECT_TRUE(g.oppr43[i] == f && g.oppa432[i] == f && g.oppt4321[i] == f) << i;
  }
}

TEST_F(ProteinDeckTools, AssignmentWindowRereadsTheDeck) {
  core::Globals& g = globals();
  int shown = 0, ribbons = 0;
  const auto count_showing = [&] {
    ui::script_modal([&](ui::Window& win) {
      ++shown;
      win.Close();
    });
  };
  g.services.select_ribbons = [&] { ++ribbons; };
  // A small-molecule deck: the reader's message, then the command's; the deck stays Cartesian.
  open_deck("mopac/dvb_cart.mop");
  ASSERT_TRUE(g.Qxyz);
  const std::string deck = w->TextField().Text();
  Menu().choose(menu_item("open_protein_assignment_window"));
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            std::string(io::kMissingResidues),
                            "You must have a valid protein XYZ file loaded before calling this "
                            "module."}));
  EXPECT_TRUE(g.Qxyz);
  EXPECT_EQ(g.natoms, 20);
  EXPECT_EQ(w->TextField().Text(), deck);
  EXPECT_EQ(shown, 0);

  // A protein deck with a typed edit: read again, the window shown, the deck rewritten.
  open_pdb("pdb/ala3.pdb");
  const int64_t n = g.natoms;
  std::string typed = w->TextField().Text();
  const size_t at = typed.find("ALA1(N)");
  ASSERT_NE(at, std::string::npos);
  typed.replace(at, 7, "GLY1(N)");
  w->TextField().setText(typed);
  ribbons = 0;
  count_showing();
  // The molecule PDB open left ribbon mode off: the job values are the user's.
  ASSERT_FALSE(g.Qribbon_mode);
  w->EditField1().setText("0.05");
  w->EditField4().setText("PRECISE");
  Menu().choose(menu_item("open_protein_assignment_window"));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(shown, 1);
  EXPECT_GE(ribbons, 1);
  // Ribbon mode entered as the other protein opens enter it: the fields hold the residue lists,
  // and leaving the mode gives the job values back.
  EXPECT_TRUE(g.Qribbon_mode);
  EXPECT_TRUE(w->ribbon_mode().Checked());
  EXPECT_EQ(w->EditField4().Text(), "RET,LYR");
  EXPECT_EQ(g.natoms, n);
  int64_t typed_at = 0;
  for (int64_t i = 1; i <= n; ++i)
    if (g.residuename[i] == "GLY1(N)") typed_at = i;
  EXPECT_GT(typed_at, 0) << "the typed label was read";
  expect_deck_matches_molecule();
  Menu().choose(menu_item("ribbon_mode"));
  EXPECT_FALSE(g.Qribbon_mode);
  EXPECT_EQ(w->EditField1().Text(), "0.05");
  EXPECT_EQ(w->EditField4().Text(), "PRECISE");
  g.services.select_ribbons = nullptr;
}

TEST_F(ProteinDeckTools, MutationsMarkAndBackboneCounts) {
  auto& mutations = w->show_mutations();
  const bool was = mutations.Checked();
  Menu().choose(menu_item("show_mutations"));
  EXPECT_NE(mutations.Checked(), was);
  Menu().choose(menu_item("show_mutations"));
  EXPECT_EQ(mutations.Checked(), was);

  open_deck("mopac/dvb_cart.mop");
  core::Globals& g = globals();
  const std::string deck = w->TextField().Text();
  for (const int64_t index : {0, 1}) {
    Menu().choose(menu_item("save_open_backbone_internals", index + 1));
    EXPECT_TRUE(messages().empty());
    // Before an extraction neither item empties the molecule.
    Menu().choose(menu_item("expand_remove_backbone", index));
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "No automatic extraction model with a backbone carbonyl block is "
                              "loaded"});
    vextal::test::clear_messages();
    EXPECT_EQ(g.natoms, 20);
    EXPECT_EQ(w->TextField().Text(), deck);
  }
  // As an extraction leaves them: 16 atoms shown, 4 carbonyl atoms behind them.
  g.natoms_total = 20;
  g.natoms_normal = 16;
  const struct {
    int64_t index, natoms;
    const char* said;
  } cases[] = {{1, 16, "The total number of atoms for display has decreased to 16"},
               {1, 16, "The total number of atoms for display has decreased to 16"},
               {0, 20, "The total number of atoms has been increased to 20"}};
  for (const auto& c : cases) {
    Menu().choose(menu_item("expand_remove_backbone", c.index));
    EXPECT_EQ(messages(), std::vector<std::string>{c.said});
    vextal::test::clear_messages();
    EXPECT_EQ(g.natoms, c.natoms);
    expect_deck_matches_molecule();
  }
  g.natoms_total = g.natoms_normal = 0;
}

// ala3 as a Z-matrix switched to the residue mode: the message, a Cartesian deck whose
// distances are gemmi's for the file; switching off leaves it Cartesian.
TEST_F(ProteinDeckTools, ResidueModeTurnsZmatrixCartesian) {
  core::Globals& g = globals();
  open_pdb("pdb/ala3.pdb");
  ASSERT_EQ(g.natoms, 42);
  w->ribbon_mode().setChecked(true);
  g.Qribbon_mode = true;
  w->Convertxyzin_Action();
  ASSERT_TRUE(g.Qint);
  vextal::test::clear_messages();
  Menu().choose(menu_item("protein_display_mode"));
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "We need to switch from internal to cartesian format to use protein "
                            "display format.  When you are done, you can switch back to "
                            "internals."});
  EXPECT_TRUE(w->state().Qprotein_mode);
  EXPECT_EQ(w->protein_display_mode().Text(), g.chksym + std::string(core::kProteinModeCaption));
  EXPECT_FALSE(g.Qribbon_mode);
  EXPECT_FALSE(w->ribbon_mode().Checked());
  EXPECT_TRUE(g.Qxyz && !g.Qint);
  expect_deck_matches_molecule();

  Menu().choose(menu_item("protein_display_mode"));
  EXPECT_FALSE(w->state().Qprotein_mode);
  EXPECT_EQ(w->protein_display_mode().Text(), std::string(core::kProteinModeCaption));
  EXPECT_TRUE(g.Qxyz);

  if (!vextal::test::have_gemmi()) GTEST_SKIP() << "gemmi (python3-gemmi) is not installed";
  const std::string script =
      (std::filesystem::temp_directory_path() / "vextal_gemmi_positions.py").string();
  std::ofstream(script) << "import sys, gemmi\n"
                           "for ch in gemmi.read_structure(sys.argv[1])[0]:\n"
                           "    for r in ch:\n"
                           "        for a in r: print(a.pos.x, a.pos.y, a.pos.z)\n";
  std::istringstream in(vextal::test::run_command("/usr/bin/python3 " + script + " '" +
                                                  vextal::test::data_path("pdb/ala3.pdb") + "'")
                            .text);
  std::vector<std::array<double, 3>> p;
  for (double x, y, z; in >> x >> y >> z;) p.push_back({x, y, z});
  ASSERT_EQ(p.size(), 42u);
  for (int64_t i = 1; i <= 42; ++i)
    for (int64_t j = i + 1; j <= 42; ++j) {
      const auto& a = p[static_cast<size_t>(i - 1)];
      const auto& b = p[static_cast<size_t>(j - 1)];
      const double ref = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
      const double got = std::hypot(g.x[i] - g.x[j], g.y[i] - g.y[j], g.z[i] - g.z[j]);
      ASSERT_NEAR(got, ref, 1e-3) << i << "-" << j;
    }
}

// Labels that stop early refuse before anything changes: ribbons stay on.
TEST_F(ProteinDeckTools, ResidueModeRefusal) {
  core::Globals& g = globals();
  open_deck("mopac/dvb_cart.mop");
  g.Qribbon_mode = true;
  Menu().choose(menu_item("protein_display_mode"));
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "missing residue labels starting at atom 1, so we cannot use protein "
                            "display mode"});
  EXPECT_FALSE(w->state().Qprotein_mode);
  EXPECT_TRUE(g.Qribbon_mode);
  EXPECT_EQ(w->protein_display_mode().Text(), std::string(core::kProteinModeCaption));
  g.Qribbon_mode = false;
}

}  // namespace
}  // namespace vextal::app
