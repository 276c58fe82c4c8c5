#pragma once
// The MNDO-CI set-up window: a few questions about the pi system, the MNDO-CI parameters with
// their sliders, and the two keyword lines that follow them. Shown modally by "Setup verivu
// parameterization"; each showing is a new window built from its layout.
//
// Controls are made in three groups: the questions and the first parameters (CreateControls0),
// then the help area, the charge, orbital and CI controls (CreateControls1), then the arrows
// and the rest (CreateControls2).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/controls.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace vextal::app {
class MainWindow;
}  // namespace vextal::app

namespace vextal::verivu {

class verivuwindow : public ui::Window {
 public:
  /// The members of the cancel_button array, told apart by their index; every member shares
  /// the array's handlers.
  class CancelButton : public ui::PushButton {
   public:
    using ui::PushButton::PushButton;
  };

  /// The array members of the orbital atom boxes, the sigma captions and the two kinds of
  /// arrows, made with their index.
  class NOrbitalAtom : public ui::CheckBox {
   public:
    using ui::CheckBox::CheckBox;
  };
  class ExtraText : public ui::Label {
   public:
    using ui::Label::Label;
  };
  class MobilityArrows : public ui::UpDownArrows {
   public:
    using ui::UpDownArrows::UpDownArrows;
  };
  class NciArrows : public ui::UpDownArrows {
   public:
    using ui::UpDownArrows::UpDownArrows;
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

  ui::TextField& ddod_editfield() const;
  ui::Label& StaticText13() const;
  ui::TextField& eci_editfield() const;
  ui::Slider& singles_slider() const;
  ui::Label& StaticText14() const;
  ui::TextField& singles_field() const;
  ui::Slider& doubles_slider() const;
  ui::Label& StaticText15() const;
  ui::TextField& doubles_field() const;
  ui::CheckBox& fullcisd_checkbox() const;
  ui::Slider& n_occupied_slider() const;
  ui::Label& StaticText16() const;
  ui::TextField& n_occupied_editfield() const;
  ui::Slider& n_unoccupied_slider() const;
  ui::Label& StaticText17() const;
  ui::TextField& n_unoccupied_editfield() const;
  ui::CheckBox& orbitals_coupled() const;
  ui::TextArea& helpfield() const;
  ui::PushButton& accept_and_exit() const;
  ui::CheckBox& n_orbital_atom(int64_t index) const;
  ui::PopupMenu& charge_popup() const;
  ui::Timer& update_timer() const;
  ui::PushButton& recommend_button() const;
  ui::PopupMenu& hamiltonian_popup() const;
  ui::Label& StaticText18() const;
  ui::PopupMenu& hab_option_popup() const;
  ui::Label& extra_text(int64_t index) const;
  ui::PopupMenu& x_unoc_popup() const;
  ui::PopupMenu& CI_options_popup() const;
  ui::CheckBox& no_coupled_triplets() const;
  ui::UpDownArrows& mobility_arrows(int64_t index) const;
  ui::UpDownArrows& nci_arrows(int64_t index) const;
  ui::UpDownArrows& rijm_arrows() const;
  ui::UpDownArrows& ddod_arrows() const;
  ui::UpDownArrows& eci_mult_arrows() const;
  ui::PopupMenu& x_occ_popup() const;
  ui::CheckBox& version47_checkbox() const;

  // Help texts for the question and parameter controls; they go into the help area.
  void verivu_hamiltonian_popup_MouseEnter();
  void npistar_popup_MouseEnter();
  void cancel_button_MouseEnter(ui::PushButton& entered);
  void solvent_popup_MouseEnter();
  void pi_mobility_slider_MouseEnter();
  void sigma_mobility_slider_MouseEnter();
  void pi_sigma_coupled_MouseEnter();
  void rijm_slider_MouseEnter();
  void repulsion_type_popup_MouseEnter();
  void ddod_slider_MouseEnter();

  // Answers to the questions and the options that reach further controls.
  /// Rows 0 to 2 choose the same row of hamiltonian_popup; "Please pick for me" leaves it.
  void verivu_hamiltonian_popup_Change();
  /// "No" unchecks the four orbital atom boxes, "Yes (all possible)" checks them, hidden or
  /// not; the CI limits follow.
  void npistar_popup_Change();
  /// The row is the solvent option; the lines follow at once.
  void solvent_popup_Change();
  /// The DCI multiplier in hundredths, shown with its caution above 1.2.
  void ddod_slider_ValueChanged();

  // Help texts of the second and third groups.
  void singles_slider_MouseEnter();
  void doubles_slider_MouseEnter();
  void fullcisd_checkbox_MouseEnter();
  void n_occupied_slider_MouseEnter();
  void n_occupied_editfield_MouseEnter();
  void n_unoccupied_slider_MouseEnter();
  void orbitals_coupled_MouseEnter();
  void accept_and_exit_MouseEnter();
  void n_orbital_atom_MouseEnter(ui::CheckBox& entered);
  void recommend_button_MouseEnter();
  void hamiltonian_popup_MouseEnter();
  void hab_option_popup_MouseEnter();
  void x_unoc_popup_MouseEnter();
  void CI_options_popup_MouseEnter();
  void no_coupled_triplets_MouseEnter();
  void eci_mult_arrows_MouseEnter();
  void x_occ_popup_MouseEnter();
  void version47_checkbox_MouseEnter();

  // The CI size, multipliers, charge, Hamiltonian and sigma options.
  /// The typed ground-state multiplier becomes the option (also when the field loses focus).
  void eci_editfield_MouseExit();
  void singles_slider_ValueChanged();
  void singles_field_TextChange();
  void doubles_slider_ValueChanged();
  void doubles_field_TextChange();
  void fullcisd_checkbox_Action();
  void n_occupied_slider_ValueChanged();
  void n_unoccupied_slider_ValueChanged();
  /// The pi window must stay coupled: unchecking says why and checks the box again.
  void orbitals_coupled_Action();
  /// A new help text starts white; the timer fades it in.
  void helpfield_TextChange();
  void accept_and_exit_Action();
  /// The checked boxes give the orbital atoms of line 2 and the CI limits follow.
  void n_orbital_atom_Action(ui::CheckBox& clicked);
  void charge_popup_Change();
  /// One tick of the update timer: the lines, the help text's fade and, once, the
  /// recommendation.
  void update_timer_Action();
  void recommend_button_Action();
  void hamiltonian_popup_Change();
  void hab_option_popup_Change();
  void x_unoc_popup_Change();
  void CI_options_popup_Change();
  void no_coupled_triplets_Action();
  void mobility_arrows_Down(ui::UpDownArrows& pressed);
  void mobility_arrows_Up(ui::UpDownArrows& pressed);
  void nci_arrows_Down(ui::UpDownArrows& pressed);
  void nci_arrows_Up(ui::UpDownArrows& pressed);
  void rijm_arrows_Down();
  void rijm_arrows_Up();
  void ddod_arrows_Down();
  void ddod_arrows_Up();
  void eci_mult_arrows_Down();
  void eci_mult_arrows_Up();
  void x_occ_popup_Change();
  void version47_checkbox_Action();

  // Methods the handlers share.
  /// The set-up from the molecule, run as the window opens: what it finds is kept for a cancel,
  /// the job panel goes to the MNDO-CI program, an empty molecule gets a practice pi system,
  /// then the pi count, charge, valence codes, lone-pair atoms, version controls, CI limits and
  /// the recommended parameters.
  void initialize();
  /// The recommended parameter set (Hamiltonian, mobilities, Rijm, repulsion, multipliers,
  /// solvent, at most 8 pi orbitals a side), then the sliders, the lone-pair atoms and the lines.
  void suggest_parameters();
  /// The two lines from the options, into command_editfield, the deck and the job panel.
  void update_command_lines();
  /// The multiplier, Rijm and mobility sliders and fields and the repulsion type from the
  /// options, quietly.
  void update_sliders();
  /// The CI sliders' ranges and values from the CI space; 0 first sets the pi window from
  /// verivu_npi.
  void update_ci_options(int64_t mode);
  /// The first two checked orbital atom boxes give verivu_norb_atoms 1 and 2.
  void update_norbitals();

  /// The text of helpfield as the last tick left it, its grey level and the ticks so far.
  std::string lasthelp;
  int64_t irgb = 0;
  int64_t istart = 0;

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
  /// The set-up runs, then the window counts as open for the keyword lines.
  void Event_Open() override;

  /// Lone-pair candidates the last survey found, also those beyond the fourth box.
  int64_t n_norbital_atoms = 0;

  /// The window holds a practice pi system of its own, which leaving it clears again.
  bool Qpractice = false;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override { CreateControls(); }

 private:
  void CreateControls();
  void CreateControls0();
  void CreateControls1();
  void CreateControls2();
  /// The opening's steps after the program switch: pi count (or refusal), charge, valence
  /// codes and lone-pair boxes.
  void survey_molecule(int64_t charge_row);
  /// Codes for the nitrogen and oxygen atoms that have none (the whole molecule is typed).
  void type_valences();
  void offer_lone_pairs();
  void show_version_controls();
  /// What the window found when it was built, put back when it is left without Accept.
  struct Kept;
  void keep_state();
  void restore_state();
  std::shared_ptr<const Kept> m_kept;
  bool m_accepted = false;
  /// Inside update_ci_options: the pi sliders' handlers leave the limits alone.
  bool m_in_ci_options = false;
  /// The lines the timer last wrote into the deck.
  std::string m_written_first, m_written_second;
  bool m_tick_failed = false;
  /// The text area's first two lines replaced by the new keyword lines, when it still holds
  /// the deck with the lines last written; false leaves it to update_text.
  bool replace_deck_lines(app::MainWindow& main);
  /// One CI count stepped by an arrow member.
  void step_count(ui::UpDownArrows& pressed, int64_t delta);
  /// The Auto box after the singles (or doubles) slider moved.
  void auto_from(ui::Slider& moved, ui::Slider& other);
  /// The CI limits and the lines after the CI space changed.
  void ci_space_changed();
  /// One mobility stepped by 0.01.
  void step_mobility(ui::UpDownArrows& pressed, double delta);
  void step_ddmult(double delta);
  void step_rijm(double delta);
  /// One mobility set from its slider, with its field; the twin follows while coupled.
  void mobility_from_slider(ui::Slider& own, ui::TextField& own_field, double& own_option,
                            ui::Slider& twin, ui::TextField& twin_field, double& twin_option);
};

}  // namespace vextal::verivu
