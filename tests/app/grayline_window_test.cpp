// The gray-line view in the window: a protein opened and the view chosen, the dispatch and the
// creation view reach it, the canvas shows its lines and discs, and with high resolution the
// averaged quarter of the four-times frame.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>

#include "app/menu_bar.h"
#include "base/color.h"
#include "mainwindow_support.h"
#include "render/atom_style.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/graphics.h"
#include "ui/menu.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using base::Color;
using base::rgb;
using vextal::test::data_path;

constexpr const char* kItems[] = {"high_resolution", "Draw_cylindrical_bonds", "number_heavies",
                                  "Show_Contours", "use_colored_background"};

class GraylineWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kItems) menu_item(name).setChecked(false);
    test::set_drawing_defaults(*w);
    w->Canvas1().setWidth(600);
    w->Canvas1().setHeight(450);
    vextal::test::clear_messages();
  }
  void TearDown() override {
    for (const char* name : kItems) menu_item(name).setChecked(false);
    w->state().Qcreation_mode = false;
  }
  // The PDB open, then the view by its menu item with n1 = n2 = 0.
  void open(const char* relative) {
    ui::script_open_file(data_path(relative));
    Menu().choose(menu_item("open_molecule_pdb_file", 0));
    globals().Qshowgrids = false;
    w->n1_input().setText("0");
    w->n2_input().setText("0");
    if (!w->state().Qn1n2_gray_line) Menu().choose(menu_item("gray_line_plot"));
    w->drawmolfancy();
  }
  // The nearest of atoms first..last: nothing is drawn over its centre.
  static int64_t front_of(int64_t first, int64_t last) {
    const core::Globals& g = globals();
    int64_t front = first;
    for (int64_t i = first; i <= last; ++i)
      if (g.z[i] > g.z[front]) front = i;
    return front;
  }
  Color canvas_at(int64_t x, int64_t y) const { return w->Canvas1().picture().Pixel(x, y); }
  // The canvas pixel a fraction t along from atom a to atom b.
  Color along(int64_t a, int64_t b, double t) const {
    const core::Globals& g = globals();
    const int64_t k = w->state().last_frame_scale;
    const double x = static_cast<double>(g.igx[a]) + t * static_cast<double>(g.igx[b] - g.igx[a]);
    const double y = static_cast<double>(g.igy[a]) + t * static_cast<double>(g.igy[b] - g.igy[a]);
    return canvas_at(static_cast<int64_t>(x) / k, static_cast<int64_t>(y) / k);
  }
  // An O-H pair of the water box whose quarter points lie 6 canvas pixels or more from every
  // other atom.
  std::pair<int64_t, int64_t> lone_oh() const {
    const core::Globals& g = globals();
    const int64_t k = w->state().last_frame_scale;
    for (int64_t o = 1; o <= g.natoms; ++o) {
      if (g.atom[o] != "O") continue;
      for (int64_t h = o + 1; h <= o + 2 && h <= g.natoms; ++h) {
        bool clear = true;
        for (double t : {0.25, 0.75}) {
          const double x = (static_cast<double>(g.igx[o]) +
                            t * static_cast<double>(g.igx[h] - g.igx[o])) / static_cast<double>(k);
          const double y = (static_cast<double>(g.igy[o]) +
                            t * static_cast<double>(g.igy[h] - g.igy[o])) / static_cast<double>(k);
          for (int64_t i = 1; i <= g.natoms && clear; ++i) {
            if (i == o || i == h) continue;
            clear = std::hypot(static_cast<double>(g.igx[i]) / static_cast<double>(k) - x,
                               static_cast<double>(g.igy[i]) / static_cast<double>(k) - y) > 6;
          }
        }
        if (clear) return {o, h};
      }
    }
    return {0, 0};
  }

  test::TestWindow w;
};

TEST_F(GraylineWindow, ProteinOpensInLinesAndTheChosenAtomsInFull) {
  open("pdb/1ubi_ubiquitin.pdb");
  const core::Globals& g = globals();
  ASSERT_EQ(g.natoms, 683);
  EXPECT_TRUE(w->state().Qn1n2_gray_line);
  EXPECT_EQ(w->state().last_frame_scale, 1);
  // Every atom in lines: no disc at any atom's centre (lines of 2 pixels are dark or coloured,
  // never an element colour).
  int64_t discs = 0;
  for (int64_t i = 1; i <= g.natoms; ++i)
    discs += canvas_at(g.igx[i], g.igy[i]) == g.carbon_color;
  EXPECT_EQ(discs, 0);

  // The nearest atom in full shows its innermost ring, element colour + 44.
  const int64_t a = front_of(1, g.natoms);
  w->n1_input().setText(std::to_string(a));
  w->n2_input().setText(std::to_string(a));
  w->drawmolfancy();
  const Color c = render::element_color(g, g.atom[a]);
  const Color ring = rgb(std::min(c.red() + 44, 255), std::min(c.green() + 44, 255),
                         std::min(c.blue() + 44, 255));
  EXPECT_EQ(canvas_at(g.igx[a], g.igy[a]), ring) << a << " " << g.atom[a];

  // Creation mode hands its frames on while the view is on.
  w->state().Qcreation_mode = true;
  w->drawmolfancy();
  EXPECT_EQ(canvas_at(g.igx[a], g.igy[a]), ring);
}

TEST_F(GraylineWindow, WaterLinesHalfRedHalfGreenAtBothScales) {
  open("pdb/water_box_648.pdb");
  ASSERT_EQ(globals().natoms, 648);
  ASSERT_TRUE(w->state().Qn1n2_gray_line);
  auto [o, h] = lone_oh();
  ASSERT_GT(o, 0);
  EXPECT_EQ(along(o, h, 0.25), rgb(150, 0, 0));
  EXPECT_EQ(along(o, h, 0.75), rgb(0, 150, 0));

  // High resolution: the four-times frame, reduced; within 1 after the averaging.
  Menu().choose(menu_item("high_resolution"));
  menu_item("Draw_cylindrical_bonds").setChecked(false);
  w->drawmolfancy();
  ASSERT_EQ(w->state().last_frame_scale, 4);
  ASSERT_NE(w->g0.picture(), nullptr);
  EXPECT_EQ(w->g0.picture()->Width(), 2400);
  std::tie(o, h) = lone_oh();
  ASSERT_GT(o, 0);
  auto near = [](Color a, Color b) {
    return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 &&
           std::abs(a.blue() - b.blue()) <= 1;
  };
  EXPECT_TRUE(near(along(o, h, 0.25), rgb(150, 0, 0))) << std::hex << along(o, h, 0.25).value();
  EXPECT_TRUE(near(along(o, h, 0.75), rgb(0, 150, 0))) << std::hex << along(o, h, 0.75).value();
  // Plot in gray: oxygen's half black, hydrogen's carbon_selected.
  w->state().Qgrayscale = true;
  w->drawmolfancy();
  EXPECT_TRUE(near(along(o, h, 0.25), rgb(0, 0, 0))) << std::hex << along(o, h, 0.25).value();
  EXPECT_TRUE(near(along(o, h, 0.75), globals().carbon_selected))
      << std::hex << along(o, h, 0.75).value();
  w->state().Qgrayscale = false;
}

TEST_F(GraylineWindow, KinaseLigandAsBallsAtFourTimes) {
  open("pdb/2src_kinase_atp_analog.pdb");
  const core::Globals& g = globals();
  ASSERT_EQ(g.natoms, 3915);
  w->n1_input().setText("3616");
  w->n2_input().setText("3646");
  Menu().choose(menu_item("high_resolution"));
  menu_item("Draw_cylindrical_bonds").setChecked(false);
  w->drawmolfancy();
  ASSERT_EQ(w->state().last_frame_scale, 4);
  EXPECT_EQ(w->g0.picture()->Width(), 2400);
  EXPECT_EQ(w->g0.picture()->Height(), 1800);
  // The ligand lies buried: the nearest atom of all, drawn in full alone, shows its innermost
  // ring (element colour + 42) on the canvas.
  const int64_t front = front_of(1, g.natoms);
  w->n1_input().setText(std::to_string(front));
  w->n2_input().setText(std::to_string(front));
  w->drawmolfancy();
  const Color c = render::element_color(g, g.atom[front]);
  const Color got = canvas_at(g.igx[front] / 4, g.igy[front] / 4);
  auto lift = [](int v) { return std::min(v + 42, 255); };
  EXPECT_NEAR(got.red(), lift(c.red()), 1) << front << " " << g.atom[front];
  EXPECT_NEAR(got.green(), lift(c.green()), 1);
  EXPECT_NEAR(got.blue(), lift(c.blue()), 1);
}

}  // namespace
}  // namespace vextal::app
