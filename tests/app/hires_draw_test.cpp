// High resolution in the window: File Open and the menu items draw shaded spheres at four times
// the canvas, the canvas shows the averaged quarter, g0 and the 360 dpi export hold the big
// picture, and the mouse and creation edits read the frame at its scale.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/menu_bar.h"
#include "base/color.h"
#include "mainwindow_support.h"
#include "render/creation_frame.h"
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

constexpr const char* kItems[] = {"high_resolution", "Draw_cylindrical_bonds", "foggy_atoms",
                                  "number_heavies",  "number_h_atoms",         "Show_Contours",
                                  "draw_fancy_atoms", "use_colored_background"};

class HighResolution : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kItems) menu_item(name).setChecked(false);
    test::set_drawing_defaults(*w);
    globals().Qshowgrids = false;
    w->Canvas1().setWidth(600);
    w->Canvas1().setHeight(400);
    vextal::test::clear_messages();
    ui::script_open_file(data_path("mopac/dvb_cart.mop"));
    choose("FileOpen");
    ASSERT_EQ(globals().natoms, 20);
    // High resolution on, the cylinders it brings along off again: the spheres draw.
    choose("high_resolution");
    choose("Draw_cylindrical_bonds");
    ASSERT_TRUE(menu_item("high_resolution").Checked());
    ASSERT_FALSE(menu_item("Draw_cylindrical_bonds").Checked());
    w->drawmolfancy();
  }
  void TearDown() override {
    for (const char* name : kItems) menu_item(name).setChecked(false);
    w->state().Qcreation_mode = false;
  }
  static void choose(const char* name, int64_t index = ui::kNoIndex) {
    ui::MenuItem* item = index == ui::kNoIndex ? Menu().find(name) : Menu().find(name, index);
    ASSERT_NE(item, nullptr) << name;
    Menu().choose(*item);
  }
  Color canvas_at(int64_t x, int64_t y) const { return w->Canvas1().picture().Pixel(x, y); }
  /// Atom i's pixel on the canvas, through the scale of the last frame.
  Color atom_on_canvas(int64_t i) const {
    const int64_t k = w->state().last_frame_scale;
    return canvas_at(globals().igx[i] / k, globals().igy[i] / k);
  }

  test::TestWindow w;
};

TEST_F(HighResolution, DivinylbenzeneAsSpheresOnCanvasG0AndTheExport) {
  const core::Globals& g = globals();
  ASSERT_NE(w->g0.picture(), nullptr);
  EXPECT_EQ(w->g0.picture()->Width(), 2400);
  EXPECT_EQ(w->g0.picture()->Height(), 1600);
  EXPECT_EQ(w->state().last_frame_scale, 4);
  EXPECT_NEAR(w->state().scale_multiplier, 0.48652, 5e-6);
  EXPECT_EQ(w->state().image_magnification, 1.0);
  const int64_t at[][3] = {{4, 1184, 597}, {9, 1141, 407}, {10, 1254, 275}, {13, 1210, 140}};
  for (const auto& [i, x, y] : at) {
    EXPECT_EQ(g.igx[i], x) << i;
    EXPECT_EQ(g.igy[i], y) << i;
  }
  // The 9-10 double bond's midpoint is black; carbon 4 an even grey; hydrogen 13 green.
  EXPECT_EQ(canvas_at(299, 85), Color{0});
  const Color c4 = canvas_at(296, 149);
  EXPECT_EQ(c4, atom_on_canvas(4));
  EXPECT_TRUE(c4.red() == c4.green() && c4.green() == c4.blue() && c4.red() >= 205 &&
              c4.red() <= 215)
      << std::hex << c4.value();
  const Color h13 = atom_on_canvas(13);
  EXPECT_GT(h13.green(), h13.red() + 40) << std::hex << h13.value();
  // The status line shows the frame's atom size.
  EXPECT_TRUE(messages().empty()) << messages().front();

  // A repaint shows the same quarter again.
  ui::Graphics& cg = w->Canvas1().graphics();
  cg.setForeColor(Color{0});
  cg.FillRect(0, 0, 600, 400);
  w->Canvas1_Paint(cg);
  EXPECT_EQ(canvas_at(296, 149), c4);
  EXPECT_EQ(canvas_at(7, 7), Color{0xFFFFFF});  // between the grid lines

  // The 360 dpi export saves the big picture.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vextal_hq360.png";
  ui::script_export_picture(file.string());
  choose("save_graphics_360dpi");
  EXPECT_EQ(messages().back(), "Your graphics were saved at 360 dpi");
  std::unique_ptr<ui::Picture> saved = ui::Picture::Load(file.string());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Width(), 2400);
  EXPECT_EQ(saved->HorizontalResolution(), 360);
  EXPECT_EQ(saved->Pixel(g.igx[4], g.igy[4]), w->g0.picture()->Pixel(g.igx[4], g.igy[4]));
  std::filesystem::remove(file);
}

TEST_F(HighResolution, MenuItemsChangeTheSpheres) {
  const Color plain = atom_on_canvas(4);
  choose("foggy_atoms");
  w->drawmolfancy();
  const Color fogged = atom_on_canvas(4);
  EXPECT_LT(fogged.red(), plain.red() - 20);  // the flat molecule is at the nearest depth: 0.8
  choose("fog_level", 0);                       // more fog: a larger shade step
  w->drawmolfancy();
  EXPECT_NE(atom_on_canvas(4), fogged);
  choose("foggy_atoms");
  choose("lighter_atoms", 0);
  w->drawmolfancy();
  EXPECT_GT(atom_on_canvas(4).red(), plain.red());
  choose("lighter_atoms", 1);
  choose("lighter_atoms", 1);
  w->drawmolfancy();
  EXPECT_EQ(atom_on_canvas(4), plain);
  // Numbers sit on the heavy atoms, a few canvas pixels below the centre.
  choose("number_heavies");
  w->drawmolfancy();
  const core::Globals& g = globals();
  int64_t dark = 0;
  for (int64_t dy = 0; dy <= 6; ++dy)
    for (int64_t dx = -4; dx <= 4; ++dx)
      dark += canvas_at(g.igx[4] / 4 + dx, g.igy[4] / 4 + dy).red() < 120;
  EXPECT_GT(dark, 3);
  // Contours on: the status line is gone from the lower left.
  auto lower_left_ink = [&] {
    int64_t ink = 0;
    for (int64_t y = 365; y < 382; ++y)
      for (int64_t x = 1; x < 200; ++x) ink += canvas_at(x, y) != Color{0xFFFFFF};
    return ink;
  };
  EXPECT_GT(lower_left_ink(), 20);
  w->state().Qwarning.redim(std::max<int64_t>(w->state().Qwarning.ubound(), 1));
  w->state().Qwarning[1] = true;  // the missing-charges note is not the point here
  choose("Show_Contours");
  w->drawmolfancy();
  EXPECT_EQ(lower_left_ink(), 0);
}

TEST_F(HighResolution, RectangleAtTheDragAndCreationClicksMapBack) {
  core::MainWindowState& s = w->state();
  s.Qdrawarea = true;
  s.xdown = 100;
  s.ydown = 80;
  s.xup = 300;
  s.yup = 200;
  w->drawmolfancy();
  // The sides lie on the dragged corners of the canvas.
  EXPECT_GT(canvas_at(100, 140).red(), canvas_at(100, 140).green() + 50);
  EXPECT_GT(canvas_at(200, 200).red(), canvas_at(200, 200).green() + 50);
  EXPECT_EQ(canvas_at(27, 142), Color{0xFFFFFF});  // the corners are not a quarter of the drag
  s.Qdrawarea = false;

  // Creation mode hands its frames to the spheres and keeps the view coefficients.
  s.Qcreation_mode = true;
  w->drawmolfancy();
  EXPECT_EQ(w->g0.picture()->Width(), 2400);
  EXPECT_TRUE(s.last_frame_creation);
  const core::Globals& g = globals();
  for (int64_t i : {4, 13}) {
    const auto p = render::creation_map_point(s, static_cast<double>(g.igx[i]) / 4,
                                              static_cast<double>(g.igy[i]) / 4);
    ASSERT_TRUE(p.has_value()) << i;
    EXPECT_NEAR(p->x, g.x[i], 0.02) << i;
    EXPECT_NEAR(p->y, g.y[i], 0.02) << i;
  }
}

// No command reaches the second sphere view; drawn, it shows on this window's canvas.
TEST_F(HighResolution, SecondSphereViewOnTheCanvas) {
  w->drawmolfancy_hq2();
  EXPECT_EQ(w->state().last_frame_scale, 4);
  EXPECT_EQ(globals().igx[4], 1184);
  EXPECT_EQ(canvas_at(299, 85), Color{0});
  const Color c4 = canvas_at(296, 149);
  EXPECT_TRUE(c4.red() == c4.green() && c4.green() == c4.blue() && c4.red() >= 205 &&
              c4.red() <= 214)
      << std::hex << c4.value();
}

TEST_F(HighResolution, LargeMoleculesEmptyOnesAndHugeCanvasesFallBack) {
  core::Globals& g = globals();
  const struct {
    const char* name;
    int64_t natoms, width, height, scale;
  } cases[] = {{"1024 atoms", 1024, 600, 400, 4},
               {"1025 atoms", 1025, 600, 400, 1},
               {"canvas 9000 x 10", 20, 9000, 10, 1},
               {"canvas 1 x 1", 20, 1, 1, 4}};
  for (const auto& c : cases) {
    // Copies of the molecule, 30 Angstrom apart, up to the count.
    for (int64_t i = 21; i <= c.natoms; ++i) {
      const int64_t from = (i - 1) % 20 + 1, copy = (i - 1) / 20;
      g.atom[i] = g.atom[from];
      g.x[i] = g.x[from] + 30.0 * static_cast<double>(copy % 8);
      g.y[i] = g.y[from] + 30.0 * static_cast<double>(copy / 8);
      g.z[i] = g.z[from];
    }
    g.natoms = c.natoms;
    w->Canvas1().setWidth(c.width);
    w->Canvas1().setHeight(c.height);
    w->drawmolfancy();
    EXPECT_EQ(w->state().last_frame_scale, c.scale) << c.name;
    ASSERT_NE(w->g0.picture(), nullptr) << c.name;
    EXPECT_EQ(w->g0.picture()->Width(), c.width * c.scale) << c.name;
  }
  // No atoms: the canvas is cleared and the refinement steps on to its end.
  w->Canvas1().setWidth(600);
  w->Canvas1().setHeight(400);
  w->drawmolfancy();
  const int64_t x = g.igx[4] / 4, y = g.igy[4] / 4;
  w->state().nresolution = 6;
  w->Timer1().setMode(2);
  g.natoms = 0;
  w->drawmolfancy();
  EXPECT_EQ(canvas_at(x, y), Color{0xFFFFFF});
  EXPECT_EQ(w->Timer1().Mode(), 2);
  w->drawmolfancy();
  EXPECT_EQ(w->Timer1().Mode(), 0);
  EXPECT_TRUE(messages().empty()) << messages().front();
}

}  // namespace
}  // namespace vextal::app
