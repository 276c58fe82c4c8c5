#pragma once
// The main window's conformation tools: the dihedral tool that lends the multipurpose slider to
// one dihedral, and the strongest-pairs table of the repulsion displays.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowConformation {
 public:
  /// Takes the 2 or 4 selected atoms into the dihedral tool: the slider turns the side of the
  /// dihedral's last atom. A refusal says why and gives the slider back.
  void set_dihedral();
  /// Globals::genatreps with this window's check marks, fields and modes.
  void genatreps();
  /// Turns every methyl group to its lowest van der Waals energy, redrawing after each pass.
  void minimize_methyl_groups();

  /// Create > Minimize selected dihedral: 0 scans the set-up dihedral 90 degrees either way,
  /// 1 all round, then in tenths about the best; 2 minimises every methyl group's rotation
  /// (answers true; the scans answer false).
  bool minimize_selected_dihedral_Action(int64_t index);

  /// Ends a dihedral tool in use (its hold on atoms 1 to 3 goes) and gives the slider back its
  /// own settings; nothing when the tool is not in use.
  void end_dihedral_tool();

 private:
  MainWindow& self();
};

}  // namespace vextal::app
