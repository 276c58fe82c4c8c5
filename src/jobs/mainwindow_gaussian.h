#pragma once
// The main window's Gaussian input decks: the reader and writer it hands the deck cleanup and
// the deck writers, the Gaussian-mode switch and the deck conversions, and opening a Gaussian
// input file.

#include <cstdint>
#include <functional>

#include "core/deck_cleanup.h"

namespace vextal::app {

class MainWindow;

class MainWindowGaussian {
 public:
  /// Collect_Gaussian_XYZ and XYZ_To_Gaussian as the cleanup and the deck writers use them;
  /// the writer also shows a non-zero charge in the job panel's charge field and warns when
  /// the ONIOM layer charges do not add up.
  core::GaussianDeckHooks gaussian_deck_hooks() const;

  // Gaussian menu; each answers false. Edited text is read first; a text that does not read
  // stops the command.
  bool gaussian_mode_Action();
  bool convert_to_Gaussian_Action();
  bool convert_from_Gaussian_Action();
  // File menu: "Open Gaussian input file"; answers false.
  bool open_gaussian_xyz_file_Action();

  // ModRedundant lines. freeze_atoms answers true once the deck is rewritten; scan (index 1 or
  // more) true once the entry is added; the others false.
  bool freeze_atoms_Action(int64_t index);
  bool release_mod_redundants_Action();
  /// 0: the MOPAC scan list of values n1..n2 by n3; 1, 2: scan of the selected coordinate;
  /// 3: freeze it.
  bool scan_Action(int64_t index);
  /// 0: the selected atoms form the high layer; 1: the low layer. Answers false.
  bool setup_onium_Action(int64_t index);
  /// The frozen-core windows on the level diagram (0 takes the diagram off). Answers false.
  bool select_fc_windows_Action(int64_t index);
  /// Puts the job read from a Gaussian output (Globals.method, the route) into the job panel
  /// as single rows.
  void show_gaussian_state();

 private:
  MainWindow& self();
  /// Reads typed text first; false when it did not read (the command then does nothing).
  bool typed_text_read();
  /// While the deck is a Z-matrix: parse it, rebuild x, y, z, write the deck of the current
  /// mode and set the deck flags.
  void zmatrix_to_cartesian(bool qxyz);
  /// Moves the route popup to Opt=ModRedundant (unless it shows a ModRedundant row) and
  /// rebuilds the route and the deck.
  void modredundant_route();
  /// Reads the text area's deck on a copy of the molecule and takes it when it reads; else
  /// shows the cleanup's refusal and answers false.
  bool reread_deck();
};

}  // namespace vextal::app
