#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "fields/contour_carbonyl.h"
#include "fields/contour_charges.h"
#include "fields/contour_grid.h"
#include "fields/contour_levels.h"
#include "fields/contour_switches.h"
#include "fields/contour_trace.h"
#include "fields/mainwindow_contours.h"
#include "interact/selection_flags.h"

namespace vextal::app {

namespace {

constexpr const char* kMissingChargesQuoted =
    "Charges for the atoms have not been entered.  If present, select \"update and cleanup\" to "
    "load.";

}  // namespace

void MainWindowContours::plot_contour_CO(int64_t resolution, int64_t pass_mode) {
  carbonyl_pass(resolution, pass_mode, 1);
}

void MainWindowContours::plot_contour_hr_CO(int64_t resolution, int64_t pass_mode) {
  carbonyl_pass(resolution, pass_mode, 4);
}

void MainWindowContours::carbonyl_pass(int64_t resolution, int64_t pass_mode, int scale) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  core::Globals& g = globals();
  warn_missing_charges(kMissingChargesQuoted);

  // On the canvas the renderer placed the molecule's own atoms and the appended ones follow its
  // map; without a renderer's map, and on the supersampled picture, the whole molecule is
  // fitted to the picture here.
  const int64_t n1 = interact::field_number(w.n1_input().Text());
  const int64_t total = g.natoms_total;
  const int64_t width = w.Canvas1().Width(), height = w.Canvas1().Height();
  if (scale == 1 && m_frame_projection) {
    fields::place_atoms(g, *m_frame_projection, g.natoms + 1, total, s.Qcontour_n1_plane, n1);
  } else {
    const render::Projection fit = fields::carbonyl_fit(g, scale * width, scale * height);
    fields::place_atoms(g, fit, 1, total, s.Qcontour_n1_plane, n1, scale == 4);
  }
  if (base::platform().mouse_down() || !w.Show_Contours().Checked()) return;

  fields::ChargeChoice choice = charge_choice();
  if (choice.atoms == fields::ChargeChoice::Atoms::All && w.contour_backbone_COs(3).Checked())
    choice.atoms = fields::ChargeChoice::Atoms::Appended;
  const int64_t epsilon = fields::contour_epsilon(w.Cycle().Text());

  if (!set_contour_pen(scale)) return;
  const fields::GridShape shape = fields::grid_shape(width, height, resolution, scale);
  w.ProgressBar1().setMaximum(shape.columns);
  if (pass_mode != 1 || !g.Qcharges) return;

  // Charge per pixel of the picture drawn into, at either size.
  fields::PotentialSettings p;
  p.epsilon = epsilon;
  p.use_depth = s.Qcontour_n1_plane;
  fields::ContourGrid grid;
  if (!evaluate_with_progress(fields::contour_screen_charges(g, total, choice), p, shape, grid))
    return;

  fields::LevelRequest levels;
  levels.potential_max = grid.potential_max;
  levels.potential_min = grid.potential_min;
  levels.epsilon = epsilon;
  levels.with_zero = true;
  // On the canvas n3 = 1 leaves no level at all; the supersampled twin keeps the zero level.
  levels.lone_zero = scale == 4;
  draw_levels(grid, levels, true, fields::charge_line_colors(s.Qgrayscale));
}

}  // namespace vextal::app
