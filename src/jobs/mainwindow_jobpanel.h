#pragma once
// The main window's job set-up panel: the program, Hamiltonian, system and option popups, the
// four option fields with their labels, and the Clear Exclusions button; and the keyword line
// builder that turns the panel into the deck's keyword line or Gaussian route.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/option_fields.h"

namespace vextal::ui {
class PopupMenu;
}  // namespace vextal::ui

namespace vextal::app {

class MainWindow;

/// The charge and multiplicity of the Create menu's check marks, else of the job panel's
/// fields, on window `w` (the MNDO-CI program changes nothing).
void assign_charge_and_multiplicity(MainWindow& w);

class MainWindowJobPanel {
 public:
  /// Sets the panel up for the chosen program (MOPAC, verivu or, in Gaussian mode, Gaussian);
  /// in creation mode starts the molecule being created. Asks for a full refresh.
  void MethodMenu_Change();
  /// Gaussian: the basis set that goes with the method; MNDO-CI: the field captions.
  void HamiltonianMenu_Change();
  /// MOPAC: the keyword groups and field defaults of the chosen state.
  void SystemMenu_Change();
  /// The NMR job selects B3LYP/6-311+G(2d,p) (with a notice once per window); every change
  /// regenerates the deck.
  void OptionMenu1_Change();
  void OptionMenu2_Change();

  /// Residue numbers only while a protein is loaded for extraction: letters are taken out,
  /// with one message.
  void EditField2_TextChange();
  void EditField3_TextChange();
  /// In the extraction layout, with a chromophore defined, the residue names become one-letter
  /// codes.
  void EditField4_MouseExit();
  /// Empties the exclusion field EditField4 (EditField3 keeps its text).
  void clear_exclusions_Action();

  /// Writes the captions of StaticText12 to StaticText16 for `mode` (a label the mode leaves
  /// alone keeps its caption) and the texts of EditField1 to EditField4.
  void show_option_fields(jobs::OptionMode mode, jobs::MopacState state = jobs::MopacState::S0,
                          bool chromophore_from_n1_n2 = false);
  /// Shows or hides the panel's job controls as one group (the program popup stays).
  void showfields(bool visible);

  /// The keyword line builder: the MOPAC keyword line, the MNDO-CI lines or the Gaussian
  /// route from the panel, then the deck regenerated.
  void update_command_line();
  /// The captions of StaticText12 to StaticText16 for `mode`.
  void show_captions(jobs::OptionMode mode);
  /// "Update Command Line".
  bool UpdateCommands_Action();
  /// While set, the route builder keeps Globals.Gaussian_job_line as the deck gave it; a
  /// change of the job panel by the user clears it.
  void keep_deck_route(bool keep) { m_route_from_deck = keep; }
  /// A Hamiltonian of the deck that the MOPAC rows lack (PM7, RM1 ...) becomes the row after
  /// them, selected; the next program switch brings the four rows back.
  void select_extra_hamiltonian(const std::string& name);

 private:
  MainWindow& self();
  /// The residue-number check of one field, for text the user typed.
  void keep_residue_numbers(bool third_field);
  void set_field_texts(std::string_view f1, std::string_view f2, std::string_view f3,
                       std::string_view f4);
  static void fill(ui::PopupMenu& popup, std::span<const std::string_view> rows);

  void leave_gaussian_mode();
  void setup_mopac();
  void setup_verivu();
  void setup_gaussian();
  void creation_start();
  void build_mopac_line();
  void build_gaussian_route();
  /// The MNDO-CI options from the panel, the two lines built, line 1 as the keyword line; the
  /// lines also take the deck's first two places in `lines`.
  void build_verivu_lines(std::vector<std::string>& lines);

  bool m_panel_writing = false;
  bool m_route_from_deck = false;  ///< the panel writes its own field texts
};

}  // namespace vextal::app
