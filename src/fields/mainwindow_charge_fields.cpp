/*
 * Samples the potential of the atom charges on a grid and paints it as a colour map on the overlay
 * picture. Both public plot calls go through colour_pass, which differs between them only in the
 * frame scale. It gathers charges and settings, evaluates and scales the grid, then hands the
 * values to plot_2d_array. Nothing on the picture changes until the whole grid is finished.
 */
#include "fields/mainwindow_charge_fields.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "fields/contour_charges.h"
#include "fields/contour_colour_map.h"
#include "fields/contour_grid.h"
#include "fields/contour_switches.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::app {

// Valid only while this object is the base part of a MainWindow; a separate instance would make
// the cast undefined.
MainWindow& MainWindowChargeFields::self() { return static_cast<MainWindow&>(*this); }

// The pass mode is ignored, so unlike the line contours the map is drawn for any value of it.
void MainWindowChargeFields::plot_field_colors(int64_t resolution, int64_t) {
  colour_pass(resolution, 1);
}

void MainWindowChargeFields::plot_field_colors_hq(int64_t resolution, int64_t) {
  colour_pass(resolution, 4);
}

void MainWindowChargeFields::colour_pass(int64_t resolution, int scale) {
  MainWindow& w = self();
  const core::Globals& g = globals();
  if (!g.Qcharges) return;
  fields::ChargeChoice choice;
  choice.renormalize = w.contour_renormalize().Checked();
  choice.merge = w.merge_charges().Checked();
  fields::PotentialSettings p;  // charges per pixel of the frame, at either size
  p.epsilon = fields::contour_epsilon(w.Cycle().Text());
  p.use_depth = w.state().Qcontour_n1_plane;
  const fields::GridShape shape =
      fields::grid_shape(w.Canvas1().Width(), w.Canvas1().Height(), resolution, scale, true);
  fields::ContourGrid grid;
  // Asked during sampling; a pressed mouse button ends the pass before the message or the frame
  // has been touched.
  const auto still = [](int64_t) {
    base::platform().yield_point();
    return !base::platform().mouse_down();
  };
  if (!fields::evaluate_grid(fields::contour_screen_charges(g, g.natoms, choice), p, shape, grid,
                             still))
    return;
  fields::scale_colour_field(grid);
  // This slot holds the legend of the line contours, which would not fit a colour map.
  w.state().important_message(2).clear();
  plot_2d_array(grid.values, shape.columns, shape.rows, 500, 1, false);
}

void MainWindowChargeFields::plot_2d_array(const std::vector<double>& values, int64_t ncolumns,
                                           int64_t nrows, int64_t, int64_t gain, bool) {
  MainWindow& w = self();
  ui::Picture* frame = w.overlay_picture();
  // The size test covers the highest index read below, ncolumns * nrows - 1.
  if (frame == nullptr || ncolumns < 1 || nrows < 1 ||
      values.size() < static_cast<size_t>(ncolumns * nrows))
    return;
  const double top = fields::painter_top(values);
  // One pixel per cell; DrawPicture then stretches this small picture over the frame.
  ui::Picture field(ncolumns, nrows);
  ui::Graphics& cells = field.graphics();
  for (int64_t c = 1; c <= ncolumns; ++c)
    for (int64_t r = 1; r <= nrows; ++r) {
      cells.setForeColor(
          fields::painter_colour(values[static_cast<size_t>((c - 1) * nrows + r - 1)], top, gain));
      // Cells count from 1 and pixels from 0. With 3 rows, cell (2, 1) is read from index 3 and
      // painted at (1, 0).
      cells.FillRect(static_cast<double>(c - 1), static_cast<double>(r - 1), 1, 1);
    }
  frame->graphics().DrawPicture(field, 0, 0, static_cast<double>(frame->Width()),
                                static_cast<double>(frame->Height()), 0, 0,
                                static_cast<double>(ncolumns), static_cast<double>(nrows));
}

}  // namespace vextal::app
