#pragma once
// "Add or Delete Messages": edits the two messages drawn on the canvas of the window whose
// command opened it. The texts reach that window when the editor closes (Done or the close
// box); the Delete, Flip and Revert buttons set its hide flags at once.

#include <array>
#include <cstdint>
#include <string>

#include "dialogs/canvas_messages.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::core {
struct MainWindowState;
}

namespace vextal::dialogs {

class set_messages : public ui::Window {
 public:
  /// The open editor, else a new one built now.
  static set_messages& instance();
  /// Builds the editor for the window `owner`, shows it modally and returns once it has closed.
  static void edit_messages_of(core::MainWindowState& owner);

  ui::Label& StaticText1() const;
  ui::TextArea& message(int64_t index) const;
  ui::Label& StaticText2() const;
  ui::Label& StaticText3() const;
  ui::PushButton& delete_button(int64_t index) const;
  ui::PushButton& flip_button() const;
  ui::PushButton& done_button() const;
  ui::PushButton& revert_button() const;

  void delete_button_Action(int64_t index);
  void flip_button_Action();
  void done_button_Action();
  void revert_button_Action();

  void Event_Open() override;
  void Event_Close() override;

  /// The two texts as the editor opened (elements 1 and 2; element 0 unused).
  std::array<std::string, 3> sav;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override;

 private:
  void CreateControls0();
  MessageEdit current() const;
  void show(const MessageEdit& e);
  core::MainWindowState* m_owner = nullptr;
};

}  // namespace vextal::dialogs
