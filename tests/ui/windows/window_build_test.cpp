// Building a window from its records: event order, control look-up, content size, edge locks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <stdexcept>
#include <thread>

#include "support/ui_scripts.h"
#include "ui/event_loop.h"
#include "ui/menu.h"
#include "windows_fixture.h"

namespace vextal::ui::test {
namespace {

using ::testing::ElementsAre;

TEST(WindowBuild, ControlOpensRunAfterEveryControlExistsAndBeforeTheWindowsOpen) {
  TestWindow w;
  w.build();
  // Caption1 already finds n_input(2) in its own Open, two steps before that control is opened, so
  // creating and opening are separate passes over the controls.
  EXPECT_THAT(w.log,
              ElementsAre("CreateControls", "AddMenuHandlers", "Caption1.Open sees n_input(2): yes",
                          "n_input(1).Open", "n_input(2).Open", "Open"));
  EXPECT_TRUE(w.built());
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Title(), "Test");
  // Building twice changes nothing.
  w.build();
  // Still the six entries listed above: the second call neither creates nor opens anything.
  EXPECT_EQ(w.log.size(), 6u);
}

TEST(WindowBuild, FindControlIgnoresCaseAndMatchesTheIndexExactly) {
  TestWindow w(false);
  w.build();
  // n_input exists under 1 and 2 only, so asking for it without an index finds nothing. Caption1
  // was added without an index, and asking for it under 0 finds nothing either: 0 is an index like
  // the others and not the same as none.
  struct Case {
    const char* name;
    int64_t index;
    const char* found;  // nullptr: none
  } cases[] = {
      {"Caption1", kNoIndex, "Caption1"},
      {"CAPTION1", kNoIndex, "Caption1"},
      {"ok", kNoIndex, "OK"},
      {"N_Input", 2, "n_input"},
      {"n_input", 1, "n_input"},
      {"n_input", kNoIndex, nullptr},
      {"n_input", 3, nullptr},
      {"Caption1", 0, nullptr},
      {"nothing", kNoIndex, nullptr},
      {"", kNoIndex, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.index));
    Control* found = w.findControl(c.name, c.index);
    if (!c.found) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    // The control keeps the spelling it was added with, so a search for CAPTION1 returns one named
    // Caption1.
    EXPECT_EQ(found->Name(), c.found);
    EXPECT_EQ(found->Index(), c.index);
  }
}

TEST(WindowBuild, TypedLookUpThrowsForMissingAndMistypedControls) {
  TestWindow w(false);
  w.build();
  EXPECT_NO_THROW(w.control<Label>("caption1"));
  EXPECT_NO_THROW(w.control<TextField>("N_INPUT", 2));
  // The control is there but is a Label. The exception type tells this apart from a name that does
  // not exist.
  EXPECT_THROW(w.control<PushButton>("Caption1"), base::TypeMismatchException);
  EXPECT_THROW(w.control<Label>("missing"), base::NilObjectException);
  EXPECT_THROW(w.control<TextField>("n_input", 7), base::NilObjectException);
  // A second control under a name and index already taken would never be found: refused.
  const std::size_t count = w.controls().size();
  // The check for a taken name ignores case just as the look-up does, so CAPTION1 clashes with
  // Caption1.
  EXPECT_THROW(w.add<Label>("CAPTION1", {}), base::Exception);
  EXPECT_THROW(w.add<TextField>("n_input", {}, 1), base::Exception);
  // A refused control must leave no trace in the list. The same name under the free index 3 is
  // accepted below.
  EXPECT_EQ(w.controls().size(), count);
  EXPECT_NO_THROW(w.add<TextField>("n_input", {}, 3));
}

struct Place {
  int64_t left, top, width, height;
};

// The look-up result is used unchecked, so name must belong to a control that was added without an
// index.
Place place_of(const Window& w, const char* name) {
  const Control& c = *w.findControl(name);
  return {c.Left(), c.Top(), c.Width(), c.Height()};
}

// dw and dh say how much the content has grown beyond the 400 by 300 it is built with. A control
// locked to the right or bottom edge alone moves by that amount, and one locked to both opposite
// edges stretches. With dw 100, lock_right goes from left 200 to 300 and lock_left_right from
// width 50 to 150.
void expect_places(const Window& w, int64_t dw, int64_t dh) {
  const struct {
    const char* name;
    Place expected;
  } rows[] = {
      {"lock_none", {200, 150, 50, 40}},
      {"lock_right", {200 + dw, 150, 50, 40}},
      {"lock_left_right", {200, 150, 50 + dw, 40}},
      {"lock_bottom", {200, 150 + dh, 50, 40}},
      {"lock_top_bottom", {200, 150, 50, 40 + dh}},
      {"lock_all", {200, 150, 50 + dw, 40 + dh}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const Place p = place_of(w, r.name);
    EXPECT_EQ(p.left, r.expected.left);
    EXPECT_EQ(p.top, r.expected.top);
    EXPECT_EQ(p.width, r.expected.width);
    EXPECT_EQ(p.height, r.expected.height);
  }
}

TEST(WindowBuild, EdgeLocksMoveAndStretchBeforeResizedWhenTheProgramResizes) {
  TestWindow w;
  w.build();
  w.log.clear();
  w.setWidth(500);
  w.setHeight(360);
  expect_places(w, 100, 60);
  // Each setter raises its own pair of events. The new width is already 50 + 100 = 150 when
  // Resized reads it, so the locks are applied before that handler runs. The change of height
  // leaves it at 150.
  EXPECT_THAT(w.log, ElementsAre("Resizing", "Resized, lock_left_right width 150", "Resizing",
                                 "Resized, lock_left_right width 150"));
  // Shrinking past the controls' sizes and growing back gives the same places again.
  w.setWidth(100);
  w.setHeight(80);
  // 50 + (100 - 400) = -250. The width may go below zero on purpose: cut off at 0, it would come
  // back as 300 instead of 50 when the window grows by 300 again.
  EXPECT_EQ(w.control<Label>("lock_left_right").Width(), -250);
  w.setWidth(400);
  w.setHeight(300);
  expect_places(w, 0, 0);
  // Setting the size it has raises nothing.
  w.log.clear();
  w.setWidth(400);
  EXPECT_TRUE(w.log.empty());
}

TEST(WindowBuild, EdgeLocksFollowTheUsersResizeOfTheFrame) {
  TestWindow w;
  w.build();
  // Events left over from showing the window run first, so that they do not end up in the cleared
  // log.
  do_events();
  w.log.clear();
  const QSize frame = w.frame()->size();
  // The frame may be larger than the content, so the growth is added to its present size and the
  // content must grow by the same 100 and 60.
  w.frame()->resize(frame.width() + 100, frame.height() + 60);
  do_events();
  EXPECT_EQ(w.Width(), 500);
  EXPECT_EQ(w.Height(), 360);
  expect_places(w, 100, 60);
  ASSERT_FALSE(w.log.empty());
  // Only the last entry is compared, so it does not matter in how many steps the resize arrives.
  EXPECT_EQ(w.log.back(), "Resized, lock_left_right width 150");
}

TEST(WindowBuild, WidthAndHeightAreTheContentAreaBelowTheMenuBar) {
  MenuBar bar;  // outlives the window
  for (const char* title : {"File", "Edit", "Structure", "Display", "Calculation", "Windows"}) {
    MenuItem& menu = bar.Append(std::make_unique<MenuItem>(title, title));
    menu.Append(std::make_unique<MenuItem>(std::string(title) + "Item", "Item"));
  }
  TestWindow w;
  w.build();
  w.setMenuBar(&bar);
  do_events();
  auto* frame = qobject_cast<QMainWindow*>(w.frame());
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->menuWidget(), nullptr);
  // A narrow frame wraps the bar onto more lines; the content keeps its size in each case.
  for (int64_t width : {400, 120, 640}) {
    SCOPED_TRACE(width);
    w.setWidth(width);
    do_events();
    EXPECT_EQ(w.Width(), width);
    EXPECT_EQ(w.Height(), 300);
    EXPECT_EQ(w.content()->width(), width);
    EXPECT_EQ(w.content()->height(), 300);
    // The bar's height is added to the frame and not taken from the content, so the frame must be
    // higher than 300.
    EXPECT_GT(frame->height(), 300);
  }
  // Limits clamp the content size.
  w.setWidth(20);
  // 20 lies below the window's smallest width and is raised to 100.
  EXPECT_EQ(w.Width(), 100);
}

TEST(WindowBuild, AWindowThatIsNotResizeableKeepsItsSizeUntilTheProgramChangesIt) {
  // Takes the usual record and changes one property, so the window differs from the other tests'
  // in nothing else.
  struct Fixed : TestWindow {
    LayoutRecord layout() override {
      LayoutRecord r = TestWindow::layout();
      r.set("Resizeable", false);
      return r;
    }
  } w;
  w.build();
  do_events();
  const QSize frame = w.frame()->size();
  // Resizes the frame directly, past the window's own setters, and must have no effect.
  w.frame()->resize(frame.width() + 50, frame.height() + 50);
  do_events();
  EXPECT_EQ(w.frame()->size(), frame);
  EXPECT_EQ(w.Width(), 400);
  w.setWidth(250);
  do_events();
  EXPECT_EQ(w.Width(), 250);
  EXPECT_EQ(w.content()->width(), 250);
  // The locks still follow a resize by the program: 200 + (250 - 400) = 50.
  EXPECT_EQ(place_of(w, "lock_right").left, 50);
}

TEST(WindowBuild, RefreshRepaintsAtOnce) {
  TestWindow w;
  w.build();
  // Paints still waiting from showing the window are done before the counters exist, so they are
  // not counted.
  do_events();
  PaintCounter window_paints(w.content());
  PaintCounter label_paints(w.caption().widget());
  w.Refresh();  // no event processing between: the repaint is immediate
  EXPECT_GE(window_paints.count, 1);
  w.caption().Refresh();
  // Two by now: one when the window's Refresh painted its children as well, and one from the
  // label's own.
  EXPECT_GE(label_paints.count, 2);
  w.UpdateNow();
  EXPECT_GE(window_paints.count, 2);
}

TEST(WindowBuild, WindowMouseMoveIsTheContentAreasMoveWithNoButtonHeld) {
  TestWindow w;
  w.build();
  const struct {
    Qt::MouseButtons buttons;
    bool raised;
  } cases[] = {{Qt::NoButton, true}, {Qt::LeftButton, false}};
  for (const auto& c : cases) {
    // Emptied for each case, or the second would still see the move of the first.
    w.mouse_moves.clear();
    // The event can live on the stack because it is sent and not posted; Qt deletes only posted
    // events.
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), QPointF(30, 40), Qt::NoButton, c.buttons,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w.content(), &move);
    if (c.raised) {
      ASSERT_EQ(w.mouse_moves.size(), 1u);
      EXPECT_EQ(w.mouse_moves[0], std::make_pair(int64_t{30}, int64_t{40}));
    } else {
      EXPECT_TRUE(w.mouse_moves.empty());
    }
  }
  detail::release_all_input();  // the held-button move above was recorded
}

TEST(WindowBuild, WindowsAndControlsAreRefusedOffTheGuiThread) {
  TestWindow existing(false);
  existing.build();
  // The worker writes the flags and this thread reads them only after join(), which puts the
  // accesses in order, so they need no lock.
  bool window_refused = false, control_refused = false;
  std::thread worker([&] {
    // Only the expected type is caught. Another exception would leave the thread's function and
    // end the process.
    try {
      TestWindow w;
    } catch (const base::ThreadAccessException&) {
      window_refused = true;
    }
    try {
      existing.add<Label>("late", {});
    } catch (const base::ThreadAccessException&) {
      control_refused = true;
    }
  });
  worker.join();
  EXPECT_TRUE(window_refused);
  EXPECT_TRUE(control_refused);
  // The thread check has to come before the control is entered in the list, or the refused one
  // would be found here.
  EXPECT_EQ(existing.findControl("late"), nullptr);
}

TEST(WindowBuild, AnExceptionInAHandlerIsReportedAndTheWindowCarriesOn) {
  TestWindow w;
  w.build();
  vextal::test::clear_messages();
  w.on_resized = [] { throw std::runtime_error("boom"); };
  w.setWidth(450);
  // The exception does not come out of setWidth, and the new size stays in force.
  EXPECT_EQ(w.Width(), 450);
  EXPECT_EQ(place_of(w, "lock_right").left, 250);  // the locks ran before the failure
  w.caption().onMouseEnter([] { throw base::OutOfBounds("index 9 beyond 4"); });
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(w.caption().widget(), &enter);
  // An int has no text to report, so the message calls it unknown, while the two exceptions above
  // are reported with theirs.
  w.caption().onMouseExit([] { throw 42; });
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(w.caption().widget(), &leave);
  EXPECT_THAT(vextal::test::messages(),
              ElementsAre("Exception in Resized: boom",
                          "Exception in Caption1.MouseEnter: index 9 beyond 4",
                          "Exception in Caption1.MouseExit: unknown exception"));
  // Still usable: the next resize runs the handler again.
  vextal::test::clear_messages();
  w.on_resized = nullptr;
  w.setWidth(400);
  EXPECT_TRUE(vextal::test::messages().empty());
  EXPECT_EQ(place_of(w, "lock_right").left, 200);
}

}  // namespace
}  // namespace vextal::ui::test

namespace vextal::ui::test {
namespace {

// Controls made out of tab order; two sit inside a box and one names a parent that is not there.
class TabWindow : public Window {
 protected:
  LayoutRecord layout() override { return {{"Title", "Tabs"}, {"Visible", false}}; }
  // A TabIndex counts among the children of one parent: Box is 1 in the window, while Inner1 and
  // Inner2 are 0 and 1 inside it. The expected order is therefore First, then the contents of Box,
  // then Last and Stray.
  void createControls() override {
    add<GroupBox>("Box", {{"TabIndex", 1}});
    add<TextField>("Inner2", {{"TabIndex", 1}, {"InitialParent", "Box"}});
    // Made after Inner2 but first by its TabIndex, and its parent is found although the case
    // differs.
    add<TextField>("Inner1", {{"TabIndex", 0}, {"InitialParent", "box"}});
    add<PushButton>("Last", {{"TabIndex", 2}});
    // With no such parent, it takes its place among the window's own controls, where 3 puts it
    // after Last.
    add<TextField>("Stray", {{"TabIndex", 3}, {"InitialParent", "Nowhere"}});
    add<TextField>("First", {{"TabIndex", 0}});
  }
};

TEST(WindowBuild, TabFollowsTheTabIndexWithAGroupInItsParentsPlace) {
  TabWindow w;
  w.build();
  std::vector<std::string> chain;
  QWidget* at = w.control<TextField>("First").widget();
  // The focus chain is a ring, so six names mean that the walk has come back to First. The limit
  // of 200 steps ends the loop should too few controls turn up.
  for (int steps = 0; steps < 200 && chain.size() < 6; ++steps) {
    // The ring may also hold widgets that belong to no control. They match nothing and are stepped
    // over, and the box itself is left out since the order of the controls around and inside it is
    // what counts.
    for (const auto& c : w.controls())
      if (c->widget() == at && c->kind() != ControlKind::GroupBox) chain.push_back(c->Name());
    at = at->nextInFocusChain();
  }
  EXPECT_EQ(chain,
            (std::vector<std::string>{"First", "Inner1", "Inner2", "Last", "Stray", "First"}));
}

}  // namespace
}  // namespace vextal::ui::test
