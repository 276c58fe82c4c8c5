#pragma once
// Two large closed-shell molecules built from their geometry rules, shared by the tests and the
// benchmarks: a chain of para-linked benzene rings and C60.

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "scf/scf_support.h"

namespace vextal::scf::scftest {

/// Rings along x (ring C-C 1.39 A, inter-ring 1.48 A, C-H 1.08 A radial), every second ring
/// turned 30 degrees about the axis; 15 rings give C90H62 (152 atoms, 422 basis functions).
inline std::vector<Atom> polyphenyl(int rings) {
  std::vector<Atom> atoms;
  const double cc = 1.39, link = 1.48, ch = 1.08;
  for (int k = 0; k < rings; ++k) {
    const double cx = k * (2 * cc + link);
    const double phi = (k % 2) ? 30 * std::numbers::pi / 180 : 0;
    for (int j = 0; j < 6; ++j) {
      const double t = j * std::numbers::pi / 3;
      const auto at = [&](const char* symbol, double r) {
        return Atom{symbol, cx + r * std::cos(t), r * std::sin(t) * std::cos(phi),
                    r * std::sin(t) * std::sin(phi)};
      };
      atoms.push_back(at("C", cc));
      const bool linked = (j == 0 && k < rings - 1) || (j == 3 && k > 0);
      if (!linked) atoms.push_back(at("H", cc + ch));
    }
  }
  return atoms;
}

/// C60 as the truncated icosahedron with every bond 1.42 A: the even permutations of
/// (0, +-1, +-3 phi), (+-1, +-(2 + phi), +-2 phi) and (+-phi, +-2, +-phi^3), edge 2, scaled.
inline std::vector<Atom> c60() {
  const double p = std::numbers::phi, scale = 1.42 / 2;
  const std::array<std::array<double, 3>, 3> seeds{
      {{0, 1, 3 * p}, {1, 2 + p, 2 * p}, {p, 2, p * p * p}}};
  std::vector<Atom> atoms;
  for (const auto& s : seeds)
    for (int sign = 0; sign < 8; ++sign) {
      std::array<double, 3> v{};
      bool repeated = false;
      for (int k = 0; k < 3; ++k) {
        const bool minus = (sign >> k) & 1;
        if (minus && s[k] == 0) repeated = true;
        v[k] = minus ? -s[k] : s[k];
      }
      if (repeated) continue;
      for (int shift = 0; shift < 3; ++shift)
        atoms.push_back(
            {"C", scale * v[shift], scale * v[(shift + 1) % 3], scale * v[(shift + 2) % 3]});
    }
  return atoms;
}

}  // namespace vextal::scf::scftest
