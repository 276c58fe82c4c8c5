// Picture atoms in the window: Draw fancy atoms with high resolution draws every atom as its
// palette tile at four times the canvas, the canvas shows the tiles' averaged quarter, and odd
// settings still give a frame.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/menu_bar.h"
#include "base/color.h"
#include "mainwindow_support.h"
#include "render/palette_plan.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/graphics.h"
#include "ui/menu.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using base::Color;
using vextal::test::data_path;
using vextal::test::messages;

// Loads a 20-atom molecule into a real main window, draws it as fancy atoms and checks the
// resulting frame and canvas. The fixture sets the menu state, canvas size and atom size before
// the first draw, and both tests then change globals or window state and call drawmolfancy again
// to see the effect. Atom positions are in frame pixels, four times finer than the canvas, so the
// helpers divide by 4 before reading a colour. The menu items listed here are unchecked before and
// after each test.
constexpr const char* kItems[] = {"high_resolution", "Draw_cylindrical_bonds", "draw_fancy_atoms",
                                  "foggy_atoms", "number_heavies", "Show_Contours"};

class PictureAtoms : public ::testing::Test {
 protected:
  void SetUp() override {
    // Choosing an item flips it, so the choices below give the intended state only from an
    // unchecked start.
    for (const char* name : kItems) menu_item(name).setChecked(false);
    test::set_drawing_defaults(*w);
    w->Canvas1().setWidth(600);
    w->Canvas1().setHeight(400);
    vextal::test::clear_messages();
    ui::script_open_file(data_path("mopac/dvb_cart.mop"));
    Menu().choose(*Menu().find("FileOpen"));
    ASSERT_EQ(globals().natoms, 20);
    globals().atomsize = 20;  // tiles small enough to leave the bonds free
    // Fancy atoms bring high resolution and cylinders along; the cylinders go off again.
    Menu().choose(*Menu().find("draw_fancy_atoms"));
    Menu().choose(*Menu().find("Draw_cylindrical_bonds"));
    ASSERT_TRUE(menu_item("high_resolution").Checked());
    w->drawmolfancy();
  }
  void TearDown() override {
    for (const char* name : kItems) menu_item(name).setChecked(false);
  }
  Color canvas_at(int64_t x, int64_t y) const { return w->Canvas1().picture().Pixel(x, y); }

  Color expected_pixel(int64_t i, int64_t t, int64_t side) const {
    return test::expected_tile_pixel(*w, i, t, side);
  }
  Color atom_on_canvas(int64_t i) const {
    // Integer division maps the frame centre to its canvas pixel: atom 4 at (1184, 597) is read at
    // (296, 149).
    return canvas_at(globals().igx[i] / 4, globals().igy[i] / 4);
  }

  test::TestWindow w;
};

TEST_F(PictureAtoms, DivinylbenzeneTilesBondsAndMarks) {
  const core::Globals& g = globals();
  // The 600-pixel canvas width times the scale of 4.
  ASSERT_EQ(w->g0.picture()->Width(), 2400);
  EXPECT_EQ(w->state().last_frame_scale, 4);
  EXPECT_EQ(g.igx[4], 1184);
  EXPECT_EQ(g.igy[4], 597);
  EXPECT_EQ(g.igx[13], 1210);
  EXPECT_EQ(g.igy[13], 140);
  EXPECT_EQ(canvas_at(299, 85), Color{0});  // the 9-10 bond, between its tiles
  EXPECT_EQ(atom_on_canvas(4), expected_pixel(4, 11, 64));
  EXPECT_EQ(atom_on_canvas(13), expected_pixel(13, 9, 64));

  core::Globals& m = globals();
  m.selected[9] = true;
  // Atom 9 is now both selected and marked, so its check below also shows that selection wins over
  // the pi mark.
  for (int64_t c = 1; c <= 20; ++c) m.verivu_pi_atoms[c] = true;
  w->drawmolfancy();
  EXPECT_EQ(atom_on_canvas(9), expected_pixel(9, 12, 64));   // selected: its element's tile
  EXPECT_EQ(atom_on_canvas(4), expected_pixel(4, 3, 64));    // pi carbon
  EXPECT_EQ(atom_on_canvas(13), expected_pixel(13, 10, 64));  // pi hydrogen, small

  // With the mode display on the bonds are grey.
  w->state().Qshowvibrations = true;
  w->drawmolfancy();
  EXPECT_EQ(canvas_at(299, 85), base::rgb(100, 100, 100));
  w->state().Qshowvibrations = false;
  EXPECT_TRUE(messages().empty()) << messages().front();
}

TEST_F(PictureAtoms, OddSettingsStillDrawAFrame) {
  core::Globals& g = globals();
  // The cases run in order on one window and their changes pile up: the NaN coordinate, for
  // instance, stays in place for the cases after it. A new case must allow for what earlier ones
  // left behind.
  const struct {
    const char* name;
    void (*change)(MainWindow&);
    int64_t scale;
  } cases[] = {
      {"atom size 0", [](MainWindow&) { globals().atomsize = 0; }, 4},
      {"atom size 1e9", [](MainWindow&) { globals().atomsize = 1000000000; }, 4},
      {"magnification 0", [](MainWindow& m) { m.state().image_magnification = 0; }, 4},
      {"magnification NaN",
       [](MainWindow& m) { m.state().image_magnification = std::nan(""); }, 4},
      {"NaN coordinate",
       [](MainWindow&) { globals().x[5] = std::numeric_limits<double>::quiet_NaN(); }, 4},
      {"mode 999",
       [](MainWindow& m) {
         m.state().Qshowvibrations = true;
         m.state().showmode_vibration_number = 999;
       },
       4},
      {"everything selected and marked",
       [](MainWindow&) {
         for (int64_t i = 1; i <= 20; ++i) globals().selected[i] = globals().verivu_pi_atoms[i] = true;
       },
       4},
      {"1025 atoms",
       [](MainWindow&) {
         core::Globals& m = globals();
         for (int64_t i = 21; i <= 1025; ++i) {
           // Repeats the 20 atoms on a grid eight copies wide, 30 apart. Atom 1025 gives from = 5
           // and copy = 51, so it is shifted by 90 in x and 180 in y.
           const int64_t from = (i - 1) % 20 + 1, copy = (i - 1) / 20;
           m.atom[i] = m.atom[from];
           m.x[i] = m.x[from] + 30.0 * static_cast<double>(copy % 8);
           m.y[i] = m.y[from] + 30.0 * static_cast<double>(copy / 8);
           m.z[i] = 0;
         }
         m.natoms = 1025;
       },
       1},
      {"palette short", [](MainWindow& m) { m.atoms.resize(5); }, 4},
  };
  for (const auto& c : cases) {
    c.change(*w);
    w->drawmolfancy();
    EXPECT_EQ(w->state().last_frame_scale, c.scale) << c.name;
    ASSERT_NE(w->g0.picture(), nullptr) << c.name;
    EXPECT_EQ(w->g0.picture()->Width(), 600 * c.scale) << c.name;
    EXPECT_TRUE(std::isfinite(w->state().zrat)) << c.name;
    // Back to the loaded molecule, since the next case expects scale 4 again.
    if (g.natoms > 1024) g.natoms = 20;
  }
  // No case after the 1e9 one sets the atom size, so the value written back then is still here.
  EXPECT_EQ(g.atomsize, 50);  // 1e9 was written back
  EXPECT_TRUE(messages().empty()) << messages().front();
}

}  // namespace
}  // namespace vextal::app
