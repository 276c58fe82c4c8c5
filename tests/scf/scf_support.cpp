/*
 * Builds two small test molecules from fixed bond lengths and angles, in Angstrom with the first
 * atom at the origin; degrees become radians before the trigonometry.
 */
#include "scf_support.h"

#include <cmath>
#include <numbers>

namespace vextal::scf::scftest {

std::vector<Atom> water() {
  // Half of 104.52 degrees puts the hydrogens at x = ±0.757, z = 0.586.
  const double r = 0.9572, half = 104.52 / 2 * std::numbers::pi / 180;
  return {{"O", 0, 0, 0},
          {"H", r * std::sin(half), 0, r * std::cos(half)},
          {"H", -r * std::sin(half), 0, r * std::cos(half)}};
}

std::vector<Atom> formaldehyde() {
  const double a = 122 * std::numbers::pi / 180;
  return {{"C", 0, 0, 0},
          {"O", 1.22, 0, 0},
          {"H", 1.1 * std::cos(a), 1.1 * std::sin(a), 0},
          {"H", 1.1 * std::cos(a), -1.1 * std::sin(a), 0}};
}

}  // namespace vextal::scf::scftest
