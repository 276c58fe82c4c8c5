// Closing a main window frees what it held: its menu bar mirror and the Qt actions in it, its
// timers, its pictures and widgets, its place in the window registry. A session that opens and
// closes windows all afternoon must not make every later menu change slower.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "mainwindow_support.h"
#include "ui/event_loop.h"
#include "ui/menu.h"
#include "ui/picture.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace vextal::app {
namespace {

struct Census {
  std::size_t mirrors, windows, listed, timers, pictures, widgets, actions;
  bool operator==(const Census&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Census& c) {
  return o << c.mirrors << " mirrors, " << c.windows << " windows, " << c.listed << " listed, "
           << c.timers << " timers, " << c.pictures << " pictures, " << c.widgets << " widgets, "
           << c.actions << " actions";
}

// What the event loop does once control returns to it between two commands: handle what is
// pending and delete what closing left for it.
void event_loop_pass() {
  ui::do_events();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Census census() {
  event_loop_pass();
  std::size_t actions = 0;
  const QWidgetList widgets = QApplication::allWidgets();
  for (const QWidget* w : widgets)
    actions += static_cast<std::size_t>(
        w->findChildren<QAction*>(Qt::FindDirectChildrenOnly).size());
  return {ui::detail::mirror_count(),
          ui::detail::live_window_count(),
          ui::window_list().size(),
          ui::detail::live_timer_count(),
          ui::detail::live_picture_count(),
          static_cast<std::size_t>(widgets.size()),
          actions};
}

// The actions of the window's Qt menu bar whose caption begins with text.
std::vector<QPointer<QAction>> actions_shown(MainWindow& w, const QString& text) {
  std::vector<QPointer<QAction>> out;
  auto* frame = qobject_cast<QMainWindow*>(w.frame());
  if (!frame || !frame->menuWidget()) return out;
  for (QAction* a : frame->menuWidget()->findChildren<QAction*>())
    if (a->text().startsWith(text)) out.emplace_back(a);
  return out;
}

class WindowTeardown : public ::testing::Test {
 protected:
  void SetUp() override {
    save_text = Menu().find("FileSave")->Text();
    close_text = Menu().find("FileClose")->Text();
  }
  void TearDown() override {
    Menu().find("FileSave")->setText(save_text);
    Menu().find("FileClose")->setText(close_text);
    Menu().find("FileClose")->setChecked(false);
    event_loop_pass();
  }
  std::string save_text, close_text;
};

TEST_F(WindowTeardown, TwoHundredWindowsOpenedAndClosedLeaveNothingBehind) {
  { test::TestWindow first; }  // what the first window makes once for the whole process
  const Census before = census();
  Census open{};
  for (int i = 0; i < 200; ++i) {
    test::TestWindow w;
    // Each window changes the shared bar and starts a timer, as a session's windows do.
    Menu().find("FileSave")->setText("Save " + std::to_string(i));
    Menu().find("FileClose")->setChecked(i % 2 == 0);
    w->redraw_timer().setMode(2);
    ASSERT_EQ(ui::detail::mirror_count(), before.mirrors + 1) << i;
    if (i == 199) open = census();
    event_loop_pass();
  }
  const Census after = census();
  EXPECT_EQ(after, before);
  std::ostringstream counts;
  counts << "before: " << before << "; the last window open: " << open
         << "; after 200 windows: " << after;
  RecordProperty("counts", counts.str());
}

TEST_F(WindowTeardown, AMenuChangeInTheLastWindowReachesOnlyItsMirror) {
  const std::size_t mirrors = ui::detail::mirror_count();
  Menu().find("FileSave")->setText("Save before");
  // Closed, and not yet deleted: no event loop pass runs until the end.
  std::vector<QPointer<QAction>> closed_actions;
  for (int i = 0; i < 5; ++i) {
    test::TestWindow w;
    for (const QPointer<QAction>& a : actions_shown(*w, "Save before"))
      closed_actions.push_back(a);
  }
  ASSERT_EQ(closed_actions.size(), 5u);
  test::TestWindow last;
  EXPECT_EQ(ui::detail::mirror_count(), mirrors + 1);

  Menu().find("FileSave")->setText("Save after");
  EXPECT_EQ(actions_shown(*last, "Save after").size(), 1u);
  for (const QPointer<QAction>& a : closed_actions) {
    if (a) {
      EXPECT_TRUE(a->text().startsWith("Save before")) << a->text().toStdString();
    }
  }
}

}  // namespace
}  // namespace vextal::app
