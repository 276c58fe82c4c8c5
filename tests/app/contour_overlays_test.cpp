// The contour overlays that take the pass from the charge map: the dispatch order, the pair
// field of Globals::atreps and the contours of appended backbone C=O atoms, drawn through a real
// main window on real molecules.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "base/color.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/globals.h"
#include "fields/contour_charges.h"
#include "fields/contour_grid.h"
#include "fields/contour_pairs.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using base::Color;
using vextal::test::messages;

// Matches two exact shades with no green or blue at all, so a line pixel blended with a white
// background would not be counted.
bool red(Color c) { return c.green() == 0 && c.blue() == 0 && (c.red() == 180 || c.red() == 220); }
bool blue(Color c) {
  return c.red() == 0 && c.green() == 0 && (c.blue() == 150 || c.blue() == 220);
}
bool green(Color c) {
  return c.red() == 0 && c.blue() == 0 && (c.green() == 100 || c.green() == 180);
}

// Visits every pixel and adds the predicate's bool as 0 or 1, so a plain function such as red and
// a lambda local to one test both fit.
template <typename F>
int64_t count(const ui::Picture& p, F is) {
  int64_t n = 0;
  for (int64_t y = 0; y < p.Height(); ++y)
    for (int64_t x = 0; x < p.Width(); ++x) n += is(p.Pixel(x, y));
  return n;
}

// Menu items looked up by name alone. The ones that also need an index are listed in clear_marks,
// so a test that checks a new item has to add it in one of the two places.
constexpr const char* kMarks[] = {
    "Show_Contours", "draw_solid_colors",   "draw_contours_external", "set_n3_contour_levels",
    "contour_n1_n2", "contour_renormalize", "merge_charges"};

// Each test gets a fresh window w, but the menu bar and the globals are reached without it and can
// carry settings from one test to the next. That is why marks are cleared both before and after
// every test.
class ContourOverlays : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_marks();
    test::set_drawing_defaults(*w);
    // The legend checks below look for "Contours: {0, +-", so they depend on this plain ASCII
    // sign.
    globals().pomsym = "+-";
    w->state().contour_line_width = 1.0;
    w->state().Qcontour_mos = false;
    w->Cycle().setText("1");
  }
  void TearDown() override {
    clear_marks();
    // Tests fill the pair table and append atoms by hand; zero counts keep those entries from
    // being taken for the next test's data.
    globals().natreps = 0;
    globals().natoms_total = 0;
    w->state().Qcontour_mos = false;
    w->state().TextHasChanged = false;
  }
  static void clear_marks() {
    for (const char* m : kMarks) menu_item(m).setChecked(false);
    for (int64_t i : {1, 2, 10}) menu_item("show_repulsions_attractions", i).setChecked(false);
    for (int64_t i : {1, 2, 3}) menu_item("contour_backbone_COs", i).setChecked(false);
    for (int64_t i : {0, 1}) menu_item("contour_selected", i).setChecked(false);
  }
  // Show_Contours is checked last because reading a new molecule switches it off. Messages are
  // cleared so that a test counts only its own. A failed ASSERT here leaves just this helper, and
  // the calling test runs on.
  void open_mopac(const std::string& file) {
    ui::script_open_file(vextal::test::data_path(file));
    Menu().choose(menu_item("grab_last_geom"));
    ASSERT_TRUE(globals().Qcharges) << file;
    vextal::test::clear_messages();
    menu_item("Show_Contours").setChecked(true);
  }
  // An XYZ file's atoms (symbol x y z from its third line) put straight into the molecule.
  void load_xyz(const std::string& file) {
    std::istringstream in(vextal::test::read_data(file));
    std::string line;
    core::Globals& g = globals();
    g.natoms = 0;
    for (int n = 0; std::getline(in, line); ++n) {
      std::istringstream f(line);
      std::string symbol;
      double x = 0, y = 0, z = 0;
      // n counts lines from zero, so the count line and the title are skipped before any parsing.
      // A line without a symbol and three numbers is passed over and does not raise natoms.
      if (n < 2 || !(f >> symbol >> x >> y >> z)) continue;
      ++g.natoms;
      // Symbols are stored at least two characters wide, "O" as "O ", the same form
      // append_backbone_row writes. Atom numbers start at 1, hence the increment before the first
      // store.
      g.atom[g.natoms] = symbol + (symbol.size() < 2 ? " " : "");
      g.x[g.natoms] = x, g.y[g.natoms] = y, g.z[g.natoms] = z;
    }
    // Equal counts mean no appended atoms; the carbonyl overlay depends on natoms_total being
    // larger than natoms.
    g.natoms_total = g.natoms;
    w->state().Qdata = true;
    menu_item("Show_Contours").setChecked(true);
  }
  // One normal frame with the contours beneath the molecule.
  const ui::Picture& draw() {
    // potential_grid passes the same 4 to grid_shape. Change both together, or the tests will
    // probe a different grid from the one that was drawn.
    w->state().nresolution = 4;
    w->drawmolfancy();
    return *w->g0.picture();
  }
  ui::Picture& big_frame() { return test::supersampled_frame(*w); }
  // Six backbone C and O atoms of charge +-0.5 after the 7 atoms of the acetate: the first on
  // top of atom 1, the rest in a row beside the ion.
  void append_backbone_row() {
    core::Globals& g = globals();
    // The row is written at the fixed numbers 8 to 13, which is only right directly behind a
    // seven-atom molecule. natoms itself stays 7; raising natoms_total alone is what makes the new
    // atoms appended ones.
    ASSERT_EQ(g.natoms, 7);
    g.natoms_total = 13;
    for (int64_t i = 8; i <= 13; ++i) {
      // Atom 8 gets the x of atom 1 and atom 13 lies 6.0 further along. The whole row is shifted
      // by 3.0 in y, so a test that needs atom 8 exactly on atom 1 must also set its y.
      g.x[i] = g.x[1] + 1.2 * static_cast<double>(i - 8);
      g.y[i] = g.y[1] + 3.0;
      g.z[i] = g.z[1];
      // Even numbers are carbons at +0.5 and odd ones oxygens at -0.5, three of each, so the row
      // as a whole is neutral.
      g.atomcharge[i] = i % 2 ? -0.5 : 0.5;
      g.atom[i] = i % 2 ? "O " : "C ";
    }
  }
  // The grid the overlay contoured, from the positions of the last drawing.
  fields::ContourGrid potential_grid(const fields::ChargeChoice& c) {
    // Reads the screen positions left by the last drawing, so draw() has to come first. The scale
    // of 1 makes it valid for the normal frame only, not for the supersampled one.
    const core::Globals& g = globals();
    const fields::GridShape s =
        fields::grid_shape(w->Canvas1().Width(), w->Canvas1().Height(), 4, 1);
    fields::ContourGrid grid;
    fields::evaluate_grid(fields::contour_screen_charges(g, g.natoms, c), {}, s, grid);
    return grid;
  }

  test::TestWindow w;
};

// Each overlay leaves its own number of levels, so ncountourlevels tells which one took the pass.
// Most rows ask for two overlays at once, or for one whose condition is not met, and so pin one
// step of the order.
TEST_F(ContourOverlays, DispatchTakesTheFirstOverlayTheSettingsAsk) {
  struct Case {
    const char* what;
    // An index of -1 stands for an item that is looked up by name alone.
    std::vector<std::pair<const char*, int64_t>> marks;
    bool appended, orbital;
    int64_t levels;  // 40 the charge map, 41 the carbonyl map, 36 the pair field, 0 none
    bool orbital_drawn = false;
  };
  const Case cases[] = {
      {"nothing else: the charge map", {}, false, false, 40},
      {"carbonyl items without appended atoms", {{"contour_backbone_COs", 1}}, false, false, 40},
      {"only 'exclude' with appended atoms", {{"contour_backbone_COs", 2}}, true, false, 40},
      {"carbonyl before colours",
       {{"contour_backbone_COs", 3}, {"draw_solid_colors", -1}},
       true,
       false,
       41},
      {"colours before pairs",
       {{"draw_solid_colors", -1}, {"show_repulsions_attractions", 1}},
       false,
       false,
       0},
      {"pairs before orbitals", {{"show_repulsions_attractions", 10}}, false, true, 36},
      {"orbitals", {}, false, true, 0, true},
  };
  open_mopac("mopac/formaldehyde_zmat.out");
  core::Globals& g = globals();
  const int64_t own = g.natoms;
  // These two charges lie past natoms and count as appended atoms only in the rows that raise
  // natoms_total to own + 2.
  g.x[own + 1] = g.x[1] + 1, g.y[own + 1] = g.y[1], g.atomcharge[own + 1] = 0.5;
  g.x[own + 2] = g.x[1] + 2, g.y[own + 2] = g.y[1], g.atomcharge[own + 2] = -0.5;
  core::MainWindowState& s = w->state();
  // The pi orbitals of the C=O bond (atoms 1 and 2), so the orbital plot draws its LUMO.
  s.mo_number_of_vecs = 1;
  s.mo_number_pi_atoms = 2;
  s.mo_atoms(1) = 1, s.mo_atoms(2) = 2;
  // The two orbitals are normalised and orthogonal: 0.6² + 0.8² = 1, and 0.6 · 0.8 - 0.8 · 0.6 =
  // 0. Only the open one has the energy 0.75, so finding that value in mo_energy later shows which
  // orbital was drawn.
  s.mo_filled_vecs(1, 1) = 0.6, s.mo_filled_vecs(2, 1) = 0.8;
  s.mo_open_vecs(1, 1) = 0.8, s.mo_open_vecs(2, 1) = -0.6;
  s.mo_filled_energy(1) = -14.5, s.mo_open_energy(1) = 0.75;
  s.Qvalid_mos = true;
  w->n1_input().setText("0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This also unchecks Show_Contours, which therefore has to be set again for every case.
    clear_marks();
    menu_item("Show_Contours").setChecked(true);
    for (const auto& [name, index] : c.marks)
      (index < 0 ? menu_item(name) : menu_item(name, index)).setChecked(true);
    g.natoms_total = c.appended ? own + 2 : own;
    s.Qcontour_mos = c.orbital;
    // Without the reset, a 40 left by the previous case would pass for a charge map drawn now. An
    // overlay that sets no levels leaves the 0 in place.
    s.ncountourlevels = 0;
    s.mo_energy = 0;
    w->Gradient().setText("");
    draw();
    EXPECT_EQ(s.ncountourlevels, c.levels);
    EXPECT_TRUE(messages().empty());
    // The orbital plot marks its pass in Gradient and keeps the orbital's energy.
    EXPECT_EQ(w->Gradient().Text() == "mo4", c.orbital_drawn);
    EXPECT_EQ(s.mo_energy, c.orbital_drawn ? 0.75 : 0.0);
    if (c.orbital_drawn) {
      EXPECT_GT(count(*w->g0.picture(), red), 50);
      EXPECT_GT(count(*w->g0.picture(), blue), 50);
    }
  }
  s.Qvalid_mos = false;
  // The high-resolution twin tests the colours first.
  clear_marks();
  s.Qcontour_mos = false;
  menu_item("Show_Contours").setChecked(true);
  menu_item("draw_solid_colors").setChecked(true);
  // Colours and pairs are both asked for. The count stays 0 while the colours win and becomes 36
  // once their mark is removed, with nothing else changed.
  menu_item("show_repulsions_attractions", 2).setChecked(true);
  s.ncountourlevels = 0;
  draw();
  big_frame();
  w->plot_contour_hr(4, 1);
  EXPECT_EQ(s.ncountourlevels, 0);
  menu_item("draw_solid_colors").setChecked(false);
  w->plot_contour_hr(4, 1);
  EXPECT_EQ(s.ncountourlevels, 36);
}

TEST_F(ContourOverlays, CompareRendererContoursItsSupersampledFrame) {
  open_mopac("mopac/formaldehyde_zmat.out");
  core::MainWindowState& s = w->state();
  s.ncountourlevels = 0;
  s.important_message(2).clear();
  w->drawmol_compare();
  EXPECT_EQ(s.ncountourlevels, 40);
  // rfind with start position 0 can match only at the beginning, so this tests a prefix and leaves
  // the level values open.
  EXPECT_EQ(s.important_message(2).rfind("Contours: {0, +-", 0), 0u);
  EXPECT_EQ(s.last_frame_scale, 4);
}

TEST_F(ContourOverlays, CreationViewContoursItsFrame) {
  open_mopac("mopac/formaldehyde_zmat.out");
  core::MainWindowState& s = w->state();
  // The mode is on only for this one drawing and is switched back before the checks.
  s.Qcreation_mode = true;
  s.ncountourlevels = 0;
  s.nresolution = 4;
  w->drawmol_creation();
  s.Qcreation_mode = false;
  EXPECT_EQ(s.ncountourlevels, 40);
  EXPECT_GT(count(*w->g0.picture(), red) + count(*w->g0.picture(), blue), 100);
}

// Far from an ion the potential takes the sign of its net charge, so the four corners of the grid
// are probed. Multiplying by sign lets one comparison serve both ions: a negative value times -1
// is above zero for the acetate.
TEST_F(ContourOverlays, RealChargesGiveTheSignOfTheIonFarAway) {
  struct Case {
    const char* file;
    double sign;
  };
  for (const Case& c :
       {Case{"mopac/acetate_charge.out", -1}, Case{"mopac/ammonium_charge_zmat.out", 1}}) {
    SCOPED_TRACE(c.file);
    open_mopac(c.file);
    const ui::Picture& frame = draw();
    const fields::ContourGrid grid = potential_grid({});
    const int64_t nx = grid.shape.columns, ny = grid.shape.rows;
    for (const auto& [col, row] : {std::pair{1, 1}, {nx, 1}, {1, ny}, {nx, ny}})
      EXPECT_GT(c.sign * grid.at(col, row), 0) << col << "," << row;
    EXPECT_GT(count(frame, c.sign > 0 ? red : blue), 0);
    EXPECT_EQ(w->state().ncountourlevels, 40);
    EXPECT_EQ(w->state().important_message(2).rfind("Contours: {0, +-", 0), 0u);
  }
  // Less the mean, the acetate's field has both signs.
  open_mopac("mopac/acetate_charge.out");
  // The menu mark steers draw(), while the ChargeChoice steers the direct call to contour_charges.
  // Both must be set for the sum and the picture to describe the same charges.
  menu_item("contour_renormalize").setChecked(true);
  fields::ChargeChoice renormalised;
  renormalised.renormalize = true;
  const std::vector<double> q = fields::contour_charges(globals(), globals().natoms, renormalised);
  double sum = 0;
  // The charges are indexed by atom number, so the sum starts at element 1. After the mean is
  // taken off each atom only rounding error may remain.
  for (int64_t i = 1; i <= globals().natoms; ++i) sum += q[static_cast<size_t>(i)];
  EXPECT_NEAR(sum, 0, 1e-12);
  const ui::Picture& frame = draw();
  EXPECT_GT(count(frame, red), 0);
  EXPECT_GT(count(frame, blue), 0);
}

TEST_F(ContourOverlays, WaterIsPositiveAtItsHydrogensAndMergesToZeroAtOxygen) {
  open_mopac("mopac/water_zmat.out");
  draw();
  const core::Globals& g = globals();
  const fields::ContourGrid grid = potential_grid({});
  const auto nearest = [&](int64_t atom) {
    const int64_t step = grid.shape.step;
    // Rounds a pixel to the nearest grid node. With a step of 4, pixel 10 gives (10 + 2) / 4 = 3,
    // and pixel 1 gives 0, which the clamp raises to 1 because nodes are numbered from 1.
    return grid.at(std::clamp<int64_t>((g.igx[atom] + step / 2) / step, 1, grid.shape.columns),
                   std::clamp<int64_t>((g.igy[atom] + step / 2) / step, 1, grid.shape.rows));
  };
  // Zero is not an atom number, so it still means "none found" at the ASSERT below.
  int64_t oxygen = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (g.atomcharge[i] < 0) oxygen = i;
    EXPECT_EQ(nearest(i) > 0, g.atomcharge[i] > 0) << i;
  }
  ASSERT_GT(oxygen, 0);
  Menu().choose(menu_item("merge_charges"));
  fields::ChargeChoice merged;
  merged.merge = true;
  // Water is neutral, so oxygen plus its two hydrogens comes to zero; the tolerance leaves room
  // for the rounding of the printed charges.
  EXPECT_NEAR(fields::contour_charges(g, g.natoms, merged)[static_cast<size_t>(oxygen)], 0, 1e-5);
}

// The two waters of a Siesta image: O1...H5 and O1...H6 attract, O1-O4 and H2-H5 repel.
class PairContours : public ContourOverlays {
 protected:
  // The base SetUp must run first, since it clears the marks and load_xyz then checks
  // Show_Contours.
  void SetUp() override {
    ContourOverlays::SetUp();
    load_xyz("xyz/siesta_neb_image_0.xyz");
    core::Globals& g = globals();
    ASSERT_EQ(g.natoms, 6);
    g.atreps.redim(10, 2);
    g.natreps = 10;
    // Each row holds a strength and two atom numbers, negative for attraction and positive for
    // repulsion. Table rows count from 1 and columns from 0, hence r + 1 beside a plain k. Rows 5
    // to 10 stay unfilled although natreps covers them.
    const int64_t rows[][3] = {{-200000, 1, 5}, {150000, 1, 4}, {-200000, 1, 6}, {50000, 2, 5}};
    for (int64_t r = 0; r < 4; ++r)
      for (int64_t k = 0; k < 3; ++k) g.atreps(r + 1, k) = rows[r][k];
  }
};

TEST_F(PairContours, RepulsionsAloneArePositiveAndRedAttractionsNegativeAndGreen) {
  core::Globals& g = globals();
  for (int64_t item : {1, 2}) {
    for (int scale : {1, 4}) {
      SCOPED_TRACE("item " + std::to_string(item) + " scale " + std::to_string(scale));
      clear_marks();
      menu_item("Show_Contours").setChecked(true);
      menu_item("show_repulsions_attractions", item).setChecked(true);
      // The normal drawing runs at both scales, and at scale 4 the big frame then replaces it as
      // the one examined. A pointer is used because a reference could not be pointed at the second
      // frame.
      const ui::Picture* frame = &draw();
      if (scale == 4) {
        frame = &big_frame();
        w->plot_contour_repulsion_hr(4);
      }
      const std::vector<fields::PairSource> src =
          fields::pair_sources(g, {item == 1, item == 2, false});
      // Two of the four rows have the sign each item asks for, and either item must yield six
      // sources.
      ASSERT_EQ(src.size(), 6u);
      fields::ContourGrid grid;
      // The length grows with the frame, 20 at scale 1 and 80 at scale 4, so the field keeps its
      // shape relative to the picture.
      fields::evaluate_pair_grid(
          src, 20.0 * scale,
          fields::grid_shape(w->Canvas1().Width(), w->Canvas1().Height(), 4, scale), grid);
      // Every node is checked, so a single source of the wrong sign that outweighs its neighbours
      // anywhere fails the test.
      for (double v : grid.values) ASSERT_GE(item == 1 ? v : -v, 0);
      EXPECT_EQ(count(*frame, green) > 0, item == 2);
      EXPECT_EQ(count(*frame, red) > 0, item == 1);
      EXPECT_EQ(w->state().ncountourlevels, 36);
      const std::string legend = w->state().important_message(2);
      EXPECT_EQ(legend.rfind(scale == 1 ? "Erep/EQ Contours: {0, +-" : "Contours: {0, +-", 0), 0u)
          << legend;
      EXPECT_EQ(legend.find("epsilon") != std::string::npos, scale == 4) << legend;
    }
  }
}

TEST_F(PairContours, ThinnestPenStillDrawsAndContoursOffDrawNothing) {
  menu_item("show_repulsions_attractions", 1).setChecked(true);
  // A width below one must still give a pen of one pixel, even on the big frame.
  w->state().contour_line_width = 0.8;
  EXPECT_GT(count(draw(), red), 0);
  ui::Picture& big = big_frame();
  w->plot_contour_repulsion_hr(4);
  EXPECT_EQ(big.graphics().PenWidth(), 1);
  EXPECT_GT(count(big, red), 0);

  menu_item("Show_Contours").setChecked(false);
  const std::string legend = w->state().important_message(2);
  // A new frame is needed here because the one before already holds red lines.
  ui::Picture& plain = big_frame();
  w->plot_contour_repulsion_hr(4);
  EXPECT_EQ(count(plain, red), 0);
  EXPECT_EQ(w->state().important_message(2), legend);
}

TEST_F(ContourOverlays, HydrogenBondsOfAWaterBoxAreANegativeGreenField) {
  ui::script_open_file(vextal::test::data_path("pdb/water_box_648.pdb"));
  Menu().choose(*Menu().find("open_molecule_pdb_file", 0));
  core::Globals& g = globals();
  ASSERT_EQ(g.natoms, 648);
  menu_item("Show_Contours").setChecked(true);
  // The file's atoms run O, H, H, so every number with remainder 1 is an oxygen. One water sums to
  // -0.649381 + 2 · 0.324690 = -0.000001, practically neutral.
  for (int64_t i = 1; i <= g.natoms; ++i) g.atomcharge[i] = i % 3 == 1 ? -0.649381 : 0.324690;
  g.Qcharges = true;
  // The closest O...H contacts between waters, as hydrogen bonds.
  g.atreps.redim(20, 2);
  g.natreps = 0;
  // Takes the first contacts in atom order up to 20, the size given to redim. Both loops test the
  // limit because the inner one can fill the table midway.
  for (int64_t o = 1; o <= g.natoms && g.natreps < 20; o += 3)
    for (int64_t h = 2; h <= g.natoms && g.natreps < 20; ++h) {
      // Skips oxygens and the oxygen's own hydrogens. For o = 4 and h = 5 both quotients are 1,
      // the same water; h = 8 gives 2 and is kept.
      if (h % 3 == 1 || (h - 1) / 3 == (o - 1) / 3) continue;
      const double d = std::hypot(g.x[o] - g.x[h], g.y[o] - g.y[h], g.z[o] - g.z[h]);
      if (d > 2.0) continue;
      ++g.natreps;
      g.atreps(g.natreps, 0) = -300000;
      g.atreps(g.natreps, 1) = o;
      g.atreps(g.natreps, 2) = h;
    }
  ASSERT_GE(g.natreps, 5);
  menu_item("show_repulsions_attractions", 10).setChecked(true);
  for (int scale : {1, 4}) {
    SCOPED_TRACE(scale);
    const ui::Picture* frame = &draw();
    if (scale == 4) {
      frame = &big_frame();
      w->plot_contour_repulsion_hr(4);
    }
    fields::ContourGrid grid;
    fields::evaluate_pair_grid(
        fields::pair_sources(g, {false, false, true}), 20.0 * scale,
        fields::grid_shape(w->Canvas1().Width(), w->Canvas1().Height(), 4, scale), grid);
    for (double v : grid.values) ASSERT_LE(v, 0);
    // The loop above would also accept a field of zeros, so the minimum must lie truly below zero.
    EXPECT_LT(grid.potential_min, 0);
    EXPECT_GT(count(*frame, green), 0);
    EXPECT_EQ(count(*frame, red), 0);
  }
}

TEST_F(ContourOverlays, AppendedCarbonylsFollowTheFramesZoomAndCarryTheirCharges) {
  open_mopac("mopac/acetate_charge.out");
  core::Globals& g = globals();
  ASSERT_EQ(g.natoms, 7);
  append_backbone_row();
  // Puts atom 8 exactly on atom 1, so both must land on the same pixel if the appended atoms go
  // through the same zoom as the molecule.
  g.y[8] = g.y[1];
  w->state().image_magnification = 2.0;
  menu_item("contour_backbone_COs", 1).setChecked(true);
  const ui::Picture& frame = draw();
  EXPECT_EQ(g.igx[8], g.igx[1]) << "the frame's own map, zoom included";
  EXPECT_EQ(g.igy[8], g.igy[1]);
  EXPECT_EQ(w->state().ncountourlevels, 41);
  // Of 41 levels number 21 is the middle one, the zero level that the charge map's 40 do without.
  EXPECT_EQ(w->state().contour_level(21), 0.0);
  EXPECT_GT(count(frame, red) + count(frame, blue), 0);
  EXPECT_TRUE(messages().empty());

  // "Contour only backbone C=O atoms": exactly the six, also with the merge of the ion.
  fields::ChargeChoice only;
  only.atoms = fields::ChargeChoice::Atoms::Appended;
  only.merge = true;
  Menu().choose(menu_item("merge_charges"));
  // The methyl carbon takes its hydrogens' charges (-0.598326 + 0.401385, read to four
  // decimals); they keep none.
  const std::vector<double> merged = fields::contour_charges(g, 7, only);
  int64_t methyl = 0;
  for (int64_t i = 1; i <= 7; ++i) {
    if (base::Trim(g.atom[i]) == "H") {
      EXPECT_EQ(merged[static_cast<size_t>(i)], 0.0) << i;
    }
    // Looks for the merged value -0.598326 + 0.401385 = -0.196941 rather than a fixed atom number,
    // so the order of atoms in the file does not matter.
    if (std::fabs(merged[static_cast<size_t>(i)] + 0.196941) < 1e-4) methyl = i;
  }
  EXPECT_GT(methyl, 0);
  const std::vector<fields::ScreenCharge> s = fields::contour_screen_charges(g, 13, only);
  ASSERT_EQ(s.size(), 6u);
  // Every source has the row's own magnitude, so neither the ion's atoms nor the merge have
  // reached the selection.
  for (size_t k = 0; k < 6; ++k) EXPECT_EQ(std::fabs(s[k].q), 0.5);

  // Without charges the quoted warning shows once, and nothing is contoured.
  g.Qcharges = false;
  vextal::test::clear_messages();
  w->state().ncountourlevels = 0;
  // Two drawings against one expected message show that the warning is not repeated on each frame.
  draw();
  draw();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0],
            "Charges for the atoms have not been entered.  If present, select \"update and "
            "cleanup\" to load.");
  EXPECT_EQ(w->state().ncountourlevels, 0);
}

TEST_F(ContourOverlays, ColourMapPaintsTheWholeFrameRedAndBlue) {
  open_mopac("mopac/acetate_charge.out");
  menu_item("draw_solid_colors").setChecked(true);
  w->state().important_message(2) = "legend";
  const ui::Picture& frame = draw();
  EXPECT_EQ(w->state().important_message(2), "");
  // Only well saturated shades count; the pale tints close to zero are left out. red_side below is
  // looser and takes any tint of red, however faint, but not white.
  const auto reddish = [](Color c) { return c.red() == 255 && c.green() < 200 && c.blue() < 200; };
  const auto bluish = [](Color c) { return c.blue() == 255 && c.red() < 200 && c.green() < 200; };
  EXPECT_GT(count(frame, reddish), 0);
  EXPECT_GT(count(frame, bluish), 0);
  // The anion's corners lie far from it, above the map's negative mean: red, not the white
  // background.
  const auto red_side = [](Color c) {
    return c.red() == 255 && c.green() == c.blue() && c.green() < 255;
  };
  EXPECT_TRUE(red_side(frame.Pixel(1, 1)))
      << frame.Pixel(1, 1).red() << " " << frame.Pixel(1, 1).green() << " "
      << frame.Pixel(1, 1).blue();

  // Four times the canvas, through the supersampled dispatcher.
  ui::Picture& big = big_frame();
  w->plot_contour_hr(4, 1);
  EXPECT_GT(count(big, reddish), 0);
  EXPECT_TRUE(red_side(big.Pixel(2, 2)));

  // Without charges the frame keeps the renderer's drawing and the messages their texts.
  globals().Qcharges = false;
  w->state().important_message(2) = "kept";
  ui::Picture& plain = big_frame();
  w->plot_field_colors_hq(4, 1);
  EXPECT_EQ(count(plain, bluish), 0);
  EXPECT_EQ(w->state().important_message(2), "kept");
}

TEST_F(ContourOverlays, PainterStretchesCellsOverTheFrameFromTheTopLeft) {
  ui::Picture& frame = w->g0.prepare(40, 30);
  // The green ground belongs to neither sign, so a pixel the painter missed would show up as
  // green.
  frame.graphics().setForeColor(Color{0x00FF00});
  frame.graphics().FillRect(0, 0, 40, 30);
  // Two columns, one row: cell (1, 1) on the left half, red; cell (2, 1) blue.
  w->plot_2d_array({1.0, -1.0}, 2, 1, 500, 1, false);
  EXPECT_EQ(frame.Pixel(0, 0), base::rgb(255, 0, 0));
  EXPECT_EQ(frame.Pixel(39, 29), base::rgb(0, 0, 255));
  w->plot_2d_array({0.5}, 1, 1, 500, 1, false);
  EXPECT_EQ(frame.Pixel(20, 15), base::rgb(255, 0, 0)) << "one cell fills the frame";
  w->plot_2d_array({}, 0, 0, 500, 1, false);
  EXPECT_EQ(frame.Pixel(20, 15), base::rgb(255, 0, 0)) << "no cells: the frame as it was";
}

TEST_F(ContourOverlays, SupersampledCarbonylContoursAndTheirWaysOut) {
  open_mopac("mopac/acetate_charge.out");
  core::Globals& g = globals();
  append_backbone_row();
  menu_item("contour_backbone_COs", 3).setChecked(true);
  draw();
  core::MainWindowState& s = w->state();

  ui::Picture& big = big_frame();
  w->plot_contour_hr(4, 1);
  EXPECT_EQ(s.ncountourlevels, 41);
  EXPECT_EQ(big.graphics().PenWidth(), 2);
  EXPECT_GT(count(big, red) + count(big, blue), 100);
  EXPECT_EQ(s.important_message(2).rfind("Contours: {0, +-", 0), 0u);
  // The ion was fitted to the picture; the appended row follows the same map.
  for (int64_t i = 1; i <= 7; ++i) {
    EXPECT_GE(g.igx[i], 0) << i;
    EXPECT_LE(g.igx[i], big.Width()) << i;
  }
  // The atoms are 1.2 apart throughout, so their pixel distances must match too; one pixel of
  // difference is allowed for rounding to whole positions.
  EXPECT_NEAR(g.igx[10] - g.igx[9], g.igx[9] - g.igx[8], 1);
  EXPECT_GT(g.igx[9], g.igx[8]);
  // The appended atoms alone make the field: with the ion's charges gone the map is the same.
  const std::vector<double> levels(&s.contour_level(1), &s.contour_level(1) + 41);
  // Tripled charges on the ion would shift the levels if they entered the field at all.
  for (int64_t i = 1; i <= 7; ++i) g.atomcharge[i] *= 3;
  w->plot_contour_hr(4, 1);
  for (int64_t k = 1; k <= 41; ++k) EXPECT_EQ(s.contour_level(k), levels[k - 1]) << k;

  // A pass that is not full keeps legend, levels and progress.
  s.important_message(2) = "legend";
  // Together with the legend text and the progress value, 7 is a marker no full pass here would
  // leave, so any overwrite shows.
  s.ncountourlevels = 7;
  w->ProgressBar1().setValue(3);
  ui::Picture& quiet = big_frame();
  w->plot_contour_hr(4, 2);
  EXPECT_EQ(s.important_message(2), "legend");
  EXPECT_EQ(s.ncountourlevels, 7);
  EXPECT_EQ(w->ProgressBar1().Value(), 3);
  EXPECT_EQ(count(quiet, red) + count(quiet, blue), 0);

  // Contours off: placed anew too, and nothing drawn.
  menu_item("Show_Contours").setChecked(false);
  // A position left of the picture; a positive value afterwards proves that the call computed it
  // again.
  g.igx[9] = -5;
  w->plot_contour_hr(4, 1);
  EXPECT_GT(g.igx[9], 0);
  EXPECT_EQ(s.ncountourlevels, 7);
  menu_item("Show_Contours").setChecked(true);

  // The button held down: the atoms are placed anew and nothing else happens.
  g.igx[9] = -5;
  {
    // The button counts as held only while this object lives, so the braces end that state before
    // the checks.
    test::ButtonDown down;
    w->plot_contour_hr(4, 1);
  }
  EXPECT_GT(g.igx[9], 0);
  EXPECT_EQ(s.ncountourlevels, 7);
  EXPECT_EQ(count(quiet, red) + count(quiet, blue), 0);
}

}  // namespace
}  // namespace vextal::app
