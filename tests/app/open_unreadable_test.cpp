// Every command that reads a file the user chose refuses one it cannot read with the same
// message, and leaves the molecule and the text area as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using vextal::test::messages;

TEST(OpenUnreadable, EveryOpenRefusesWithOneMessageAndKeepsTheMolecule) {
  test::TestWindow w;
  test::set_drawing_defaults(*w);
  ui::script_open_file(vextal::test::data_path("mopac/benzene_cart.mop"));
  ASSERT_FALSE(w->FileOpen_Action());
  ASSERT_EQ(globals().natoms, 12);
  const std::string deck = w->TextField().Text();
  const double x5 = globals().x[5];

  const std::string name = "vextal_no_such_file.out";
  const std::string missing = (std::filesystem::temp_directory_path() / name).string();
  std::filesystem::remove(missing);
  const std::string expected =
      "The file \"" + name + "\" could not be read: The file \"" + name + "\" could not be opened.";
  const struct {
    const char* command;
    std::function<void(MainWindow&)> run;
  } cases[] = {
      {"FileOpen", [](MainWindow& m) { EXPECT_FALSE(m.FileOpen_Action()); }},
      {"open_molecule_pdb_file",
       [](MainWindow& m) { EXPECT_FALSE(m.open_molecule_pdb_file_Action(0)); }},
      {"grab_arc_geom", [](MainWindow& m) { EXPECT_FALSE(m.grab_arc_geom_Action(0)); }},
      {"grab_cache_geom", [](MainWindow& m) { EXPECT_FALSE(m.grab_cache_geom_Action()); }},
      {"open_and_convert", [](MainWindow& m) { EXPECT_FALSE(m.open_and_convert().has_value()); }},
      {"open_gaussian_xyz_file",
       [](MainWindow& m) { EXPECT_FALSE(m.open_gaussian_xyz_file_Action()); }},
      {"open_verivu_out", [](MainWindow& m) { EXPECT_FALSE(m.open_verivu_out_Action()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    vextal::test::clear_messages();
    ui::script_open_file(missing);
    c.run(*w);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], expected);
    EXPECT_EQ(globals().natoms, 12);
    EXPECT_EQ(globals().x[5], x5);
    EXPECT_EQ(w->TextField().Text(), deck);
  }
}

}  // namespace
}  // namespace vextal::app
