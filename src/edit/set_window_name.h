#pragma once
// "Set/Change Window Name": names the main window (name 0) and slots 1 to 4 of the main
// window. Turn a radio button on, type the name, press Change; Exit or the close box ends the
// dialog, and the command that opened it brings the title and the slot captions up to date.

#include <cstdint>

#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::app {
class MainWindow;
}  // namespace vextal::app

namespace vextal::edit {

class set_window_name : public ui::Window {
 public:
  /// The open dialog, else a new one built now; it names the slots of `main`, the window whose
  /// command opened it (one open for another window is closed first).
  static set_window_name& instance(app::MainWindow& main);
  explicit set_window_name(app::MainWindow& main) : m_main(main) {}

  ui::TextField& new_name() const;
  ui::PushButton& exit_button() const;
  ui::PushButton& change_button() const;
  ui::Label& StaticText1() const;
  ui::Label& StaticText2() const;
  ui::Label& StaticText3() const;
  ui::Label& StaticText4() const;
  ui::Label& StaticText5() const;
  ui::GroupBox& GroupBox1() const;
  /// Member 0 (the main window) to 4 (slot 4) of the one radio group in GroupBox1.
  ui::RadioButton& window_name_button(int64_t index) const;

  /// The checked member's name becomes new_name's text, exactly as typed; then every member's
  /// caption follows its name. A failure shows "exception with j=" and the pass it reached.
  void change_button_Action();
  void exit_button_Action();
  /// The five captions from the default main window's names.
  void Event_Open() override;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override;

 private:
  app::MainWindow& m_main;
  void CreateControls0();
  void show_names();
};

}  // namespace vextal::edit
