// The charge contour overlays through a real main window: formaldehyde's MOPAC charges drawn
// with "Show Contours" at the canvas size and at four times it, probed by their line pixels.

#include <gtest/gtest.h>

#include <string>

#include "app/menu_bar.h"
#include "base/color.h"
#include "base/convert.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/crambin_charges.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using base::Color;
using vextal::test::messages;

constexpr const char* kMarks[] = {"Show_Contours", "draw_solid_colors", "draw_contours_external",
                                  "set_n3_contour_levels", "contour_n1_n2"};

// The contour line colours of the charge overlays.
bool is_line(Color c) {
  const bool red = c.green() == 0 && c.blue() == 0 && (c.red() == 180 || c.red() == 220);
  const bool blue = c.red() == 0 && c.green() == 0 && (c.blue() == 150 || c.blue() == 220);
  return red || blue;
}

int64_t line_pixels(const ui::Picture& p) {
  int64_t n = 0;
  for (int64_t y = 0; y < p.Height(); ++y)
    for (int64_t x = 0; x < p.Width(); ++x) n += is_line(p.Pixel(x, y));
  return n;
}

class Contours : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* m : kMarks) menu_item(m).setChecked(false);
    test::set_drawing_defaults(*w);
    globals().pomsym = "\xC2\xB1";
    ui::script_open_file(vextal::test::data_path("mopac/formaldehyde_zmat.out"));
    Menu().choose(menu_item("grab_last_geom"));
    ASSERT_TRUE(globals().Qcharges);
    vextal::test::clear_messages();
    w->state().contour_line_width = 1.0;
    w->state().nresolution = 4;
    w->Cycle().setText("1");
  }
  void TearDown() override {
    for (const char* m : kMarks) menu_item(m).setChecked(false);
    w->state().TextHasChanged = false;
  }

  // One normal frame with the contours beneath the molecule.
  const ui::Picture& draw() {
    w->state().nresolution = 4;
    w->drawmolfancy();
    return *w->g0.picture();
  }

  test::TestWindow w;
};

TEST_F(Contours, NormalFrameShowsLinesLegendAndLevels) {
  EXPECT_EQ(line_pixels(draw()), 0) << "no contours unless Show Contours is checked";
  menu_item("Show_Contours").setChecked(true);
  const int64_t lines = line_pixels(draw());
  EXPECT_GT(lines, 500);
  const core::MainWindowState& s = w->state();
  EXPECT_EQ(s.ncountourlevels, 40);
  EXPECT_LT(s.contour_level(1), 0);
  EXPECT_DOUBLE_EQ(s.contour_level(1), -s.contour_level(40));
  EXPECT_EQ(s.important_message(2).rfind("Contours: {0, \xC2\xB1", 0), 0u)
      << s.important_message(2);
  EXPECT_NE(s.important_message(2).find(" with epsilon = 1"), std::string::npos);
  EXPECT_TRUE(messages().empty());

  // Fewer levels draw fewer lines; the hand-over to the colour map draws none and empties the
  // legend.
  menu_item("set_n3_contour_levels").setChecked(true);
  w->n3_input().setText("6");
  EXPECT_LT(line_pixels(draw()), lines);
  EXPECT_EQ(s.ncountourlevels, 6);
  menu_item("draw_solid_colors").setChecked(true);
  EXPECT_EQ(line_pixels(draw()), 0);
  EXPECT_EQ(s.important_message(2), "");
  menu_item("draw_solid_colors").setChecked(false);

  // External contours: no legend; an empty atom range: nothing but the zero map.
  menu_item("draw_contours_external").setChecked(true);
  EXPECT_GT(line_pixels(draw()), 0);
  EXPECT_EQ(s.important_message(2), "");
  menu_item("contour_n1_n2").setChecked(true);
  w->n1_input().setText("3");
  w->n2_input().setText("2");
  EXPECT_EQ(line_pixels(draw()), 0);
}

TEST_F(Contours, MissingChargesWarnOncePerMolecule) {
  menu_item("Show_Contours").setChecked(true);
  globals().Qcharges = false;
  EXPECT_EQ(line_pixels(draw()), 0);
  draw();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0],
            "Charges for the atoms have not been entered.  If present, select update and "
            "cleanup to load.");
  // Reading results again lets it warn once more.
  ui::script_open_file(vextal::test::data_path("mopac/formaldehyde_zmat.out"));
  Menu().choose(menu_item("grab_last_geom"));
  EXPECT_FALSE(w->state().Qwarning(1));
  menu_item("Show_Contours").setChecked(true);  // a new molecule starts without contours
  globals().Qcharges = false;
  draw();
  EXPECT_EQ(messages().size(), 2u) << messages().back();
}

TEST_F(Contours, HighResolutionAgreesWithNormalAndDrawsTwiceAsThick) {
  menu_item("Show_Contours").setChecked(true);
  draw();
  const core::MainWindowState& s = w->state();
  const std::string legend = s.important_message(2);
  const double top = s.contour_level(40);

  // The frame four times the canvas, atoms at four times their positions.
  ui::Picture& big = test::supersampled_frame(*w);
  w->plot_contour_hr(4, 1);
  EXPECT_EQ(s.important_message(2), legend);
  EXPECT_NEAR(s.contour_level(40), top, 1e-12 * top);
  EXPECT_EQ(big.graphics().PenWidth(), 2);
  // Some line is two pixels thick across: a line pixel with a line pixel beside it.
  int64_t thick = 0, lines = 0;
  for (int64_t y = 0; y + 1 < big.Height(); y += 3)
    for (int64_t x = 0; x + 1 < big.Width(); ++x)
      if (is_line(big.Pixel(x, y))) {
        ++lines;
        thick += is_line(big.Pixel(x + 1, y)) || is_line(big.Pixel(x, y + 1));
      }
  EXPECT_GT(lines, 500);
  EXPECT_GT(thick, lines / 2);
}

}  // namespace
}  // namespace vextal::app

namespace vextal::app {
namespace {

// The contour setting commands leave the shared bar as they found it.
class ContourCommands : public Contours {
 protected:
  void TearDown() override {
    for (const char* m : {"contour_selected", "contour_backbone_COs"})
      for (int64_t i = 0; i <= 3; ++i)
        if (ui::MenuItem* it = Menu().find(m, i)) it->setChecked(false);
    menu_item("contour_line_width_handler", 0).setText("Make contour lines thicker (-->1.2)");
    menu_item("contour_line_width_handler", 1).setText("Make contour lines thinner (-->0.8)");
    menu_item("Contour_electrostatics").setChecked(false);
    Contours::TearDown();
  }
  static void choose(const char* name, int64_t index = -1) {
    Menu().choose(index < 0 ? menu_item(name) : menu_item(name, index));
  }
};

TEST_F(ContourCommands, WidthStepsKeepOneDecimalAndAnnounceTheNext) {
  choose("contour_line_width_handler", 0);
  EXPECT_EQ(w->state().contour_line_width, 1.2);
  EXPECT_EQ(menu_item("contour_line_width_handler", 0).Text(),
            "Make contour lines fatter (-->1.4)");
  EXPECT_EQ(menu_item("contour_line_width_handler", 1).Text(), "Make contour lines thinner (-->1)");
  for (int i = 0; i < 4; ++i) choose("contour_line_width_handler", 0);
  EXPECT_EQ(w->state().contour_line_width, 2.0);
  for (int i = 0; i < 8; ++i) choose("contour_line_width_handler", 1);
  EXPECT_EQ(w->state().contour_line_width, 0.4);
  // A width below one still draws a line one pixel wide, also at four times the canvas.
  menu_item("Show_Contours").setChecked(true);
  EXPECT_GT(line_pixels(draw()), 0);
  w->plot_contour(4, 1);
  EXPECT_EQ(w->g0.picture()->graphics().PenWidth(), 1);
}

TEST_F(ContourCommands, CarbonylItemsHandOverOnlyWithAppendedAtoms) {
  menu_item("Show_Contours").setChecked(true);
  menu_item("contour_backbone_COs", 1).setChecked(true);
  EXPECT_GT(line_pixels(draw()), 0) << "no appended atoms: the ordinary map";
  core::Globals& g = globals();
  const int64_t total = g.natoms_total;
  g.natoms_total = g.natoms + 2;
  draw();
  EXPECT_EQ(w->state().ncountourlevels, 41) << "handed to the carbonyl map, with its zero level";
  choose("contour_backbone_COs", 2);
  EXPECT_GT(line_pixels(draw()), 0) << "excluded: the molecule's own atoms";
  EXPECT_EQ(w->state().ncountourlevels, 40);
  g.natoms_total = total;
}

TEST_F(ContourCommands, LevelsChoiceAndCarbonylChoice) {
  choose("set_n3_contour_levels");
  EXPECT_TRUE(menu_item("set_n3_contour_levels").Checked());
  EXPECT_EQ(w->n3_input().Text(), "20");
  ASSERT_EQ(messages().size(), 1u);
  w->n3_input().setText("7");
  choose("set_n3_contour_levels");
  EXPECT_EQ(w->n3_input().Text(), "7");
  EXPECT_EQ(messages().size(), 1u);

  menu_item("contour_selected", 0).setChecked(true);
  menu_item("contour_n1_n2").setChecked(true);
  choose("contour_backbone_COs", 1);
  EXPECT_TRUE(menu_item("contour_backbone_COs", 1).Checked());
  EXPECT_FALSE(menu_item("contour_selected", 0).Checked());
  EXPECT_FALSE(menu_item("contour_n1_n2").Checked());
  choose("contour_backbone_COs", 3);
  EXPECT_FALSE(menu_item("contour_backbone_COs", 1).Checked());
  EXPECT_TRUE(menu_item("contour_backbone_COs", 3).Checked());
  choose("contour_backbone_COs", 3);
  EXPECT_FALSE(menu_item("contour_backbone_COs", 3).Checked());

  choose("draw_solid_colors");
  EXPECT_EQ(messages().size(), 2u);
  choose("draw_solid_colors");
  EXPECT_EQ(messages().size(), 2u);
}

TEST_F(ContourCommands, ElectrostaticsContourTheEnergiesAndKeepTheCharges) {
  const double q1 = globals().atomcharge[1];
  menu_item("Show_Contours").setChecked(true);
  draw();
  const double plain_top = w->state().contour_level(40);

  // Outside the molecule: refused every time, naming the field.
  w->n2_input().setText("2");
  w->n3_input().setText("9");
  choose("Contour_electrostatics");
  EXPECT_FALSE(menu_item("Contour_electrostatics").Checked());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "n3 must be an atom number from 1 to 4.");
  // Two atoms: refused once in the window, then taken.
  w->n3_input().setText("3");
  choose("Contour_electrostatics");
  EXPECT_FALSE(menu_item("Contour_electrostatics").Checked());
  EXPECT_EQ(messages().size(), 2u);
  w->n3_input().setText("4");
  choose("Contour_electrostatics");
  ASSERT_TRUE(menu_item("Contour_electrostatics").Checked());
  ASSERT_EQ(messages().size(), 5u);
  EXPECT_NE(messages()[3].find("(natoms = 4, net charge = "), std::string::npos);
  EXPECT_EQ(messages()[4].rfind("The set of atoms in the range n2..n3 are stabilized", 0), 0u);
  // The window's geometry is rebuilt from the deck, a little apart from the printed one.
  EXPECT_NEAR(base::val(w->hof().Text()), -7.38657, 2e-3);
  EXPECT_EQ(globals().atomcharge[1], q1);

  w->n3_input().setText("");
  draw();
  EXPECT_NE(w->state().contour_level(40), plain_top);
  // A molecule read since: its own charges again, the option off.
  ui::script_open_file(vextal::test::data_path("mopac/formaldehyde_zmat.out"));
  Menu().choose(menu_item("grab_last_geom"));
  globals().atomcharge[1] += 0.01;
  menu_item("Show_Contours").setChecked(true);
  draw();
  EXPECT_FALSE(menu_item("Contour_electrostatics").Checked());
}

}  // namespace
}  // namespace vextal::app

namespace vextal::app {
namespace {

TEST_F(Contours, ProteinResiduesAtBothResolutions) {
  menu_item("Show_Contours").setChecked(true);
  const int64_t cw = w->Canvas1().Width(), ch = w->Canvas1().Height();
  const core::MainWindowState& s = w->state();
  for (int scale : {1, 4}) {
    SCOPED_TRACE(scale);
    vextal::test::crambin_charges(globals(), scale);
    w->hof().setText("");
    ui::Picture& p = w->g0.prepare(scale * cw, scale * ch);
    p.graphics().setForeColor(Color{0xFFFFFF});
    p.graphics().FillRect(0, 0, static_cast<double>(p.Width()), static_cast<double>(p.Height()));
    if (scale == 1)
      w->plot_contour_protein();
    else
      w->plot_contour_protein_hr();
    EXPECT_EQ(w->Gradient().Text(), "6");
    EXPECT_EQ(w->hof().Text(), "0");
    EXPECT_EQ(s.ncountourlevels, 41);
    EXPECT_EQ(s.contour_level(21), 0.0);
    EXPECT_EQ(s.important_message(2).rfind("Contours: {0, \xC2\xB1", 0), 0u);
    EXPECT_GT(line_pixels(p), 200 * scale);
  }
  // No charged atom: nothing drawn, the read-outs left alone.
  globals().nselected_residue_atoms = 0;
  w->hof().setText("x");
  w->plot_contour_protein();
  EXPECT_EQ(w->hof().Text(), "x");
}

}  // namespace
}  // namespace vextal::app
