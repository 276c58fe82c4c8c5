#pragma once
// Flattening the molecule by its dihedrals: every dihedral of a stretch of atoms set to its
// nearest planar value, 0 or +-180 degrees.

#include <cstdint>
#include <string>

namespace vextal::core {
struct Globals;
struct ZmatOptions;
}  // namespace vextal::core

namespace vextal::edit {

/// The planar value of a dihedral (degrees), after reducing it into (-450, 450): 0 for
/// -90 < t < 90 and beyond +-270, 180 for 90 <= t <= 270, -180 for -270 <= t <= -90.
double planar_dihedral(double t);

/// Sets the dihedrals of atoms 4 on to planar values, stopping at the first atom whose own
/// number exceeds `last`. A Cartesian molecule first gets a fresh Z-matrix and then its
/// coordinates rebuilt; a Z-matrix molecule keeps its kind. Returns the rebuild's report.
std::string flatten_dihedrals(core::Globals& g, const core::ZmatOptions& options, int64_t last,
                              bool make_cartesian);

}  // namespace vextal::edit
