/*
 * Gives the control tests a window full of real Qt widgets and a way to send those widgets mouse
 * events. Building the window runs createControls, which adds the controls from layout records and
 * keeps their addresses in public pointers, so the pointers are null until build() has run. The
 * fixture builds and shows a window before each test and drops it afterwards, so control state
 * does not pass from one test to the next. The mouse helpers take a control's widget and share one
 * function that delivers the event before it returns, so a test can check the effect on its next
 * line.
 */
#pragma once
// A window holding one control of every kind, built from layout records, and helpers to drive
// the Qt widgets behind the controls as a user would.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "support/ui_scripts.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::test {

// The pointers only borrow the controls: nothing here deletes through them, and they must not be
// used once the window is gone.
class ControlsWindow : public ui::Window {
 public:
  ui::Label* label = nullptr;
  ui::TextField* field = nullptr;
  ui::TextArea* area = nullptr;
  ui::PushButton* button = nullptr;
  ui::CheckBox* check = nullptr;
  ui::RadioButton* rotate = nullptr;  // rotate and select: the window's own group
  ui::RadioButton* select = nullptr;
  ui::RadioButton* mopac = nullptr;  // mopac and gauss: the group box's group
  ui::RadioButton* gauss = nullptr;
  ui::PopupMenu* popup = nullptr;
  ui::Slider* slider = nullptr;
  ui::ProgressBar* progress = nullptr;
  ui::Canvas* canvas = nullptr;
  ui::ImageWell* well0 = nullptr;
  ui::ImageWell* well1 = nullptr;
  ui::GroupBox* box = nullptr;
  ui::Line* line = nullptr;
  ui::Rectangle* rect = nullptr;
  ui::Separator* separator = nullptr;
  ui::UpDownArrows* arrows = nullptr;
  ui::Timer* timer = nullptr;

 protected:
  // Visible is false here, so showing the window is left to an explicit Show() after build().
  ui::LayoutRecord layout() override {
    return {{"Title", "Controls"}, {"Width", 640}, {"Height", 480}, {"Visible", false}};
  }

  void createControls() override {
    using R = ui::LayoutRecord;
    // Added ahead of the radio buttons that name it as InitialParent, so the parent exists by the
    // time they are added.
    box = &add<ui::GroupBox>(
        "GroupBox1",
        R{{"Left", 300}, {"Top", 10}, {"Width", 200}, {"Height", 90}, {"Caption", ""}});
    label = &add<ui::Label>("caption", R{{"Left", 10},
                                         {"Top", 10},
                                         {"Width", 80},
                                         {"Height", 20},
                                         {"Text", "Atoms:"},
                                         {"TextAlign", 2},
                                         {"Bold", true}});
    field = &add<ui::TextField>("field", R{{"Left", 100},
                                           {"Top", 10},
                                           {"Width", 80},
                                           {"Height", 22},
                                           {"Text", "12"},
                                           {"Alignment", 2}});
    // Both lines end in CR, the second one too, so the text is 16 characters long and the widget
    // shows an empty line after it.
    area = &add<ui::TextArea>("area", R{{"Left", 10},
                                        {"Top", 40},
                                        {"Width", 280},
                                        {"Height", 120},
                                        {"Text", "C 0 0 0\rH 1 0 0\r"},
                                        {"TextFont", "Monaco"},
                                        {"TextSize", 9.0}});
    // Qt takes a single ampersand in button text as a mnemonic mark, so this caption has to reach
    // the widget with it doubled to appear as written.
    button = &add<ui::PushButton>("button", R{{"Left", 10},
                                              {"Top", 170},
                                              {"Width", 120},
                                              {"Height", 22},
                                              {"Caption", "Update & CleanUp"}});
    check = &add<ui::CheckBox>("check", R{{"Left", 140},
                                          {"Top", 170},
                                          {"Width", 100},
                                          {"Height", 22},
                                          {"Caption", "Labels"},
                                          {"Value", true}});
    // On at the same time as gauss below, which works only because the two belong to different
    // groups.
    rotate = &add<ui::RadioButton>("rotate_button", R{{"Left", 10},
                                                      {"Top", 200},
                                                      {"Width", 80},
                                                      {"Height", 22},
                                                      {"Caption", "Rotate"},
                                                      {"Value", true}});
    select = &add<ui::RadioButton>(
        "select_button",
        R{{"Left", 100}, {"Top", 200}, {"Width", 80}, {"Height", 22}, {"Caption", "Select"}});
    mopac = &add<ui::RadioButton>("mopac", R{{"Left", 310},
                                             {"Top", 30},
                                             {"Width", 80},
                                             {"Height", 22},
                                             {"Caption", "MOPAC"},
                                             {"InitialParent", "GroupBox1"}});
    // The parent's name differs in case from the box's own "GroupBox1", so sharing a group with
    // mopac depends on a lookup that ignores case.
    gauss = &add<ui::RadioButton>("gauss", R{{"Left", 310},
                                             {"Top", 60},
                                             {"Width", 80},
                                             {"Height", 22},
                                             {"Caption", "Gaussian"},
                                             {"InitialParent", "groupbox1"},
                                             {"Value", true}});
    // The rows are parted by CR, LF and CR LF in turn, and the third holds just two spaces, so the
    // row count depends on how line ends and blank rows are treated.
    popup = &add<ui::PopupMenu>("popup", R{{"Left", 10},
                                           {"Top", 230},
                                           {"Width", 120},
                                           {"Height", 22},
                                           {"InitialValue", "am1\rpm3\n  \r\nmndo"},
                                           {"ListIndex", 1}});
    // The range starts below zero, so value and offset differ: 30 lies 210 above the minimum of
    // -180.
    slider = &add<ui::Slider>("slider", R{{"Left", 10},
                                          {"Top", 260},
                                          {"Width", 180},
                                          {"Height", 20},
                                          {"Minimum", -180},
                                          {"Maximum", 180},
                                          {"Value", 30},
                                          {"PageStep", 4},
                                          {"LiveScroll", true}});
    // 10 of 50 is one fifth of the bar, so a value taken as a percentage would show up as wrong.
    progress = &add<ui::ProgressBar>("progress", R{{"Left", 10},
                                                   {"Top", 290},
                                                   {"Width", 180},
                                                   {"Height", 12},
                                                   {"Maximum", 50},
                                                   {"Value", 10}});
    canvas = &add<ui::Canvas>(
        "canvas",
        R{{"Left", 300}, {"Top", 120}, {"Width", 200}, {"Height", 150}, {"AcceptFocus", true}});
    // Both wells carry the same name and are told apart by the index passed last, 0 and 1.
    well0 = &add<ui::ImageWell>("imagewellset",
                                R{{"Left", 10}, {"Top", 310}, {"Width", 32}, {"Height", 32}}, 0);
    well1 = &add<ui::ImageWell>("imagewellset",
                                R{{"Left", 50}, {"Top", 310}, {"Width", 32}, {"Height", 32}}, 1);
    // Runs from the lower right to the upper left, so its bounds need the smaller of each pair:
    // left 100, top 380, 100 wide and 20 high.
    line = &add<ui::Line>("line", R{{"X1", 200}, {"Y1", 400}, {"X2", 100}, {"Y2", 380}});
    rect = &add<ui::Rectangle>(
        "Rectangle1",
        R{{"Left", 520}, {"Top", 10}, {"Width", 100}, {"Height", 60}, {"FillColor", 0xEEEEEE}});
    separator =
        &add<ui::Separator>("sep", R{{"Left", 520}, {"Top", 80}, {"Width", 4}, {"Height", 100}});
    arrows = &add<ui::UpDownArrows>("arrows",
                                    R{{"Left", 520}, {"Top", 200}, {"Width", 16}, {"Height", 24}});
    // Mode 0 keeps the timer off, so it does not tick until a test sets another mode; the period
    // is in milliseconds.
    timer = &add<ui::Timer>("timer", R{{"Mode", 0}, {"Period", 5}});
  }
};

/// Each test gets a fresh window, built and shown.
class ControlsTest : public ::testing::Test {
 protected:
  // A derived fixture that changes global state, such as the timers' clock, does so before calling
  // this, so that the window is built under it.
  void SetUp() override {
    win = std::make_unique<ControlsWindow>();
    win->build();
    win->Show();
  }
  // Destroying the window here, not in the destructor, lets a derived TearDown restore global
  // state after the window is gone.
  void TearDown() override { win.reset(); }

  std::unique_ptr<ControlsWindow> win;
};

// button is the one whose state changes with this event, and held is the set that is down once it
// has happened.
inline void send_mouse(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButton button,
                       Qt::MouseButtons held) {
  const QPointF local(x, y);
  QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
  // sendEvent runs the handlers before returning and does not take ownership, so the event can
  // live on the stack; postEvent would need it on the heap.
  QCoreApplication::sendEvent(w, &e);
}

inline void press(QWidget* w, int x, int y) {
  send_mouse(w, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
}
// A move changes no button, hence NoButton, while the held set still has the left one; call press
// first, as a user would.
inline void drag(QWidget* w, int x, int y) {
  send_mouse(w, QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton);
}
// The left button is named as the cause but is already missing from the held set, as Qt reports a
// release.
inline void release(QWidget* w, int x, int y) {
  send_mouse(w, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
}
// With no button down, Qt passes a move on only to a widget that has mouse tracking switched on.
inline void hover(QWidget* w, int x, int y) {
  send_mouse(w, QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton);
}

}  // namespace vextal::test
