#pragma once
// The computations of the building view (creation mode): which box of the molecule is shown,
// where each atom lands, the view coefficients that map a canvas point back to Angstrom, and
// the colour, ring, bond and label rules of its atoms. The drawing itself is in
// drawmolfancy_creation.cpp.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/array.h"
#include "base/color.h"
#include "render/dispatch.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

/// Which renderer draws a frame asked of the building view: the residue view, then a gray-line
/// view, then high resolution (only up to kMaxHighResAtoms), each only once built; otherwise
/// the building view itself, whatever the atom count.
Renderer creation_handoff(const core::MainWindowState& w, bool high_resolution, int64_t natoms,
                          const BuiltRenderers& built);

/// The view box in Angstrom after zoom and pan.
struct CreationBox {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

/// The box of atoms 1..natoms (hidden and dummy atoms too). While the mouse button is down the
/// box of the last frame drawn with it up (tfcm 14..17) is used, so a dragged atom does not
/// rescale the view; with the button up the box is stored there. Then adjust_size.
CreationBox creation_box(const core::Globals& g, core::MainWindowState& w, bool mouse_down);

/// Disc sizes of a frame, pixels.
struct CreationSizes {
  int64_t disc = 30;    ///< every atom but hydrogen
  int64_t h_disc = 16;  ///< hydrogen ("H", "D", any case)
  int64_t ring = 21;    ///< base of the shading rings of a heavy atom: disc / 1.4
};
CreationSizes creation_sizes(bool small_atoms);

/// Fits the box into a canvas_width x canvas_height canvas, projects every atom into igx/igy,
/// sets angstromperpixel and pixelsperangstrom, re-centres, and in creation mode stores the view
/// coefficients tfcm(1..11). With vibrations shown the mode vectors go to mgx/mgy in pixels;
/// with contour_atom > 0 the depth from its plane goes to igz.
void creation_project(core::Globals& g, core::MainWindowState& w, const CreationBox& box,
                      int64_t canvas_width, int64_t canvas_height, int64_t contour_atom);

/// The model point (Angstrom, z left out) that canvas point (px, py) stands for in the last
/// frame drawn in creation mode, through tfcm(1..11). Nothing unless the last frame was the
/// building view's, the divisors are not zero and the result is finite.
struct ModelPoint {
  double x = 0, y = 0;
};
std::optional<ModelPoint> creation_map_point(const core::MainWindowState& w, double px, double py);

/// Hydrogen for colour and size in this view: "H", "h", "D", "d" only.
bool creation_hydrogen(std::string_view symbol);

/// The colour of an atom by its element and selection (element_color, selected_element_color).
base::Color creation_color(const core::Globals& g, std::string_view symbol, bool selected);

/// The colour of shading ring k (1..11) over base colour c: each channel raised by 4 k, capped.
base::Color creation_ring_color(base::Color c, int64_t k);
/// The box of shading ring k (1..11) over a base disc with corner (left, top) and diameter d:
/// corner left + (k - 3) / 2 and top + (k - 3) / 2 truncated toward zero, side d + 3 - k.
struct RingBox {
  int64_t left = 0, top = 0, side = 0;
};
RingBox creation_ring_box(int64_t left, int64_t top, int64_t d, int64_t k);

/// The line of a bond of mode-0 order r: none at 0.5 or less, else its pen and colour.
struct CreationBondLine {
  bool drawn = false;
  int64_t pen = 0;
  base::Color color;
};
CreationBondLine creation_bond_line(double order);

/// What is written on an atom: nothing, its number, or (for unusual elements with funny atoms
/// identified) its symbol.
struct CreationLabel {
  enum class Kind { none, number, symbol } kind = Kind::none;
  std::string text;
  float size = 0;     ///< text size
  int64_t drop = 0;   ///< baseline below the atom's point, pixels
  int64_t shift = 0;  ///< symbols only: left edge this far left of the point
};
CreationLabel creation_label(int64_t atom, std::string_view symbol, bool number_heavies,
                             bool number_h_atoms, bool show_funnies, int64_t disc);

/// The lower status text after the charge verdict: an error replaces it, any verdict fills a
/// text of fewer than two characters, else it stays.
std::string creation_status_text(const std::string& current, const std::string& verdict);

}  // namespace vextal::render
