// The direct open of a Gaussian output: a path that is no readable file is refused before the
// window is reset, and the modes it reads can be shown at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "fields/mode_display.h"
#include "fields/set_scaling_factor.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;
using vextal::test::messages;

// GoogleTest builds a new fixture object for each test, so each has its own window, but globals()
// is shared by the whole process; SetUp therefore sets the values again that an earlier test may
// have changed.
class GaussianDirectOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::set_drawing_defaults(*w);
    globals().loadelements();
    globals().rtrn = "\n";
    globals().scale_factor = 1;
    globals().min_wavenumber = 0;
    w->gaussian_mode().setChecked(false);
    dir = fs::path(::testing::TempDir()) / ("gdirect_checks_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, so missing.log is really
    // absent.
    fs::remove_all(dir);
    fs::create_directories(dir);
    vextal::test::clear_messages();
  }
  void TearDown() override {
    w->new_gaussian_timer().setMode(0);
    w->state().TextHasChanged = false;
    // Removing a file needs write permission on its folder, not on the file itself, so with this
    // the file stripped of all permissions can be deleted too.
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  // Both scripts must be in place before the open, which asks for its file and scaling factor
  // while it runs.
  void open(const std::string& path) {
    ui::script_modal([](ui::Window& win) { dynamic_cast<fields::set_scaling_factor&>(win).Accept(1).Push(); });
    ui::script_open_file(path);
    w->open_gaussian_output_directly(0);
  }

  test::TestWindow w;
  fs::path dir;
};

TEST_F(GaussianDirectOpen, APathThatIsNoReadableFileIsRefusedBeforeTheReset) {
  open(vextal::test::data_path("gaussian/g16_water_hf_pcm.log"));
  ASSERT_EQ(globals().natoms, 3);
  // Recognisable values that the water output would not produce: if they survive the refused
  // opens, nothing was reset. The title and x[2] below serve the same purpose.
  w->load_deck_text("kept deck");
  w->Cycle().setText("7");
  const std::string title = w->Title();
  const double x2 = globals().x[2];

  // A folder with a log file's name: the path exists, yet it has no text to read.
  const fs::path folder = dir / "a_folder.log";
  fs::create_directories(folder);
  const fs::path unreadable = dir / "unreadable.log";
  std::ofstream(unreadable) << " Entering Gaussian System\n";
  fs::permissions(unreadable, fs::perms::none);
  const bool root = static_cast<bool>(std::ifstream(unreadable));  // root reads it anyway
  const fs::path missing = dir / "missing.log";
  for (const fs::path& p : {folder, unreadable, missing}) {
    if (p == unreadable && root) continue;
    SCOPED_TRACE(p.string());
    vextal::test::clear_messages();
    open(p.string());
    const std::string name = p.filename().string();
    // Fatal, so that messages()[0] below is not read from an empty list.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "The file \"" + name + "\" could not be read: The file \"" + name +
                                 "\" could not be opened.");
    EXPECT_EQ(globals().natoms, 3);
    EXPECT_EQ(globals().x[2], x2);
    EXPECT_EQ(w->TextField().Text(), "kept deck");
    EXPECT_EQ(w->Cycle().Text(), "7");
    EXPECT_EQ(w->Title(), title);
  }
}

TEST_F(GaussianDirectOpen, ItsModesShowAtOnce) {
  open(vextal::test::data_path("gaussian/g09_am1_freq.log"));
  ASSERT_EQ(globals().natoms, 4);
  // Drops whatever the open reported, so the check below sees only messages from showing the
  // modes.
  vextal::test::clear_messages();
  Menu().choose(menu_item("show_vibrations"));
  EXPECT_TRUE(messages().empty()) << messages().front();
  EXPECT_TRUE(w->state().Qshowvibrations);
  EXPECT_EQ(w->state().showmode_counter, 4);  // the most intense of the six
  EXPECT_EQ(w->SymLevel().Text(), "2052.99");
  // The same menu item switches the display off again. The four atoms checked above give the six
  // modes, 3 x 4 - 6.
  Menu().choose(menu_item("show_vibrations"));
  EXPECT_FALSE(w->state().Qshowvibrations);
}

}  // namespace
}  // namespace vextal::app
