#pragma once
// What the renderers read from the menu bar and the window once per drawing. The window fills
// one of these at the start of every frame, so the drawing code never reaches a menu item or a
// control and can be tested without either.

#include <cstdint>
#include <string>

namespace vextal::render {

struct DrawSettings {
  // Check marks of menu items, by the item's name.
  bool draw_fully = false;
  bool Draw_cylindrical_bonds = false;
  bool high_resolution = false;
  bool draw_fancy_atoms = false;
  bool use_old_renderer = false;
  bool use_colored_background = false;
  bool Show_Contours = false;
  bool show_axes = false;
  bool draw_dipole_position = false;
  bool foggy_atoms = false;
  bool number_heavies = false;
  bool number_h_atoms = false;
  bool renumber_n1_via_mouse = false;
  /// Items 1, 2 and 10 of show_repulsions_attractions: the listed repulsions (even atreps rows)
  /// and attractions (odd rows) are drawn as dotted lines.
  bool repulsions_item1 = false, repulsions_item2 = false, repulsions_item10 = false;

  // The ribbon view's settings.
  bool green_ribbons = false;
  bool show_mutations = false;
  bool show_protein_modes = false;
  bool auto_set_alpha_helices = false, auto_set_beta_strands = false;
  bool select_button = false;  ///< the Select radio button is on
  bool mouse_down = false;     ///< the mouse button, read once per frame

  /// The frame is a hover redraw (the pointer moved over the canvas, nothing else changed): it
  /// may be skipped when it would show the same selection again. Every other frame is drawn.
  bool hover_frame = false;

  /// The text of the n1 field, read as a number only while contours lie in the plane of atom n1.
  std::string n1_text;

  /// Canvas1 in pixels: the frame's size.
  int64_t canvas_width = 0;
  int64_t canvas_height = 0;
  /// The main window itself in pixels: the grid follows it, not the canvas.
  int64_t window_width = 0;
  int64_t window_height = 0;
};

}  // namespace vextal::render
