// The About screen and the splash on a real window: the About command over the whole window,
// the click that gives the working layout back, the Timer1 tick that puts a pending splash up,
// a Help chart chosen over the About screen, and two windows each using their own size.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/menu_bar.h"
#include "app/splash_rules.h"
#include "app/stand_in_pictures.h"
#include "base/platform.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/layout.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using test::TestWindow;

// Drives a main window through its menu, mouse and timer handlers, then checks the state flags,
// the place and visibility of the controls, and the pixels of the canvas. The pixel checks scale a
// canvas point back into splash2 and compare colours with a slack of 10 per channel. The fixture
// opens a molecule before each test, so there is one to come back to. The windows share the menu
// items, so the fixture unchecks the chart items before and after each test.
bool close_to(base::Color a, base::Color b) {
  return std::abs(a.red() - b.red()) <= 10 && std::abs(a.green() - b.green()) <= 10 &&
         std::abs(a.blue() - b.blue()) <= 10;
}

// Demands 121 identical pixels, the 11 x 11 square centred on the point, so that smoothing at an
// edge in the picture cannot count as a mismatch after the stretch.
bool uniform_around(const ui::Picture& p, int64_t x, int64_t y) {
  const base::Color c = p.Pixel(x, y);
  for (int64_t dy = -5; dy <= 5; ++dy)
    for (int64_t dx = -5; dx <= 5; ++dx)
      if (p.Pixel(x + dx, y + dy) != c) return false;
  return true;
}

// The canvas shows splash2's 2100 x 1500 stretched over it, probed on a grid where the picture
// is flat around the source point, above the prompt's band.
void expect_splash_over_canvas(MainWindow& w, int64_t below_y, const std::string& where) {
  const ui::Picture& pic = splash2();
  const ui::Picture& canvas = w.Canvas1().picture();
  const int64_t cw = w.Canvas1().Width(), ch = w.Canvas1().Height();
  int probed = 0, mismatched = 0;
  for (int64_t cy = 4; cy < std::min(ch - 4, below_y); cy += 9) {
    for (int64_t cx = 4; cx < cw - 4; cx += 9) {
      // Maps the centre of the canvas pixel, hence the odd factor 2 * cx + 1. On a canvas 729
      // wide, cx 4 gives 9 * 2100 / 1458 = 12 after integer division, which leaves room for the
      // five pixels uniform_around reads to the left.
      const int64_t sx = (2 * cx + 1) * 2100 / (2 * cw), sy = (2 * cy + 1) * 1500 / (2 * ch);
      if (!uniform_around(pic, sx, sy)) continue;
      ++probed;
      if (!close_to(canvas.Pixel(cx, cy), pic.Pixel(sx, sy))) ++mismatched;
    }
  }
  // Without this floor a picture with no flat spots would skip every probe and pass with zero
  // mismatches.
  EXPECT_GT(probed, 50) << where;
  EXPECT_EQ(mismatched, 0) << where;
}

// Dark pixels that the picture does not have where it is flat: the prompt's strokes.
int prompt_pixels(MainWindow& w, int64_t x0, int64_t x1, int64_t y0, int64_t y1) {
  const ui::Picture& pic = splash2();
  const ui::Picture& canvas = w.Canvas1().picture();
  const int64_t cw = w.Canvas1().Width(), ch = w.Canvas1().Height();
  int n = 0;
  for (int64_t y = y0; y < y1; ++y)
    for (int64_t x = x0; x < x1; ++x) {
      const int64_t sx = (2 * x + 1) * 2100 / (2 * cw), sy = (2 * y + 1) * 1500 / (2 * ch);
      const base::Color c = canvas.Pixel(x, y);
      // Both conditions are needed: a sum below 120 alone would also count dark parts of the
      // picture itself.
      if (c.red() + c.green() + c.blue() < 120 && !close_to(c, pic.Pixel(sx, sy))) ++n;
    }
  return n;
}

ui::Control& panel_control(MainWindow& w, const PanelControl& c) {
  ui::Control* control = w.findControl(c.name, c.index < 0 ? ui::kNoIndex : c.index);
  EXPECT_NE(control, nullptr) << c.name;
  return *control;
}

void expect_canvas_at(MainWindow& w, int64_t l, int64_t t, int64_t wd, int64_t h, bool locked) {
  ui::Canvas& c = w.Canvas1();
  EXPECT_EQ(c.Left(), l);
  EXPECT_EQ(c.Top(), t);
  EXPECT_EQ(c.Width(), wd);
  EXPECT_EQ(c.Height(), h);
  for (bool lock : {c.LockLeft(), c.LockRight(), c.LockTop(), c.LockBottom()})
    EXPECT_EQ(lock, locked);
}

// Counts the yields of the passes; the mouse button is held or not as the test says.
class PassCounter : public base::RecordingPlatform {
 public:
  // The initializer takes the platform in force before the body replaces it, and the destructor
  // puts it back. Nested counters must therefore end in reverse order of creation.
  PassCounter() : m_before(base::platform()) { base::set_platform(this); }
  ~PassCounter() override { base::set_platform(&m_before); }
  void yield_point() override { ++yields; }
  int yields = 0;

 private:
  base::Platform& m_before;
};

class Splash : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* item : {"show_periodic_table", "pdb_show_amino", "show_basis_sets"})
      menu_item(item).setChecked(false);
    ui::script_open_file(vextal::test::data_path("mopac/mopac2012_formaldehyde-sym.mop"));
    Menu().choose(menu_item("FileOpen"));
    ASSERT_GT(globals().natoms, 0);
    vextal::test::clear_messages();
  }
  void TearDown() override {
    for (const char* item : {"show_periodic_table", "pdb_show_amino", "show_basis_sets"})
      menu_item(item).setChecked(false);
  }
  void about() { Menu().choose(menu_item("AboutThisProgram", 0)); }
  void expect_about_screen(MainWindow& m, int64_t width, int64_t height) {
    const core::MainWindowState& s = m.state();
    EXPECT_FALSE(s.Qdata);
    EXPECT_TRUE(s.Qsplash);
    EXPECT_TRUE(s.Qabout);
    EXPECT_EQ(s.itime, 0);
    EXPECT_EQ(m.Timer1().Mode(), 0);
    for (const PanelControl& c : control_panel())
      EXPECT_FALSE(panel_control(m, c).Visible()) << c.name << c.index;
    expect_canvas_at(m, 0, 0, width, height, false);
  }
  void expect_working_layout(MainWindow& m, int64_t width, int64_t height) {
    // The canvas starts at 174 and keeps 5 free at its right and 127 below: 729 - 174 - 5 = 550
    // and 579 - 127 = 452.
    expect_canvas_at(m, 174, 0, width, height, true);
    for (const PanelControl& c : control_panel())
      EXPECT_EQ(panel_control(m, c).Visible(), c.name != "clear_exclusions") << c.name << c.index;
    EXPECT_TRUE(m.GroupBox1().Visible());
  }
  TestWindow w;
};

TEST_F(Splash, AboutCoversTheWindowWithThePictureAndItsPrompt) {
  ASSERT_EQ(w->Width(), 729);
  ASSERT_EQ(w->Height(), 579);
  const bool creation_visible = w->creation_canvas().Visible();
  // Values other than zero, so that the later checks for itime 0 and Timer1 mode 0 show that About
  // resets them.
  w->state().itime = 42;
  w->Timer1().setMode(2);
  about();
  expect_about_screen(*w, 729, 579);
  EXPECT_EQ(w->creation_canvas().Visible(), creation_visible);
  expect_splash_over_canvas(*w, 530, "About");
  // The prompt: bold 16 at x 20, its baseline at 559.
  EXPECT_GT(prompt_pixels(*w, 20, 420, 545, 560), 40);
  // No strokes may lie left of x 20 or from y 562 down, so a prompt that spills to the left or too
  // low fails even when the count above passes.
  EXPECT_EQ(prompt_pixels(*w, 0, 19, 540, 579), 0);
  EXPECT_EQ(prompt_pixels(*w, 20, 420, 562, 579), 0);

  // A second About ends in the same state.
  about();
  expect_about_screen(*w, 729, 579);
}

TEST_F(Splash, AboutDrawsFivePassesAndAnswersFalse) {
  PassCounter passes;
  EXPECT_FALSE(w->AboutThisProgram_Action(0));
  EXPECT_EQ(passes.yields, kAboutPasses);
}

TEST_F(Splash, AClickGivesTheWorkingLayoutBackAndAMoveTheMolecule) {
  // Shown beforehand, because the working layout must come back with this one control hidden.
  w->clear_exclusions().setVisible(true);
  about();
  {
    // The inner block ends the counter with the click, so the rest of the test runs on the former
    // platform.
    PassCounter passes;
    w->Canvas1_MouseDown(300, 200);
    EXPECT_EQ(passes.yields, 6) << "six shrinking passes when the button is not held";
  }
  const core::MainWindowState& s = w->state();
  EXPECT_FALSE(s.Qsplash);
  EXPECT_FALSE(s.Qabout);
  EXPECT_EQ(s.itime, 101) << "the click sets 100, the splash it runs counts once";
  expect_working_layout(*w, 550, 452);
  expect_splash_over_canvas(*w, 452, "restored canvas");
  EXPECT_EQ(prompt_pixels(*w, 0, 550, 0, 452), 0) << "no prompt on the final picture";

  w->Event_MouseMove(10, 10);
  EXPECT_TRUE(w->state().Qdata) << "a molecule is there to show again";
}

TEST_F(Splash, AHeldButtonDrawsOnePass) {
  about();
  PassCounter held;
  held.button = true;
  w->showsplash(1);
  EXPECT_EQ(held.yields, 0) << "one pass, ended before its yield";
  expect_working_layout(*w, 550, 452);
}

TEST_F(Splash, TheRestoreKeepsTheMarginsOfAGrownWindow) {
  w->setWidth(1029);
  w->setHeight(779);
  about();
  expect_about_screen(*w, 1029, 779);
  w->Canvas1_MouseDown(300, 200);
  expect_working_layout(*w, 850, 652);
}

TEST_F(Splash, Timer1PutsAPendingSplashUpAndDrawsNoMolecule) {
  core::MainWindowState& s = w->state();
  s.Qsplash = true;
  s.Qdrawmolecule = true;
  // A marker value: a drawing would overwrite it, so finding 24 after the tick means the pending
  // splash took the molecule's place despite Qdrawmolecule.
  s.nresolution = 24;
  menu_item("pdb_show_amino").setChecked(true);
  w->Timer1().setMode(2);
  PassCounter passes;
  w->Timer1_Action();
  expect_about_screen(*w, 729, 579);
  EXPECT_EQ(s.nresolution, 24) << "the renderer did not run";
  // The tick puts the picture up in one go, without the yields the About command makes in its
  // passes.
  EXPECT_EQ(passes.yields, 0);
  expect_splash_over_canvas(*w, 530, "tick");
  EXPECT_GT(prompt_pixels(*w, 20, 420, 545, 560), 40);
}

TEST_F(Splash, AChartOverTheAboutScreenBringsThePanelBack) {
  about();
  Menu().choose(menu_item("show_periodic_table"));
  EXPECT_FALSE(w->state().Qabout);
  EXPECT_FALSE(w->state().Qsplash);
  expect_working_layout(*w, 550, 452);
  EXPECT_TRUE(w->TextField().Visible());
}

TEST_F(Splash, EachWindowUsesItsOwnSize) {
  TestWindow second;
  second->setWidth(900);
  second->setHeight(700);
  w->AboutThisProgram_Action(0);
  second->AboutThisProgram_Action(0);
  expect_about_screen(*w, 729, 579);
  expect_about_screen(*second, 900, 700);
  // Both windows show About before the click, so a click that reached the wrong window would
  // disturb the first one, checked last.
  second->Canvas1_MouseDown(100, 100);
  expect_working_layout(*second, 900 - 179, 700 - 127);
  expect_about_screen(*w, 729, 579);
}

}  // namespace
}  // namespace vextal::app
