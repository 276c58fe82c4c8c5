// The contour and dipole commands chosen from the shared menu bar of a real main window: the
// overlay switch with the eps box and the slider, the subset items, the level listing through
// a scripted save dialog, and the dipole of real MOPAC outputs against MOPAC's own point-charge
// dipole.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/menu_bar.h"
#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;
using vextal::test::data_path;
using vextal::test::messages;

// An index of -1 stands for a menu item that has no index. Zero can't serve for that, since
// contour_selected and draw_dipole both have an item 0.
struct Item {
  const char* name;
  int64_t index = -1;
};
// FieldsWindow saves and restores by position in this table, so an item that a test's commands
// change has to be listed here, or its caption and check mark carry over into the next test.
const Item kItems[] = {
    {"Show_Contours"},           {"contour_shading"},         {"contour_in_plane_n1"},
    {"contour_homo_minus_n1"},   {"contour_lumo_plus_n1"},    {"show_grids"},
    {"contour_n1_n2"},           {"contour_selected", 0},     {"contour_selected", 1},
    {"contour_backbone_COs", 1}, {"contour_backbone_COs", 2}, {"contour_backbone_COs", 3},
    {"renumber_n1_via_mouse"},   {"draw_dipole", 0},          {"draw_dipole", 1},
    {"draw_dipole", 2},          {"draw_dipole", 3},          {"draw_dipole_position"},
};

// The sign of the index picks the lookup: a negative one asks by name alone, zero and above ask
// for that member of an indexed item.
ui::MenuItem& item(const char* name, int64_t index = -1) {
  return index < 0 ? menu_item(name) : menu_item(name, index);
}
void choose(const char* name, int64_t index = -1) { Menu().choose(item(name, index)); }
bool checked(const char* name, int64_t index = -1) { return item(name, index).Checked(); }

// Gives the shared menu bar and the shared flags back what the commands change.
class FieldsWindow : public test::TestWindow {
 public:
  // The drawing defaults are set before the captions are saved, so the saved state is the one
  // after the defaults. Messages are cleared last, so that nothing from the set-up is counted by a
  // test.
  FieldsWindow() {
    test::set_drawing_defaults(**this);
    for (const Item& i : kItems) {
      const ui::MenuItem& m = item(i.name, i.index);
      m_items.push_back({m.Text(), m.Checked()});
    }
    vextal::test::clear_messages();
  }
  // This body runs before the base class takes the window down, so the state and the menu items
  // can still be reached here.
  ~FieldsWindow() {
    (*this)->state().TextHasChanged = false;
    for (size_t k = 0; k < m_items.size(); ++k) {
      ui::MenuItem& m = item(kItems[k].name, kItems[k].index);
      m.setText(m_items[k].first);
      m.setChecked(m_items[k].second);
    }
    core::Globals& g = globals();
    // The globals outlive the window. A flag left on here would change how the next test's
    // commands behave.
    g.Qshowdipole = g.Qpdb_gradient_show = g.Qshowgrids = false;
  }

 private:
  std::vector<std::pair<std::string, bool>> m_items;
};

// A MOPAC output read back with its charges and final geometry.
void open_output(const std::string& name) {
  // The dialog's answer must be scripted before the command that asks for it.
  ui::script_open_file(data_path(name));
  choose("grab_last_geom");
  // The streamed part is evaluated only when the check fails, so front() isn't called on an empty
  // list.
  EXPECT_TRUE(messages().empty()) << messages().front();
  vextal::test::clear_messages();
}

TEST(ShowContours, OnThenOffKeepsTheEpsBox) {
  FieldsWindow w;
  // Both modes are switched on beforehand, so that the checks below show the overlay turning them
  // off instead of finding them off already.
  globals().Qshowgrids = true;
  w->state().Qcontour_n1_plane = true;
  choose("Show_Contours");
  EXPECT_TRUE(checked("Show_Contours"));
  EXPECT_EQ(w->sym_slider().Maximum(), 400);
  EXPECT_EQ(w->sym_slider().Value(), 1);
  EXPECT_EQ(w->StaticText3().Text(), "epsilon:");
  EXPECT_EQ(w->SymLevel().Text(), "1");
  EXPECT_EQ(w->Cycle().Text(), "1");
  EXPECT_FALSE(globals().Qshowgrids);
  EXPECT_EQ(w->show_grids().Text(), "Show Grids");
  EXPECT_FALSE(w->state().Qcontour_n1_plane);
  EXPECT_TRUE(messages().empty());

  // The slider now sets the dielectric constant.
  const std::pair<int64_t, const char*> moves[] = {{0, "1"}, {2, "1"}, {3, "2"}, {400, "81"}};
  // The four pairs fit 1 + value / 5, rounded: 2 gives 1.4 and shows 1, 3 gives 1.6 and shows 2,
  // and the slider's end at 400 gives 81.
  for (const auto& [value, eps] : moves) {
    w->sym_slider().setValue(value);
    EXPECT_EQ(w->Cycle().Text(), eps) << value;
  }

  // A text is planted in the message slot so that its removal by the switch-off can be seen.
  w->state().important_message[2] = "Contours: 40 levels";
  choose("Show_Contours");
  EXPECT_FALSE(checked("Show_Contours"));
  EXPECT_EQ(w->state().important_message[2], "");
  EXPECT_EQ(w->StaticText8().Text(), "eps");
  // Switching off leaves the last constant chosen with the slider in the box; it does not go back
  // to 1.
  EXPECT_EQ(w->Cycle().Text(), "81");
  // Grid lines come back with their own item.
  choose("show_grids");
  EXPECT_TRUE(globals().Qshowgrids);
}

TEST(ShowContours, WithTheDipoleShownTheSliderKeepsSizingTheArrow) {
  FieldsWindow w;
  // The flag is set directly, so this test needs no molecule and no charges. The slider, label and
  // box get values that differ from those the overlay would set.
  globals().Qshowdipole = true;
  w->sym_slider().setMaximum(100);
  w->sym_slider().setValue(30);
  w->StaticText3().setText("dipole magnifier");
  w->Cycle().setText("7");
  choose("Show_Contours");
  ASSERT_EQ(messages().size(), 1u);
  // rfind with position 0 can match only at the very start, so this is a test for the beginning of
  // the text and leaves the rest of the message open.
  EXPECT_EQ(messages()[0].rfind("When you are drawing dipole moment vectors", 0), 0u);
  EXPECT_EQ(w->sym_slider().Maximum(), 100);
  EXPECT_EQ(w->sym_slider().Value(), 30);
  EXPECT_EQ(w->StaticText3().Text(), "dipole magnifier");
  // The box is still reset from 7 to 1 although the slider keeps its range, value and label: only
  // the slider belongs to the arrow here.
  EXPECT_EQ(w->Cycle().Text(), "1");
  EXPECT_EQ(w->StaticText8().Text(), "eps");
}

TEST(ContourSubsets, TheThreeItemsExcludeEachOther) {
  FieldsWindow w;
  choose("contour_selected", 1);
  choose("contour_selected", 0);
  EXPECT_TRUE(checked("contour_selected", 0));
  EXPECT_FALSE(checked("contour_selected", 1));
  // setChecked sets the mark without running the backbone command, so the subset items are not
  // touched by this step.
  w->contour_backbone_COs(3).setChecked(true);
  choose("contour_selected", 0);  // off again; the backbone item stays
  EXPECT_FALSE(checked("contour_selected", 0));
  // Switched on again so that a selection item and a backbone item are both checked when
  // contour_n1_n2 is chosen below.
  choose("contour_selected", 0);
  EXPECT_TRUE(checked("contour_backbone_COs", 3));

  // n1 to n2 clears the other subsets, the backbone items, renumbering and the in-plane mode.
  choose("renumber_n1_via_mouse");
  // The two asserts prove that the modes were really on; without them the later checks that they
  // are off could pass for nothing.
  ASSERT_TRUE(w->state().Qselectbymouse);
  choose("contour_in_plane_n1");
  ASSERT_TRUE(w->state().Qcontour_n1_plane);
  choose("contour_n1_n2");
  EXPECT_TRUE(checked("contour_n1_n2"));
  EXPECT_FALSE(checked("contour_selected", 0));
  EXPECT_FALSE(checked("contour_backbone_COs", 3));
  EXPECT_FALSE(checked("renumber_n1_via_mouse"));
  EXPECT_FALSE(w->state().Qselectbymouse);
  EXPECT_EQ(w->renumber_n1_via_mouse().Text(), "Renumber atoms starting at n1 via mouse click");
  EXPECT_FALSE(w->state().Qcontour_n1_plane);
  EXPECT_EQ(w->contour_in_plane_n1().Text(), "Contour in plane of atom n1");

  // The exclusion is tried in the other direction too: a selection item clears the range item.
  choose("contour_selected", 1);
  EXPECT_FALSE(checked("contour_n1_n2"));
  // The first choice turns the range on and clears contour_selected 1, the second turns it off.
  // The cleared item must not come back with it.
  choose("contour_n1_n2");
  choose("contour_n1_n2");
  EXPECT_FALSE(checked("contour_n1_n2"));
  EXPECT_FALSE(checked("contour_selected", 1));
  EXPECT_FALSE(checked("renumber_n1_via_mouse"));
  EXPECT_EQ(w->contour_n1_n2().Text(), "Contour only atoms n1 to n2");
}

// The folder name holds the process id, so test processes running side by side don't write into
// each other's files. The folder and all in it go away after each test.
class ContourLevelFile : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("vextal_levels_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(ContourLevelFile, WritesTheListingOfTheLastMap) {
  FieldsWindow w;
  core::MainWindowState& s = w->state();
  s.ncountourlevels = 40;
  // Levels are stored from index 1. These run from -0.020 at k = 1 through zero at k = 21 to 0.019
  // at k = 40.
  for (int64_t k = 1; k <= 40; ++k) s.contour_level[k] = 0.001 * static_cast<double>(k - 21);
  const fs::path file = dir / "contlevels.txt";
  // The temporary stream closes at the end of this statement, so the command meets a finished file
  // that already has content.
  std::ofstream(file) << "old";
  ui::script_save_file(file.string());
  choose("save_contour_levels");
  EXPECT_TRUE(messages().empty());
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // An assert, because the lines below index up to 35, the last of 36.
  ASSERT_EQ(lines.size(), 36u);
  // The listing is scaled against the stored levels: -0.020 and -0.019 times 2.307 give -0.04614
  // and -0.04383.
  EXPECT_EQ(lines[2].rfind("-0.04614, -0.04383, ", 0), 0u) << lines[2];
  EXPECT_EQ(lines[35], "22000, 24000, 25000, 26000,");
}

TEST_F(ContourLevelFile, CancelFewLevelsOrbitalMapsAndFailedWrites) {
  FieldsWindow w;
  core::MainWindowState& s = w->state();
  const fs::path file = dir / "contlevels.txt";

  s.ncountourlevels = 2;  // no dialog at all: a scripted answer would be left over
  choose("save_contour_levels");
  s.ncountourlevels = 8;
  // An empty answer plays the user pressing Cancel. Eight levels are enough for the dialog to come
  // up, unlike the two above.
  ui::script_save_file(std::nullopt);
  choose("save_contour_levels");
  s.Qcontour_mos = true;
  choose("save_contour_levels");
  // The whole list is compared, so this also shows that the two earlier attempts, too few levels
  // and Cancel, gave no message.
  EXPECT_EQ(messages(),
            std::vector<std::string>{"The levels of orbital contour plots are not stored."});
  EXPECT_FALSE(fs::exists(file));

  s.Qcontour_mos = false;
  vextal::test::clear_messages();
  // Nothing creates this subfolder, and opening a file for writing does not make missing folders,
  // so the write has to fail.
  ui::script_save_file((dir / "no_such_folder" / "contlevels.txt").string());
  choose("save_contour_levels");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("no_such_folder"), std::string::npos) << messages()[0];
}

// MOPAC's own dipole of the point charges: the total of its "POINT-CHG." line.
double mopac_point_charge_dipole(const std::string& name) {
  std::istringstream in(vextal::test::read_data(name));
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string label;
    double x = 0, y = 0, z = 0, total = -1;
    // A line counts only if a word and four numbers can be read from it and the word is the label.
    // Other lines fail the extraction and are passed over; the fourth number is the total.
    if (fields >> label >> x >> y >> z >> total && label == "POINT-CHG.") return total;
  }
  // ADD_FAILURE lets the test go on. The -1 returned can't be the length of a dipole, so the
  // caller's comparison fails as well.
  ADD_FAILURE() << "no point-charge dipole in " << name;
  return -1;
}

TEST(DrawDipole, NeutralMoleculesMatchMopacsPointChargeDipole) {
  struct Case {
    const char* file;
    const char* gradient;
  };
  const Case cases[] = {
      {"mopac/mopac2012_formaldehyde-sym.out", "+2.873"},
      {"mopac/formaldehyde_zmat.out", "+2.876"},
      {"mopac/mopac2016_dvb_gopt.out", "+0.003"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The window is made anew inside the loop, so every file starts from the restored menu and
    // cleared flags.
    FieldsWindow w;
    open_output(c.file);
    // The dipole is built from the charges read with the output, so without them the checks below
    // would have no meaning.
    ASSERT_TRUE(globals().Qcharges);
    choose("draw_dipole", 0);
    EXPECT_TRUE(globals().Qshowdipole);
    EXPECT_TRUE(checked("draw_dipole", 0));
    // Element 4 is the length of the vector, to be set against MOPAC's total. The tolerance is one
    // unit in the third decimal.
    EXPECT_NEAR(w->state().dipole_moment[4], mopac_point_charge_dipole(c.file), 0.001);
    EXPECT_EQ(w->Gradient().Text(), c.gradient);
    // While the dipole is shown this box gives the sum of the charges: zero for these neutral
    // molecules, -1.000 for the acetate ion and -0.200 for the two atoms selected in the last
    // test.
    EXPECT_EQ(w->hof().Text(), "+0.000");
    EXPECT_EQ(w->StaticText9().Text(), "DM(D)");
    EXPECT_EQ(w->sym_slider().Value(), 30);
    EXPECT_EQ(w->sym_slider().Maximum(), 100);
    ASSERT_EQ(messages().size(), 1u);
  }
}

TEST(DrawDipole, ChargedMoleculeTurnsAboutTheCentroidNotTheCentreOfMass) {
  FieldsWindow w;
  open_output("mopac/acetate_charge.out");
  choose("draw_dipole", 0);
  // MOPAC's 3.841 D is taken about the centre of mass. The deck keeps four decimals of each
  // charge: 7.52570 D with the output's six.
  EXPECT_NEAR(w->state().dipole_moment[4], 7.5255326, 1e-6);
  // The box shows the same value rounded to three decimals with its sign: 7.5255326 becomes
  // +7.526.
  EXPECT_EQ(w->Gradient().Text(), "+7.526");
  EXPECT_EQ(w->hof().Text(), "-1.000");
}

TEST(DrawDipole, SelectedAtomsOfFormaldehyde) {
  FieldsWindow w;
  open_output("mopac/formaldehyde_zmat.out");
  core::Globals& g = globals();
  // Atom flags count from 1, so these are the first two atoms, the carbon and the oxygen.
  g.selected[1] = g.selected[2] = true;
  choose("draw_dipole", 2);  // the master is off: the item only flickers
  EXPECT_FALSE(checked("draw_dipole", 2));
  EXPECT_FALSE(g.Qshowdipole);
  choose("draw_dipole", 0);
  // Turning the master on gives a message of its own; it is cleared so that the next count covers
  // the selection item alone.
  vextal::test::clear_messages();
  choose("draw_dipole", 2);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("There are 2 atoms out of a total of 4 included", 0), 0u);
  EXPECT_NEAR(w->state().dipole_moment[4], 1.7516894, 1e-6);  // about the C-O midpoint
  EXPECT_EQ(w->Gradient().Text(), "+1.752");
  EXPECT_EQ(w->hof().Text(), "-0.200");
  EXPECT_EQ(w->draw_dipole(2).Text(), "Draw dipole moment vector for selected atoms");

  // A range naming no atom is refused and leaves the arrow as it was.
  w->n1_input().setText("0");
  w->n2_input().setText("3");
  vextal::test::clear_messages();
  choose("draw_dipole", 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"n1 must be an atom number from 1 to 4."});
  EXPECT_FALSE(checked("draw_dipole", 1));
  EXPECT_NEAR(w->state().dipole_moment[4], 1.7516894, 1e-6);
  EXPECT_EQ(w->hof().Text(), "-0.200");

  // The master was on, so choosing it again turns the dipole off and takes the marks of all four
  // items with it.
  choose("draw_dipole", 0);
  EXPECT_FALSE(g.Qshowdipole);
  for (int64_t k = 0; k <= 3; ++k) EXPECT_FALSE(checked("draw_dipole", k));
}

}  // namespace
}  // namespace vextal::app
