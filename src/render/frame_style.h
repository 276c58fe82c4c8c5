#pragma once
// What sets one renderer of the ball-and-stick family apart from another: its picture scale,
// atom and bond sizes, shading, labels, bond colour and captions. The frame pass
// (frame_pass.h) runs the same steps for every style; a new renderer is a new style and, where
// its atoms look different, a painter.

#include <cstdint>

#include "render/fit.h"

namespace vextal::render {

/// The bond colour, by the depth factor zrat of the atom drawn first (the farther one):
///  - SqrtGray: under fog grey 255 - 255 sqrt(zrat); else 100/100/100 while modes are shown,
///    else black;
///  - LinearGray: 100/100/100 while modes are shown; else under fog grey 255 - 255 zrat, else
///    black;
///  - Unfogged: 100/100/100 while modes are shown, else black.
enum class BondColorRule { SqrtGray, LinearGray, Unfogged };

/// The caption group's sizes and places (picture pixels). The lower texts stand lower_margin
/// above the picture's bottom edge.
struct CaptionStyle {
  /// The messages show when either has 4 characters or more; otherwise the second counts only
  /// while no mode is shown.
  bool messages_either = false;
  /// Message sizes when both are shorter than 30 characters, than 50, and otherwise.
  float message_short = 14, message_medium = 12, message_long = 10;
  /// Status texts; the larger one with hover information (and creation mode, below).
  float status_texts = 14, status_texts_live = 16;
  /// Creation mode shows the status texts too, gtext(1) over gtext(4) alone.
  bool creation_status_texts = false;
  float mode = 14;
  /// The lower mode caption in its short form ("  IR intensity (mode N)=", the compare view's),
  /// starting at mode_lower_x; its upper line's halves are kept in the window's s1 and s2.
  bool short_mode_bottom = false;
  bool store_mode_halves = false;
  int64_t mode_lower_x = 5;
  float status_line = 14;
  /// The renumbering and methyl-rotor prompt comes before the status line.
  bool prompt = true;
  /// No status line while an orbital is contoured / while contours are shown.
  bool no_status_for_orbitals = true;
  bool no_status_with_contours = false;
  /// Messages and status texts start at (upper_x, upper_y) and (lower_x, bottom);
  /// the lower mode caption and the status line at (line_x, bottom).
  int64_t upper_x = 5, upper_y = 20, lower_x = 5, line_x = 5, lower_margin = 20;
  /// The size line names the widths "bond width" and depth_ratio_label (the cylinders'
  /// reading).
  bool depth_ratio_line = false;
  const char* depth_ratio_label = "depth_ratio";
  /// The size line shows the atom size setting itself (else the frame's atom size).
  bool line_atom_size_setting = false;
  /// The two user messages show (when long enough); the status line of sizes ends the group.
  bool messages = true, size_line = true;
  /// The vibration captions show while modes are shown.
  bool mode_captions = true;
  /// The compare view's pair instead (compare_caption_plan): the status texts only while
  /// Qshowinternals is set, else the mode captions.
  bool compare_form = false;
};

struct FrameStyle {
  /// Picture pixels per canvas pixel.
  int64_t scale = 1;
  /// The frame's atom size: trunc(atomsize x factor), the fallback when above the maximum or
  /// below 0.
  double atom_size_factor = 1.0;
  int64_t atom_size_max = 150, atom_size_fallback = 50;
  /// Bond widths above these or below 0 are drawn at these.
  int64_t single_width_max = 50, double_width_max = 100;
  /// Sphere diameter trunc(scale_multiplier x factor x (A / 50)^2); hydrogen-like atoms get
  /// trunc(hydrogen_factor x the diameter).
  double disc_factor = 120, small_disc_factor = 60, hydrogen_factor = 0.7;
  /// Shade step shade x (50 / A)^2, with fog fog_shade x (1 + foglevel) x (50 / A)^2.
  double shade = 3.0, fog_shade = 1.5;
  /// Cylinder spheres instead: diameter trunc(trunc(bf x factor) x scale_multiplier x bf) with
  /// bf = (A / 50)^2, and the whole shade step trunc(shade x (50 / A)^1.2), with fog times
  /// (foglevel + 1) / 2.
  bool cylinder_spheres = false;
  /// The cylinder spheres of four-times pictures: discs at offsets -8, -6, ... half of side
  /// ball + 16 - 4n, shaded by atom_shading_gradient (times (foglevel + 1) / 2 under fog),
  /// outlined black round the first; bonds leave them at (ball + 16) / 2. Afterwards the pen is
  /// 4 x 4 in the fog grey 255 - 255 sqrt(zrat) (black without fog).
  bool gradient_spheres = false;
  /// Pens of the cylinder outlines and of the axes.
  int64_t cylinder_pen = 1, axes_pen = 1;
  /// Listed contacts: dotted lines in dash style contact_dash, moved left and up by half of
  /// atreps_vwidth times repulsion_pen (red) or attraction_pen (green).
  int64_t contact_dash = 6, repulsion_pen = 1, attraction_pen = 1;
  /// Listed contacts are drawn (and keep their pairs from a cylinder) while shown.
  bool contact_lines = true;
  /// With a factor above 0 every bond's far end takes the heavy radius (ball + 16) / 2, times
  /// this factor for an "H" partner; else the hydrogen ball's radius for "H".
  double hydrogen_partner_factor = 0;
  /// Before each bond decision the colour is set to 100 grey while modes are shown, else black.
  bool bond_decision_gray = false;
  /// The projection writes igz from atom 1 when no contour plane atom is set (else from n1).
  bool depth_from_first_atom = false;
  /// The axes are drawn after the contour map while show_axes is checked.
  bool axes = false;
  /// The contour refinement ends at the first frame while contours are not shown.
  bool refine_only_contours = false;
  /// "Cl", "Br" and "I" share the fluorine colours.
  bool halogen_colors = false;
  /// The frame numbers its atoms (frame_number); a painter that labels them itself clears it.
  bool frame_numbers = true;
  /// Rings first_ring..trunc(ball / 8) before the bonds, trunc(half / 8)..half after them.
  int64_t first_ring = -8;
  /// A black outline of 2 pixels round ring first_ring, before the bonds.
  bool outline = true;
  /// The window's hilighter is added to every ring channel.
  bool hilighter = true;
  /// The fogged colour's divisor follows the high_resolution check mark (else it is always the
  /// high-resolution one).
  bool fog_follows_check_mark = false;
  /// An atom size outside 0..150 is written back as 50 (the frame keeps its own rule above).
  bool write_back_atom_size = false;
  /// Atoms are palette pictures of side trunc(trunc(magnification x 4 x atomsize) x 0.8), or
  /// with tile_from_ball above 0 of trunc(tile_from_ball x ball); tiles 9 and 10 of side
  /// trunc(small_tile_factor x side) (palette_plan.h).
  bool picture_atoms = false;
  double tile_from_ball = 0, small_tile_factor = 0.5;
  /// The palette painter joins its tiles by the cylinder painter's cylinders, each tile drawn
  /// once before its bonds (else twice, round the frame's bond strokes).
  bool cylinder_bonds = false;
  /// Atom numbers: text sizes below 100 and from 100 up, baseline ball / divisor below the atom;
  /// or, scaled, sizes times scale_multiplier with the baseline a third of the size below.
  float number_size = 40, large_number_size = 36;
  int64_t number_drop_divisor = 6, large_number_drop_divisor = 8;
  bool scaled_numbers = false;
  /// Hydrogen-like atoms are numbered while number_h_atoms is checked (else never).
  bool number_hydrogens = true;
  BondColorRule bond_color = BondColorRule::SqrtGray;
  DepthStart depth = DepthStart::Atoms;
  /// Pen of the background steps; grid every grid_step pixels, grid_margin short of the
  /// picture's right and bottom edges.
  int64_t pen = 4, grid_step = 20, grid_margin = 20;
  /// The grid covers the main window (DrawSettings::window_width/height) less grid_margin, not
  /// the picture.
  bool grid_follows_window = false;
  /// Atom colours are fogged while foggy_atoms is checked; pi-marked atoms take the pi colours.
  bool fog = true, pi_colors = true;
  /// Squared distance of the pair search, square Angstrom; 0 takes the window's rij2test.
  double pair_distance2 = 0;
  /// While contours are shown they are drawn at once at the finest step (nresolution 4) and
  /// the refinement ends: Timer1 goes off.
  bool finest_contours = false;
  CaptionStyle captions;
};

/// The default ball-and-stick renderer's captions and atom size (its frame is its own).
inline constexpr FrameStyle kBallAndStick = [] {
  FrameStyle f;
  f.scale = 1;
  f.depth = DepthStart::Origin;
  return f;
}();

/// High resolution: shaded spheres at four times the canvas size.
inline constexpr FrameStyle kHq = [] {
  FrameStyle f;
  f.scale = 4;
  f.atom_size_factor = 1.2;
  CaptionStyle& c = f.captions;
  c.message_short = 56;
  c.message_medium = 48;
  c.message_long = 40;
  c.status_texts = 40;
  c.status_texts_live = 48;
  c.creation_status_texts = true;
  c.mode = 70;
  c.status_line = 56;
  c.prompt = false;
  c.no_status_for_orbitals = false;
  c.no_status_with_contours = true;
  c.upper_x = 20;
  c.upper_y = 80;
  c.lower_x = 20;
  c.line_x = 5;
  c.lower_margin = 80;
  return f;
}();

/// High resolution with palette pictures as atoms.
inline constexpr FrameStyle kHq3 = [] {
  FrameStyle f = kHq;
  f.atom_size_factor = 1.0;
  f.write_back_atom_size = true;
  f.picture_atoms = true;
  f.bond_color = BondColorRule::Unfogged;
  f.number_size = 68;
  f.large_number_size = 56;
  f.scaled_numbers = true;
  CaptionStyle& c = f.captions;
  c.messages_either = true;
  c.short_mode_bottom = true;
  c.store_mode_halves = true;
  c.mode_lower_x = 20;
  return f;
}();

/// The second sphere view: atom size times 1.1, no hilighter, linear bond grey under the modes'
/// grey, no numbers on hydrogen-like atoms, fog by the check mark.
inline constexpr FrameStyle kHq2 = [] {
  FrameStyle f = kHq;
  f.atom_size_factor = 1.1;
  f.hilighter = false;
  f.fog_follows_check_mark = true;
  f.refine_only_contours = true;
  f.axes = true;
  f.number_hydrogens = false;
  f.bond_color = BondColorRule::LinearGray;
  return f;
}();

/// Shaded spheres joined by grey bond cylinders, at canvas size.
inline constexpr FrameStyle kCylbond = [] {
  FrameStyle f;
  f.scale = 1;
  f.depth = DepthStart::Origin;
  f.write_back_atom_size = true;
  f.cylinder_spheres = true;
  f.disc_factor = 30;
  f.small_disc_factor = 15;
  f.hydrogen_factor = 0.6;
  f.shade = 8;
  f.frame_numbers = false;
  f.depth_from_first_atom = true;
  f.halogen_colors = true;
  f.fog_follows_check_mark = true;
  f.refine_only_contours = true;
  f.axes = true;
  CaptionStyle& c = f.captions;
  c.status_texts = 10;
  c.status_texts_live = 14;
  c.depth_ratio_line = true;
  return f;
}();

/// The cylinder view at four times the canvas: its spheres shaded by the window's gradient,
/// numbered by the frame, the captions of the sphere views with the cylinders' size line.
inline constexpr FrameStyle kCylbondHq = [] {
  FrameStyle f = kHq;
  f.atom_size_factor = 1.1;
  f.cylinder_spheres = true;
  f.gradient_spheres = true;
  f.hydrogen_factor = 0.6;
  f.cylinder_pen = 5;
  f.axes = true;
  f.axes_pen = 4;
  f.contact_dash = 60;
  f.repulsion_pen = 5;
  f.attraction_pen = 4;
  f.depth_from_first_atom = true;
  f.halogen_colors = true;
  f.number_size = 68;
  f.large_number_size = 56;
  f.scaled_numbers = true;
  CaptionStyle& c = f.captions;
  c.depth_ratio_line = true;
  c.depth_ratio_label = "depth ratio";
  return f;
}();

/// Palette pictures joined by the four-times cylinders: each tile drawn once before its bonds,
/// no contact lines, the picture-atom view's captions.
inline constexpr FrameStyle kCylbondHq3 = [] {
  FrameStyle f = kCylbondHq;
  f.picture_atoms = true;
  f.hydrogen_factor = 0.8;
  f.tile_from_ball = 1.1;
  f.small_tile_factor = 0.8;
  f.cylinder_bonds = true;
  f.contact_lines = false;
  f.hydrogen_partner_factor = 0.7;
  f.bond_decision_gray = true;
  f.axes = false;
  CaptionStyle& c = f.captions;
  c = kHq3.captions;
  c.creation_status_texts = false;
  c.line_atom_size_setting = true;
  return f;
}();

/// The gray-line view at canvas size: a chosen part of the molecule as shaded atoms with bonds,
/// the rest as thin lines (the painter in grayline_painter.h). No fog, no pi colours, no frame
/// numbers; the pairs closer than 2 Angstrom; the grid over the window every 5 pixels; status
/// texts or mode captions only.
inline constexpr FrameStyle kGrayline = [] {
  FrameStyle f;
  f.scale = 1;
  f.depth = DepthStart::Origin;
  f.frame_numbers = false;
  f.fog = false;
  f.pi_colors = false;
  f.axes = true;
  f.pen = 1;
  f.grid_step = 5;
  f.grid_margin = 5;
  f.grid_follows_window = true;
  f.pair_distance2 = 4.0;
  CaptionStyle& c = f.captions;
  c.messages = false;
  c.size_line = false;
  c.prompt = false;
  c.status_texts = 10;
  c.status_texts_live = 14;
  c.mode = 14;
  c.short_mode_bottom = true;
  c.store_mode_halves = true;
  return f;
}();

/// The gray-line view at four times the canvas size: the compare view's grid, contours and
/// captions.
inline constexpr FrameStyle kGraylineHq = [] {
  FrameStyle f = kGrayline;
  f.scale = 4;
  f.pen = 4;
  f.grid_step = 20;
  f.grid_margin = 20;
  f.grid_follows_window = false;
  f.finest_contours = true;
  f.captions.compare_form = true;
  return f;
}();

}  // namespace vextal::render
