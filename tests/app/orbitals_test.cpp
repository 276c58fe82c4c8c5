// The pi-orbital contours on a real main window: the HOMO - n1 / LUMO + n1 commands and their
// modes, and the plot of benzene's MNDO orbitals drawn by the contour overlays at the canvas
// size and at four times it, probed by their line and caption pixels.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>

#include "app/menu_bar.h"
#include "base/color.h"
#include "base/platform.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/benzene_orbitals.h"
#include "support/forwarding_platform.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using base::Color;
using vextal::test::messages;

constexpr const char* kMarks[] = {"Show_Contours",        "contour_homo_minus_n1",
                                  "contour_lumo_plus_n1", "contour_shadows",
                                  "show_0_contour",       "set_n3_contour_levels"};

bool red(Color c) { return c.green() == 0 && c.blue() == 0 && (c.red() == 180 || c.red() == 220); }
bool blue(Color c) {
  return c.red() == 0 && c.green() == 0 && (c.blue() == 150 || c.blue() == 220);
}

struct Census {
  int64_t red = 0, blue = 0, grey = 0;
  int64_t red_max_y = -1, blue_min_y = 1 << 30;
};

Census census(const ui::Picture& p) {
  Census n;
  for (int64_t y = 0; y < p.Height(); ++y)
    for (int64_t x = 0; x < p.Width(); ++x) {
      const Color c = p.Pixel(x, y);
      if (red(c)) ++n.red, n.red_max_y = y;
      if (blue(c) && n.blue++ == 0) n.blue_min_y = y;
      n.grey += c == base::rgb(200, 200, 200);
    }
  return n;
}

// Pixels of the caption colour in the rows y0..y1 (the text's fully covered pixels).
int64_t caption_pixels(const ui::Picture& p, int64_t y0, int64_t y1) {
  int64_t n = 0;
  for (int64_t y = std::max<int64_t>(0, y0); y <= y1 && y < p.Height(); ++y)
    for (int64_t x = 0; x < p.Width() / 2; ++x) n += p.Pixel(x, y) == base::rgb(60, 0, 0);
  return n;
}

// Forwards every service to the installed one, but for the mouse button, the yield point and
// message boxes, which a test scripts.
class ScriptedInput : public vextal::test::ForwardingPlatform {
 public:
  int64_t mouse_from = -1;  ///< the button is held from this poll on (from 1); -1 never
  int64_t fail_at = -1;     ///< this yield throws (from 1); -1 never
  std::function<void()> inside_box;
  int64_t polls = 0, yields = 0, boxes = 0;

  void msgbox(const std::string& text) override {
    ++boxes;
    if (inside_box) inside_box();
    inner().msgbox(text);
  }
  void yield_point() override {
    if (++yields == fail_at) throw std::runtime_error("injected");
  }
  bool mouse_down() override { return mouse_from > 0 && ++polls >= mouse_from; }
};

class Orbitals : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* m : kMarks) menu_item(m).setChecked(false);
    test::set_drawing_defaults(*w);
    core::MainWindowState& s = w->state();
    vextal::test::store_benzene_orbitals(benzene, s);
    s.contour_line_width = 1.0;
    w->Cycle().setText("1");
    w->n1_input().setText("0");
    ASSERT_EQ(w->Canvas1().Width(), 550);
    ASSERT_EQ(w->Canvas1().Height(), 450);
    place(4);
  }
  void TearDown() override {
    for (const char* m : kMarks) menu_item(m).setChecked(false);
    w->state().Qcontour_mos = false;
    w->state().Qvalid_mos = false;
    w->Timer1().setMode(0);
  }

  // The six carbons on a picture scale times the canvas, the ring at its centre.
  void place(int scale) {
    core::Globals& g = globals();
    g.natoms = 6;
    for (size_t a = 1; a <= 6; ++a) {
      const auto i = static_cast<int64_t>(a);
      g.igx(i) = 275 * scale + static_cast<int64_t>(std::trunc(75 * scale * benzene.xy[a][0]));
      g.igy(i) = 225 * scale - static_cast<int64_t>(std::trunc(75 * scale * benzene.xy[a][1]));
    }
    ui::Picture& p = w->g0.prepare(550 * scale, 450 * scale);
    p.graphics().setForeColor(Color{0xFFFFFF});
    p.graphics().FillRect(0, 0, static_cast<double>(p.Width()), static_cast<double>(p.Height()));
  }
  void homo_mode(const char* n1) {
    menu_item("Show_Contours").setChecked(true);
    menu_item("contour_homo_minus_n1").setChecked(true);
    w->state().Qcontour_mos = true;
    w->n1_input().setText(n1);
  }
  const ui::Picture& picture() const { return *w->g0.picture(); }

  vextal::test::BenzeneOrbitals benzene = vextal::test::read_benzene_orbitals();
  test::TestWindow w;
};

TEST_F(Orbitals, CommandsMoveBetweenOffHomoAndLumo) {
  core::MainWindowState& s = w->state();
  ui::MenuBar& bar = Menu();
  s.Qvalid_mos = false;
  bar.runEnablingPass();
  EXPECT_FALSE(menu_item("contour_homo_minus_n1").Enabled());
  EXPECT_FALSE(menu_item("contour_lumo_plus_n1").Enabled());
  s.Qvalid_mos = true;
  bar.runEnablingPass();
  EXPECT_TRUE(menu_item("contour_homo_minus_n1").Enabled());
  EXPECT_TRUE(menu_item("contour_lumo_plus_n1").Enabled());

  globals().natoms = 8;
  s.Qatom(7) = true;
  w->n1_input().setText("3");
  menu_item("contour_repulsion", 0).setChecked(true);
  menu_item("contour_repulsion", 1).setChecked(true);
  s.important_message(2) = "legend";
  bar.choose(menu_item("contour_homo_minus_n1"));
  EXPECT_EQ(w->n1_input().Text(), "0");
  EXPECT_FALSE(menu_item("contour_repulsion", 0).Checked());
  EXPECT_FALSE(menu_item("contour_repulsion", 1).Checked());
  EXPECT_TRUE(menu_item("Show_Contours").Checked());
  EXPECT_TRUE(menu_item("contour_homo_minus_n1").Checked());
  EXPECT_FALSE(menu_item("contour_lumo_plus_n1").Checked());
  EXPECT_TRUE(s.Qcontour_mos);
  EXPECT_EQ(s.important_message(2), "");
  for (int64_t a = 1; a <= 8; ++a) EXPECT_EQ(s.Qatom(a), a <= 6) << a;

  w->n1_input().setText("2");
  bar.choose(menu_item("contour_lumo_plus_n1"));
  EXPECT_FALSE(menu_item("contour_homo_minus_n1").Checked());
  EXPECT_TRUE(menu_item("contour_lumo_plus_n1").Checked());
  EXPECT_EQ(w->n1_input().Text(), "0");
  EXPECT_TRUE(s.Qcontour_mos);

  // Off again: the whole overlay goes; the LUMO command keeps canvas message 2, HOMO's not.
  s.important_message(2) = "legend";
  bar.choose(menu_item("contour_lumo_plus_n1"));
  EXPECT_FALSE(menu_item("contour_lumo_plus_n1").Checked());
  EXPECT_FALSE(menu_item("Show_Contours").Checked());
  EXPECT_FALSE(s.Qcontour_mos);
  EXPECT_EQ(s.important_message(2), "legend");
  bar.choose(menu_item("contour_homo_minus_n1"));
  bar.choose(menu_item("contour_homo_minus_n1"));
  EXPECT_FALSE(menu_item("contour_homo_minus_n1").Checked());
  EXPECT_FALSE(menu_item("Show_Contours").Checked());
  EXPECT_FALSE(s.Qcontour_mos);
  EXPECT_EQ(s.important_message(2), "");
  EXPECT_TRUE(messages().empty());

  // Nothing stored: the LUMO command says so and switches on all the same.
  s.mo_number_of_vecs = 0;
  bar.choose(menu_item("contour_lumo_plus_n1"));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "There are only 0 you can only plot to lumo + -1");
  EXPECT_TRUE(s.Qcontour_mos);
}

TEST_F(Orbitals, HighResolutionHomoHasItsPhasesAboveAndBelowTheRing) {
  core::MainWindowState& s = w->state();
  homo_mode("0");
  w->Timer1().setMode(2);
  s.important_message(2) = "legend";
  w->plot_contour_hr(4, 1);
  const Census n = census(picture());
  EXPECT_GT(n.red, 1000);
  EXPECT_GT(n.blue, 1000);
  EXPECT_LE(n.red_max_y, 900 + 4) << "positive lobes on atoms 2 and 3, above the centre";
  EXPECT_GE(n.blue_min_y, 900 - 4);
  EXPECT_GT(caption_pixels(picture(), 30, 85), 50) << "energy line";
  EXPECT_GT(caption_pixels(picture(), 1670, 1725), 50) << "name line";
  EXPECT_DOUBLE_EQ(s.mo_energy, -9.456);
  EXPECT_EQ(s.important_message(2), "");
  EXPECT_EQ(w->Gradient().Text(), "mo4");
  EXPECT_EQ(w->ProgressBar1().Maximum(), 137);
  EXPECT_EQ(w->Timer1().Mode(), 2);
  EXPECT_TRUE(messages().empty());

  // HOMO - 2 has one sign on every carbon: no negative line.
  place(4);
  w->n1_input().setText("2");
  w->plot_molec_orbital_hr(4);
  EXPECT_EQ(census(picture()).blue, 0);
  EXPECT_GT(census(picture()).red, 1000);
  EXPECT_DOUBLE_EQ(s.mo_energy, -12.732);

  // Out of range either way: one box each, Timer1 off, nothing drawn, no weights left.
  for (const char* n1 : {"3", "-1"}) {
    place(4);
    vextal::test::clear_messages();
    w->Timer1().setMode(2);
    w->n1_input().setText(n1);
    w->plot_molec_orbital_hr(4);
    ASSERT_EQ(messages().size(), 1u) << n1;
    EXPECT_EQ(messages()[0], "There are only 3 you can only plot to homo - 2");
    EXPECT_EQ(w->Timer1().Mode(), 0);
    const Census none = census(picture());
    EXPECT_EQ(none.red + none.blue, 0);
    EXPECT_EQ(caption_pixels(picture(), 0, 1799), 0);
    for (int64_t a = 1; a <= 6; ++a) EXPECT_EQ(s.mo_contour(a), 0.0);
    EXPECT_DOUBLE_EQ(s.mo_energy, -12.732);
  }
}

TEST_F(Orbitals, CanvasPlotDrawsLumoWithShadowsAndRejectsNegativeOffsets) {
  core::MainWindowState& s = w->state();
  place(1);
  menu_item("Show_Contours").setChecked(true);
  s.Qcontour_mos = true;  // neither item checked: the LUMO side
  s.contour_line_width = 0.4;
  menu_item("contour_shadows").setChecked(true);
  s.shadow_width = 2.0;
  s.shadow_lightness = 200;
  w->n3_input().setText("5");
  w->plot_contour(4, 1);
  const Census n = census(picture());
  EXPECT_GT(n.red, 100);
  EXPECT_GT(n.blue, 100);
  EXPECT_GT(n.grey, 100);
  EXPECT_EQ(s.ixshadow, 5);
  EXPECT_EQ(s.iyshadow, 5);
  EXPECT_EQ(s.contour_line_width, 1.0);
  EXPECT_DOUBLE_EQ(s.mo_energy, 0.388);
  EXPECT_GT(caption_pixels(picture(), 5, 21), 5);
  EXPECT_GT(caption_pixels(picture(), 418, 431), 5);
  const auto& lumo = benzene.pz.at(16);
  for (size_t q = 1; q <= 6; ++q)
    EXPECT_DOUBLE_EQ(s.mo_contour(static_cast<int64_t>(q)), lumo[q] * std::fabs(lumo[q])) << q;

  // A negative offset: the rejection line alone, no box.
  place(1);
  menu_item("contour_shadows").setChecked(false);
  w->n1_input().setText("-1");
  w->plot_molec_orbital(4);
  EXPECT_EQ(census(picture()).red, 0);
  EXPECT_EQ(caption_pixels(picture(), 5, 21), 0);
  EXPECT_GT(caption_pixels(picture(), 418, 431), 5);
  EXPECT_TRUE(messages().empty());
}

TEST_F(Orbitals, RendererDrawsTheOrbitalUnderTheMolecule) {
  w->TextField().setText(vextal::test::read_data("mopac/benzene_mndo_ci.mop"));
  w->cleanup_input_file(0);
  ASSERT_EQ(globals().natoms, 12);
  vextal::test::store_benzene_orbitals(benzene, w->state());
  Menu().choose(menu_item("contour_homo_minus_n1"));
  w->drawmolfancy();
  const Census n = census(picture());
  EXPECT_GT(n.red, 100);
  EXPECT_GT(n.blue, 100);
  EXPECT_TRUE(messages().empty());
}

// The orbitals an MNDO-CI output brings back are the ones the command draws.
TEST_F(Orbitals, OrbitalsReadFromAnOutputAreDrawn) {
  ui::script_open_file(vextal::test::data_path("verivu/butadiene_made_here.cio"));
  w->open_verivu_out_Action();
  ASSERT_TRUE(w->state().Qvalid_mos);
  ASSERT_EQ(globals().natoms, 10);
  vextal::test::clear_messages();
  Menu().choose(menu_item("contour_homo_minus_n1"));
  w->drawmolfancy();
  const Census n = census(picture());
  EXPECT_GT(n.red, 100);
  EXPECT_GT(n.blue, 100);
  EXPECT_TRUE(messages().empty()) << messages()[0];
}

// Choosing the command is enough: the canvas shows the orbital at once, HOMO then LUMO, and
// switching it off takes the contours away again.
TEST_F(Orbitals, TheCommandsDrawOnTheCanvasAfterAnOpenedOutput) {
  ui::script_open_file(vextal::test::data_path("verivu/butadiene_made_here.cio"));
  Menu().choose(menu_item("open_verivu_out"));
  ASSERT_TRUE(w->state().Qvalid_mos);
  vextal::test::clear_messages();
  for (const char* item : {"contour_homo_minus_n1", "contour_lumo_plus_n1"}) {
    SCOPED_TRACE(item);
    Menu().choose(menu_item(item));
    const Census n = census(w->Canvas1().picture());
    EXPECT_GT(n.red, 100);
    EXPECT_GT(n.blue, 100);
  }
  Menu().choose(menu_item("contour_lumo_plus_n1"));
  const Census off = census(w->Canvas1().picture());
  EXPECT_EQ(off.red + off.blue, 0);
  EXPECT_TRUE(messages().empty()) << messages()[0];
}

TEST_F(Orbitals, MousePressesStopThePlotWithoutCaptions) {
  homo_mode("0");
  {
    ScriptedInput input;
    input.mouse_from = 4;  // entry, columns 1 and 2 up; down when column 3 starts
    w->plot_molec_orbital_hr(4);
    EXPECT_EQ(w->ProgressBar1().Value(), 3);
  }
  const Census none = census(picture());
  EXPECT_EQ(none.red + none.blue, 0);
  EXPECT_EQ(caption_pixels(picture(), 0, 1799), 0);

  // Down in the middle of the shadow pass: some shadows, no lines, no captions.
  menu_item("contour_shadows").setChecked(true);
  w->state().shadow_width = 2.0;
  w->state().shadow_lightness = 200;
  {
    ScriptedInput input;
    input.mouse_from = 1 + 137 + 70;
    w->plot_molec_orbital_hr(4);
  }
  const Census shadows = census(picture());
  EXPECT_GT(shadows.grey, 100);
  EXPECT_EQ(shadows.red + shadows.blue, 0);
  EXPECT_EQ(caption_pixels(picture(), 0, 1799), 0);
}

TEST_F(Orbitals, FailureMidDrawingLeavesLinesAndTheRejectionLine) {
  homo_mode("0");
  {
    ScriptedInput input;
    input.fail_at = 137 + 80;  // past the grid, among the strokes
    w->plot_molec_orbital_hr(4);
  }
  const Census n = census(picture());
  EXPECT_GT(n.red + n.blue, 0);
  EXPECT_EQ(caption_pixels(picture(), 30, 85), 0) << "no energy line";
  EXPECT_GT(caption_pixels(picture(), 1670, 1725), 50) << "the rejection line";
}

TEST_F(Orbitals, RefusalBoxOpenDrawsNothingNew) {
  homo_mode("7");
  ScriptedInput input;
  input.inside_box = [&] { w->plot_molec_orbital_hr(4); };
  w->plot_molec_orbital_hr(4);
  EXPECT_EQ(input.boxes, 1);
}

// Random orbital tables, offsets and fields: the plot always ends by drawing or refusing, never
// through the failure line.
TEST_F(Orbitals, RandomOrbitalDataNeverFails) {
  core::MainWindowState& s = w->state();
  std::mt19937 rng(20261219);
  const auto pick = [&](int64_t lo, int64_t hi) {
    return std::uniform_int_distribution<int64_t>(lo, hi)(rng);
  };
  const char* texts[] = {"", "x", "-4", "0.5", "1", "2.9", "60", "1e30", "-1e300", "999"};
  menu_item("Show_Contours").setChecked(true);
  s.Qcontour_mos = true;
  for (int round = 0; round < 40; ++round) {
    s.mo_number_of_vecs = pick(0, 20);
    s.mo_number_pi_atoms = pick(0, 100);
    for (int64_t q = 1; q <= 100; ++q) {
      s.mo_atoms(q) = pick(-5, 9000);
      for (int64_t k = 0; k <= 20; ++k) {
        s.mo_filled_vecs(q, k) = static_cast<double>(pick(-1000, 1000)) / 1000;
        s.mo_open_vecs(q, k) = static_cast<double>(pick(-1000, 1000)) / 1000;
      }
    }
    menu_item("contour_homo_minus_n1").setChecked(pick(0, 1) == 1);
    menu_item("set_n3_contour_levels").setChecked(pick(0, 1) == 1);
    menu_item("show_0_contour").setChecked(pick(0, 1) == 1);
    w->n1_input().setText(std::to_string(pick(-3, 25)));
    w->n3_input().setText(texts[pick(0, 9)]);
    w->Cycle().setText(texts[pick(0, 9)]);
    place(4);
    w->plot_molec_orbital_hr(24);
    const bool name_line = caption_pixels(picture(), 1670, 1725) > 0;
    const bool energy_line = caption_pixels(picture(), 30, 85) > 0;
    EXPECT_TRUE(!name_line || energy_line) << "round " << round;
  }
}

}  // namespace
}  // namespace vextal::app
