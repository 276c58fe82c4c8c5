#pragma once
// Planes and spreads of the molecule: how far atoms lie out of the XY plane or from the
// chromophore plane, the extent of the coordinates, and the turn that lays the molecule flat
// in the XY plane with its long side along X.

#include <array>
#include <cstdint>

#include "base/array.h"

namespace vextal::core {

struct Globals;
struct MainWindowState;

/// Sum of z(m)^2 over atoms m = i..j (square Angstrom); 0 when j < i. The range is cut to the
/// atoms of the molecule, 1..natoms.
double dzsqrd(const Globals& g, int64_t i, int64_t j);

/// Distance (Angstrom) of the point (x, y, z) from the plane through the three points held in
/// cxyz 1..3, 4..6 and 7..9. When those points span no plane, the distance from the line
/// through them, or from the point when all three coincide.
double distpoc(const Globals& g, double x, double y, double z);
/// The same from the nine coordinates of the three points (cxyz 1..9 at [0..8]).
double distpoc(const std::array<double, 9>& p, double x, double y, double z);

/// Largest minus smallest of x, y and z over elements 1..n; all three 0 when n is 1 or less.
void dxdydz(const base::Array<double>& x, const base::Array<double>& y,
            const base::Array<double>& z, int64_t n, double& dx, double& dy, double& dz);

/// Centres the molecule on the mean of atoms 1..natoms and turns it (through Globals::rotate,
/// so mode vectors and the dipole follow) by trial steps of shrinking size, first to make its
/// Z spread small, then about Z only to make its X spread large. Atoms beyond natoms (up to
/// natoms_total) are moved with the molecule but do not count in the spreads. Sets
/// w.Q_rotation_in_progress and w.Q_draw_faster for the search and clears them at the end; the
/// caller redraws.
void orient_along_x_in_plane(Globals& g, MainWindowState& w);

}  // namespace vextal::core
