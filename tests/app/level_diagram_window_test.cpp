// The level diagram in the window after a direct open: reached through the frozen-core window
// command and the draw dispatch, its pixels, the orbital window moved, the messages, and the
// frames it skips.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "fields/set_scaling_factor.h"
#include "jobs/keyword_line.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_canvas.h"
#include "ui/controls_text.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using test::TestWindow;

class LevelDiagramWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::set_drawing_defaults(*w);
    globals().loadelements();
    globals().rtrn = "\n";
    globals().Qlistwindow = false;
    vextal::test::clear_messages();
  }
  void TearDown() override {
    w->state().Qshow_levels = false;
    w->state().TextHasChanged = false;
    globals().Qlistwindow = false;
  }
  /// A direct open of the file, then the diagram on a 550 x 450 canvas with a new window.
  void open_levels(const std::string& name) {
    ui::script_modal([](ui::Window& d) { dynamic_cast<fields::set_scaling_factor&>(d).Accept(1).Push(); });
    ui::script_open_file(vextal::test::data_path("gaussian/" + name));
    w->open_gaussian_output_directly(0);
    vextal::test::clear_messages();
    w->Canvas1().setWidth(550);
    w->Canvas1().setHeight(450);
    w->state().nfc_start = w->state().nfc_end = 0;
  }
  base::Color at(int64_t x, int64_t y) const { return w->Canvas1().picture().Pixel(x, y); }
  const std::vector<std::string>& messages() const { return vextal::test::messages(); }

  TestWindow w;
};

TEST_F(LevelDiagramWindow, DivinylbenzeneThroughTheFrozenCoreCommand) {
  open_levels("g09_dvb_sp.out");
  core::MainWindowState& s = w->state();
  ASSERT_TRUE(s.Qlevels);
  ASSERT_EQ(s.nesocc, 35);
  w->select_fc_windows_Action(1);
  EXPECT_TRUE(messages().empty()) << messages().front();
  EXPECT_TRUE(s.Qshow_levels);
  EXPECT_EQ(s.fcwindow, "window=(27,44)");
  ASSERT_NE(w->g0.picture(), nullptr);
  EXPECT_EQ(w->g0.picture()->Width(), 550);
  EXPECT_EQ(at(425, 190), base::Color(0x640064)) << "the tallest bar, four virtual levels at 0.42";
  bool band = false;
  for (int64_t x = 316; x < 330 && !band; ++x)
    for (int64_t y = 280; y < 300 && !band; ++y) band = at(x, y) == base::Color(0xFAFFC8);
  EXPECT_TRUE(band) << "the window band between the grid lines";
  EXPECT_EQ(at(5, 5), base::Color(0xFFFFFF)) << "a white picture under the diagram";

  // The draw dispatch draws the diagram in level mode and keeps its answer.
  s.Qlevels = true;
  w->drawmolfancy();
  EXPECT_TRUE(s.Qlevels);
  EXPECT_EQ(at(425, 190), base::Color(0x640064));

  // The left arrow moves the window's first orbital down; the route takes the new window.
  s.Qarrow_up = false;
  s.nfc_start -= 1;
  EXPECT_TRUE(w->drawlevels());
  EXPECT_EQ(s.fcwindow, "window=(26,44)");
  EXPECT_NE(jobs::with_orbital_window("# CIS=(D,singlets,nstates=20,root=1,window=-32)/D95", s.fcwindow)
                .find("window=(26,44)"),
            std::string::npos);
  // No arrow held: the key event changes nothing.
  w->Canvas1_KeyDown("");
  EXPECT_EQ(s.fcwindow, "window=(26,44)");
}

TEST_F(LevelDiagramWindow, RefusalsAndOrderThroughTheDispatch) {
  open_levels("g16_water_hf_pcm.log");
  core::MainWindowState& s = w->state();
  s.Qshow_levels = true;
  // Out of order: drawn after the message, then refused until the next read.
  std::swap(s.evalvir[1], s.evalvir[2]);
  w->drawmolfancy();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("orbitals are not ordered properly:", 0), 0u);
  EXPECT_FALSE(s.Qlevels);
  w->drawmolfancy();
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1], "nlevels = 7, Qlevels = false");
  // The refusal turned the diagram off: the next frames say nothing.
  EXPECT_FALSE(s.Qshow_levels);
  w->drawmolfancy();
  EXPECT_EQ(messages().size(), 2u);

  // A drawing asked for while one of its boxes is up draws nothing and says nothing.
  s.Qshow_levels = true;
  std::vector<std::string> inner;
  std::optional<bool> nested = true;
  ui::set_msgbox_handler([&](const std::string& text) {
    inner.push_back(text);
    nested = w->draw_level_frame();
  });
  w->drawmolfancy();
  EXPECT_EQ(inner.size(), 1u);
  EXPECT_FALSE(nested.has_value());

  // A canvas with no area: no drawing, no message, Qlevels kept.
  s.Qlevels = true;
  s.Qshow_levels = true;
  w->Canvas1().setWidth(0);
  inner.clear();
  w->drawmolfancy();
  EXPECT_TRUE(inner.empty());
  EXPECT_TRUE(s.Qlevels);
}

TEST_F(LevelDiagramWindow, ADiagramThatCannotBeDrawnSaysSoOnceAndTurnsOff) {
  open_levels("g09_dvb_sp.out");
  Menu().choose(menu_item("select_fc_windows", 1));
  ASSERT_TRUE(w->state().Qshow_levels);
  ASSERT_TRUE(messages().empty()) << messages().front();
  // An output without levels read over it, then the window's refreshes.
  open_levels("g03_BH3CO_sp.log");
  for (int k = 0; k < 5; ++k) {
    w->state().irefresh = 1;
    w->Timer1_Action();
    w->drawmolfancy();
  }
  int boxes = 0;
  for (const std::string& m : messages()) boxes += m.rfind("nlevels = ", 0) == 0;
  EXPECT_LE(boxes, 1);
  EXPECT_FALSE(w->state().Qshow_levels);
  EXPECT_FALSE(w->select_fc_windows(1).Checked());
}

// The bars of the levels above the zero line (the canvas's middle row) and below it.
struct Bars {
  int64_t above = 0, below = 0;
};
Bars level_bars(const ui::Picture& p) {
  Bars b;
  for (int64_t y = 0; y < p.Height(); ++y)
    for (int64_t x = 0; x < p.Width(); ++x) {
      const base::Color c = p.Pixel(x, y);
      if (c != base::Color(0x006400) && c != base::Color(0x640064)) continue;
      // The pen of a bar hangs a pixel or two below its start on the zero line.
      if (y < p.Height() / 2 - 3) ++b.above;
      if (y > p.Height() / 2 + 3) ++b.below;
    }
  return b;
}

// An open-shell job draws its alpha levels up and its beta levels down; a closed shell only up.
// The arrow keys then reach the diagram from wherever the keyboard was.
TEST_F(LevelDiagramWindow, OpenShellLevelsAndArrowKeysFromTheMenu) {
  open_levels("g16_iron_quintet_opt_freq.log");
  Menu().choose(menu_item("select_fc_windows", 1));
  ASSERT_TRUE(messages().empty()) << messages().front();
  ASSERT_TRUE(w->state().Qshow_levels);
  const Bars open_shell = level_bars(w->Canvas1().picture());
  EXPECT_GT(open_shell.above, 50);
  EXPECT_GT(open_shell.below, 50);

  open_levels("g09_dvb_sp.out");
  w->Show();
  QWidget* canvas = w->Canvas1().widget();
  QApplication::setActiveWindow(canvas->window());
  w->n1_input().widget()->setFocus();  // the keyboard was in a field of the panel
  Menu().choose(menu_item("select_fc_windows", 1));
  const Bars closed_shell = level_bars(w->Canvas1().picture());
  EXPECT_GT(closed_shell.above, 50);
  EXPECT_EQ(closed_shell.below, 0);
  ASSERT_EQ(w->state().fcwindow, "window=(27,44)");
  const std::string n1 = w->n1_input().Text();
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right}) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(focus, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(focus, &up);
  }
  EXPECT_EQ(w->state().fcwindow, "window=(26,45)");
  EXPECT_EQ(w->n3_input().Text(), "3R");
  EXPECT_EQ(w->n1_input().Text(), n1);
}

TEST_F(LevelDiagramWindow, AnOutputWithoutSymmetryLabelsIsRefused) {
  w->state().nesocc = w->state().nesvir = 0;
  open_levels("g03_BH3CO_sp.log");
  w->state().Qshow_levels = true;
  w->drawmolfancy();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "nlevels = 0, Qlevels = false");
}

}  // namespace
}  // namespace vextal::app
