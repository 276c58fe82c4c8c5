/*
 * Puts up the modal three-button question and carries its answer back to the window that asked.
 * ask() clears the asker's iclear_dialog_selection, points m_asking at that window and blocks in
 * ShowModal. The handlers funnel through answer(), which writes a code into the asker and closes
 * the dialog. The result lives in the asker, not the dialog, so ask() reads nothing from the
 * dialog after it has closed.
 */
#include "dialogs/clear_molecule_dialog.h"

#include <string>

#include "core/main_window_state.h"
#include "dialogs/dialog_records.h"
#include "dialogs/window_record.h"

namespace vextal::dialogs {

clear_molecule_dialog& clear_molecule_dialog::instance() {
  return ui::implicit_instance<clear_molecule_dialog>();
}

// The accessors find a control by the string it was added under in CreateControls0, so both
// spellings, "calcel_button" included, must change together.
ui::Label& clear_molecule_dialog::StaticText1() const { return control<ui::Label>("StaticText1"); }
ui::Label& clear_molecule_dialog::StaticText2() const { return control<ui::Label>("StaticText2"); }
ui::Label& clear_molecule_dialog::StaticText3() const { return control<ui::Label>("StaticText3"); }
ui::Label& clear_molecule_dialog::StaticText4() const { return control<ui::Label>("StaticText4"); }
ui::PushButton& clear_molecule_dialog::calcel_button() const {
  return control<ui::PushButton>("calcel_button");
}
ui::PushButton& clear_molecule_dialog::save_button() const {
  return control<ui::PushButton>("save_button");
}
ui::PushButton& clear_molecule_dialog::clear_button() const {
  return control<ui::PushButton>("clear_button");
}

ui::LayoutRecord clear_molecule_dialog::layout() {
  return document_window("Clear the Molecule with Save Options", 524, 179, true);
}

void clear_molecule_dialog::createControls() { CreateControls0(); }

void clear_molecule_dialog::CreateControls0() {
  add<ui::Label>("StaticText1",
                 label(4, 8, 522, 20, 0, "Please verify that you want to clear the molecule.", 1));
  add<ui::Label>("StaticText2",
                 label(4, 27, 522, 20, 1,
                       "Return to the program without clearing molecule by pressing cancel.", 1));
  add<ui::Label>("StaticText3",
                 label(4, 46, 522, 20, 2,
                       "You can also save the current molecule by pressing \"save and then "
                       "clear\".",
                       1));
  add<ui::Label>("StaticText4",
                 label(4, 64, 522, 20, 3,
                       "or you can clear without saving by pressing \"Yes, Clear Entire "
                       "Molecule\".",
                       1));
  add<ui::PushButton>("calcel_button",
                      push_button(26, 96, 478, 4, "Cancel (return to program without clear)"));
  // Attached only after the add above, because calcel_button() looks the control up by name.
  calcel_button().onAction([this] { calcel_button_Action(); });
  add<ui::PushButton>("save_button",
                      push_button(26, 122, 478, 5, "Save Molecule in File and then Clear"));
  save_button().onAction([this] { save_button_Action(); });
  add<ui::PushButton>("clear_button",
                      push_button(26, 149, 478, 6, "Yes, Clear the Entire Molecule"));
  clear_button().onAction([this] { clear_button_Action(); });
}

// Stores the code before closing, since ask() reads the field once ShowModal returns. A dialog
// built through instance() alone has no asker; its buttons then only close it.
void clear_molecule_dialog::answer(int64_t code) {
  if (m_asking) m_asking->iclear_dialog_selection = code;
  Close();
}

void clear_molecule_dialog::calcel_button_Action() { answer(0); }
void clear_molecule_dialog::save_button_Action() { answer(1); }
void clear_molecule_dialog::clear_button_Action() { answer(2); }

int64_t clear_molecule_dialog::ask(core::MainWindowState& asking) {
  // Without this reset, a 1 or 2 left by an earlier question would come back when the close box is
  // used.
  asking.iclear_dialog_selection = 0;
  clear_molecule_dialog& d = instance();
  // Must precede ShowModal, during which the handlers use it; a dialog that was already open is
  // pointed at the new asker here.
  d.m_asking = &asking;
  d.ShowModal();
  return asking.iclear_dialog_selection;
}

}  // namespace vextal::dialogs
