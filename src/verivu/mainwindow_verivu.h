#pragma once
// The main window's MNDO-CI share: the set-up command, and the MNDO-CI keyword lines built
// from the default window's job panel while the set-up window is closed.

namespace vextal::app {

/// Builds Globals::verivu_firstline and verivu_secondline: from the open set-up window's
/// options, else from the job panel of the default main window (Hamiltonian row, EditField1 to
/// EditField4).
void verivu_setcomlines();

class MainWindowVerivu {
 public:
  /// "Setup verivu parameterization": shows the MNDO-CI set-up window modally; answers false
  /// once it has closed.
  bool update_verivu_command_lines_Action();
};

}  // namespace vextal::app
