#pragma once
// The main window's contour and dipole commands: the contour overlay and its options, the atoms
// whose charges make up the potential, the listing of the last map's levels, and the dipole
// moment arrow. Each answers false.

#include <cstdint>

namespace vextal::fields {
struct ContourToggle;
}  // namespace vextal::fields

namespace vextal::app {

class MainWindow;

class MainWindowFields {
 public:
  bool Show_Contours_Action();
  bool contour_shading_Action();
  bool contour_in_plane_n1_Action();
  bool contour_n1_n2_Action();
  /// 0: only the selected atoms; any other index: only the unselected ones.
  bool contour_selected_Action(int64_t index);
  bool save_contour_levels_Action();
  /// 0: all atoms (the switch), 1: atoms n1 to n2, 2: selected, 3: unselected atoms.
  bool draw_dipole_Action(int64_t index);

 private:
  MainWindow& self();
  void apply_contour_toggle(const fields::ContourToggle& t);
};

}  // namespace vextal::app
