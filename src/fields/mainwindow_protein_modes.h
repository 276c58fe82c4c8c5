#pragma once
// The window's protein normal-mode commands: the mode-vector file, the two display toggles, the
// black C-alpha arrows the ribbon renderers draw, and the per-residue chart.

#include <cstdint>

namespace vextal::ui {
class Picture;
}  // namespace vextal::ui

namespace vextal::app {

class MainWindow;

class MainWindowProteinModes {
 public:
  /// 1 skips the lines of hydrogen atoms; any other index reads every atom line.
  bool open_protein_vibrational_eigenvector_Action(int64_t index);
  bool show_protein_modes_Action();
  bool display_protein_mode_analysis_Action();

  /// The arrow whose start is igx(0), igy(0) and whose vector is mgx(0), mgy(0), into a
  /// canvas-size picture (_hr: a four-times one): black, no fog, no phase reversal, every
  /// C-alpha weighing 6 under mass weighting.
  void show_protein_mode(ui::Picture& pic);
  void show_protein_mode_hr(ui::Picture& pic);

  /// The chart of residue amplitudes in place of the ribbons, onto this window's canvas.
  void protein_mode_analysis();

 private:
  MainWindow& self();
};

}  // namespace vextal::app
