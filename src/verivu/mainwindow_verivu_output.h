#pragma once
// The main window's MNDO-CI output commands: reading a .cio file back (molecule, pi marks,
// orbitals, state charges) and loading the charges of one state, or of a change of state.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowVerivuOutput {
 public:
  /// "Open verivu out (*.cio) file (coords,Qs,mos)". A cancelled dialog changes nothing; a file
  /// that cannot be read, or holds no molecule, is refused with a message naming it and leaves
  /// the molecule, the text, the marks and the store as they were. Answers false.
  bool open_verivu_out_Action();
  /// "Load Charges for State S(n1) (n1=0,S0,n1-1,S1,etc.)". Answers false.
  bool verivu_Q_n1_Action();
  /// "Load Delta Qs for state n2 - n1". Answers false.
  bool verivu_Q_n2_minus_n1_Action();
  /// 0: "Use selected atoms to assign verivu pi system(s)"; 1: "Assign verivu pi system as
  /// n1 - n2"; 2: "Unmark (clear) verivu pi system". A marked system gets the starting MNDO-CI
  /// lines, the deck of its mode and a redraw. Answers false.
  bool verivu_mark_pi_Action(int64_t index);

 private:
  MainWindow& self();
};

}  // namespace vextal::app
