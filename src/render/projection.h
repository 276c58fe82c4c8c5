#pragma once
// Screen projection of the default renderer: the box fitted into the canvas, the atoms' pixel
// positions igx/igy (and the in-plane depths igz), the drawing scale and the bond pen bases.

#include <cstdint>

#include "base/array.h"
#include "render/fit.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

/// The mapping of one frame from molecule space (Angstrom) to frame pixels.
struct Projection {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  double dx = 1, dy = 1;          ///< xmax - xmin and ymax - ymin, always above 0
  int64_t width = 0, height = 0;  ///< the frame (canvas) W and H
  int64_t box_width = 0, box_height = 0;
  int64_t x_offset = 0, y_offset = 0;  ///< centring shift added to igx and taken from igy
  int64_t edge = 0;
  double xyscale = 0;
  double ball_factor = 1;  ///< (atomsize / 50)^2
  double single_bond_base = 0, double_bond_base = 0;
};

/// Sets box_width and box_height of p: the largest rectangle of the box's proportions (dx / dy)
/// that fills p's width or height.
void fit_box(Projection& p);

/// Stores pixels_per_angstrom * 0.015 / image_magnification in scale_multiplier and returns it
/// (a magnification that is not a positive number counts as 1).
double scale_finder(core::MainWindowState& w, double pixels_per_angstrom);

/// Projects points 1..n (xs, ys in Angstrom) into igx, igy of the rectangle r on a width x
/// height frame: the box of r's proportions fitted to the frame, xyscale of it spanned from
/// edge, then the centring shift (half the space right of the rightmost point, half the space
/// above the topmost, of the points with finite x and y) added to x and taken from y. A side of r
/// that is not above 0 counts as 1 Angstrom; pixels are held within +-1e9. igx and igy grow to n
/// when shorter; entries beyond n are left alone.
Projection project_points(const base::Array<double>& xs, const base::Array<double>& ys, int64_t n,
                          const Extents& r, int64_t width, int64_t height, int64_t edge,
                          double xyscale, base::Array<int64_t>& igx, base::Array<int64_t>& igy);

/// Projects atoms 1..natoms (hidden and dummy atoms too) into igx, igy of the rectangle r on a
/// width x height frame, and sets angstromperpixel, pixelsperangstrom and scale_multiplier.
/// While Qshowvibrations is set the mode vectors go to mgx, mgy (in pixels, not shifted; the two
/// arrays grow to the atom count when needed). While n1 names an atom the depth of every atom
/// from the plane of n1 goes to igz, in pixels of the x scale; otherwise igz is left alone.
///
/// The scale is taken from the fitted box, dx / (xyscale * box_width) / image_magnification
/// Angstrom per pixel (by the box's longer side). That is the width of the rectangle over the
/// atoms' pixel span whenever the atoms span the rectangle adjust_size made of their extents,
/// and it stays finite when every atom stands in one pixel column.
///
/// picture_scale is the frame's picture pixels per canvas pixel: scale_multiplier is divided by
/// it, so sizes drawn from it are those of the canvas times the scale (angstromperpixel stays in
/// picture pixels).
/// The drawing scale of a frame fitted as p (see project_atoms): angstromperpixel,
/// pixelsperangstrom and scale_multiplier (divided by picture_scale).
void set_drawing_scale(core::MainWindowState& w, const Projection& p, int64_t picture_scale = 1);

Projection project_atoms(core::Globals& g, core::MainWindowState& w, const Extents& r,
                         int64_t width, int64_t height, int64_t n1, int64_t picture_scale = 1);

/// A point of molecule space in frame pixels, the shift applied before the one truncation (the
/// axes are drawn with it).
struct PixelPoint {
  int64_t x = 0, y = 0;
};
PixelPoint to_pixels(const Projection& p, double x, double y);

}  // namespace vextal::render
