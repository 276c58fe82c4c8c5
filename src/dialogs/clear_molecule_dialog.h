#pragma once
// "Clear the Molecule with Save Options": the question the clear commands ask before the molecule
// goes. Each button leaves its answer with the window that asked (0 return without clearing, 1
// save and then clear, 2 clear without saving) and closes the dialog; the close box answers 0.

#include <cstdint>

#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::core {
struct MainWindowState;
}

namespace vextal::dialogs {

class clear_molecule_dialog : public ui::Window {
 public:
  /// The open dialog, else a new one built now.
  static clear_molecule_dialog& instance();

  ui::Label& StaticText1() const;
  ui::Label& StaticText2() const;
  ui::Label& StaticText3() const;
  ui::Label& StaticText4() const;
  ui::PushButton& calcel_button() const;
  ui::PushButton& save_button() const;
  ui::PushButton& clear_button() const;

  void calcel_button_Action();
  void save_button_Action();
  void clear_button_Action();

  /// Shows the dialog modally for the window that asks; its `iclear_dialog_selection` is 0 first,
  /// so a close without a button counts as Cancel. Answers that value.
  static int64_t ask(core::MainWindowState& asking);

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override;

 private:
  void CreateControls0();
  void answer(int64_t code);
  core::MainWindowState* m_asking = nullptr;
};

}  // namespace vextal::dialogs
