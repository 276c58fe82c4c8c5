#pragma once
// The MNDO-CI set-up window: a few questions about the pi system, the MNDO-CI parameters with
// their sliders, and the two keyword lines that follow them. Shown modally by "Setup verivu
// parameterization"; each showing is a new window built from its layout.
//
// Controls are made in three groups: the questions and the first parameters (CreateControls0),
// then the help area, the charge, orbital and CI controls (CreateControls1), then the arrows
// and the rest (CreateControls2).

#include <cstdint>

#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::verivu {

class verivuwindow : public ui::Window {
 public:
  /// The members of the cancel_button array, told apart by their index; every member shares
  /// the array's handlers.
  class CancelButton : public ui::PushButton {
   public:
    using ui::PushButton::PushButton;
  };

  /// The open window, or a new one built now from its layout.
  static verivuwindow& instance();

  ui::TextArea& command_editfield() const;
  ui::Label& StaticText1() const;
  ui::Label& StaticText2() const;
  ui::TextField& npiatoms_editfield() const;
  ui::Label& StaticText3() const;
  ui::PopupMenu& pi_system_type_popup() const;
  ui::Label& StaticText4() const;
  ui::PopupMenu& ground_state_procedure_popup() const;
  ui::Label& StaticText5() const;
  ui::PopupMenu& verivu_hamiltonian_popup() const;
  ui::Separator& Separator1() const;
  ui::Label& StaticText6() const;
  ui::PopupMenu& npistar_popup() const;
  ui::PushButton& cancel_button(int64_t index) const;
  ui::Slider& pi_mobility_slider() const;
  ui::Label& StaticText7() const;
  ui::TextField& pi_mobility_editfield() const;
  ui::Slider& sigma_mobility_slider() const;
  ui::Label& StaticText8() const;
  ui::TextField& sigma_mobility_editfield() const;
  ui::CheckBox& pi_sigma_coupled() const;
  ui::Slider& rijm_slider() const;
  ui::Label& StaticText9() const;
  ui::TextField& rijm_editfield() const;
  ui::Label& StaticText10() const;
  ui::PopupMenu& solvent_popup() const;
  ui::Label& StaticText11() const;
  ui::PopupMenu& repulsion_type_popup() const;
  ui::Slider& ddod_slider() const;
  ui::Label& StaticText12() const;

  // Help texts for the question and parameter controls; they go into the help area.
  void verivu_hamiltonian_popup_MouseEnter() {}
  void npistar_popup_MouseEnter() {}
  void cancel_button_MouseEnter(ui::PushButton& entered) { (void)entered; }
  void solvent_popup_MouseEnter() {}
  void pi_mobility_slider_MouseEnter() {}
  void sigma_mobility_slider_MouseEnter() {}
  void pi_sigma_coupled_MouseEnter() {}
  void rijm_slider_MouseEnter() {}
  void repulsion_type_popup_MouseEnter() {}
  void ddod_slider_MouseEnter() {}

  // Answers to the questions and the options that reach further controls.
  void verivu_hamiltonian_popup_Change() {}
  void npistar_popup_Change() {}
  void solvent_popup_Change() {}
  void ddod_slider_ValueChanged() {}

  /// The pi mobility is the slider's value in hundredths; while the mobilities are coupled the
  /// sigma mobility, its field and its slider follow. Does nothing while Qbelay_ci is set.
  void pi_mobility_slider_ValueChanged();
  /// The same for the sigma mobility (the pi one follows when coupled), also while Qbelay_ci is
  /// set.
  void sigma_mobility_slider_ValueChanged();
  /// Rijm is the slider's value in hundredths, shown in rijm_editfield.
  void rijm_slider_ValueChanged();
  /// The row is the repulsion type (1 linear, 2 quadratic); row 0 is quadratic as well. Does
  /// nothing while Qbelay_ci is set.
  void repulsion_type_popup_Change();
  /// Every member: the practice molecule, when the window holds one, is cleared; the window
  /// closes without writing anything.
  void cancel_button_Action(ui::PushButton& pressed);
  /// However the window closed, it is no longer open for the keyword lines.
  void Event_Close() override;

  /// The window holds a practice pi system of its own, which leaving it clears again.
  bool Qpractice = false;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override { CreateControls(); }

 private:
  void CreateControls();
  void CreateControls0();
  void CreateControls1() {}
  void CreateControls2() {}
  /// One mobility set from its slider, with its field; the twin follows while coupled.
  void mobility_from_slider(ui::Slider& own, ui::TextField& own_field, double& own_option,
                            ui::Slider& twin, ui::TextField& twin_field, double& twin_option);
};

}  // namespace vextal::verivu
