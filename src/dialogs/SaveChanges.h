#pragma once
// The question "Save changes before closing?" that both close paths of a main window ask while
// its deck has unsaved edits. Each button writes its caption into ButtonPressed and hides the
// dialog; the caller reads the answer and closes the dialog, except after "Cancel", which keeps
// the same hidden dialog for the next question.

#include <string>

#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::dialogs {

class SaveChanges : public ui::Window {
 public:
  /// The open dialog (hidden ones too), else a new one built now.
  static SaveChanges& instance();

  ui::PushButton& PushButton1() const;
  ui::PushButton& PushButton2() const;
  ui::PushButton& PushButton3() const;
  ui::Canvas& Canvas1() const;
  ui::Label& StaticText1() const;

  void PushButton1_Action();
  void PushButton2_Action();
  void PushButton3_Action();
  void Canvas1_Paint(ui::Graphics& g);

  /// The caption of the button pressed last; empty in a new dialog.
  std::string ButtonPressed;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override;

 private:
  void CreateControls0();
};

/// Shows the dialog modally and answers its ButtonPressed. The dialog is closed afterwards unless
/// the answer was "Cancel" (compared ignoring case).
std::string ask_save_changes();

}  // namespace vextal::dialogs
