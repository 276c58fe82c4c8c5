// Protein normal modes in a real main window: the mode-vector file through the open dialog
// (rotated protein, cancel, count mismatch, success), the two display toggles, the black
// C-alpha arrow and the per-residue chart on the canvas.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "base/color.h"
#include "core/globals.h"
#include "fields/protein_modes.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using base::rgb;
using vextal::test::messages;

// A negative index means the command has no index; 0 is a real index and must reach the
// two-argument lookup.
void choose(const char* name, int64_t index = -1) {
  Menu().choose(index < 0 ? menu_item(name) : menu_item(name, index));
}
bool checked(const char* name) { return menu_item(name).Checked(); }

class ProteinModesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::set_drawing_defaults(*w);
    // The molecule is set straight into the globals instead of being opened, so the mode file's
    // atom count has something to be compared with.
    core::Globals& g = globals();
    // Three residues of two atoms; the second atom of residue 2 is a hydrogen.
    g.natoms = 6;
    const int64_t residues[] = {1, 1, 2, 2, 3, 3};
    for (int64_t i = 1; i <= 6; ++i) g.residue_number_pointer[i] = residues[i - 1];
    g.Qprotein_rotated = g.Qprotein_mode_data = false;
    m_file = std::filesystem::temp_directory_path() / "vextal_protein_mode.txt";
    vextal::test::clear_messages();
  }
  // Flags and check marks sit outside the test's own members, so they are put back here, or a
  // later test could start with a mode already shown.
  void TearDown() override {
    core::Globals& g = globals();
    g.Qprotein_mode_data = g.Qprotein_rotated = false;
    menu_item("show_protein_modes").setChecked(false);
    menu_item("display_protein_mode_analysis").setChecked(false);
    std::filesystem::remove(m_file);
  }
  // The temporary stream is closed at the end of the statement, so the text is on disk before a
  // menu command reads it.
  void write(const std::string& text) { std::ofstream(m_file) << text; }

  test::TestWindow w;
  std::filesystem::path m_file;
};

// After the title, each row holds atom number, residue name and number, atom name and the x, y, z
// parts of its vector.
constexpr const char* kFile =
    "Mode 12 OF TEST\n"
    "1 GLY 1 N 0.2 0 0\n"
    "2 GLY 1 CA 0.1 0 0\n"
    "3 ALA 2 CA 0 0.3 0\n"
    "4 ALA 2 HA 0 0 0.1\n"
    "5 SER 3 CA 0 0 0.4\n"
    "6 SER 3 C 0 0 0.2\n";

TEST_F(ProteinModesWindow, ReadsTheFileOrChangesNothing) {
  core::Globals& g = globals();
  write(kFile);
  // No dialog answer is scripted for this step: the rotated flag alone has to end the command with
  // its message.
  g.Qprotein_rotated = true;
  choose("open_protein_vibrational_eigenvector", 0);
  EXPECT_EQ(messages(), std::vector<std::string>{fields::kProteinRotatedMessage});
  g.Qprotein_rotated = false;

  // Set beforehand so that the reset shows: a cancelled dialog still clears this flag, though it
  // loads no data and gives no message.
  w->state().Qchromophore = true;
  ui::script_open_file(std::nullopt);
  vextal::test::clear_messages();
  choose("open_protein_vibrational_eigenvector", 0);
  EXPECT_FALSE(w->state().Qchromophore);
  EXPECT_FALSE(g.Qprotein_mode_data);
  EXPECT_TRUE(messages().empty());

  // Without its hydrogen the file has five atoms for six: nothing is taken.
  g.xmode[1] = 7;
  // This text and the 7 in xmode are markers; a load that stored anything before comparing the
  // counts would overwrite them.
  w->state().gtext[1] = "before";
  ui::script_open_file(m_file.string());
  choose("open_protein_vibrational_eigenvector", 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("(5) differs"), std::string::npos);
  EXPECT_EQ(g.xmode[1], 7);
  EXPECT_EQ(w->state().gtext[1], "before");
  EXPECT_FALSE(checked("show_protein_modes"));

  vextal::test::clear_messages();
  // The same file now passes, because index 0 keeps the hydrogen and finds six atoms for six.
  ui::script_open_file(m_file.string());
  choose("open_protein_vibrational_eigenvector", 0);
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(g.Qprotein_mode_data);
  EXPECT_TRUE(checked("show_protein_modes"));
  // The stored vector is scaled, 0.2 in the file becoming 10, while the residue value keeps the
  // file's units: residue 2 has lengths 0.3 and 0.1, mean 0.2. Residue 3 moves along z only, hence
  // pure blue.
  EXPECT_DOUBLE_EQ(g.xmode[1], 10);
  EXPECT_DOUBLE_EQ(g.residue_mode_trms[2], 0.2);
  EXPECT_EQ(g.residue_color[3], rgb(0, 0, 100));
  EXPECT_EQ(w->state().gtext[1], "mode 12 of test");
  EXPECT_EQ(w->state().kthreshold, 5);

  // The two displays exclude each other, so switching either on must clear the other's check mark;
  // both directions are tried.
  choose("display_protein_mode_analysis");
  EXPECT_TRUE(checked("display_protein_mode_analysis"));
  EXPECT_FALSE(checked("show_protein_modes"));
  choose("show_protein_modes");
  EXPECT_TRUE(checked("show_protein_modes"));
  EXPECT_FALSE(checked("display_protein_mode_analysis"));
}

TEST_F(ProteinModesWindow, ArrowIsBlackAndLeavesItsVectorAlone) {
  core::Globals& g = globals();
  core::MainWindowState& s = w->state();
  s.rmodelength = 5.5f;
  s.kthreshold = 3;
  s.min_mode_length = 16;
  s.kmodethickness = 0;
  s.karrowlength = 5;
  s.karrowwidth = 1;
  // A blue mode colour is set so that black pixels prove the arrow does not take it.
  g.mode_color = rgb(0, 0, 127);
  menu_item("reverse_phase_gaussian_modes").setChecked(true);
  // Slot 0 holds the arrow: it starts at (100, 200) and points along (2, -1). The tip probed below
  // is 8 times that vector away, (116, 192), and (108, 196) is halfway; (118, 193) lies just past
  // the tip and stays white.
  g.igx[0] = 100, g.igy[0] = 200, g.mgx[0] = 2, g.mgy[0] = -1;
  for (bool weighted : {false, true}) {
    s.Qmassweighted = weighted;
    // A new picture for each pass keeps the first arrow from satisfying the second pass's checks.
    ui::Picture pic(300, 300);
    w->show_protein_mode(pic);
    EXPECT_EQ(pic.Pixel(116, 192), rgb(0, 0, 0)) << weighted;  // the stretched end
    EXPECT_EQ(pic.Pixel(108, 196), rgb(0, 0, 0)) << weighted;
    EXPECT_EQ(pic.Pixel(118, 193), rgb(255, 255, 255)) << weighted;
  }
  EXPECT_EQ(g.mgx[0], 2);
  // TearDown does not reset this item, so the test has to.
  menu_item("reverse_phase_gaussian_modes").setChecked(false);
}

TEST_F(ProteinModesWindow, ChartShowsEachResiduesBarInItsAxisColour) {
  core::Globals& g = globals();
  // Values left beyond residue 48 would upset the count, which must come out as 48 although the
  // fixture's molecule has three residues.
  for (int64_t r = 1; r <= g.residue_mode_trms.ubound(); ++r) g.residue_mode_trms[r] = 0;
  for (int64_t r = 1; r <= 48; ++r) {
    g.residue_mode_trms[r] = r == 20 ? 1.0 : 0.1;
    g.residue_color[r] = r == 20 ? rgb(0, 100, 0) : rgb(100, 0, 0);
  }
  w->protein_mode_analysis();
  EXPECT_EQ(g.nresidues, 48);
  // Row A on the 4x picture: residues 1-41, F = 4W / (M + 10), bars of residue 20 full height.
  const int64_t W = w->Canvas1().Width(), H = w->Canvas1().Height();
  // Only positions are needed from this layout, so zeros stand in for the values; the extra
  // element is the unused slot 0 of the one-based array.
  const fields::ChartLayout c = fields::chart_layout(
      std::vector<double>(g.residue_mode_trms.ubound() + 1, 0.0), 48, 4 * W, 4 * H);
  const fields::ChartRow& a = c.rows[0];
  const int64_t x = c.bar_x(a, 20) + static_cast<int64_t>(0.3 * c.per_residue);
  // Half a row unit above the baseline is inside the bar of value 1.0 but well over the
  // neighbours' 0.1, so a hit can only be residue 20.
  const int64_t y = a.baseline - static_cast<int64_t>(0.5 * c.row_unit);
  ASSERT_NE(w->g0.picture(), nullptr);
  EXPECT_EQ(w->g0.picture()->Pixel(x, y), rgb(0, 100, 0));
  // The canvas shows the picture at a quarter of its size, so the same point is found by dividing
  // by 4.
  EXPECT_EQ(w->Canvas1().picture().Pixel(x / 4, y / 4), rgb(0, 100, 0));
  // The band above residue 9's bar is light yellow.
  const int64_t band_x = c.bar_x(a, 12) + static_cast<int64_t>(0.3 * c.per_residue);
  EXPECT_EQ(w->g0.picture()->Pixel(band_x, a.baseline - static_cast<int64_t>(1.1 * c.row_unit)),
            rgb(255, 255, 150));
}

}  // namespace
}  // namespace vextal::app
