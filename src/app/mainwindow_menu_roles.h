#pragma once
// Menu items whose check mark or caption is a setting: the three Help charts that cover the
// canvas, the reference-atom option of the internal coordinates and the bond-length threshold.

#include <cstdint>

#include "core/help_charts.h"

namespace vextal::app {

class MainWindow;

class MainWindowMenuRoles {
 public:
  // The Help charts. Each command clears its own mark when chosen while set (the picture stays
  // until the molecule is drawn again), else leaves its chart the only one checked and draws it.
  bool pdb_show_amino_Action();
  bool show_periodic_table_Action();
  bool show_basis_sets_Action();

  /// The three chart marks of the shared menu bar, read and written together.
  core::HelpChartMarks help_chart_marks() const;
  void set_help_chart_marks(const core::HelpChartMarks& marks);
  /// Draws the chart straight onto the default window's Canvas1, stretched from its source
  /// rectangle to this window's canvas size, not into g0: the next drawing of the molecule
  /// covers it. None draws nothing.
  void draw_help_chart(core::HelpChart chart);

  /// Flips "Base internals on first three atoms only"; switching it on tells the angle of atoms
  /// 1, 2, 3.
  bool internals_by_123ref_Action();
  /// 0 lengthens the bond-length threshold, 1 shortens it; both captions follow. No redraw.
  bool set_rij_test_Action(int64_t index);

 private:
  MainWindow& self();
  const MainWindow& self() const;
  bool chart_command(core::HelpChart chart);
};

}  // namespace vextal::app
