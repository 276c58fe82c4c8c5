// Canvas: the pointer grab, drawing into the backing picture and showing it, Refresh and Paint.

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>

#include "controls_fixture.h"
#include "support/hand_clock.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::test {
namespace {

const base::Color kWhite(0xFFFFFF);
const base::Color kRed(0xFF0000);
const base::Color kBlue(0x0000FF);

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(ControlsTest, MouseDownTrueGrabsForDragAndUpFalseSendsNeither) {
  ui::Canvas& c = *win->canvas;
  QWidget* view = c.widget();
  std::vector<std::string> log;
  bool take = true;
  auto at = [&](const char* what, int64_t x, int64_t y) {
    log.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  c.onMouseDown([&](int64_t x, int64_t y) {
    at("down", x, y);
    return take;
  });
  c.onMouseDrag([&](int64_t x, int64_t y) { at("drag", x, y); });
  c.onMouseUp([&](int64_t x, int64_t y) { at("up", x, y); });
  c.onMouseMove([&](int64_t x, int64_t y) { at("move", x, y); });

  hover(view, 5, 6);
  press(view, 10, 20);
  drag(view, 15, 25);
  drag(view, -30, 400);  // outside the canvas: still the canvas's
  release(view, -30, 400);
  hover(view, 7, 7);

  take = false;
  press(view, 50, 60);
  drag(view, 55, 65);
  release(view, 55, 65);

  const std::vector<std::string> want = {"move 5,6",   "down 10,20", "drag 15,25", "drag -30,400",
                                         "up -30,400", "move 7,7",   "down 50,60"};
  EXPECT_EQ(log, want);
}

TEST_F(ControlsTest, LostReleaseEndsTheDragBeforePlainMoves) {
  ui::Canvas& c = *win->canvas;
  std::vector<std::string> log;
  c.onMouseDown([&](int64_t, int64_t) { return true; });
  c.onMouseUp([&](int64_t, int64_t) { log.push_back("up"); });
  c.onMouseMove([&](int64_t, int64_t) { log.push_back("move"); });
  press(c.widget(), 1, 1);
  hover(c.widget(), 2, 2);  // the release went to a box the press opened
  EXPECT_EQ(log, (std::vector<std::string>{"up", "move"}));
}

TEST_F(ControlsTest, DrawingLandsInTheBackingPictureAndShowsAtOnce) {
  ui::Canvas& c = *win->canvas;
  PaintCounter counter;
  c.widget()->installEventFilter(&counter);
  HandClock clock;
  QCoreApplication::processEvents();  // the first expose is over
  // Past the repaint interval without handling events: a paint less than an interval ago
  // defers the next one to the loop.
  clock.advance(40);
  counter.paints = 0;

  ui::Graphics& g = c.graphics();
  g.setForeColor(kRed);
  g.FillRect(10, 10, 5, 5);
  EXPECT_EQ(c.picture().Pixel(12, 12), kRed);
  // Shown without returning to the event loop.
  EXPECT_EQ(counter.paints, 1);
  EXPECT_EQ(c.widget()->grab().toImage().pixel(12, 12), qRgb(255, 0, 0));

  // A burst of drawing within one repaint interval shows no more at once; it waits for the loop.
  int before = counter.paints;
  for (int i = 0; i < 1000; ++i) g.DrawLine(0, i % 150, 199, i % 150);
  EXPECT_EQ(counter.paints, before);
  QCoreApplication::processEvents();
  EXPECT_GT(counter.paints, before);
  // An interval later a drawing call shows at once again.
  before = counter.paints;
  clock.advance(15);
  g.DrawLine(0, 0, 10, 10);
  EXPECT_EQ(counter.paints, before + 1);
  c.widget()->removeEventFilter(&counter);
}

TEST_F(ControlsTest, RefreshErasesThenRunsPaintAndAnExposeRunsNoProgramCode) {
  ui::Canvas& c = *win->canvas;
  int paints = 0;
  ui::Graphics* given = nullptr;
  c.onPaint([&](ui::Graphics& g) {
    ++paints;
    given = &g;
    g.setForeColor(kBlue);
    g.FillRect(0, 0, 4, 4);
  });
  c.graphics().setForeColor(kRed);
  c.graphics().FillRect(100, 100, 3, 3);

  c.widget()->repaint();  // an expose
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(c.picture().Pixel(101, 101), kRed);

  c.Refresh(false);  // Paint over what is there
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(c.picture().Pixel(101, 101), kRed);
  EXPECT_EQ(c.picture().Pixel(1, 1), kBlue);

  c.Refresh(true);
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(given, &c.graphics());
  EXPECT_EQ(c.picture().Pixel(101, 101), kWhite);
  EXPECT_EQ(c.picture().Pixel(1, 1), kBlue);
  EXPECT_EQ(c.widget()->grab().toImage().pixel(1, 1), qRgb(0, 0, 255));
  // The graphics state is the canvas's: the Paint handler's colour is still in force.
  EXPECT_EQ(c.graphics().ForeColor(), kBlue);
}

TEST_F(ControlsTest, ResizeKeepsContentStateAndGraphicsObject) {
  ui::Canvas& c = *win->canvas;
  ui::Graphics& g = c.graphics();
  g.setForeColor(kRed);
  g.setPenWidth(3);
  g.FillRect(190, 90, 10, 10);  // near the right edge, inside the new height

  c.setWidth(300);
  c.setHeight(100);
  EXPECT_EQ(&c.graphics(), &g);
  EXPECT_EQ(c.picture().Width(), 300);
  EXPECT_EQ(c.picture().Height(), 100);
  EXPECT_EQ(g.ForeColor(), kRed);
  EXPECT_EQ(g.PenWidth(), 3);
  EXPECT_EQ(c.picture().Pixel(195, 95), kRed);    // kept where it was
  EXPECT_EQ(c.picture().Pixel(250, 50), kWhite);  // new part

  // A canvas of no size still has a picture to draw into.
  c.setWidth(0);
  EXPECT_EQ(c.picture().Width(), 1);
  g.FillRect(0, 0, 5, 5);
}

TEST_F(ControlsTest, BackdropIsTheErasedBackground) {
  ui::Canvas& c = *win->canvas;
  {
    ui::Picture back(50, 40);
    back.graphics().setForeColor(kBlue);
    back.graphics().FillRect(0, 0, 50, 40);
    c.setBackdrop(&back);
  }  // the canvas keeps its own copy
  ASSERT_NE(c.Backdrop(), nullptr);
  EXPECT_EQ(c.picture().Pixel(10, 10), kBlue);
  c.graphics().setForeColor(kRed);
  c.graphics().FillRect(0, 0, 200, 150);
  c.Refresh(true);
  EXPECT_EQ(c.picture().Pixel(10, 10), kBlue);
  EXPECT_EQ(c.picture().Pixel(60, 10), kWhite);
  c.setBackdrop(nullptr);
  c.Refresh(true);
  EXPECT_EQ(c.picture().Pixel(10, 10), kWhite);
}

TEST_F(ControlsTest, CanvasKeyDownTrueConsumesTheKey) {
  ui::Canvas& c = *win->canvas;
  std::vector<std::string> keys;
  c.onKeyDown([&](const std::string& k) {
    keys.push_back(k);
    return true;
  });
  for (auto [key, text] : {std::pair{Qt::Key_Up, QString()}, std::pair{Qt::Key_A, QString("a")},
                           std::pair{Qt::Key_Shift, QString()}}) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(c.widget(), &e);
    EXPECT_EQ(e.isAccepted(), !text.isEmpty() || key == Qt::Key_Up);
  }
  // A modifier alone types nothing and is not passed on.
  EXPECT_EQ(keys, (std::vector<std::string>{"\x1E", "a"}));
}

}  // namespace
}  // namespace vextal::test
