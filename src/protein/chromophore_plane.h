#pragma once
// The three atoms that span a chromophore's plane: by their labels (retinal C7, C11 or C12,
// C15; the PID and chlorophyll patterns likewise) or, failing that, by the extremes of the
// molecule laid flat along X.

#include <cstdint>
#include <string>
#include <vector>

namespace vextal::protein {

/// Roles as atom numbers from 1 (0 when unassigned): A and D the ends, B and C the two
/// candidates for the middle.
struct PlaneRoles {
  int64_t a = 0, b = 0, c = 0, d = 0;
  bool complete() const { return a && b && c && d; }
};

/// The label search over atoms 1..n (labels at [0..n-1]); the key is looked for in the label of
/// atom 1 and every pattern in the label of each atom, case ignored. The first atom matching a
/// pattern holds its role; a later key's pass replaces the roles it finds.
PlaneRoles plane_roles_by_labels(const std::vector<std::string>& labels);

/// The fallback on the turned coordinates: A least x, D greatest x, B least y, C greatest y
/// (the lowest-numbered atom of a tie).
PlaneRoles plane_roles_by_extremes(const std::vector<double>& x, const std::vector<double>& y);

/// The middle atom: B when its angle A-B-D is strictly smaller than the angle A-C-D, else C;
/// a candidate that is one of the ends gives way to the other. Coordinates at [0..n-1].
int64_t plane_middle(const PlaneRoles& r, const std::vector<double>& x,
                     const std::vector<double>& y, const std::vector<double>& z);

inline constexpr std::string_view kNoPlane =
    "Analysis of the chromophore plane is impossible- please load the chromophore pdb file";

}  // namespace vextal::protein
