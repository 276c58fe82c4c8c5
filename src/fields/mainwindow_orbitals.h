#pragma once
// The main window's pi-orbital contours: the two commands that switch the contour overlay to a
// stored orbital, and the plot itself, drawn by the contour overlay into the frame picture at
// the canvas size (plot_molec_orbital) or four times it (plot_molec_orbital_hr). The numbers
// are fields/orbital_contour.h's.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowOrbitals {
 public:
  /// "Contour Pi HOMO - n1" / "Contour Pi LUMO + n1"; each answers false and draws nothing.
  bool contour_homo_minus_n1_Action();
  bool contour_lumo_plus_n1_Action();

  /// One pass of the orbital n1 names (HOMO - n1 while its item is checked, else LUMO + n1)
  /// into g0: contour lines, then the energy and name captions. resolution is the grid step in
  /// canvas pixels (0: 6). Nothing happens while the mouse button is held or "Show Contours"
  /// is off, or while this plot's own refusal box is open. An offset out of the stored range is
  /// refused with a message box and Timer1 off; any failure draws the rejection caption.
  void plot_molec_orbital(int64_t resolution);
  /// The same into a g0 four times the canvas (atoms at igx, igy of that picture).
  void plot_molec_orbital_hr(int64_t resolution);

 private:
  MainWindow& self();
  void orbital_pass(int64_t resolution, int scale);
  void orbital_plot(int64_t resolution, int scale);
  void draw_rejection(int scale);
  bool m_refusal_open = false;
};

}  // namespace vextal::app
