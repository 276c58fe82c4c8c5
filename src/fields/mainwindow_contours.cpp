/*
 * Chooses which contour drawing the menu checks ask for and carries out the plain one, the line
 * contours of the charge potential. contour_pass reads the settings, sets the pen, evaluates the
 * potential grid and passes it to draw_levels, which picks the levels, stores them in the window
 * state and strokes the traced segments. Drawing goes to overlay_picture, which is g0 unless
 * with_overlay_picture has put another picture in its place. A pressed mouse button stops the
 * evaluation, and the pass then ends without drawing.
 */
#include "fields/mainwindow_contours.h"

#include <algorithm>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "base/platform.h"
#include "fields/contour_charges.h"
#include "fields/contour_grid.h"
#include "fields/contour_levels.h"
#include "fields/contour_switches.h"
#include "fields/contour_trace.h"
#include "interact/selection_flags.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::app {

namespace {

constexpr const char* kMissingCharges =
    "Charges for the atoms have not been entered.  If present, select update and cleanup to "
    "load.";

}  // namespace

MainWindow& MainWindowContours::self() { return static_cast<MainWindow&>(*this); }

// The first match wins, so the order of the tests is the priority of the menu items: backbone CO
// contours, solid colours, repulsions, orbitals, then plain charge contours. The CO items count
// only when natoms is below natoms_total.
void MainWindowContours::plot_contour(int64_t resolution, int64_t pass_mode) {
  MainWindow& w = self();
  const core::Globals& g = globals();
  if (g.natoms < g.natoms_total &&
      (w.contour_backbone_COs(1).Checked() || w.contour_backbone_COs(3).Checked()))
    return plot_contour_CO(resolution, pass_mode);
  if (w.draw_solid_colors().Checked()) return w.plot_field_colors(resolution, pass_mode);
  if (w.show_repulsions_attractions(1).Checked() || w.show_repulsions_attractions(2).Checked() ||
      w.show_repulsions_attractions(10).Checked())
    return plot_contour_repulsion(resolution);
  if (w.state().Qcontour_mos) return w.plot_molec_orbital(resolution);
  contour_pass(resolution, pass_mode, 1);
}

// Solid colours are tested before the CO contours here, the reverse of plot_contour, so with both
// checked the two sizes draw different things.
void MainWindowContours::plot_contour_hr(int64_t resolution, int64_t pass_mode) {
  MainWindow& w = self();
  const core::Globals& g = globals();
  if (w.draw_solid_colors().Checked()) return w.plot_field_colors_hq(resolution, pass_mode);
  if (g.natoms < g.natoms_total &&
      (w.contour_backbone_COs(1).Checked() || w.contour_backbone_COs(3).Checked()))
    return plot_contour_hr_CO(resolution, pass_mode);
  if (w.show_repulsions_attractions(1).Checked() || w.show_repulsions_attractions(2).Checked() ||
      w.show_repulsions_attractions(10).Checked())
    return plot_contour_repulsion_hr(resolution);
  if (w.state().Qcontour_mos) return w.plot_molec_orbital_hr(resolution);
  contour_pass(resolution, pass_mode, 4);
}

void MainWindowContours::set_frame_projection(const render::Projection* p) {
  if (p != nullptr)
    m_frame_projection = *p;
  else
    m_frame_projection.reset();
}

ui::Picture* MainWindowContours::overlay_picture() {
  return m_overlay_picture != nullptr ? m_overlay_picture : self().g0.picture();
}

void MainWindowContours::with_overlay_picture(ui::Picture& p,
                                              const std::function<void()>& overlay) {
  // The destructor puts the former target back even if the overlay throws. Nested calls work as
  // well, since each restores what it found and not simply null. Without this, m_overlay_picture
  // could be left pointing at a picture that no longer exists.
  struct Restore {
    ui::Picture*& target;
    ui::Picture* before;
    ~Restore() { target = before; }
  } restore{m_overlay_picture, m_overlay_picture};
  m_overlay_picture = &p;
  overlay();
}

void MainWindowContours::warn_missing_charges(const char* text) {
  core::MainWindowState& s = self().state();
  // The flag is not cleared here, so the warning does not repeat on every redraw.
  if (globals().Qcharges || s.Qwarning(1)) return;
  // Set first: a redraw while the box is up must not open a second one.
  s.Qwarning(1) = true;
  base::msgbox(text);
}

void MainWindowContours::contour_pass(int64_t resolution, int64_t pass_mode, int scale) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  core::Globals& g = globals();

  // Comes before the Show_Contours test, so missing charges are reported even when contours are
  // switched off.
  warn_missing_charges(kMissingCharges);
  if (base::platform().mouse_down() || !w.Show_Contours().Checked()) return;

  const bool external = w.draw_contours_external().Checked();
  fields::ChargeChoice choice = charge_choice();
  choice.replacement = replacement_charges();
  const int64_t epsilon = fields::contour_epsilon(w.Cycle().Text());

  // Fails only when there is no picture to draw on, which spares evaluating a grid for nothing.
  if (!set_contour_pen(scale)) return;

  ui::Canvas& canvas = w.Canvas1();
  const fields::GridShape shape =
      fields::grid_shape(canvas.Width(), canvas.Height(), resolution, scale);
  // The gate reports column numbers, so the bar's maximum must be the column count.
  w.ProgressBar1().setMaximum(shape.columns);
  if (!g.Qcharges || pass_mode != 1) return;

  fields::PotentialSettings p;
  p.scale = scale;
  p.epsilon = epsilon;
  p.damping = external;
  p.use_depth = s.Qcontour_n1_plane;
  fields::ContourGrid grid;
  // On an interrupted evaluation the levels and legend of the previous drawing stay in the state.
  if (!evaluate_with_progress(fields::contour_screen_charges(g, g.natoms, choice), p, shape, grid))
    return;

  fields::LevelRequest request;
  request.potential_max = grid.potential_max;
  request.potential_min = grid.potential_min;
  request.epsilon = epsilon;
  // The legend is left out for external contours, whose potential is damped.
  draw_levels(grid, request, !external, fields::charge_line_colors(s.Qgrayscale));
}

// Range beats selected and selected beats unselected when several items are checked; with none the
// default of ChargeChoice stands. n1 and n2 are filled in whichever applies. The replacement
// charges are not set here; contour_pass adds them.
fields::ChargeChoice MainWindowContours::charge_choice() {
  MainWindow& w = self();
  fields::ChargeChoice choice;
  choice.renormalize = w.contour_renormalize().Checked();
  choice.merge = w.merge_charges().Checked();
  if (w.contour_n1_n2().Checked())
    choice.atoms = fields::ChargeChoice::Atoms::Range;
  else if (w.contour_selected(0).Checked())
    choice.atoms = fields::ChargeChoice::Atoms::Selected;
  else if (w.contour_selected(1).Checked())
    choice.atoms = fields::ChargeChoice::Atoms::Unselected;
  choice.n1 = interact::field_number(w.n1_input().Text());
  choice.n2 = interact::field_number(w.n2_input().Text());
  return choice;
}

bool MainWindowContours::set_contour_pen(int scale) {
  MainWindow& w = self();
  ui::Picture* frame = w.overlay_picture();
  if (frame == nullptr) return false;
  ui::Graphics& gr = frame->graphics();
  // A pen of no width draws nothing.
  const double factor = scale == 4 ? 2.0 : 1.0;
  // The width is cut to whole pixels after scaling: 1.5 gives 1 at canvas size and 3 at scale 4.
  // The factor is 2 and not 4, so lines look finer on the large picture.
  const auto pen =
      std::max<int64_t>(1, static_cast<int64_t>(factor * w.state().contour_line_width));
  gr.setPenWidth(pen);
  gr.setPenHeight(pen);
  gr.setForeColor(base::rgb(0, 0, 0));
  return true;
}

fields::ColumnGate MainWindowContours::progress_gate() {
  MainWindow& w = self();
  // Holds the window by reference, so the gate must not outlive it.
  return [&w](int64_t column) {
    w.ProgressBar1().setValue(column);
    base::platform().yield_point();
    return !base::platform().mouse_down();
  };
}

bool MainWindowContours::evaluate_with_progress(const std::vector<fields::ScreenCharge>& charges,
                                                const fields::PotentialSettings& p,
                                                const fields::GridShape& shape,
                                                fields::ContourGrid& grid) {
  return fields::evaluate_grid(charges, p, shape, grid, progress_gate());
}

// Relies on set_contour_pen having run on the same picture, because only the colour is set here.
// The levels and legend are stored before the picture is looked up, so they are updated even if
// there is none.
void MainWindowContours::draw_levels(const fields::ContourGrid& grid,
                                     const fields::LevelRequest& base_request, bool show_legend,
                                     const fields::LineColors& lines) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  fields::LevelRequest request = base_request;
  request.n3_checked = w.set_n3_contour_levels().Checked();
  // The field is read only when its item is checked; otherwise the request keeps the n3 it came
  // with.
  if (request.n3_checked) request.n3 = base::val(w.n3_input().Text());
  request.pomsym = globals().pomsym;
  const fields::ContourLevels levels = fields::contour_levels(request);
  s.important_message(2) = show_legend ? levels.legend : std::string();
  if (s.contour_level.ubound() < 45) s.contour_level.redim(45);
  // Values count from 0 and contour_level from 1. Entries past the new count are not cleared, so
  // readers must go by ncountourlevels.
  for (size_t i = 0; i < levels.values.size(); ++i)
    s.contour_level(static_cast<int64_t>(i) + 1) = levels.values[i];
  // With no levels found the former count stays in place.
  if (!levels.values.empty()) s.ncountourlevels = static_cast<int64_t>(levels.values.size());

  // Runs parallel to levels.values, one colour per level, so the tracer can colour a segment by
  // its level's index.
  std::vector<base::Color> colors;
  for (size_t i = 0; i < levels.values.size(); ++i)
    colors.push_back(fields::contour_line_color(lines, static_cast<int64_t>(i) + 1,
                                                levels.values[i], s.Qcontour_shading,
                                                levels.shades[i]));
  // Like progress_gate but without the bar, which counts grid columns and has finished by now.
  const auto still = [](int64_t) {
    base::platform().yield_point();
    return !base::platform().mouse_down();
  };
  ui::Picture* frame = w.overlay_picture();
  if (frame == nullptr) return;
  ui::Graphics& gr = frame->graphics();
  for (const fields::ContourSegment& seg :
       fields::trace_contours(grid, levels.values, colors, still)) {
    gr.setForeColor(seg.color);
    gr.DrawLine(static_cast<double>(seg.x1), static_cast<double>(seg.y1),
                static_cast<double>(seg.x2), static_cast<double>(seg.y2));
  }
}

}  // namespace vextal::app
