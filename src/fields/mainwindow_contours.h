#pragma once
// The main window's charge contour overlays: the potential of the atomic charges contoured
// into the window's frame picture, at the canvas size (plot_contour) or four times it
// (plot_contour_hr), with the legend in the lower canvas message and the levels kept in the
// window. The grid, levels and tracing are the pure engine of fields/contour_*.h.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/array.h"
#include "render/projection.h"

namespace vextal::fields {
using ColumnGate = std::function<bool(int64_t column)>;
struct ChargeChoice;
struct ContourGrid;
struct GridShape;
struct LevelRequest;
struct LineColors;
struct PotentialSettings;
struct ScreenCharge;
}  // namespace vextal::fields

namespace vextal::ui {
class Picture;
}

namespace vextal::app {

class MainWindow;

class MainWindowContours {
 public:
  /// The normal-resolution overlay, drawn into g0 at the canvas size. resolution is the grid
  /// spacing in canvas pixels (0: 6); the potential is computed only when pass_mode is 1.
  /// The carbonyl contours, the charge-field colours and the pair field take the pass over
  /// when their settings ask for them, in that order.
  void plot_contour(int64_t resolution, int64_t pass_mode);
  /// The same overlay into a g0 four times the canvas, with the same values and levels. Its
  /// hand-overs: the colour map first, then the carbonyl contours, then the pair field.
  void plot_contour_hr(int64_t resolution, int64_t pass_mode);
  /// The potential of a molecule followed by appended backbone C=O atoms (atoms 1..
  /// natoms_total): the appended atoms are placed with the frame's map, then contoured with
  /// a zero level. "Contour only backbone C=O atoms" takes their charges alone.
  void plot_contour_CO(int64_t resolution, int64_t pass_mode);
  /// The field of the strongest atom-pair repulsions (red) and attractions (green) of
  /// Globals::atreps, at the canvas size (grid step at least 4) and four times it.
  void plot_contour_repulsion(int64_t resolution);
  void plot_contour_repulsion_hr(int64_t resolution);
  /// The carbonyl contours on a g0 four times the canvas: every atom 1..natoms_total fitted
  /// to that picture (zoom and pan play no part), the potential in charge per picture pixel.
  void plot_contour_hr_CO(int64_t resolution, int64_t pass_mode);

  /// The map of the frame being drawn, while a renderer that projects with one draws it
  /// (null: none, and the carbonyl contours fit the molecule themselves).
  void set_frame_projection(const render::Projection* p);
  /// The picture the overlays draw into: g0, or the one a renderer hands its hook while it
  /// draws into a picture of its own (the compare renderer's supersampled frame).
  ui::Picture* overlay_picture();
  /// Runs overlay with p as the overlay picture, then puts g0 back.
  void with_overlay_picture(ui::Picture& p, const std::function<void()>& overlay);
  /// The potential of the charged atoms of the selected residues over a ribbon picture, on a
  /// grid of one point per 4 canvas pixels; their count shows in Gradient, their net charge in
  /// hof. The high-resolution twin draws into a g0 four times the canvas, with the same values.
  void plot_contour_protein();
  void plot_contour_protein_hr();

  // Contour settings; each answers false.
  bool draw_contours_external_Action();
  /// Checking it explains the colours.
  bool draw_solid_colors_Action();
  /// 0 thicker, else thinner, by 0.2 (kept to one decimal); both captions show the next width.
  bool contour_line_width_handler_Action(int64_t index);
  bool show_0_contour_Action();
  bool stepped_resolution_contours_Action();
  bool contour_renormalize_Action();
  /// Checking it puts 20 levels (60 for an orbital) into n3.
  bool set_n3_contour_levels_Action();
  /// A choice of at most one of 1..3; choosing one drops the atom-subset items.
  bool contour_backbone_COs_Action(int64_t index);
  /// On: the atoms outside n2..n3 are contoured by their Coulomb energy with the range, and the
  /// total shows in hof; off: the charges again. The molecule's charges are never changed.
  bool Contour_electrostatics_Action();

  /// Charges the overlays contour in place of the atoms' own while Contour_electrostatics is
  /// checked (atoms 1..natoms).
  base::Array<double> contour_replacement_charges;

 private:
  MainWindow& self();
  /// The replacement charges while they belong to the molecule shown; a molecule read since
  /// they were computed turns the option off.
  const base::Array<double>* replacement_charges();
  base::Array<double> m_replaced_from;  // the charges the replacement was computed from
  std::optional<render::Projection> m_frame_projection;
  ui::Picture* m_overlay_picture = nullptr;
  void contour_pass(int64_t resolution, int64_t pass_mode, int scale);
  void pair_pass(int64_t resolution, int scale);
  void carbonyl_pass(int64_t resolution, int64_t pass_mode, int scale);
  /// The missing-charges warning, once per molecule loaded (Qwarning(1), set before the box
  /// opens so a redraw behind it does not open a second).
  void warn_missing_charges(const char* text);
  /// The charge options and the atom subset (n1 to n2, selected, unselected) of the menus.
  fields::ChargeChoice charge_choice();
  /// ProgressBar1 at each column, with a yield; false once the mouse button is down.
  fields::ColumnGate progress_gate();
  void protein_pass(int scale);
  /// The pen of the lines on g0: the contour width (twice it at scale 4), at least one pixel,
  /// in black. False when there is no g0 to draw into.
  bool set_contour_pen(int scale);
  /// The grid with ProgressBar1 at each column; false when the mouse button stopped it.
  bool evaluate_with_progress(const std::vector<fields::ScreenCharge>& charges,
                              const fields::PotentialSettings& p, const fields::GridShape& shape,
                              fields::ContourGrid& grid);
  /// Levels, legend and stored levels of a finished grid, then the lines into g0. The n3 choice
  /// and the plus-minus sign are filled in here.
  void draw_levels(const fields::ContourGrid& grid, const fields::LevelRequest& request,
                   bool show_legend, const fields::LineColors& lines);
};

}  // namespace vextal::app
