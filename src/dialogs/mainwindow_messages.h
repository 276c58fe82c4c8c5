#pragma once
// Draw/Define > "Add or clear messages": the two canvas messages edited in their window.

namespace vextal::app {

class MainWindow;

class MainWindowMessages {
 public:
  /// Shows the messages editor for this window; once it has closed, the canvas is drawn again
  /// while a molecule is shown. Answers true.
  bool add_clear_messages_Action();

 private:
  MainWindow& self();
};

}  // namespace vextal::app
