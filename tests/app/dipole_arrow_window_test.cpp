// The dipole arrow drawn by a real main window over real MOPAC outputs, in both conventions and
// both resolutions, with its three check marks; and the pair display and shadow commands
// chosen from the shared menu bar.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "base/color.h"
#include "core/deck_cartesian_read.h"
#include "core/globals.h"
#include "fields/dipole_arrow.h"
#include "fields/mainwindow_repulsions.h"
#include "fields/pair_display.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/files.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using base::rgb;
using vextal::test::data_path;
using vextal::test::messages;

// Checks the dipole arrow by computing where it should lie and reading pixels there, then checks
// how pair display and shadow commands change marks, captions and window values. Commands go
// through the shared menu bar, by name and optionally by index. The arrow tests take atom
// positions from the last drawing, so a frame must be drawn, or positions set by hand, before the
// expected arrow is worked out. DipoleWindow puts back the shared marks and global flags when each
// test ends.
void choose(const char* name, int64_t index = -1) {
  Menu().choose(index < 0 ? menu_item(name) : menu_item(name, index));
}
bool checked(const char* name, int64_t index = -1) {
  return (index < 0 ? menu_item(name) : menu_item(name, index)).Checked();
}

// Puts back the shared marks and flags these tests change.
class DipoleWindow : public test::TestWindow {
 public:
  DipoleWindow() {
    test::set_drawing_defaults(**this);
    vextal::test::clear_messages();
  }
  // Runs before the base class closes the window. The marks and flags belong to shared objects, so
  // a value left here would carry over into later tests.
  ~DipoleWindow() {
    for (const char* name :
         {"draw_dipole_position", "shift_dipole_vector", "Show_Contours", "Draw_cylindrical_bonds",
          "contour_shadows", "show_created_repulsions"})
      menu_item(name).setChecked(false);
    // The IUPAC direction is the one mark restored to checked, as that is its state in a new
    // window.
    menu_item("draw_dipole_iupac").setChecked(true);
    for (int64_t k = 0; k <= 3; ++k) menu_item("draw_dipole", k).setChecked(false);
    for (int64_t k = 1; k <= 12; ++k) menu_item("show_repulsions_attractions", k).setChecked(false);
    for (int64_t k = 0; k <= 1; ++k) menu_item("contour_repulsion", k).setChecked(false);
    // A test's routine captures its local variables by reference. They are destroyed before the
    // window, which was declared first, so the routine must not remain callable.
    pair_list_routine() = nullptr;
    core::Globals& g = globals();
    g.Qshowdipole = g.Qshowreps = false;
  }
};

// A MOPAC output read back with its charges and final geometry, its dipole switched on.
void open_with_dipole(const std::string& name) {
  // The file answer is queued first, because the command opens its dialog at once.
  ui::script_open_file(data_path(name));
  choose("grab_last_geom");
  ASSERT_TRUE(globals().Qcharges) << name;
  choose("draw_dipole", 0);
  ASSERT_TRUE(globals().Qshowdipole);
  // Drops the messages shown while reading, so a test sees just those of its own steps.
  vextal::test::clear_messages();
}

// The arrow the window draws now, from the drawing's own atom positions.
fields::DipoleArrow arrow_of(MainWindow& w, const fields::DipoleArrowStyle& style, int64_t scale) {
  const auto c = fields::dipole_centre(globals(), w.state());
  EXPECT_TRUE(c.has_value());
  // The centre is scaled here, while lengths and widths come from the style, so a caller must pair
  // scale 4 with a four-times style. The slider value goes in unscaled.
  const auto a = fields::dipole_arrow(
      (*c)[0] * static_cast<double>(scale), (*c)[1] * static_cast<double>(scale),
      w.sym_slider().Value(), w.state().dipole_moment[1], w.state().dipole_moment[2], style);
  EXPECT_TRUE(a.has_value());
  return *a;
}

// Averages the three corners, which gives a point inside the triangle and so a pixel of the head
// colour. Corners (440, 600), (530, 570) and (530, 630) give (500, 600). The head must be present.
std::pair<int64_t, int64_t> head_middle(const fields::DipoleArrow& a) {
  const auto& h = *a.head;
  return {(h[0] + h[2] + h[4]) / 3, (h[1] + h[3] + h[5]) / 3};
}

double distance(int64_t x1, int64_t y1, double x2, double y2) {
  return std::hypot(static_cast<double>(x1) - x2, static_cast<double>(y1) - y2);
}

TEST(DipoleArrowWindow, FormaldehydeHeadSitsOnTheSideItsConventionNames) {
  DipoleWindow w;
  open_with_dipole("mopac/formaldehyde_zmat.out");
  core::Globals& g = globals();
  ASSERT_EQ(g.atom[2], "O");
  choose("draw_dipole_position");  // on top, so no atom covers the head
  struct Case {
    bool iupac;
    const fields::DipoleArrowStyle* style;
    base::Color head;
    bool at_oxygen;
  };
  // The two conventions put the head at opposite ends and in different colours, so a swapped style
  // fails on the pixel as well as on the side.
  const Case cases[] = {{false, &fields::kDipoleArrow, rgb(0, 0, 150), true},
                        {true, &fields::kDipoleArrowIupac, rgb(180, 0, 0), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iupac ? "IUPAC" : "head at the negative end");
    menu_item("draw_dipole_iupac").setChecked(c.iupac);
    w->drawmolfancy();
    const fields::DipoleArrow a = arrow_of(*w, *c.style, 1);
    ASSERT_TRUE(a.head.has_value());
    const auto [hx, hy] = head_middle(a);
    ASSERT_NE(w->g0.picture(), nullptr);
    // The same coordinates serve picture and canvas, since this frame is drawn at scale 1.
    EXPECT_EQ(w->g0.picture()->Pixel(hx, hy), c.head);
    EXPECT_EQ(w->Canvas1().picture().Pixel(hx, hy), c.head);
    // C at the origin, O along +x: the negative end is the oxygen's.
    const double to_o =
        distance(a.tip_x, a.tip_y, static_cast<double>(g.igx[2]), static_cast<double>(g.igy[2]));
    const double to_c =
        distance(a.tip_x, a.tip_y, static_cast<double>(g.igx[1]), static_cast<double>(g.igy[1]));
    EXPECT_EQ(to_o < to_c, c.at_oxygen);
  }
}

TEST(DipoleArrowWindow, WaterArrowFollowsMopacsPointChargeDipole) {
  DipoleWindow w;
  open_with_dipole("mopac/water_zmat.out");
  w->drawmolfancy();
  core::Globals& g = globals();
  // Midpoint of the two hydrogens, the positive side of water, toward which the IUPAC arrow should
  // point.
  const double hx = (g.igx[2] + g.igx[3]) / 2.0, hy = (g.igy[2] + g.igy[3]) / 2.0;
  // About 52.7 degrees, from the y and x components of the dipole.
  const double expected = std::atan2(1.436, 1.095);
  // One drawing serves both scales: the arrow is recomputed at scale 4 from the same atom
  // positions, and the midpoint is multiplied to match.
  for (int64_t scale : {1, 4}) {
    SCOPED_TRACE(scale);
    const fields::DipoleArrow a =
        arrow_of(*w, scale == 1 ? fields::kDipoleArrowIupac : fields::kDipoleArrowIupacHr, scale);
    // Screen y grows downwards, so it is negated to compare with an angle measured upwards from
    // the x axis.
    const double angle = std::atan2(-static_cast<double>(a.tip_y - a.tail_y),
                                    static_cast<double>(a.tip_x - a.tail_x));
    // One degree of slack covers the rounding of the arrow ends to whole pixels.
    EXPECT_NEAR(angle, expected, M_PI / 180);
    const double s = static_cast<double>(scale);
    EXPECT_LT(distance(a.tip_x, a.tip_y, hx * s, hy * s),
              distance(a.tail_x, a.tail_y, hx * s, hy * s));
  }
}

TEST(DipoleArrowWindow, ShiftMovesTheArrowByCanvasPixelsAtBothResolutions) {
  DipoleWindow w;
  core::Globals& g = globals();
  core::MainWindowState& s = w->state();
  g.natoms = 2;
  g.igx[1] = 700, g.igy[1] = 500, g.igx[2] = 900, g.igy[2] = 700;  // centre (800, 600)
  s.Qdipole_include[1] = s.Qdipole_include[2] = true;
  s.n1_dipole = 1, s.n2_dipole = 2;
  s.dipole_moment[1] = 1, s.dipole_moment[2] = 0;
  w->sym_slider().setMaximum(100);
  w->sym_slider().setValue(30);
  // Fractions show that the shift is cut towards zero: 12.9 becomes 12 and -3.7 becomes -3, where
  // rounding would give 13 and -4.
  w->n1_input().setText("12.9");
  w->n2_input().setText("-3.7");
  menu_item("draw_dipole_iupac").setChecked(false);
  struct Case {
    bool shift;
    int64_t dx, dy;
  };
  // The offsets are those of the four-times picture: 12 and -3 canvas pixels become 48 and -12.
  for (const Case& c : {Case{false, 0, 0}, Case{true, 48, -12}}) {
    SCOPED_TRACE(c.shift);
    menu_item("shift_dipole_vector").setChecked(c.shift);
    ui::Picture big(2400, 1600);
    w->plot_dipole_hr(big);
    EXPECT_EQ(s.dipole_x_shift, c.shift ? 12 : 0);
    EXPECT_EQ(s.dipole_y_shift, c.shift ? -3 : 0);
    // Head (440, 600), (530, 570), (530, 630) about the unshifted centre.
    EXPECT_EQ(big.Pixel(500 + c.dx, 600 + c.dy), rgb(0, 0, 120));
    EXPECT_EQ(big.graphics().PenWidth(), 16);
    ui::Picture small(600, 400);
    // The same centre at canvas scale, (800, 600) divided by four, so the head middle moves from
    // (500, 600) to (125, 150).
    g.igx[1] = 150, g.igy[1] = 100, g.igx[2] = 250, g.igy[2] = 200;  // centre (200, 150)
    w->plot_dipole(small);
    // The picture offsets divided by four are the canvas shift again: 48 and -12 give 12 and -3.
    EXPECT_EQ(small.Pixel(125 + c.dx / 4, 150 + c.dy / 4), rgb(0, 0, 150));
    // Returns to the four-times positions that the next case starts from.
    g.igx[1] = 700, g.igy[1] = 500, g.igx[2] = 900, g.igy[2] = 700;
  }
  // No included atom, or no direction: nothing drawn, nothing thrown.
  s.dipole_moment[1] = std::nan("");
  ui::Picture blank(600, 400);
  w->plot_dipole(blank);
  // A valid direction is restored first, so the missing atoms alone explain an empty picture in
  // the second call.
  s.dipole_moment[1] = 1;
  s.Qdipole_include[1] = s.Qdipole_include[2] = false;
  w->plot_dipole(blank);
  // Samples every seventh pixel both ways, close enough together to meet an arrow head while
  // keeping the loop short.
  for (int64_t x = 0; x < 600; x += 7)
    for (int64_t y = 0; y < 400; y += 7) ASSERT_EQ(blank.Pixel(x, y), rgb(255, 255, 255));
}

TEST(DipoleArrowWindow, TogglesChangeOnlyTheirMarks) {
  DipoleWindow w;
  EXPECT_TRUE(checked("draw_dipole_iupac"));
  for (const char* name : {"draw_dipole_iupac", "shift_dipole_vector", "draw_dipole_position"}) {
    const bool before = checked(name);
    choose(name);
    EXPECT_EQ(checked(name), !before) << name;
  }
  EXPECT_FALSE(globals().Qshowdipole);
  // A further window puts the IUPAC direction back.
  EXPECT_FALSE(checked("draw_dipole_iupac"));
  {
    test::TestWindow second;
    EXPECT_TRUE(checked("draw_dipole_iupac"));
  }
}

// Counts exact matches only, so pixels blended at an edge during reduction are left out.
int64_t canvas_pixels(MainWindow& w, base::Color c) {
  const ui::Picture& p = w.Canvas1().picture();
  int64_t n = 0;
  for (int64_t y = 0; y < p.Height(); ++y)
    for (int64_t x = 0; x < p.Width(); ++x) n += p.Pixel(x, y) == c;
  return n;
}

// The compare renderer draws at four times the canvas: the dipole and the mode arrows are
// drawn there, at their four-times sizes and colours.
TEST(DipoleArrowWindow, CompareRendererDrawsTheFourTimesArrows) {
  DipoleWindow w;
  core::Globals& g = globals();
  // The third deck line splits the four atoms after the second, which gives two structures to
  // compare.
  ASSERT_TRUE(core::Collect_Cartesian(g,
                                      "PM7 XYZ\nformaldehyde twice\nnatoms_first_structure = 2\n"
                                      "C 0 1 0 1 0 1\nO 1.2 1 0 1 0 1\n"
                                      "C 0 1 0.5 1 0 1\nO 1.2 1 0.5 1 0 1\n")
                  .ok);
  ASSERT_TRUE(g.Qcompare_structures);
  core::MainWindowState& s = w->state();
  s.Qdata = s.Qdrawmolecule = true;
  for (int64_t i = 1; i <= 4; ++i) s.Qdipole_include[i] = s.Qatom[i] = true;  // atoms shown
  s.n1_dipole = 1, s.n2_dipole = 4;
  // Components x 0 and y 1 make the arrow vertical.
  s.dipole_moment[1] = 0, s.dipole_moment[2] = 1;
  w->sym_slider().setMaximum(100);
  w->sym_slider().setValue(30);
  g.Qshowdipole = true;
  menu_item("draw_dipole_iupac").setChecked(false);
  menu_item("draw_dipole_position").setChecked(true);
  w->drawmolfancy();
  EXPECT_EQ(s.last_frame_scale, 4);
  // Solid areas keep their exact colour through the reduction, so the inside of the head still
  // gives a clear count.
  EXPECT_GT(canvas_pixels(*w, rgb(0, 0, 120)), 50);  // the four-times head colour
  // The scale-1 head has its own blue, so finding none of it shows that no second arrow was drawn
  // straight onto the canvas.
  EXPECT_EQ(canvas_pixels(*w, rgb(0, 0, 150)), 0);

  g.Qshowdipole = false;
  // A blue used by neither dipole head, so the pixels counted below can come only from the mode
  // arrows.
  g.mode_color = rgb(0, 0, 127);
  s.Qshowvibrations = true;
  s.karrowlength = 20, s.karrowwidth = 5, s.rmodelength = 5.5f;
  s.kmodethickness = 3, s.kthreshold = 3, s.min_mode_length = 16;
  for (int64_t i = 1; i <= 4; ++i) g.xmode[i] = 0.3, g.ymode[i] = 0, g.zmode[i] = 0;
  w->drawmolfancy();
  EXPECT_GT(canvas_pixels(*w, rgb(0, 0, 127)), 50);
  s.Qshowvibrations = false;
  s.TextHasChanged = false;
  // The compare flag is global and is not among those the window's destructor resets.
  g.Qcompare_structures = false;
}

TEST(PairDisplayWindow, CaptionsFollowTheListRoutineAndTheSelectTool) {
  DipoleWindow w;
  core::Globals& g = globals();
  int64_t runs = 0;
  // Stands in for the real list and counts its calls. Raising natreps to at least 10 fixes the
  // number that the captions below show.
  pair_list_routine() = [&](MainWindow&) {
    ++runs;
    if (g.natreps < 10) g.natreps = 10;
  };
  w->select_button().setValue(true);
  // With the display still off, this changes the number in the captions without running the list.
  choose("show_repulsions_attractions", 4);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(menu_item("show_repulsions_attractions", 1).Text(), "Show top 4 repulsions");
  choose("show_repulsions_attractions", 2);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(g.Qshowreps);
  EXPECT_TRUE(checked("Draw_cylindrical_bonds"));
  EXPECT_EQ(w->StaticText4().Text(), "atom:");
  EXPECT_EQ(w->StaticText6().Text(), "ratio");
  EXPECT_EQ(menu_item("show_repulsions_attractions", 4).Text(),
            "Decrease max display number (10 --> 8)");
  // Three picks in a row go past the range: two of them leave the range message, yet each one runs
  // the list again, so the count goes from 1 to 4.
  choose("show_repulsions_attractions", 6);
  choose("show_repulsions_attractions", 6);
  choose("show_repulsions_attractions", 6);
  EXPECT_EQ(messages(), std::vector<std::string>(2, fields::kPairRangeMessage));
  EXPECT_EQ(runs, 4);

  // Item 1 brings its companions along: contour item 0, the contours and the first pair item are
  // all checked, and the list runs once more.
  choose("contour_repulsion", 1);
  EXPECT_TRUE(checked("contour_repulsion", 0));
  EXPECT_TRUE(checked("Show_Contours"));
  EXPECT_TRUE(checked("show_repulsions_attractions", 1));
  EXPECT_TRUE(checked("show_repulsions_attractions", 2));
  EXPECT_EQ(runs, 5);
  // Switching item 0 off takes item 1 and the contours with it, while the pair display stays on.
  choose("contour_repulsion", 0);
  EXPECT_FALSE(checked("contour_repulsion", 1));
  EXPECT_FALSE(checked("Show_Contours"));
  EXPECT_TRUE(checked("show_repulsions_attractions", 1));

  choose("show_created_repulsions");
  EXPECT_TRUE(checked("show_created_repulsions"));
}

TEST(PairDisplayWindow, ShadowCommandsWriteTheWindowsValues) {
  DipoleWindow w;
  choose("shadow_shift_up_down", 0);
  EXPECT_EQ(w->state().ixshadow, 1);
  // Switching shadows on resets the offset to 8, replacing the 1 that the shift command had just
  // written.
  choose("contour_shadows");
  EXPECT_TRUE(checked("contour_shadows"));
  EXPECT_EQ(w->state().ixshadow, 8);
  choose("shadow_thick_dark", 2);
  EXPECT_EQ(w->state().shadow_lightness, 180);
  // The caption announces the next step: at 180 it offers 160.
  EXPECT_EQ(menu_item("shadow_thick_dark", 2).Text(), "Make shadows darker (-->160)");
  // Switching off keeps the lightness of 180; the return to 200 comes only when shadows are
  // switched on again.
  choose("contour_shadows");
  EXPECT_FALSE(checked("contour_shadows"));
  EXPECT_EQ(w->state().shadow_lightness, 180);
  choose("contour_shadows");
  EXPECT_EQ(w->state().shadow_lightness, 200);
}

}  // namespace
}  // namespace vextal::app
