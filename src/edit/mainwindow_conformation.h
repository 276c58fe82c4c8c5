#pragma once
// The main window's conformation tools: the dihedral tool that lends the multipurpose slider to
// one dihedral, and the strongest-pairs table of the repulsion displays.

namespace vextal::app {

class MainWindow;

class MainWindowConformation {
 public:
  /// Takes the 2 or 4 selected atoms into the dihedral tool: the slider turns the side of the
  /// dihedral's last atom. A refusal says why and gives the slider back.
  void set_dihedral();
  /// Globals::genatreps with this window's check marks, fields and modes.
  void genatreps();

 private:
  MainWindow& self();
};

}  // namespace vextal::app
