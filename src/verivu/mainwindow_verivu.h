#pragma once
// The main window's MNDO-CI share: the set-up command, and the MNDO-CI keyword lines built
// from a main window's job panel while the set-up window is closed.

namespace vextal::app {

class MainWindow;

/// Builds Globals::verivu_firstline and verivu_secondline: from the open set-up window's
/// options, else from the job panel of `panel` (Hamiltonian row, EditField1 to EditField4);
/// with no panel, from the options as they stand.
void verivu_setcomlines(const MainWindow* panel);

class MainWindowVerivu {
 public:
  /// "Setup verivu parameterization": shows the MNDO-CI set-up window modally; answers false
  /// once it has closed.
  bool update_verivu_command_lines_Action();
};

}  // namespace vextal::app
