// What a file says about its own job wins over the job panel, and reading a molecule clears the
// panel values that belonged to the previous one: charge, spin and further keywords.

#include <gtest/gtest.h>

#include <string>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_text.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using vextal::test::data_path;

void choose(const char* name) { Menu().choose(menu_item(name)); }
void choose(const char* name, int64_t index) { Menu().choose(menu_item(name, index)); }

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// A doublet cation typed and read, so its charge and spin stand in the panel.
void read_charged_doublet(MainWindow& w) {
  w.TextField().setText("PM7 DOUBLET CHARGE=1\nwater cation\n\n O 0 1 0 1 0 1\n H 0.96 1 0 1 0 1\n"
                        " H 0 1 0.96 1 0 1\n\n");
  w.cleanup_input_file(0);
  ASSERT_EQ(w.EditField3().Text(), "1");
}

TEST(PanelReset, OutputsKeepTheirOwnChargeAndGiveNoneToTheNext) {
  test::TestWindow w;
  test::set_drawing_defaults(*w);
  read_charged_doublet(*w);
  w->update_command_line();  // as the window's refresh does

  ui::script_open_file(data_path("mopac/acetate_charge.out"));  // CHARGE=-1
  choose("grab_last_geom");
  EXPECT_EQ(first_line(w->TextField().Text()), "PM7 CHARGE=-1 PRECISE");
  EXPECT_EQ(w->EditField3().Text(), "-1");

  ui::script_open_file(data_path("mopac/water_zmat.out"));  // neutral
  choose("grab_last_geom");
  w->update_command_line();
  const std::string line = first_line(w->TextField().Text());
  EXPECT_EQ(line.find("CHARGE"), std::string::npos) << line;
  EXPECT_EQ(line.find("DOUBLET"), std::string::npos) << line;
  EXPECT_EQ(globals().charge, 0);
}

TEST(PanelReset, ReadsGiveTheNextMoleculeNoChargeSpinOrCount) {
  test::TestWindow w;
  test::set_drawing_defaults(*w);
  const struct {
    const char* file;
    const char* menu;
    int64_t index;
  } cases[] = {
      {"xyz/ob_test3d.xyz", "open_generic_xyz", 1},  // first line "25", the atom count
      {"pdb/acrolein.pdb", "open_molecule_pdb_file", 0},
      {"mopac/water_zmat.mop", "FileOpen", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    read_charged_doublet(*w);
    w->update_command_line();
    ui::script_open_file(data_path(c.file));
    if (c.index < 0)
      choose(c.menu);
    else
      choose(c.menu, c.index);
    ASSERT_TRUE(vextal::test::messages().empty()) << vextal::test::messages()[0];
    w->update_command_line();
    const std::string line = first_line(w->TextField().Text());
    for (const char* stale : {"CHARGE", "DOUBLET", "25"}) {
      EXPECT_EQ(line.find(stale), std::string::npos) << stale << " in " << line;
    }
    EXPECT_EQ(w->EditField4().Text().find("DOUBLET"), std::string::npos);
  }
}

TEST(PanelReset, GaussianModeTakesNoMopacFieldAsTheMultiplicity) {
  test::TestWindow w;
  test::set_drawing_defaults(*w);
  ui::script_open_file(data_path("mopac/dvb_cart.mop"));
  choose("FileOpen");
  ASSERT_EQ(w->EditField2().Text(), "99999");  // MOPAC's time limit
  choose("gaussian_mode");
  EXPECT_EQ(w->EditField1().Text(), "0");
  EXPECT_EQ(w->EditField2().Text(), "1");
  w->update_command_line();
  EXPECT_EQ(globals().multiplicity, 1);
  EXPECT_NE(w->TextField().Text().find("\n   0   1\n"), std::string::npos) << w->TextField().Text();
  choose("gaussian_mode");
  w->gaussian_mode().setChecked(false);
}

}  // namespace
}  // namespace vextal::app
