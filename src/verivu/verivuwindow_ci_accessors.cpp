// The accessors of the MNDO-CI set-up window's second and third control groups.

#include "ui/controls.h"
#include "verivu/verivuwindow.h"

namespace vextal::verivu {

// Each accessor looks up one control of the window by its name, and for the control groups by an
// index as well, and returns it as a typed reference. Name and type have to agree with those
// passed to add in CreateControls1 and CreateControls2, so an accessor is of use once its control
// has been added there. The creating code calls the accessors right after add to bind handlers,
// and the opening code reads and fills the window through them. The functions are const, yet the
// reference they return lets the caller change the control.
ui::TextField& verivuwindow::ddod_editfield() const {
  return control<ui::TextField>("ddod_editfield");
}
ui::Label& verivuwindow::StaticText13() const { return control<ui::Label>("StaticText13"); }
ui::TextField& verivuwindow::eci_editfield() const {
  return control<ui::TextField>("eci_editfield");
}
ui::Slider& verivuwindow::singles_slider() const { return control<ui::Slider>("singles_slider"); }
ui::Label& verivuwindow::StaticText14() const { return control<ui::Label>("StaticText14"); }
ui::TextField& verivuwindow::singles_field() const {
  return control<ui::TextField>("singles_field");
}
ui::Slider& verivuwindow::doubles_slider() const { return control<ui::Slider>("doubles_slider"); }
ui::Label& verivuwindow::StaticText15() const { return control<ui::Label>("StaticText15"); }
ui::TextField& verivuwindow::doubles_field() const {
  return control<ui::TextField>("doubles_field");
}
ui::CheckBox& verivuwindow::fullcisd_checkbox() const {
  return control<ui::CheckBox>("fullcisd_checkbox");
}
ui::Slider& verivuwindow::n_occupied_slider() const {
  return control<ui::Slider>("n_occupied_slider");
}
ui::Label& verivuwindow::StaticText16() const { return control<ui::Label>("StaticText16"); }
ui::TextField& verivuwindow::n_occupied_editfield() const {
  return control<ui::TextField>("n_occupied_editfield");
}
ui::Slider& verivuwindow::n_unoccupied_slider() const {
  return control<ui::Slider>("n_unoccupied_slider");
}
ui::Label& verivuwindow::StaticText17() const { return control<ui::Label>("StaticText17"); }
ui::TextField& verivuwindow::n_unoccupied_editfield() const {
  return control<ui::TextField>("n_unoccupied_editfield");
}
ui::CheckBox& verivuwindow::orbitals_coupled() const {
  return control<ui::CheckBox>("orbitals_coupled");
}
ui::TextArea& verivuwindow::helpfield() const { return control<ui::TextArea>("helpfield"); }
ui::PushButton& verivuwindow::accept_and_exit() const {
  return control<ui::PushButton>("accept_and_exit");
}
// The lookup uses the group's own type, while callers see a plain check box. Indexes run from 1 to
// 4: CreateControls1 adds 1 and 4, CreateControls2 adds 2 and 3, so a loop over all four has to
// wait for both.
ui::CheckBox& verivuwindow::n_orbital_atom(int64_t index) const {
  return control<NOrbitalAtom>("n_orbital_atom", index);
}
ui::PopupMenu& verivuwindow::charge_popup() const { return control<ui::PopupMenu>("charge_popup"); }
ui::Timer& verivuwindow::update_timer() const { return control<ui::Timer>("update_timer"); }
ui::PushButton& verivuwindow::recommend_button() const {
  return control<ui::PushButton>("recommend_button");
}
ui::PopupMenu& verivuwindow::hamiltonian_popup() const {
  return control<ui::PopupMenu>("hamiltonian_popup");
}
ui::Label& verivuwindow::StaticText18() const { return control<ui::Label>("StaticText18"); }
ui::PopupMenu& verivuwindow::hab_option_popup() const {
  return control<ui::PopupMenu>("hab_option_popup");
}
// Index 0 is the "extra occupied:" label and index 1 the "extra unoccupied:" label. Unlike the
// orbital atoms, this group counts from 0.
ui::Label& verivuwindow::extra_text(int64_t index) const {
  return control<ExtraText>("extra_text", index);
}
ui::PopupMenu& verivuwindow::x_unoc_popup() const { return control<ui::PopupMenu>("x_unoc_popup"); }
ui::PopupMenu& verivuwindow::CI_options_popup() const {
  return control<ui::PopupMenu>("CI_options_popup");
}
ui::CheckBox& verivuwindow::no_coupled_triplets() const {
  return control<ui::CheckBox>("no_coupled_triplets");
}
// Index 1 stands beside the pi mobility field and index 2 beside the sigma mobility field.
ui::UpDownArrows& verivuwindow::mobility_arrows(int64_t index) const {
  return control<MobilityArrows>("mobility_arrows", index);
}
// Index 1 stands beside the singles field and index 2 beside the doubles field, so 0 names no
// arrows here.
ui::UpDownArrows& verivuwindow::nci_arrows(int64_t index) const {
  return control<NciArrows>("nci_arrows", index);
}
ui::UpDownArrows& verivuwindow::rijm_arrows() const {
  return control<ui::UpDownArrows>("rijm_arrows");
}
ui::UpDownArrows& verivuwindow::ddod_arrows() const {
  return control<ui::UpDownArrows>("ddod_arrows");
}
ui::UpDownArrows& verivuwindow::eci_mult_arrows() const {
  return control<ui::UpDownArrows>("eci_mult_arrows");
}
ui::PopupMenu& verivuwindow::x_occ_popup() const { return control<ui::PopupMenu>("x_occ_popup"); }
ui::CheckBox& verivuwindow::version47_checkbox() const {
  return control<ui::CheckBox>("version47_checkbox");
}

}  // namespace vextal::verivu
