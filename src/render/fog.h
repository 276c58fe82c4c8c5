#pragma once
// Depth fog: the depth factor of an atom and the colours it fades.

#include "base/color.h"

namespace vextal::render {

/// The depth factor zrat of an atom at depth z in the range zmin..zmax (Angstrom, larger is
/// nearer): (t + 1 - foglevel) / (2 - foglevel) with t = (z - zmin) / (zmax - zmin), so 1 at the
/// nearest depth. A range of no size (a flat molecule facing the viewer) takes t = 1. The fog
/// level is held within 0..1 and a depth that is not a number counts as 0.
double depth_factor(double z, double zmin, double zmax, double foglevel);

/// The fogged colour for depth factor x (0 farthest, 1 nearest): each channel times 2 / (x + 1.2),
/// or 2 / (x + 1.5) in high resolution, truncated and at most 255. Opaque.
base::Color fogup(base::Color c, double x, bool high_resolution);

/// The grey level of a bond whose farther atom has depth factor zrat: 255 - 255 * sqrt(zrat),
/// truncated; 0 (black) at the nearest depth.
int fog_gray(double zrat);

}  // namespace vextal::render
