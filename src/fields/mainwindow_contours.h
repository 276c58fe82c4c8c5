#pragma once
// The main window's charge contour overlays: the potential of the atomic charges contoured
// into the window's frame picture, at the canvas size (plot_contour) or four times it
// (plot_contour_hr), with the legend in the lower canvas message and the levels kept in the
// window. The grid, levels and tracing are the pure engine of fields/contour_*.h.

#include <cstdint>
#include <vector>

#include "base/array.h"

namespace vextal::fields {
struct ContourGrid;
struct GridShape;
struct LevelRequest;
struct LineColors;
struct PotentialSettings;
struct ScreenCharge;
}  // namespace vextal::fields

namespace vextal::app {

class MainWindow;

class MainWindowContours {
 public:
  /// The normal-resolution overlay, drawn into g0 at the canvas size. resolution is the grid
  /// spacing in canvas pixels (0: 6); the potential is computed only when pass_mode is 1.
  void plot_contour(int64_t resolution, int64_t pass_mode);
  /// The same overlay into a g0 four times the canvas, with the same values and levels.
  void plot_contour_hr(int64_t resolution, int64_t pass_mode);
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
  void contour_pass(int64_t resolution, int64_t pass_mode, int scale);
  void protein_pass(int scale);
  /// The pen of the lines on g0: the contour width (twice it at scale 4), at least one pixel,
  /// in black. False when there is no g0 to draw into.
  bool set_contour_pen(int scale);
  /// The grid with ProgressBar1 at each column; false when the mouse button stopped it.
  bool evaluate_with_progress(const std::vector<fields::ScreenCharge>& charges,
                              const fields::PotentialSettings& p, const fields::GridShape& shape,
                              fields::ContourGrid& grid);
  /// Levels, legend and stored levels of a finished grid, then the lines into g0.
  void draw_levels(const fields::ContourGrid& grid, const fields::LevelRequest& request,
                   bool show_legend, const fields::LineColors& lines);
};

}  // namespace vextal::app
