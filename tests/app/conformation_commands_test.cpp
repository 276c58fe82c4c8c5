// The dihedral tool and the methyl-rotor minimisation on a real main window: the borrowed
// slider, its return on a refusal, and the menu command.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "core/sizing.h"
#include "edit/dihedral_tool.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using test::TestWindow;

// The XYZ file as a Cartesian deck in the text area, read as a fresh load.
void load_xyz(MainWindow& w, const std::string& file) {
  core::Globals& g = globals();
  test::set_drawing_defaults(w);
  g.loadelements();
  w.state().load_atomic_radii();
  std::istringstream in(vextal::test::read_data(file));
  int n = 0;
  std::string line;
  in >> n;
  std::getline(in, line);
  std::getline(in, line);
  std::string deck = " PM7\nxyz\n\n";
  for (int i = 0; i < n; ++i) {
    std::string s, x, y, z;
    in >> s >> x >> y >> z;
    deck += s + " " + x + " 1 " + y + " 1 " + z + " 1\n";
  }
  w.load_deck_text(deck);
  w.cleanup_input_file(0);
  vextal::test::clear_messages();
}

void select_only(std::initializer_list<int64_t> atoms) {
  core::Globals& g = globals();
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = false;
  for (int64_t i : atoms) g.selected[i] = true;
}

// The tool set on the dihedral about atoms 7 and 18 of a real molecule; the slider's own
// maximum before it was borrowed.
int64_t enter_dihedral_tool(MainWindow& w) {
  load_xyz(w, "gaussian/ob_test3d.xyz");
  w.StaticText3().setText("significant digits:");
  const int64_t maximum = w.sym_slider().Maximum();
  select_only({7, 18});
  w.set_dihedral();
  return maximum;
}

TEST(ConformationCommands, SliderIsBorrowedAndGivenBackOnARefusal) {
  TestWindow w;
  const int64_t maximum = enter_dihedral_tool(*w);
  EXPECT_TRUE(vextal::test::messages().empty());
  EXPECT_EQ(w->StaticText3().Text(), "dihedral angle:");
  EXPECT_EQ(w->sym_slider().Minimum(), -360);
  EXPECT_EQ(w->sym_slider().Maximum(), 360);
  EXPECT_TRUE(w->state().Qset_dihedral);
  // A ring bond: refused, and the slider's own settings come back.
  select_only({1, 2});
  w->set_dihedral();
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], edit::kDihedralInRing);
  EXPECT_FALSE(w->state().Qset_dihedral);
  EXPECT_EQ(w->sym_slider().Maximum(), maximum);
  EXPECT_EQ(w->StaticText3().Text(), "dihedral locked at");
  EXPECT_FALSE(globals().Qlock_first_three);
}

// A file opened while the tool holds atoms 1 to 3 in place ends the tool: the hold goes, and
// the slider is the window's own again.
TEST(ConformationCommands, FileOpenEndsTheDihedralTool) {
  TestWindow w;
  const int64_t maximum = enter_dihedral_tool(*w);
  ASSERT_TRUE(w->state().Qset_dihedral);
  ASSERT_TRUE(globals().Qlock_first_three);
  ui::script_open_file(vextal::test::data_path("mopac/benzene_cart.mop"));
  ASSERT_FALSE(w->FileOpen_Action());
  EXPECT_FALSE(w->state().Qset_dihedral);
  EXPECT_FALSE(w->state().Qslider_borrowed);
  EXPECT_FALSE(globals().Qlock_first_three);
  EXPECT_EQ(w->sym_slider().Maximum(), maximum);
  EXPECT_EQ(globals().natoms, 12);
}

TEST(ConformationCommands, MethylMinimisationFromTheMenu) {
  TestWindow w;
  load_xyz(*w, "gaussian/ob_test3d.xyz");
  Menu().choose(*Menu().find("minimize_selected_dihedral", 2));
  EXPECT_EQ(w->state().gtext[1].rfind("2 methyl groups minimized to give Erep = ", 0), 0u)
      << w->state().gtext[1];
  EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");
  // Outside creation mode the command shows the strongest repulsions: the mark is the menu
  // bar's, shared with the next test's window.
  EXPECT_TRUE(w->show_repulsions_attractions(1).Checked());
  w->show_repulsions_attractions(1).setChecked(false);
  EXPECT_FALSE(w->state().Qoptmethyls);
  EXPECT_EQ(globals().natoms, 25);
}

}  // namespace
}  // namespace vextal::app
