#pragma once
// The main window's job set-up panel: the program, Hamiltonian, system and option popups, the
// four option fields with their labels, and the Clear Exclusions button.

#include <cstdint>

#include "jobs/option_fields.h"

namespace vextal::app {

class MainWindow;

class MainWindowJobPanel {
 public:
  // Each change asks redraw_timer for a refresh on its next tick.
  void MethodMenu_Change();
  void HamiltonianMenu_Change() {}  // filled in with the job panel
  void SystemMenu_Change();
  void OptionMenu1_Change();
  void OptionMenu2_Change();

  /// Residue numbers only while a protein is loaded for extraction: letters are taken out,
  /// with one message.
  void EditField2_TextChange();
  void EditField3_TextChange();
  /// With a chromophore defined, the residue names become one-letter codes.
  void EditField4_MouseExit();
  /// Empties the exclusion field EditField4 (EditField3 keeps its text).
  void clear_exclusions_Action();

  /// Writes the captions of StaticText12 to StaticText16 for `mode` (a label the mode leaves
  /// alone keeps its caption) and the texts of EditField1 to EditField4.
  void show_option_fields(jobs::OptionMode mode, jobs::MopacState state = jobs::MopacState::S0,
                          bool chromophore_from_n1_n2 = false);

 private:
  MainWindow& self();
  /// The residue-number check of one field.
  void keep_residue_numbers(bool third_field);
};

}  // namespace vextal::app
