#pragma once
// A main window for the tests: built and shown offscreen, closed when the test ends. The
// molecule is the process's one, emptied for each window.

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "ui/window.h"

namespace vextal::app::test {

class TestWindow {
 public:
  TestWindow() : m_w(make()) {}
  ~TestWindow() { m_w.Close(); }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  MainWindow& operator*() const { return m_w; }
  MainWindow* operator->() const { return &m_w; }

 private:
  static MainWindow& make() {
    core::Globals& g = globals();
    g.natoms = 0;
    g.Qselected = false;
    return ui::make_window<MainWindow>();
  }
  MainWindow& m_w;
};

}  // namespace vextal::app::test
