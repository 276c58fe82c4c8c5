#pragma once
// Fitting the molecule to the canvas: the extents of the atoms, the zoom and pan of those
// extents, and the reference atom of contours drawn in the plane of an atom.

#include <cstdint>

#include "render/draw_settings.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

/// A rectangle of molecule space and the depth range, in Angstrom.
struct Extents {
  double xmin = 10000.0, xmax = -10000.0;
  double ymin = 10000.0, ymax = -10000.0;
  /// From 0 the depth range always contains 0 (zmin <= 0 <= zmax); from the atoms it is theirs
  /// alone (10000 and -10000 without atoms).
  double zmin = 0.0, zmax = 0.0;
};

/// Where the depth range starts before the atoms widen it.
enum class DepthStart { Origin, Atoms };

/// Extents of atoms 1..natoms, hidden and dummy atoms included. Coordinates that are not
/// numbers are left out.
Extents measure_extents(const core::Globals& g, DepthStart depth = DepthStart::Origin);

/// Zoom and pan of measured extents (every renderer calls it). At a magnification of exactly
/// 1.0 it first chooses a zoom for a small molecule (0.33, 0.5 or 0.75 by the sum of width and
/// height, written back to image_magnification); extents of no size are rebuilt around atom 1.
/// Width and height are then made at least 1 Angstrom, divided by the magnification about the
/// rectangle's centre, and moved by the pan (image_x_shift and image_y_shift, in fiftieths of an
/// Angstrom; positive moves the molecule right and down). A magnification that is not a positive
/// number is taken as 1.
void adjust_size(const core::Globals& g, core::MainWindowState& w, double& xmin, double& xmax,
                 double& ymin, double& ymax);

/// The message shown when the n1 field names no atom while contours lie in its plane.
inline constexpr const char* kImpossibleContourAtom =
    "You have selected to plot contours relative to the plane of atom n1, but you have an "
    "impossible choice for n1- please correct and then reselct the option";

/// The reference atom of contours in the plane of atom n1 for this frame: 0 unless
/// Qcontour_n1_plane is set, Show_Contours is checked and fast drawing is off. An n1 outside
/// 1..natoms shows kImpossibleContourAtom, clears Qcontour_n1_plane and sets cleared (the window
/// then puts back the caption "Contour in plane of atom n1").
struct ContourReference {
  int64_t n1 = 0;
  bool cleared = false;
};
ContourReference contour_reference_atom(const core::Globals& g, core::MainWindowState& w,
                                        const DrawSettings& s);

}  // namespace vextal::render
