#pragma once
// Turning the residue inset (mgx, mgy, mgz) that the protein residue mode draws in place of
// the molecule.

namespace vextal::core {

struct Globals;

/// Turns inset atoms 1..nresidueatoms about the origin by a about X, then b about Y, then c
/// about Z (degrees), with the sense and the 0.001-degree threshold of Globals::rotate. A count
/// beyond the inset arrays is cut to their size.
void resrotate(Globals& g, double a, double b, double c);

}  // namespace vextal::core
