#pragma once
// The main window's display commands: rendering quality, fog and fonts, the canvas size, the
// display toggles, hydrogen hiding and atom numbering. They change check marks, captions and
// display flags; the renderers read them at the next drawing, and only the commands that say
// so redraw at once. Every handler returns false (nothing else handles these items).

#include <cstdint>
#include <functional>

namespace vextal::app {
class MainWindow;
}  // namespace vextal::app

namespace vextal::render {

class MainWindowDisplay {
 public:
  // Rendering quality.
  /// Switching on doubles kmodethickness and checks cylinder bonds; switching off quarters it
  /// (at least 1) and drops cylinder bonds from 41 atoms up.
  bool high_resolution_Action();
  bool draw_fancy_atoms_Action();
  bool Draw_cylindrical_bonds_Action();
  /// 0 lighter (+50), 1 darker (-25), 2 and 3 the shading gradient (+0.2, -0.1); all four
  /// captions show the new values.
  bool lighter_atoms_Action(int64_t index);
  bool use_old_renderer_Action();
  /// Back to the default display mode (flags, options, high resolution off); the deck text
  /// stays exactly as it was.
  bool revert_to_defaults_Action();

  // Appearance.
  bool foggy_atoms_Action();
  /// 0 raises the fog level by 0.1, any other index lowers it; it stays within 0..1.
  bool fog_level_Action(int64_t index);
  bool Fontsize_Action(int64_t index);
  bool fontfontname_Action(int64_t index);

  // Canvas size.
  /// Toggles between the canvas beside the panel and the canvas over the whole window, then
  /// redraws with contours refined from the coarse step.
  bool maximum_canvas_Action();
  bool open_preferences_window_Action() { return false; }

  // Display toggles.
  bool show_grids_Action();
  bool show_axes_Action();
  bool draw_small_atoms_Action();
  bool draw_only_selected_Action();
  bool gray_line_plot_Action();
  bool draw_optimized_Action();
  bool draw_fully_Action();
  /// Index 1 lowers Globals::natoms_speedup by 500, any other index raises it (no bounds).
  bool natoms_speed_control_Action(int64_t index);

  // View rotation: each turns the molecule step by step, drawing every step, until the mouse
  // button is found down at the top of a step. The spins (5 degree steps at the default
  // resolution) keep an undo copy first and, on a Cartesian deck, write the turned coordinates
  // into the deck text when they stop, so a later Update & CleanUp keeps the view.
  bool rotate_x_axis_Action();
  bool rotate_y_axis_Action();
  bool rotate_z_axis_Action();
  /// Nods the centred molecule in a circle while it turns slowly about Z; keeps no undo copy
  /// and leaves the deck text alone.
  bool wobble_XY_Action();
  /// What ends an animation, asked once per step; nullptr restores the mouse button.
  static void set_animation_stop(std::function<bool()> stop);

  // Hydrogens and atom numbers.
  bool hide_all_hydrogens_Action();
  bool hide_nonpolar_hydrogens_Action();
  bool number_heavies_Action();
  bool number_h_atoms_Action();

 private:
  app::MainWindow& self();
  /// While the select tool is on, the three rotation sliders' labels name the sizes they set.
  void relabel_size_sliders(bool cylinder);
  /// In ribbon mode: atom size and bond width from the magnification, atom numbers off.
  void ribbon_sizes();
  /// Qhide covers atoms 1..natoms (it may have been sized for fewer atoms than the molecule).
  void cover_hide_flags();
  /// One of the three spins: axis 0 (X), 1 (Y) or 2 (Z).
  void spin(int axis);
};

}  // namespace vextal::render
