// Vibrational modes shown by a real main window after a Gaussian frequency output was read:
// the display switch from the menu, the arrows the renderer draws, the arrow settings and the
// displaced geometry stored in a slot.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/menu_bar.h"
#include "base/color.h"
#include "core/globals.h"
#include "fields/mainwindow_modes.h"
#include "fields/mode_display.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/files.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;
using vextal::test::messages;

// A negative index picks the plain menu item and zero or more picks a member of an indexed one, so
// index 0 stays distinct from giving no index.
void choose(const char* name, int64_t index = -1) {
  Menu().choose(index < 0 ? menu_item(name) : menu_item(name, index));
}

class ModesWindow : public ::testing::Test {
 protected:
  // Runs before each test. The globals are set before the read, and the log is copied first
  // because read_gaussian_file is given a bare file name, not a path. If the read fails, the fatal
  // assertion keeps the test body from running, while TearDown still does its work.
  void SetUp() override {
    test::set_drawing_defaults(*w);
    core::Globals& g = globals();
    g.loadelements();
    g.rtrn = "\n";
    g.scale_factor = 1;
    g.min_wavenumber = 0;
    // mode_pixels counts exactly this colour, so the two values must change together.
    g.mode_color = base::rgb(0, 0, 127);
    w->gaussian_mode().setChecked(false);
    w->setTitle("am1_freq.log");
    ui::FileRef folder = ui::program_folder().Child("Vextal");
    folder.CreateAsFolder();
    m_copy = folder.Child("gvextal.out");
    fs::copy_file(vextal::test::data_path("gaussian/g09_am1_freq.log"), m_copy.AbsolutePath(),
                  fs::copy_options::overwrite_existing);
    ASSERT_TRUE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Open));
    // Drops whatever the read reported, so a test sees just the messages of its own commands.
    vextal::test::clear_messages();
  }
  // The menu marks and globals outlive the window, so a mark left set would change the drawing of
  // the next test. TextHasChanged is cleared so that the window closes without asking to save.
  void TearDown() override {
    for (const char* name : {"high_resolution", "reverse_phase_gaussian_modes", "foggy_atoms",
                             "Draw_cylindrical_bonds"})
      menu_item(name).setChecked(false);
    globals().Qshowdipole = false;
    w->state().TextHasChanged = false;
    m_copy.Delete();
  }
  // Scans the whole canvas and counts pixels that equal the mode colour exactly; a blended or
  // slightly different shade adds nothing.
  int64_t mode_pixels() const {
    const ui::Picture& p = w->Canvas1().picture();
    int64_t n = 0;
    for (int64_t y = 0; y < p.Height(); ++y)
      for (int64_t x = 0; x < p.Width(); ++x) n += p.Pixel(x, y) == base::rgb(0, 0, 127);
    return n;
  }

  test::TestWindow w;
  ui::FileRef m_copy;
};

TEST_F(ModesWindow, ShowsTheMostIntenseModeAsArrowsAndSwitchesOff) {
  core::Globals& g = globals();
  g.Qshowdipole = true;
  w->drawmolfancy();
  // A count of zero here shows that the rest of the drawing does not use the arrow colour, so
  // later counts come from the arrows.
  EXPECT_EQ(mode_pixels(), 0);
  choose("show_vibrations");
  // The dipole was switched on above so that showing the modes has to hide it and say so.
  EXPECT_EQ(messages(), std::vector<std::string>{fields::kDipoleHiddenMessage});
  EXPECT_FALSE(g.Qshowdipole);
  EXPECT_TRUE(w->state().Qshowvibrations);
  // The display opens on mode 4, at 2052.99, and not at either end of the six modes; the last one
  // is 3120.08.
  EXPECT_EQ(w->state().showmode_counter, 4);
  EXPECT_EQ(w->StaticText3().Text(), "frequency =");
  EXPECT_EQ(w->SymLevel().Text(), "2052.99");
  EXPECT_EQ(menu_item("show_vibrations").Text(), g.chksym + "Show vibrational modes");
  EXPECT_EQ(menu_item("thinner_arrows").Text(), "thinner mode arrows (1)");
  w->drawmolfancy();
  const int64_t plain = mode_pixels();
  // The floor of 20 is loose because the exact count depends on the drawing; the comparison with
  // thicker arrows is what matters.
  EXPECT_GT(plain, 20);
  // Thicker arrows cover more of the canvas; the command redraws by itself.
  choose("thicker_arrows");
  EXPECT_EQ(menu_item("thicker_arrows").Text(), "thicker mode arrows (2)");
  EXPECT_GT(mode_pixels(), plain);

  // High resolution while modes show: the four-times settings and their captions.
  choose("high_resolution");
  EXPECT_EQ(w->state().karrowlength, 20);
  EXPECT_EQ(menu_item("bigger_arrow_heads").Text(), "bigger mode arrow heads (20)");
  EXPECT_EQ(menu_item("decrease_threshold").Text(), "decrease display threshold (3)");

  // The same command switches the modes off again. The heavy-atom numbers come back on, while the
  // frequency label keeps its text.
  choose("show_vibrations");
  EXPECT_FALSE(w->state().Qshowvibrations);
  EXPECT_TRUE(menu_item("number_heavies").Checked());
  EXPECT_EQ(w->StaticText3().Text(), "frequency =");
}

// Changing natoms alone imitates a new molecule while the modes in memory still belong to four
// atoms. The mismatch has to be reported and the display has to stay off.
TEST_F(ModesWindow, ModesOfAnotherMoleculeAreRefused) {
  core::Globals& g = globals();
  const double x1 = g.x[1];
  g.natoms = 3;  // another molecule took the window's place
  choose("show_vibrations");
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "The vibrational modes in memory belong to a molecule of 4 atoms. "
                            "Please read the Gaussian output again."});
  EXPECT_FALSE(w->state().Qshowvibrations);
  g.natoms = 4;
  EXPECT_EQ(g.x[1], x1);
}

TEST_F(ModesWindow, DisplacedGeometryGoesIntoTheSlot) {
  core::Globals& g = globals();
  // The number in n1 names the slot to fill; after a successful store it moves on to 3.
  w->n1_input().setText("2");
  w->sym_slider().setValue(w->sym_slider().Maximum());  // the last of six modes
  const std::string title = g.secondline;
  const double z1 = g.z[1];
  choose("mode_to_coordinates");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->n1_input().Text(), "3");
  core::MainWindowState& s = w->state();
  EXPECT_TRUE(s.Qwindow[2]);
  const std::string name = s.window_name[2];
  // The name is built from the wavenumber and the first eight characters of the window title, so
  // the expected value is taken from the live title.
  EXPECT_EQ(name, "3120.08_cm-1_" + w->Title().substr(0, 8));
  EXPECT_NE(s.window_text[2].find(name), std::string::npos);
  EXPECT_EQ(menu_item("restore_window", 2).Text(), "load window(2)=" + name);
  // The molecule and its title are as they were.
  EXPECT_EQ(g.secondline, title);
  // Compared exactly, without a tolerance: the displacement belongs in the slot's text and must
  // leave no rounding trace in the molecule itself.
  EXPECT_EQ(g.z[1], z1);

  // Slot 7 is refused with a message, and n1 is not advanced.
  w->n1_input().setText("7");
  vextal::test::clear_messages();
  choose("mode_to_coordinates");
  EXPECT_EQ(messages(), std::vector<std::string>{fields::kSlotMessage});
  EXPECT_EQ(w->n1_input().Text(), "7");
}

}  // namespace
}  // namespace vextal::app

namespace vextal::app {
namespace {

// The arrow drawn at once equals its copies drawn one by one, pixel for pixel, for thick and
// thin pens at both resolutions, near the picture's edges and past them.
TEST(ModeArrowPixels, DrawnAtOnceEqualsTheCopiesOneByOne) {
  core::MainWindowState s;
  s.karrowlength = 20;
  s.karrowwidth = 5;
  s.rmodelength = 5.5f;
  s.kthreshold = 3;
  s.min_mode_length = 16;
  uint64_t seed = 12345;
  // A linear congruential generator with a fixed seed, so a failing arrow comes up again on the
  // next run. The low bits of such a generator repeat quickly, so the upper 31 are used; the
  // result lies in 0 to n-1.
  const auto next = [&seed](int64_t n) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int64_t>((seed >> 33) % static_cast<uint64_t>(n));
  };
  int64_t compared = 0;
  for (bool hr : {false, true}) {
    for (int64_t t : {0, 1, 2, 3, 4, 5, 6, 12}) {
      s.kmodethickness = t;
      for (int k = 0; k < 12; ++k) {
        ui::Picture once(160, 120), copies(160, 120);
        // Starts run from -20 to 179 on a width of 160 and from -20 to 139 on a height of 120, so
        // arrows can begin beyond each of the four edges.
        const int64_t x = next(200) - 20, y = next(160) - 20;
        // The components reach about 21.6 across and 27.6 down in both directions, and either can
        // be zero.
        const double mgx = static_cast<double>(next(161) - 80) / 3.7;
        const double mgy = static_cast<double>(next(161) - 80) / 2.9;
        // Four of the twelve arrows, at k = 0, 3, 6 and 9, use the larger factor.
        const double m = k % 3 == 0 ? 2.6427 : 1.0;
        draw_mode_arrow(once.graphics(), x, y, mgx, mgy, m, s, hr);
        draw_mode_arrow_copies(copies.graphics(), x, y, mgx, mgy, m, s, hr);
        for (int64_t py = 0; py < 120; ++py)
          for (int64_t px = 0; px < 160; ++px)
            ASSERT_EQ(once.Pixel(px, py), copies.Pixel(px, py))
                << "t " << t << " hr " << hr << " from " << x << "," << y << " along " << mgx << ","
                << mgy << " at " << px << "," << py;
        ++compared;
      }
    }
  }
  // Two resolutions, eight thicknesses and twelve arrows make 192, which shows that no combination
  // was skipped.
  EXPECT_EQ(compared, 192);
}

}  // namespace
}  // namespace vextal::app
