#pragma once
// Pieces of the pi-character measure of molecular orbitals.

#include <cstdint>
#include <string>
#include <string_view>

namespace vextal::scf {

/// Reads a basis-function label such as "C12(px)": the atom number from the first digit 1-9
/// before the "(" (0 when there is none) and the trimmed orbital text between "(" and ")"
/// (empty without "(").
void parse_basis_label(std::string_view label, int64_t& atom, std::string& orbital);

/// The whole percentage of a summed pi weight: truncated, at most 99; 0 and `out_of_range`
/// set for a sum not strictly between -1 and 2 (or NaN).
int64_t pi_percentage(double sum, bool& out_of_range);

}  // namespace vextal::scf
