#pragma once
// A small window built from layout records, and the application object of the test binary.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "support/hand_clock.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/window.h"

namespace vextal::ui::test {

using vextal::test::HandClock;

/// Title "Test", content 400 x 300 (min 100 x 80), with a label, a button, a two-member field
/// array and one control per edge-lock combination. Every event it sees goes into `log`.
class TestWindow : public Window {
 public:
  explicit TestWindow(bool visible = true) : m_visible(visible) {}

  std::vector<std::string> log;
  std::function<bool()> cancel_close;  // the answer of Event_CancelClose
  std::function<void()> on_resized;
  std::vector<std::pair<int64_t, int64_t>> mouse_moves;

  Label& caption() const { return control<Label>("Caption1"); }

 protected:
  LayoutRecord layout() override {
    return {{"Title", "Test"},      {"Width", 400},     {"Height", 300},
            {"MinWidth", 100},      {"MinHeight", 80},  {"Resizeable", true},
            {"Visible", m_visible}, {"DataSource", ""}, {"MacProcID", 0}};
  }

  void createControls() override {
    log.push_back("CreateControls");
    Label& first = add<Label>(
        "Caption1", {{"Left", 10}, {"Top", 10}, {"Width", 120}, {"Height", 20}, {"Text", "first"}});
    // Made first, opened after the last control exists.
    first.onOpen([this] {
      log.push_back(std::string("Caption1.Open sees n_input(2): ") +
                    (findControl("N_INPUT", 2) ? "yes" : "no"));
    });
    add<PushButton>("OK",
                    {{"Left", 10}, {"Top", 40}, {"Width", 80}, {"Height", 24}, {"Caption", "OK"}});
    for (int64_t i = 1; i <= 2; ++i) {
      TextField& f = add<TextField>(
          "n_input", {{"Left", 10 + 60 * (i - 1)}, {"Top", 70}, {"Width", 50}, {"Height", 22}}, i);
      f.onOpen([this, i] { log.push_back("n_input(" + std::to_string(i) + ").Open"); });
    }
    // Locks: none, right, left+right, bottom, top+bottom, all four.
    add<Label>("lock_none", lock_record(false, false, false, false));
    add<Label>("lock_right", lock_record(false, false, true, false));
    add<Label>("lock_left_right", lock_record(true, false, true, false));
    add<Label>("lock_bottom", lock_record(false, false, false, true));
    add<Label>("lock_top_bottom", lock_record(false, true, false, true));
    add<Label>("lock_all", lock_record(true, true, true, true));
  }

  void addMenuHandlers() override { log.push_back("AddMenuHandlers"); }
  void Event_Open() override { log.push_back("Open"); }
  bool Event_CancelClose(bool) override {
    log.push_back("CancelClose");
    return cancel_close ? cancel_close() : false;
  }
  void Event_Close() override { log.push_back("Close"); }
  void Event_Resizing() override { log.push_back("Resizing"); }
  void Event_Resized() override {
    const Label& l = control<Label>("lock_left_right");
    log.push_back("Resized, lock_left_right width " + std::to_string(l.Width()));
    if (on_resized) on_resized();
  }
  void Event_MouseMove(int64_t x, int64_t y) override { mouse_moves.emplace_back(x, y); }

 private:
  static LayoutRecord lock_record(bool l, bool t, bool r, bool b) {
    return {{"Left", 200},  {"Top", 150},     {"Width", 50},     {"Height", 40}, {"LockLeft", l},
            {"LockTop", t}, {"LockRight", r}, {"LockBottom", b}, {"TabIndex", 3}};
  }
  bool m_visible;
};

/// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  int count = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count;
    return false;
  }
};

/// Runs the deletions the layer deferred (no event loop runs between the steps of a test).
inline void run_deferred_deletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace vextal::ui::test
