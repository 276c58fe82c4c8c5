// The canvas gestures, tool wells, rotation panel, Reset buttons and arrow-key modes on a real
// main window holding benzene: the handlers are driven as the canvas and controls call them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/menu_bar.h"
#include "core/deck_cartesian_read.h"
#include "core/deck_cartesian_write.h"
#include "core/sizing.h"
#include "interact/tools_arrows.h"
#include "interact/tools_reset.h"
#include "interact/tools_slider.h"
#include "mainwindow_support.h"
#include "render/refresh_colors.h"
#include "support/ui_scripts.h"
#include "ui/picture.h"

namespace vextal::app {
namespace {

using test::TestWindow;

std::string benzene_deck() {
  std::string atoms;
  const double pi = std::acos(-1.0);
  for (const char* symbol : {"C", "H"}) {
    const double r = symbol[0] == 'C' ? 1.39 : 2.48;
    for (int k = 0; k < 6; ++k) {
      atoms += std::string(symbol) + " " + std::to_string(r * std::cos(k * pi / 3)) + " 1 " +
               std::to_string(r * std::sin(k * pi / 3)) + " 1 0.0 1\n";
    }
  }
  return "PM7 XYZ\nbenzene\n\n" + atoms;
}

double distance(int64_t i, int64_t j) {
  const core::Globals& g = globals();
  return std::hypot(g.x[i] - g.x[j], g.y[i] - g.y[j], g.z[i] - g.z[j]);
}

// The menu bar is shared by every window: the items a test checks are unchecked around it.
constexpr const char* kMarkedItems[] = {"allow_arrow_keys", "high_resolution", "gaussian_mode",
                                        "renumber_n1_via_mouse", "Draw_cylindrical_bonds"};

class Canvas : public ::testing::Test {
 protected:
  void SetUp() override {
    uncheck();
    for (int64_t i = 1; i <= 3; ++i) menu_item("rotate_using_arrows", i).setChecked(false);
    load();
  }
  void TearDown() override {
    // The window closes without asking to save the deck the test wrote, and leaves no atom
    // selected in the shared molecule.
    w->state().TextHasChanged = false;
    w->selectnone();
    uncheck();
    for (int64_t i = 1; i <= 3; ++i) menu_item("rotate_using_arrows", i).setChecked(false);
  }
  static void uncheck() {
    for (const char* name : kMarkedItems) menu_item(name).setChecked(false);
  }

  /// Benzene read into the molecule with a freshly opened window's drawing values, its deck in
  /// the text area, drawn once, the canvas in Rotate mode.
  void load() {
    core::Globals& g = globals();
    core::MainWindowState& s = w->state();
    app::test::set_drawing_defaults(*w);
    const core::DeckReadResult r = core::Collect_Cartesian(g, benzene_deck());
    ASSERT_TRUE(r.ok) << r.message;
    g.Qxyz = true;
    g.Qint = false;
    w->selectnone();
    s.Qdata = true;
    s.Qdrawmolecule = true;
    w->put_deck_text(benzene_deck());
    w->rotate_button().setValue(true);
    w->drawmolfancy();
    vextal::test::clear_messages();
  }

  /// Press, drag through the points, release at the last.
  bool gesture(std::initializer_list<std::pair<int64_t, int64_t>> points) {
    auto it = points.begin();
    if (!w->Canvas1_MouseDown(it->first, it->second)) return false;
    for (++it; it != points.end(); ++it) w->Canvas1_MouseDrag(it->first, it->second);
    const auto last = *(points.end() - 1);
    w->Canvas1_MouseUp(last.first, last.second);
    return true;
  }

  void save_canvas(const char* name) {
    // Set VEXTAL_CANVAS_SHOTS to a folder to look at the pictures.
    if (const char* dir = std::getenv("VEXTAL_CANVAS_SHOTS"))
      w->Canvas1().picture().SavePNG(std::string(dir) + "/" + name);
  }

  TestWindow w;
};

TEST_F(Canvas, RotateDragTurnsTheMoleculeKeepsDistancesAndRewritesTheDeck) {
  core::Globals& g = globals();
  const double d14 = distance(1, 4), d17 = distance(1, 7);
  const double x1 = g.x[1], y1 = g.y[1], z1 = g.z[1];
  const int64_t igx1 = g.igx[1], igy1 = g.igy[1];
  save_canvas("canvas_before_drag.png");

  ASSERT_TRUE(gesture({{200, 200}, {215, 205}, {240, 220}, {260, 230}}));
  save_canvas("canvas_after_drag.png");

  EXPECT_FALSE(g.x[1] == x1 && g.y[1] == y1 && g.z[1] == z1);
  EXPECT_FALSE(g.igx[1] == igx1 && g.igy[1] == igy1) << "the turned molecule is drawn";
  EXPECT_NEAR(distance(1, 4), d14, 1e-9);
  EXPECT_NEAR(distance(1, 7), d17, 1e-9);
  // The release wrote the turned coordinates into the deck.
  EXPECT_EQ(w->TextField().Text(), core::XYZ_To_Text(g).text);
  EXPECT_TRUE(vextal::test::messages().empty());
}

TEST_F(Canvas, EveryDragStepOfAGestureDrawsAFrame) {
  const auto canvas_sum = [this] {
    const ui::Picture& p = w->Canvas1().picture();
    uint64_t sum = 0;
    for (int64_t y = 0; y < p.Height(); ++y)
      for (int64_t x = 0; x < p.Width(); ++x) sum = sum * 1099511628211u + p.Pixel(x, y).value();
    return sum;
  };
  // The pointer comes onto the canvas first, which sets fast drawing for the gesture.
  w->Canvas1_MouseMove(200, 200);
  w->state().Q_draw_faster = true;
  ASSERT_TRUE(w->Canvas1_MouseDown(200, 200));
  uint64_t before = canvas_sum();
  for (int64_t step = 1; step <= 4; ++step) {
    w->Canvas1_MouseDrag(200 + 12 * step, 200 + 5 * step);
    const uint64_t now = canvas_sum();
    EXPECT_NE(now, before) << "drag step " << step;
    before = now;
  }
  w->Canvas1_MouseUp(248, 220);
  w->Canvas1_MouseExit();
}

TEST_F(Canvas, PlainClickInRotateModeLeavesTheTypedDeckAlone) {
  w->TextField().setText(benzene_deck() + "typed\n");
  ASSERT_TRUE(gesture({{200, 200}}));
  EXPECT_EQ(w->TextField().Text(), benzene_deck() + "typed\n");
}

TEST_F(Canvas, HandWellPansZRotationWellTurnsAboutZAndZoomWellsScaleTheView) {
  core::MainWindowState& s = w->state();
  core::Globals& g = globals();
  const double x1 = g.x[1];

  EXPECT_FALSE(w->imagewellset_MouseDown(2, 5, 5));
  EXPECT_TRUE(s.Qhand);
  const int64_t igx1 = g.igx[1];
  ASSERT_TRUE(gesture({{100, 100}, {103, 98}}));
  EXPECT_EQ(s.image_x_shift, 30);
  EXPECT_EQ(s.image_y_shift, -20);
  EXPECT_NE(g.igx[1], igx1) << "the panned drawing moved";
  EXPECT_EQ(g.x[1], x1) << "panning changes the view, not the coordinates";

  // The z-rotation well: a drag turns about the viewing axis only, one degree per pixel.
  w->imagewellset_MouseDown(3, 5, 5);
  EXPECT_TRUE(s.Qzonly);
  const double a1 = std::atan2(g.y[1], g.x[1]), z1 = g.z[1];
  ASSERT_TRUE(gesture({{100, 100}, {110, 130}}));
  EXPECT_NEAR(std::fabs(std::atan2(g.y[1], g.x[1]) - a1), std::acos(-1.0) / 18, 1e-6);
  EXPECT_NEAR(g.z[1], z1, 1e-9);
  const double turned_x1 = g.x[1];

  // A zoom well ends the hand tool and centres the view; one step in and one out leave 0.861
  // of the magnification.
  const double m = s.image_magnification;
  w->imagewellset_MouseDown(1, 5, 5);
  EXPECT_FALSE(s.Qhand);
  EXPECT_EQ(s.image_x_shift, 0);
  EXPECT_EQ(s.image_y_shift, 0);
  EXPECT_DOUBLE_EQ(s.image_magnification, m * 1.05);
  w->imagewellset_MouseDown(0, 5, 5);
  EXPECT_NEAR(s.image_magnification, m * 0.861, 1e-12);
  EXPECT_EQ(g.x[1], turned_x1) << "zooming changes the view, not the coordinates";
}

TEST_F(Canvas, SelectModeClickPicksTheAtomUnderThePointer) {
  core::Globals& g = globals();
  w->select_button().setValue(true);
  EXPECT_TRUE(w->state().Qselectbymouse);
  ASSERT_TRUE(gesture({{g.igx[3], g.igy[3]}, {g.igx[3] + 2, g.igy[3]}}));
  for (int64_t i = 1; i <= g.natoms; ++i) EXPECT_EQ(g.selected[i], i == 3) << "atom " << i;

  // A longer drag selects by area: the whole ring inside the rectangle.
  w->reset_selected_button_Action();
  ASSERT_TRUE(gesture({{2, 2}, {w->Canvas1().Width() - 2, w->Canvas1().Height() - 2}}));
  for (int64_t i = 1; i <= g.natoms; ++i) EXPECT_TRUE(g.selected[i]) << "atom " << i;
}

TEST_F(Canvas, HighResolutionReleaseWarnsAndSelectsNothing) {
  core::Globals& g = globals();
  w->select_button().setValue(true);
  menu_item("high_resolution").setChecked(true);
  ASSERT_TRUE(gesture({{g.igx[3], g.igy[3]}}));
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], "You can only select atoms in low resolution mode.");
  for (int64_t i = 1; i <= g.natoms; ++i) EXPECT_FALSE(g.selected[i]);
}

TEST_F(Canvas, HoverOverAnAtomReadsItOutAndLeavesNoSelection) {
  core::Globals& g = globals();
  w->Canvas1_MouseEnter();
  w->Canvas1_MouseMove(g.igx[2], g.igy[2]);
  save_canvas("canvas_hover.png");
  EXPECT_NE(w->state().gtext[1].find('C'), std::string::npos) << w->state().gtext[1];
  for (int64_t i = 1; i <= g.natoms; ++i) EXPECT_FALSE(g.selected[i]);
  w->Canvas1_MouseExit();
  EXPECT_FALSE(w->state().Q_draw_faster);
  EXPECT_FALSE(w->state().Qmouse_inside);
}

TEST_F(Canvas, RotationSlidersJogInRotateModeAndSetSizesInSelectMode) {
  core::Globals& g = globals();
  const double d14 = distance(1, 4);
  const double y2 = g.y[2], z2 = g.z[2];
  w->xrot().setValue(40);  // 20 degrees about x with the divider 2
  EXPECT_EQ(w->xrot().Value(), 0) << "the jog slider goes back to 0";
  EXPECT_NEAR(std::fabs(std::atan2(g.z[2], g.y[2]) - std::atan2(z2, y2)), std::acos(-1.0) / 9,
              1e-6);
  EXPECT_NEAR(distance(1, 4), d14, 1e-9);
  const std::string before = w->TextField().Text();
  w->xrot_MouseExit();
  EXPECT_NE(w->TextField().Text(), before);
  EXPECT_EQ(w->TextField().Text(), core::XYZ_To_Text(g).text);

  w->select_button().setValue(true);
  EXPECT_EQ(w->StaticText4().Text(), "atom:");
  EXPECT_EQ(g.atomsize, 50) << "switching modes keeps the sizes";
  EXPECT_EQ(g.single_bond_width, 20);
  EXPECT_EQ(g.double_bond_width, 35);
  w->xrot().setValue(180);
  EXPECT_EQ(g.atomsize, 100);
  // Size changes do not move the molecule, so leaving the slider keeps the deck.
  const std::string deck = w->TextField().Text();
  w->xrot_MouseExit();
  EXPECT_EQ(w->TextField().Text(), deck);
  w->rotate_button().setValue(true);
  EXPECT_EQ(w->StaticText4().Text(), "Xrot:");
}

TEST_F(Canvas, ResetWithNothingSavedIsRefusedAndWithASavedDeckGoesBack) {
  core::MainWindowState& s = w->state();
  s.savecoords.clear();
  const std::string text = w->TextField().Text();
  const int64_t natoms = globals().natoms;
  w->resetrot_Action();
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], interact::kNothingToReset);
  EXPECT_EQ(w->TextField().Text(), text);
  EXPECT_EQ(globals().natoms, natoms);

  s.savecoords = benzene_deck();
  ASSERT_TRUE(gesture({{200, 200}, {240, 230}}));
  ASSERT_NE(w->TextField().Text(), benzene_deck());
  vextal::test::clear_messages();
  w->resetrot_Action();
  EXPECT_TRUE(vextal::test::messages().empty());
  // The saved deck was read back: the ring lies in its plane again.
  EXPECT_EQ(globals().natoms, 12);
  for (int64_t i = 1; i <= 12; ++i) EXPECT_NEAR(globals().z[i], 0.0, 1e-6) << "atom " << i;
  EXPECT_NE(w->EditUndo().Text().find('1'), std::string::npos) << w->EditUndo().Text();
}

TEST_F(Canvas, ArrowKeyModeItemsExcludeEachOtherAndExplainOnce) {
  EXPECT_FALSE(Menu().choose(*Menu().find("rotate_using_arrows", 2)));
  EXPECT_TRUE(menu_item("rotate_using_arrows", 2).Checked());
  EXPECT_TRUE(menu_item("rotate_using_arrows", 3).Checked());
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], interact::kRotateHelp);

  // Moving atoms with the arrows ends the rotation modes and puts the canvas in Select mode.
  Menu().choose(*Menu().find("allow_arrow_keys"));
  EXPECT_TRUE(menu_item("allow_arrow_keys").Checked());
  for (int64_t i = 1; i <= 3; ++i) EXPECT_FALSE(menu_item("rotate_using_arrows", i).Checked());
  EXPECT_TRUE(w->select_button().Value());
  EXPECT_EQ(w->StaticText4().Text(), "atom:");

  Menu().choose(*Menu().find("rotate_using_arrows", 1));
  EXPECT_FALSE(menu_item("allow_arrow_keys").Checked());
  EXPECT_EQ(vextal::test::messages().size(), 1u) << "the help shows once per window";
}

TEST_F(Canvas, N1ArrowKeysTurnTheMoleculeAndKeepTheDeckInStep) {
  core::Globals& g = globals();
  // With no mode on, the first arrow explains how to switch atom moves on, once.
  EXPECT_FALSE(w->n1_arrow_keys("\x1D"));
  w->n1_arrow_keys("\x1D");
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], interact::arrow_move_help());

  // Item 1: left and right turn about the viewing axis by 10 degrees.
  menu_item("rotate_using_arrows", 1).setChecked(true);
  const double a1 = std::atan2(g.y[1], g.x[1]);
  const double d14 = distance(1, 4);
  w->n1_arrow_keys("\x1D");
  EXPECT_NEAR(std::fabs(std::atan2(g.y[1], g.x[1]) - a1), std::acos(-1.0) / 18, 1e-6);
  EXPECT_NEAR(distance(1, 4), d14, 1e-9);
  EXPECT_EQ(w->TextField().Text(), core::XYZ_To_Text(g).text);
  EXPECT_EQ(vextal::test::messages().size(), 1u);
}

TEST_F(Canvas, MultipurposeSliderRoundsToTheShownDigitsAndRefusesAnUncleanedDeck) {
  core::Globals& g = globals();
  g.Qclean = false;
  w->multipurpose_slider_changed();
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], interact::kCleanFirst);

  g.Qclean = true;
  vextal::test::clear_messages();
  const double y2 = g.y[2];
  w->sym_slider().setValue(0);
  w->multipurpose_slider_changed();
  EXPECT_TRUE(vextal::test::messages().empty());
  EXPECT_EQ(w->StaticText3().Text(), interact::kDigitsCaption);
  EXPECT_EQ(w->SymLevel().Text(), "1");
  EXPECT_DOUBLE_EQ(g.y[2], 1.2);
  // Moving the slider up brings the decimals back from the kept coordinates.
  w->sym_slider().setValue(w->sym_slider().Maximum());
  w->multipurpose_slider_changed();
  EXPECT_NEAR(g.y[2], y2, 1e-6);
}

TEST_F(Canvas, RefreshKeepsTypedDeckAndHofAndWaitsWhileThePointerIsInside) {
  w->hof().setText("-12.5");
  w->TextField().setText("typed deck\n");
  globals().Qupdate_text = true;
  w->state().Qmouse_inside = true;
  globals().natoms = 12;
  w->redraw_everything();
  EXPECT_EQ(w->hof().Text(), "-12.5");
  w->state().Qmouse_inside = false;
  w->redraw_everything();
  EXPECT_EQ(w->hof().Text(), "-12.5") << "the busy marker goes again";
  EXPECT_EQ(w->TextField().Text(), "typed deck\n") << "typed text is never regenerated";
  EXPECT_TRUE(w->g0.picture() != nullptr);
}

TEST_F(Canvas, MonitoringTurnItemsExcludeEachOtherAndTheTurnKeepsDistances) {
  core::Globals& g = globals();
  Menu().choose(*Menu().find("rotate_monitored_molecule", 1));
  Menu().choose(*Menu().find("rotate_monitored_molecule", 3));
  EXPECT_FALSE(menu_item("rotate_monitored_molecule", 1).Checked());
  EXPECT_TRUE(menu_item("rotate_monitored_molecule", 3).Checked());
  Menu().choose(*Menu().find("rotate_monitored_molecule", 3));
  Menu().choose(*Menu().find("rotate_monitored_molecule", 2));
  const double x2 = g.x[2], z2 = g.z[2], d14 = distance(1, 4);
  w->auto_rotate(0);  // 90 degrees about y: x and z trade places
  EXPECT_NEAR(std::fabs(g.z[2]), std::fabs(x2), 1e-6);
  EXPECT_NEAR(std::fabs(g.x[2]), std::fabs(z2), 1e-6);
  EXPECT_NEAR(distance(1, 4), d14, 1e-9);
  EXPECT_FALSE(w->state().Q_draw_faster);
  Menu().choose(*Menu().find("rotate_monitored_molecule", 2));
  EXPECT_FALSE(menu_item("rotate_monitored_molecule", 2).Checked());
}

TEST_F(Canvas, GrayScaleItemFlipsTheColoursAndItsCaption) {
  const base::Color hydrogen = globals().H_color;
  Menu().choose(*Menu().find("gray_scale"));
  EXPECT_TRUE(w->state().Qgrayscale);
  EXPECT_NE(globals().H_color, hydrogen);
  EXPECT_EQ(menu_item("gray_scale").Text(), render::kPlotInColorCaption);
  Menu().choose(*Menu().find("gray_scale"));
  EXPECT_EQ(menu_item("gray_scale").Text(), render::kPlotInGrayCaption);
  EXPECT_EQ(globals().H_color, hydrogen);
}

}  // namespace
}  // namespace vextal::app
