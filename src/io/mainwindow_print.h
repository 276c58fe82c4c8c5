#pragma once
// The main window's Page Setup and Print commands. The page settings a confirmed Page Setup
// chose stay with this window only (MainWindowState::PageSetup) and are never written to a
// file. Print puts the deck on paper at 8 points in the text area's font, in blocks of 540 by
// 720 points, one per page; the text area itself keeps its size. Each answers false.

namespace vextal::app {

class MainWindow;

class MainWindowPrint {
 public:
  bool FilePageSetup_Action();
  bool FilePrint_Action();

 private:
  MainWindow& self();
};

}  // namespace vextal::app
