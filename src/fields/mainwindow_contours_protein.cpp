/*
 * Contours the potential of residue charges over the frame picture, with one pass serving both
 * picture sizes. The charges are gathered first and their net and count shown, then the grid is
 * sized, evaluated with progress and passed on as levels. A stop during the evaluation therefore
 * leaves the new net charge and count on show without new lines.
 */
#include <algorithm>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "base/platform.h"
#include "fields/contour_charges.h"
#include "fields/contour_grid.h"
#include "fields/contour_levels.h"
#include "fields/contour_switches.h"
#include "fields/contour_trace.h"
#include "fields/mainwindow_contours.h"
#include "interact/selection_flags.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::app {

void MainWindowContours::plot_contour_protein() { protein_pass(1); }

void MainWindowContours::plot_contour_protein_hr() { protein_pass(4); }

void MainWindowContours::protein_pass(int scale) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  const core::Globals& g = globals();
  if (base::platform().mouse_down() || !w.Show_Contours().Checked()) return;

  const fields::ResidueCharges charges =
      fields::residue_contour_charges(g, w.contour_renormalize().Checked());
  const int64_t epsilon = fields::contour_epsilon(w.Cycle().Text());
  // With no charged atom the pass ends here, and hof and Gradient keep what they showed before.
  if (charges.count == 0) return;
  w.hof().setText(base::str(charges.net));
  w.Gradient().setText(base::str_integer(charges.count));

  if (!set_contour_pen(scale)) return;

  // One point per 4 canvas pixels, widened only where the grid would not hold the picture.
  const fields::GridShape shape =
      fields::grid_shape(w.Canvas1().Width(), w.Canvas1().Height(), 4, scale);
  w.ProgressBar1().setMaximum(shape.columns);
  fields::PotentialSettings p;
  // The settings carry the scale so that the larger picture gets the same potential values as the
  // canvas.
  p.scale = scale;
  p.epsilon = epsilon;
  fields::ContourGrid grid;
  if (!evaluate_with_progress(charges.charged, p, shape, grid)) return;

  fields::LevelRequest request;
  request.potential_max = grid.potential_max;
  request.potential_min = grid.potential_min;
  request.epsilon = epsilon;
  // The zero level is asked for here, as in the carbonyl pass and unlike the pair pass.
  request.with_zero = true;
  draw_levels(grid, request, true, fields::protein_line_colors(s.Qgrayscale));
}

}  // namespace vextal::app
