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
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  core::Globals& g = globals();
  warn_missing_charges(kMissingChargesQuoted);

  // The renderer placed the molecule's own atoms; the appended ones follow its map. Without a
  // renderer's map the whole molecule is fitted to the canvas here.
  const int64_t n1 = interact::field_number(w.n1_input().Text());
  const int64_t total = g.natoms_total;
  if (m_frame_projection) {
    fields::place_atoms(g, *m_frame_projection, g.natoms + 1, total, s.Qcontour_n1_plane, n1);
  } else {
    const render::Projection fit =
        fields::carbonyl_fit(g, w.Canvas1().Width(), w.Canvas1().Height());
    fields::place_atoms(g, fit, 1, total, s.Qcontour_n1_plane, n1);
  }
  if (base::platform().mouse_down() || !w.Show_Contours().Checked()) return;

  fields::ChargeChoice choice;
  choice.renormalize = w.contour_renormalize().Checked();
  choice.merge = w.merge_charges().Checked();
  if (w.contour_selected(0).Checked())
    choice.atoms = fields::ChargeChoice::Atoms::Selected;
  else if (w.contour_selected(1).Checked())
    choice.atoms = fields::ChargeChoice::Atoms::Unselected;
  else if (w.contour_backbone_COs(3).Checked())
    choice.atoms = fields::ChargeChoice::Atoms::Appended;
  const int64_t epsilon = fields::contour_epsilon(w.Cycle().Text());

  if (!set_contour_pen(1)) return;
  const fields::GridShape shape =
      fields::grid_shape(w.Canvas1().Width(), w.Canvas1().Height(), resolution, 1);
  w.ProgressBar1().setMaximum(shape.columns);
  if (!g.Qcharges || pass_mode != 1) return;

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
  levels.lone_zero = false;
  draw_levels(grid, levels, true, fields::charge_line_colors(s.Qgrayscale));
}

}  // namespace vextal::app
