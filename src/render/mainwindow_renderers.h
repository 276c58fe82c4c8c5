#pragma once
// The main window's renderers besides the default one: which are built, and the building view
// of creation mode with the window's hooks (contours, repulsions, charge verdict, waste bin).

#include "render/dispatch.h"
#include "render/drawmolfancy_default.h"
#include "render/grayline_plan.h"
#include "render/palette_painter.h"
#include "render/ribbon_paint.h"

namespace vextal::app {
class MainWindow;
}  // namespace vextal::app

namespace vextal::render {

class MainWindowRenderers {
 public:
  /// The renderers this window can draw with.
  static BuiltRenderers built_renderers();
  /// One frame of the building view onto Canvas1 (the residue, gray-line and high-resolution
  /// views take the frame over once they exist); also for an empty molecule.
  void drawmol_creation();
  /// One high-resolution frame: shaded spheres at four times the canvas size in g0, its
  /// averaged quarter on Canvas1. With draw_fancy_atoms checked the palette pictures are the
  /// atoms (drawmolfancy_hq3). A picture that size cannot be made draws the ball-and-stick
  /// frame instead.
  void drawmolfancy_hq();
  void drawmolfancy_hq3();
  /// The second sphere view (kHq2); no command draws with it.
  void drawmolfancy_hq2();
  /// One frame of shaded spheres joined by grey bond cylinders at canvas size in g0, copied
  /// onto Canvas1; with high_resolution checked, drawmolfancy_cylbond_hq.
  void drawmolfancy_cylbond();
  /// The cylinder frame at four times the canvas size in g0, its averaged quarter on Canvas1,
  /// with the overlays of four_times_hooks (or the hooks given). More than 2046 atoms draw
  /// nothing. A failure inside the frame stops Timer1, shows one message box and leaves the
  /// canvas as it was.
  void drawmolfancy_cylbond_hq();
  void drawmolfancy_cylbond_hq(const FrameHooks& hooks);
  /// The same frame with the palette pictures as atoms, while draw_fancy_atoms is checked (the
  /// frame hands over to it). More than 2048 atoms draw nothing; a failure passes to the caller.
  void drawmolfancy_cylbond_hq3();
  void drawmolfancy_cylbond_hq3(const FrameHooks& hooks);
  /// The outline of one cylinder from this window's atom_radius_a and atom_radius_b, the bond
  /// widths and the high_resolution check mark, into bond_cylinder (left alone when both
  /// centres fall on one point).
  void draw_cylindrical_bond(int64_t x1, int64_t y1, int64_t z1, int64_t x2, int64_t y2,
                             int64_t z2);
  /// The overlays of a four-times picture: contour map, dipole arrow and mode arrows.
  FrameHooks four_times_hooks();
  /// One ribbon frame: mode 2 the residue atoms alone (the size sliders), else with the button
  /// down the C-alpha trace and the residue lines, with it up the whole picture in depth order.
  /// Fewer than three C-alpha entries draw the default frame.
  void drawribbons(int64_t mode);
  /// The ribbon frame four times supersampled in g0, its quarter on Canvas1; drags and the
  /// slider picture are canvas frames.
  void drawribbons_hq(int64_t mode);
  /// The ribbon coloured by residue number, repeating every ten residues (drawribbons_hq(0)
  /// while high_resolution is checked).
  void drawribbons_mutations();
  /// The ribbon with its residue atoms as shaded spheres joined by grey cylinders, dotted
  /// links to the selected C-alphas, and labels; with high_resolution checked
  /// drawribbons_cylbond_hq. The mode is handed on only.
  void drawribbons_cylbond(int64_t mode);
  /// The same four times supersampled in g0, its quarter on Canvas1; drags are canvas frames.
  void drawribbons_cylbond_hq(int64_t mode);
  /// Rebuilds the ribbon model from the window's lists, check marks and width factor.
  void select_ribbons();
  /// The gray-line view: atoms n1..n2 (or the optimised ones) drawn in full, the rest as thin
  /// lines, in g0 and on Canvas1; with high_resolution checked drawmol_grayline_hq instead.
  void drawmol_grayline();
  /// The same at four times the canvas size, its averaged quarter on Canvas1.
  void drawmol_grayline_hq();
  /// The residue view of protein residue mode: the residue inset in g0 and on Canvas1
  /// (drawresidue.h).
  void drawresidue();

 private:
  app::MainWindow& self();
  void show_four_times_frame(const FrameStyle& style, FramePainter& painter,
                             const DrawSettings& s);
  /// The frame in g0 with these overlays, shown on Canvas1 reduced to its size.
  void show_frame(const FrameStyle& style, FramePainter& painter, const DrawSettings& s,
                  const FrameHooks& hooks);
  /// One ribbon frame in g0, shown on Canvas1 (at its size); the default frame when no picture
  /// can be had.
  void show_ribbon_frame(const RibbonStyle& style, int64_t mode, const DrawSettings& s);
  void show_grayline(const FrameStyle& style, const GraylineLook& look, const DrawSettings& s,
                     const FrameHooks& hooks);
  /// Keeps its scaled tiles from frame to frame.
  PalettePainter m_palette;
};

}  // namespace vextal::render
