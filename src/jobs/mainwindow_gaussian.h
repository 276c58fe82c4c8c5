#pragma once
// The main window's Gaussian input decks: the reader and writer it hands the deck cleanup and
// the deck writers, the Gaussian-mode switch and the deck conversions, and opening a Gaussian
// input file.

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

 private:
  MainWindow& self();
  /// Reads typed text first; false when it did not read (the command then does nothing).
  bool typed_text_read();
  /// While the deck is a Z-matrix: parse it, rebuild x, y, z, write the deck of the current
  /// mode and set the deck flags.
  void zmatrix_to_cartesian(bool qxyz);
};

}  // namespace vextal::app
