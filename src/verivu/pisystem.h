#pragma once
// "Analyse Pi System": the modal window showing the dihedral analysis of the marked MNDO-CI pi
// system, rerun with or without bond lengths, and saved as a ".pia" report.

#include <string>

#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::app {
class MainWindow;
}  // namespace vextal::app

namespace vextal::verivu {

class pisystem : public ui::Window {
 public:
  /// The window opened from `main`: the open one, else a new one, built now (its opening runs
  /// the analysis). One left open from another window is closed first.
  static pisystem& instance(app::MainWindow& main);
  explicit pisystem(app::MainWindow& main) : m_main(main) {}

  ui::PushButton& return_no_save() const;
  ui::PushButton& return_with_save() const;
  ui::TextArea& pisystem_editfield() const;
  ui::CheckBox& show_bond_lengths() const;
  ui::PushButton& rerun() const;

  void Event_Open() override;
  /// Runs the analysis on the molecule, reading the check box; a refusal shows its message and
  /// leaves the report and the text area as they were.
  void dihedral_analysis();
  void rerun_Action();
  void return_no_save_Action();
  /// Saves fwork (plus one line end) under a name the user chooses, proposed from the title of
  /// the window it was opened from, and closes. A cancelled dialog, or a file that cannot be written
  /// (after its message), leaves the window open with its report.
  void return_with_save_Action();

  /// The report of the last complete analysis; what the save writes, whatever the text area
  /// shows.
  std::string fwork;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override;

 private:
  void CreateControls0();

  /// The window the analysis was asked from; its title names the report.
  app::MainWindow& m_main;
};

}  // namespace vextal::verivu
