#pragma once
// Turning the residue inset (mgx, mgy, mgz) that the protein residue mode draws in place of
// the molecule.

#include <cstdint>

#include "base/array.h"

namespace vextal::core {

struct Globals;

/// (u, v) of elements 1..n become (u cos t + v sin t, v cos t - u sin t) for t = `angle`
/// degrees; nothing happens unless the angle exceeds 0.001 in magnitude (a NaN never does).
void turn_pairs(base::Array<double>& u, base::Array<double>& v, double angle, int64_t n);

/// Turns inset atoms 1..nresidueatoms about the origin by a about X, then b about Y, then c
/// about Z (degrees), with the sense and the 0.001-degree threshold of Globals::rotate. A count
/// beyond the inset arrays is cut to their size.
void resrotate(Globals& g, double a, double b, double c);

}  // namespace vextal::core
