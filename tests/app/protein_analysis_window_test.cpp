// The binding-site analysis commands of the PDB Files menu through the window: the protein's
// listing, its retinal, a chromophore file and the atoms n1 to n2, each refusal changing nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "protein/chromophore.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_text.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;
using vextal::test::messages;
using test::write_temp;

std::string line_of(const std::string& text, int n) {
  size_t at = 0;
  for (int k = 1; k < n; ++k) at = text.find('\n', at) + 1;
  return text.substr(at, text.find('\n', at) - at);
}

// Each test gets its own window, while the molecule is read from globals() and the texts from the
// shared message list. That is why SetUp empties the list: the tests count messages exactly.
struct ProteinAnalysis : ::testing::Test {
  test::TestWindow w;

  void SetUp() override {
    test::set_drawing_defaults(*w);
    vextal::test::clear_messages();
  }

  // The path is scripted before the item is chosen, because the command asks for its file while
  // choose() runs. A negative index picks the item that has no index.
  void open(const std::string& item, int64_t index, const std::string& path) {
    ui::script_open_file(path);
    Menu().choose(index < 0 ? menu_item(item) : menu_item(item, index));
  }
  // Loads a known 20-atom molecule, so that a later command has something to replace or to leave
  // alone. A failed ASSERT here leaves only this helper; the calling test runs on.
  void open_deck() {
    ui::script_open_file(vextal::test::data_path("mopac/dvb_cart.mop"));
    Menu().choose(menu_item("FileOpen"));
    ASSERT_EQ(globals().natoms, 20);
  }
  // Takes text rather than numbers so that blank fields can be tried too. Index 0 starts a new
  // chromophore from the atoms n1 to n2, and index 1 adds them to the one already loaded.
  void range(const char* n1, const char* n2, int64_t index) {
    w->n1_input().setText(n1);
    w->n2_input().setText(n2);
    Menu().choose(menu_item("select_n1_n2_as_chrom", index));
  }
  // The enabling pass runs first, so that Enabled() answers for the present state and not for that
  // of an earlier pass.
  bool enabled(const std::string& item, int64_t index = -1) {
    Menu().runEnablingPass();
    return (index < 0 ? menu_item(item) : menu_item(item, index)).Enabled();
  }
  // Only delta R depends on how the chromophore was defined: 5.6 after a retinal or a chromophore
  // file, 3.0 after atoms n1 to n2. The two number fields must be empty and the residue names
  // preset in every case.
  void expect_presets(const char* delta) {
    EXPECT_EQ(w->StaticText13().Text(), "delta R (" + globals().angsym + ") =");
    EXPECT_EQ(w->StaticText15().Text(), "exclude (#s):");
    EXPECT_EQ(w->StaticText16().Text(), "exclude:");
    EXPECT_EQ(w->EditField1().Text(), delta);
    EXPECT_EQ(w->EditField2().Text(), "");
    EXPECT_EQ(w->EditField3().Text(), "");
    EXPECT_EQ(w->EditField4().Text(), "Ala,Gly,Val,Leu");
    EXPECT_TRUE(w->clear_exclusions().Visible());
  }
};

TEST_F(ProteinAnalysis, RhodopsinListingThenItsRetinal) {
  open_deck();
  // Set by hand, so that the later check shows the load clearing the flag and not merely finding
  // it false.
  w->state().Qchromophore = true;
  const std::string rhodopsin = vextal::test::data_path("pdb/1u19_rhodopsin.pdb");
  open("open_large_pdb_file", 0, rhodopsin);
  EXPECT_TRUE(messages().empty());
  core::MainWindowState& s = w->state();
  EXPECT_EQ(s.npdblines, 7175);
  EXPECT_EQ(s.pdblines.ubound(), 7175);
  // The stored record has its runs of blanks reduced to one, so its fields can be told apart by
  // spaces but no longer by the fixed PDB columns.
  EXPECT_EQ(s.pdblines[3174], "ATOM 2360 NZ LYS A 296 45.589 12.484 16.204 1.00 41.03 ");
  EXPECT_EQ(globals().natoms, 0);
  EXPECT_FALSE(s.Qchromophore) << "no chromophore over the empty molecule";
  EXPECT_EQ(w->Title(), "1u19_rhodopsin.pdb");
  EXPECT_EQ(s.protein_filename, "1u19_rhodopsin.pdb");
  const std::string listing = w->TextField().Text();
  EXPECT_EQ(line_of(listing, 1), "A total of 7175 lines of pdb coordinates have been read in");
  EXPECT_EQ(line_of(listing, 10), "HEADER S GNAL NG A OTEI 15-J L-04 1U19 ");
  EXPECT_EQ(w->TextField().TextFont(), "Monaco");
  EXPECT_FALSE(globals().Qshowgrids);
  EXPECT_EQ(w->show_grids().Text(), "Show Grids");
  // The centre, off the blue grid lines the cleared canvas shows every 5 pixels.
  ui::Canvas& canvas = w->Canvas1();
  // One more than a multiple of 5 is off the grid, so 250 becomes 251. Both coordinates are moved,
  // since a grid line in either direction could cover the pixel.
  int64_t cx = canvas.Width() / 2, cy = canvas.Height() / 2;
  if (cx % 5 == 0) ++cx;
  if (cy % 5 == 0) ++cy;
  EXPECT_EQ(canvas.picture().Pixel(cx, cy).value(), 0xFFFFFFu)
      << "the old molecule is gone from the canvas";
  // The refresh keeps the listing: the empty molecule's deck is not written over it.
  w->update_text();
  EXPECT_EQ(w->TextField().Text(), listing);
  // The listing alone is enough to define a chromophore (index 0). Adding to one (index 1) stays
  // disabled until a chromophore exists, as the last check of this test confirms.
  EXPECT_TRUE(enabled("select_n1_n2_as_chrom", 0));
  EXPECT_FALSE(enabled("select_n1_n2_as_chrom", 1));
  EXPECT_TRUE(enabled("open_pdb_chromophore"));

  open("open_large_pdb_file", 1, rhodopsin);
  EXPECT_TRUE(messages().empty()) << messages()[0];
  ASSERT_EQ(globals().natoms, 41);
  // The last atom is not part of the retinal: its x of 45.589 is that of the LYS 296 NZ seen in
  // pdblines[3174] above.
  EXPECT_EQ(globals().atom[41], "N");
  EXPECT_EQ(globals().mgx[41], 45.589);
  EXPECT_TRUE(s.Qchromophore);
  // The plane of chain A's retinal, the first to match each role: C7, C11 and C15.
  const double plane[9] = {36.337, 8.608, 18.406, 40.671, 10.996, 19.451, 44.708, 11.526, 16.458};
  // cxyz counts from 1 and holds three coordinates per atom: C7 in 1 to 3, C11 in 4 to 6, C15 in 7
  // to 9.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(globals().cxyz[i + 1], plane[i]) << i;
  // One selected atom for each of the three roles in the plane. The sum checks how many are
  // selected, not which.
  int selected = 0;
  for (int64_t i = 1; i <= 41; ++i) selected += globals().selected[i];
  EXPECT_EQ(selected, 3);
  const std::string deck = w->TextField().Text();
  EXPECT_EQ(line_of(deck, 1), protein::kChromophoreHeader);
  EXPECT_EQ(line_of(deck, 2), "1u19_rhodopsin.pdb");
  EXPECT_EQ(line_of(deck, 3), "");
  expect_presets("5.6");
  EXPECT_TRUE(enabled("select_n1_n2_as_chrom", 1));
}

// Here the protein itself is read in and only the search for a retinal fails. So the listing and
// its 2347 lines stay, unlike the refused files of the next test, and no chromophore is set.
TEST_F(ProteinAnalysis, GfpKeepsItsListingWithoutARetinal) {
  open("open_large_pdb_file", 1, vextal::test::data_path("pdb/1ema_gfp.pdb"));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], protein::kNoRetResidue);
  EXPECT_EQ(w->state().npdblines, 2347);
  EXPECT_EQ(line_of(w->TextField().Text(), 1),
            "A total of 2347 lines of pdb coordinates have been read in");
  EXPECT_FALSE(w->state().Qchromophore);
  EXPECT_EQ(globals().natoms, 0);
}

TEST_F(ProteinAnalysis, RefusedOrCancelledLoadsChangeNothing) {
  open_deck();
  const std::string deck = w->TextField().Text();
  const std::string field3 = w->EditField3().Text();
  // An empty "said" marks the case without a message. The binary text passes its length, 4 + 1 + 6
  // + 1 + 1 = 13, because without it the string would end at the first null and hold only "ATOM".
  const struct {
    // No value stands for a cancelled file dialog.
    std::optional<std::string> path;
    std::string said;
  } cases[] = {
      {std::nullopt, ""},
      {vextal::test::data_path("pdb/header_only.pdb"),
       "This file has neither ATOM or HETATM lines?"},
      {write_temp("vextal_empty_protein.pdb", ""),
       "This is either not a pdb file, or it has non-standard EOL characters"},
      {write_temp("vextal_binary_protein.pdb", std::string("ATOM\0HETATM\0\x01", 13)),
       "The file \"vextal_binary_protein.pdb\" could not be read: not a text file"},
  };
  for (const auto& c : cases) {
    // Cleared once per file and not per item, so a refused file ends with two messages, one from
    // each command. The wording is compared for the first of them.
    vextal::test::clear_messages();
    for (const char* item : {"open_large_pdb_file", "open_pdb_chromophore"}) {
      SCOPED_TRACE(std::string(item) + " " + c.path.value_or("cancel"));
      ui::script_open_file(c.path);
      Menu().choose(std::string(item) == "open_pdb_chromophore" ? menu_item(item)
                                                                : menu_item(item, 0));
      EXPECT_EQ(w->TextField().Text(), deck);
      EXPECT_EQ(globals().natoms, 20);
      EXPECT_EQ(w->Title(), "dvb_cart.mop");
      EXPECT_EQ(w->state().npdblines, 0);
      EXPECT_EQ(w->EditField3().Text(), field3);
    }
    if (c.said.empty()) {
      EXPECT_TRUE(messages().empty());
    } else {
      ASSERT_EQ(messages().size(), 2u);
      EXPECT_EQ(messages()[0], c.said);
    }
  }
}

TEST_F(ProteinAnalysis, ReferenceFileAfterTheProtein) {
  open("open_large_pdb_file", 0, vextal::test::data_path("pdb/1u19_rhodopsin.pdb"));
  w->state().Qchromophore = true;
  std::string big;
  // 500 atoms of one residue, enough to be refused. The largest x, 1.5 * 499 = 748.5, still fits
  // the 8-character field, so the columns stay aligned.
  for (int i = 0; i < 500; ++i) {
    char line[96];
    std::snprintf(line, sizeof line,
                  "HETATM%5d  C1  RET A1296    %8.3f%8.3f%8.3f  1.00 41.24           C\n", i + 1,
                  1.5 * i, 0.0, 0.0);
    big += line;
  }
  vextal::test::clear_messages();
  open("open_pdb_chromophore", -1, write_temp("vextal_500_ret.pdb", big));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], protein::kChromophoreTooLarge);
  EXPECT_TRUE(w->state().Qchromophore) << "a refusal changes nothing";
  EXPECT_EQ(globals().natoms, 0);
  EXPECT_EQ(w->Title(), "1u19_rhodopsin.pdb");

  open("open_pdb_chromophore", -1, vextal::test::data_path("pdb/ret_a1296_1u19.pdb"));
  // The list was not cleared after the refusal, so a count still at 1 means this file was accepted
  // without a message.
  EXPECT_EQ(messages().size(), 1u);
  ASSERT_EQ(globals().natoms, 20);
  EXPECT_EQ(globals().mgz[20], globals().z[20]);
  EXPECT_EQ(w->Title(), "ret_a1296_1u19.pdb");
  EXPECT_EQ(line_of(w->TextField().Text(), 2), "ret_a1296_1u19.pdb");
  EXPECT_EQ(globals().cxyz[1], 36.337) << "the file's C7";
  EXPECT_EQ(w->state().npdblines, 7175) << "the protein's lines stay";
  expect_presets("5.6");
}

TEST_F(ProteinAnalysis, AtomsN1N2ThroughTheFields) {
  open("open_large_pdb_file", 0, vextal::test::data_path("pdb/1u19_rhodopsin.pdb"));
  // A marker value: it survives only if defining atoms n1 to n2 leaves the plane alone.
  globals().cxyz[1] = 7.5;
  // n1 and n2 are PDB serial numbers, not positions in the listing, and both ends count: 5575 to
  // 5594 gives 20 atoms. The serial reappears in parentheses in each label checked here.
  range("5575", "5594", 0);
  EXPECT_TRUE(messages().empty());
  ASSERT_EQ(globals().natoms, 20);
  EXPECT_EQ(globals().residuename[1], "RET1296 (5575)");
  EXPECT_TRUE(w->state().Qchromophore);
  EXPECT_EQ(globals().cxyz[1], 7.5) << "no plane for atoms n1 to n2";
  EXPECT_EQ(line_of(w->TextField().Text(), 1), protein::kChromophoreHeader);
  expect_presets("3.0");

  // A second definition empties the typed include and exclude numbers again.
  w->EditField2().setText("12");
  w->EditField3().setText("2");
  // Two more atoms join the 20, so the lysine's serial 2360 becomes atom 22.
  range("2359", "2360", 1);
  ASSERT_EQ(globals().natoms, 22);
  EXPECT_EQ(globals().n4[22], 22);
  EXPECT_EQ(globals().residuename[22], "LYS296 (2360)");
  expect_presets("3.0");

  // A charged chromophore's deck keeps its charge out of the exclusion list.
  globals().charge = -2;
  w->write_cartesian_deck();
  EXPECT_EQ(w->EditField3().Text(), "");

  const std::string deck = w->TextField().Text();
  // Blank fields, a range of 501 serials, and a range that holds none. All use index 0, which
  // would replace the chromophore if accepted, so the 22 atoms remaining show that the refusal
  // comes before anything is cleared.
  const struct {
    const char *n1, *n2;
    std::string_view said;
  } refusals[] = {{"", "", protein::kStrangeSelection},
                  {"5450", "5950", protein::kChromophoreTooLarge},
                  {"90000", "90010", protein::kNoSerialInRange}};
  for (const auto& c : refusals) {
    vextal::test::clear_messages();
    range(c.n1, c.n2, 0);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], c.said);
    EXPECT_EQ(globals().natoms, 22);
    EXPECT_TRUE(w->state().Qchromophore);
    EXPECT_EQ(w->TextField().Text(), deck);
  }
}

}  // namespace
}  // namespace vextal::app
