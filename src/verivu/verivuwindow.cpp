/*
 * Supplies the window's layout, finds its controls by name, and turns slider and popup changes
 * into option values. Those values live in the shared globals: a slider handler writes its option
 * first, then the text field from it. The two mobility handlers share one routine, and while the
 * mobilities are coupled each one moves the other's slider. Qbelay_ci silences the pi mobility and
 * repulsion handlers. Leaving without Accept ends in Event_Close, which puts back the state the
 * window found.
 */
#include "verivu/verivuwindow.h"

#include <cmath>

#include "app/globals_access.h"
#include "base/convert.h"
#include "verivu/ci_limits.h"

namespace vextal::verivu {

verivuwindow& verivuwindow::instance() { return ui::implicit_instance<verivuwindow>(); }

// The window keeps one size: the minimum and maximum entries have no effect for the user while
// Resizeable is false.
ui::LayoutRecord verivuwindow::layout() {
  return {{"Title", "verivu Parameterization Assignment Window"},
          {"Width", 743},
          {"Height", 557},
          {"MinWidth", 64},
          {"MinHeight", 64},
          {"MaxWidth", 32000},
          {"MaxHeight", 32000},
          {"Frame", 0},
          {"CloseButton", true},
          {"Resizeable", false},
          {"MinimizeButton", false},
          {"MaximizeButton", false},
          {"FullScreenButton", false},
          {"FullScreen", false},
          {"LiveResize", false},
          {"Composite", false},
          {"MacProcID", 0},
          {"Placement", 0},
          {"Visible", true},
          {"HasBackColor", false},
          {"BackColor", base::Color(0xFFFFFF)},
          {"MenuBarVisible", true}};
}

void verivuwindow::CreateControls() {
  // A group that fails ends the build, and the layer closes the window unshown.
  CreateControls0();
  CreateControls1();
  CreateControls2();
}

// The string is the key the control is found by, so in this and the following accessors it must
// match the name the control was created with.
ui::TextArea& verivuwindow::command_editfield() const {
  return control<ui::TextArea>("command_editfield");
}
ui::Label& verivuwindow::StaticText1() const { return control<ui::Label>("StaticText1"); }
ui::Label& verivuwindow::StaticText2() const { return control<ui::Label>("StaticText2"); }
ui::TextField& verivuwindow::npiatoms_editfield() const {
  return control<ui::TextField>("npiatoms_editfield");
}
ui::Label& verivuwindow::StaticText3() const { return control<ui::Label>("StaticText3"); }
ui::PopupMenu& verivuwindow::pi_system_type_popup() const {
  return control<ui::PopupMenu>("pi_system_type_popup");
}
ui::Label& verivuwindow::StaticText4() const { return control<ui::Label>("StaticText4"); }
ui::PopupMenu& verivuwindow::ground_state_procedure_popup() const {
  return control<ui::PopupMenu>("ground_state_procedure_popup");
}
ui::Label& verivuwindow::StaticText5() const { return control<ui::Label>("StaticText5"); }
ui::PopupMenu& verivuwindow::verivu_hamiltonian_popup() const {
  return control<ui::PopupMenu>("verivu_hamiltonian_popup");
}
ui::Separator& verivuwindow::Separator1() const { return control<ui::Separator>("Separator1"); }
ui::Label& verivuwindow::StaticText6() const { return control<ui::Label>("StaticText6"); }
ui::PopupMenu& verivuwindow::npistar_popup() const {
  return control<ui::PopupMenu>("npistar_popup");
}
// Looked up under the array's own class and returned as its base, so callers need only the index
// to tell the members apart.
ui::PushButton& verivuwindow::cancel_button(int64_t index) const {
  return control<CancelButton>("cancel_button", index);
}
ui::Slider& verivuwindow::pi_mobility_slider() const {
  return control<ui::Slider>("pi_mobility_slider");
}
ui::Label& verivuwindow::StaticText7() const { return control<ui::Label>("StaticText7"); }
ui::TextField& verivuwindow::pi_mobility_editfield() const {
  return control<ui::TextField>("pi_mobility_editfield");
}
ui::Slider& verivuwindow::sigma_mobility_slider() const {
  return control<ui::Slider>("sigma_mobility_slider");
}
ui::Label& verivuwindow::StaticText8() const { return control<ui::Label>("StaticText8"); }
ui::TextField& verivuwindow::sigma_mobility_editfield() const {
  return control<ui::TextField>("sigma_mobility_editfield");
}
ui::CheckBox& verivuwindow::pi_sigma_coupled() const {
  return control<ui::CheckBox>("pi_sigma_coupled");
}
ui::Slider& verivuwindow::rijm_slider() const { return control<ui::Slider>("rijm_slider"); }
ui::Label& verivuwindow::StaticText9() const { return control<ui::Label>("StaticText9"); }
ui::TextField& verivuwindow::rijm_editfield() const {
  return control<ui::TextField>("rijm_editfield");
}
ui::Label& verivuwindow::StaticText10() const { return control<ui::Label>("StaticText10"); }
ui::PopupMenu& verivuwindow::solvent_popup() const {
  return control<ui::PopupMenu>("solvent_popup");
}
ui::Label& verivuwindow::StaticText11() const { return control<ui::Label>("StaticText11"); }
ui::PopupMenu& verivuwindow::repulsion_type_popup() const {
  return control<ui::PopupMenu>("repulsion_type_popup");
}
ui::Slider& verivuwindow::ddod_slider() const { return control<ui::Slider>("ddod_slider"); }
ui::Label& verivuwindow::StaticText12() const { return control<ui::Label>("StaticText12"); }

// The caller names which mobility moved (own) and which may follow (twin), so one body serves both
// directions.
void verivuwindow::mobility_from_slider(ui::Slider& own, ui::TextField& own_field,
                                        double& own_option, ui::Slider& twin,
                                        ui::TextField& twin_field, double& twin_option) {
  // The slider counts hundredths: 57 gives 0.57, and the field reads "0.570".
  own_option = static_cast<double>(own.Value()) / 100;
  own_field.setText(base::format(own_option, "0.000"));
  // Uncoupled, the twin's option, field and slider all keep their values.
  if (!pi_sigma_coupled().Value()) return;
  // The twin's option and field are set before its slider moves, so they already agree when the
  // twin's handler runs. They are also right when that handler returns early, as the pi one does
  // while Qbelay_ci is set.
  twin_option = own_option;
  twin_field.setText(own_field.Text());
  // Raises the twin's handler, which writes the same values and so ends here.
  twin.setValue(slider_hundredths(twin_option));
}

void verivuwindow::pi_mobility_slider_ValueChanged() {
  core::Globals& g = app::globals();
  // While this is set, a programmed move of the slider changes neither option nor field, so
  // whoever sets it must write those directly.
  if (g.Qbelay_ci) return;
  mobility_from_slider(pi_mobility_slider(), pi_mobility_editfield(), g.verivu_pi_mobility,
                       sigma_mobility_slider(), sigma_mobility_editfield(),
                       g.verivu_sigma_mobility);
}

// The same call with the roles swapped. Since Qbelay_ci is not tested, a sigma move during that
// time still writes the sigma option, and the pi option as well while the box is checked.
void verivuwindow::sigma_mobility_slider_ValueChanged() {
  core::Globals& g = app::globals();
  mobility_from_slider(sigma_mobility_slider(), sigma_mobility_editfield(), g.verivu_sigma_mobility,
                       pi_mobility_slider(), pi_mobility_editfield(), g.verivu_pi_mobility);
}

// Rijm has no twin and no Qbelay_ci test, so each change of the slider, programmed or by hand,
// rewrites the option: 240 gives 2.4, shown as "2.400".
void verivuwindow::rijm_slider_ValueChanged() {
  core::Globals& g = app::globals();
  g.verivu_rijm = static_cast<double>(rijm_slider().Value()) / 100;
  rijm_editfield().setText(base::format(g.verivu_rijm, "0.000"));
}

void verivuwindow::repulsion_type_popup_Change() {
  core::Globals& g = app::globals();
  if (g.Qbelay_ci) return;
  const int64_t row = repulsion_type_popup().ListIndex();
  // Rows 0 and 2 read the same, quadratic; no row selected leaves the type alone.
  if (row < 0) return;
  // Row 1 gives 1, and rows 0 and 2 both give 2, so 0 is never stored as a type.
  g.verivu_repulsion_type = row == 0 ? 2 : row;
}

void verivuwindow::cancel_button_Action(ui::PushButton& pressed) {
  (void)pressed;  // every member does the same
  // Closing puts back what the window found, the practice pi system's empty molecule included.
  app::globals().Q_in_verivu_window = false;
  // Nothing on this path sets m_accepted, so the close event does the restoring and no undo is
  // needed here.
  Close();
}

// The close box does not pass through cancel_button_Action, so the restoring and the clearing of
// the flags have to happen here.
void verivuwindow::Event_Close() {
  // Cancel, either button or the close box, leaves the deck and the options as they were.
  if (!m_accepted) restore_state();
  // Both flags are cleared after the restore, so they end up false whatever it put back. A
  // Qbelay_ci left set would keep the pi mobility and repulsion handlers silent in the next
  // showing.
  app::globals().Q_in_verivu_window = false;
  app::globals().Qbelay_ci = false;
}

}  // namespace vextal::verivu
