#pragma once
// Screen positions for the contours of a molecule followed by appended backbone C=O atoms
// (atoms natoms+1..natoms_total): the renderer places atoms 1..natoms; the appended ones go
// where the same map puts them, so zoom and pan keep working with the overlay on.

#include <cstdint>

#include "render/projection.h"

namespace vextal::core {
struct Globals;
}

namespace vextal::fields {

/// The map of a frame drawn without a renderer's projection: the box of atoms 1..natoms (raw,
/// no zoom or pan) fitted into width x height with xyscale and edge, then centred as every
/// renderer centres it. An extent of 0 counts as 1 Angstrom; with no atom the box is the
/// +-10000 start box.
render::Projection carbonyl_fit(const core::Globals& g, int64_t width, int64_t height);

/// Writes igx and igy of atoms from..to (clipped to the position arrays) with map p. While
/// plane is set it writes igz too: the distance from the screen-parallel plane through atom n1
/// in pixels of the x scale. An n1 outside 1..natoms_total gives depth 0, or with
/// from_origin the distance from the plane z = 0.
void place_atoms(core::Globals& g, const render::Projection& p, int64_t from, int64_t to,
                 bool plane, int64_t n1, bool from_origin = false);

}  // namespace vextal::fields
