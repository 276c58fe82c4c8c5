/*
 * Contours the field of the chosen atom pairs into the overlay picture. Both entry points run one
 * pass that differs by its scale: the menu marks pick the sources, the canvas size and the
 * requested spacing give the grid, and the finished grid's extremes go to draw_levels. The
 * progress maximum must match the grid's columns before the evaluation starts reporting them.
 */
#include <algorithm>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "fields/contour_grid.h"
#include "fields/contour_levels.h"
#include "fields/contour_pairs.h"
#include "fields/contour_switches.h"
#include "fields/contour_trace.h"
#include "fields/mainwindow_contours.h"

namespace vextal::app {

void MainWindowContours::plot_contour_repulsion(int64_t resolution) { pair_pass(resolution, 1); }

void MainWindowContours::plot_contour_repulsion_hr(int64_t resolution) { pair_pass(resolution, 4); }

void MainWindowContours::pair_pass(int64_t resolution, int scale) {
  MainWindow& w = self();
  const core::Globals& g = globals();
  fields::PairChoice choice;
  choice.repulsions = w.show_repulsions_attractions(1).Checked();
  choice.attractions = w.show_repulsions_attractions(2).Checked();
  choice.hydrogen_bonds = w.show_repulsions_attractions(10).Checked();
  const std::vector<fields::PairSource> sources = fields::pair_sources(g, choice);
  // An unchecked overlay or a held mouse button ends the pass before the pen or the progress bar
  // is touched.
  if (base::platform().mouse_down() || !w.Show_Contours().Checked()) return;

  const int64_t epsilon = fields::contour_epsilon(w.Cycle().Text());
  if (!set_contour_pen(scale)) return;
  // On the canvas the grid is never finer than 4 pixels; on the supersampled picture the
  // request counts in canvas pixels, as for the potential.
  const int64_t request = scale == 1 ? std::max<int64_t>(4, resolution) : resolution;
  const fields::GridShape shape =
      fields::grid_shape(w.Canvas1().Width(), w.Canvas1().Height(), request, scale);
  w.ProgressBar1().setMaximum(shape.columns);
  fields::ContourGrid grid;
  // The offset grows with the picture: an epsilon of 5 gives 100 on the canvas and 400 at scale 4.
  const double offset = static_cast<double>(20 * scale * epsilon);
  // A stopped evaluation may leave the grid unfinished, so its extremes must not reach the levels
  // or the legend.
  if (!fields::evaluate_pair_grid(sources, offset, shape, grid, progress_gate())) return;

  fields::LevelRequest levels;
  levels.potential_max = grid.potential_max;
  levels.potential_min = grid.potential_min;
  levels.epsilon = epsilon;
  levels.drop_inner = true;
  levels.legend_divisor = 1000;
  if (scale == 1) {
    levels.heading = "Erep/EQ Contours:";
    levels.epsilon_in_legend = false;
  }
  draw_levels(grid, levels, true, fields::pair_line_colors(w.state().Qgrayscale));
}

}  // namespace vextal::app
