#pragma once
// Geometry operations of the main window that use no window state: they work on the molecule
// (Angstrom, degrees) and are free functions over Globals.

#include <cstdint>

namespace vextal::core {

struct Globals;

/// Distance between atoms i and j (1..natoms, unchecked), Angstrom.
double distance(const Globals& g, int64_t i, int64_t j);
/// Moves the molecule so that the plain mean of atoms 1..natoms lies at the origin (no masses;
/// every atom counts once). Does nothing without atoms.
void centerofmass(Globals& g);
/// Mean of two dihedrals in degrees, taken on the circle (10 and -10 give 0, 170 and -170
/// give 180); result above -180 and at most 180. Opposite angles give the midpoint going
/// counter-clockwise from the first.
double dihedave(double a, double b);
/// a moved to the nearest whole multiple of step b (halves away from zero).
double mod_round(double a, double b);

}  // namespace vextal::core
