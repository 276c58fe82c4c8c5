#include "verivu/valence_codes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/text.h"
#include "core/globals.h"

namespace vextal::verivu {

namespace {

struct Neighbour {
  double d = 99999;
  std::string symbol;
  int64_t atom = 0;
};

bool is(const std::string& symbol, const char* element) {
  return base::equals_nocase(symbol, element);
}

// The seven nearest other atoms, nearest first; at a tie for the last place the lower atom
// number stays.
std::array<Neighbour, 7> nearest(const core::Globals& g, int64_t r) {
  std::array<Neighbour, 7> list;
  for (int64_t j = 1; j <= g.natoms; ++j) {
    if (j == r) continue;
    const double d =
        std::sqrt((g.x[r] - g.x[j]) * (g.x[r] - g.x[j]) + (g.y[r] - g.y[j]) * (g.y[r] - g.y[j]) +
                  (g.z[r] - g.z[j]) * (g.z[r] - g.z[j]));
    if (!(d < list[6].d)) continue;
    list[6] = {d, g.atom[j], j};
    for (int p = 0; p < 6; ++p)
      for (int q = p + 1; q < 7; ++q)
        if (list[p].d > list[q].d) std::swap(list[p], list[q]);
  }
  return list;
}

bool bonded(const Neighbour& n) {
  if (n.atom == 0) return false;
  if (is(n.symbol, "H")) return n.d < 1.4;
  if (is(n.symbol, "S")) return n.d < 2.1;
  return n.d < 1.9;
}

}  // namespace

std::string valence_code(const std::string& symbol, int count, double angle) {
  const bool carbon = is(symbol, "C");
  switch (count) {
    case 1:
      if (is(symbol, "H")) return "1(s1)";
      if (is(symbol, "O")) return "1(sp)";
      return "1";
    case 2:
      if (angle > 170) return carbon ? "2P(sp1)" : "2P";
      return "2B";
    case 3:
      if (angle > 115) return carbon ? "3P(sp2)" : "3P";
      return "3B";
    case 4:
      if (carbon) return "4T(sp3)";
      return angle > 100 ? "4T" : "4P";
    case 6:
      return "6P";
    default:
      return {};
  }
}

ValenceTyping assign_valence_codes(core::Globals& g) {
  if (g.natoms <= 0 || g.natoms > g.x.ubound() || g.natoms > g.atom.ubound()) {
    return ValenceTyping::no_hydrogens;
  }
  int64_t hydrogens = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) hydrogens += is(g.atom[i], "H");
  if (hydrogens == 0) return ValenceTyping::no_hydrogens;
  if (g.atom_valence.ubound() < g.natoms) g.atom_valence.redim(g.natoms);

  for (int64_t r = 1; r <= g.natoms; ++r) {
    const std::array<Neighbour, 7> list = nearest(g, r);
    int count = 0;
    for (int k = 0; k < 6; ++k) count += bonded(list[k]);
    // The angles are measured to the nearest atoms, bonded or not.
    auto angle = [&](int a, int b) { return g.abdeg(list[a].atom, r, list[b].atom); };
    double measure = 0;
    if (count == 2) {
      measure = angle(0, 1);
    } else if (count == 3) {
      measure = (angle(0, 1) + angle(0, 2) + angle(1, 2)) / 3;
    } else if (count == 4) {
      double sum = 0;
      for (int a = 0; a < 4; ++a) {
        double smallest = std::numeric_limits<double>::infinity();
        for (int b = 0; b < 4; ++b)
          if (b != a) smallest = std::min(smallest, angle(a, b));
        sum += smallest;
      }
      measure = sum * 0.25;
    }
    if (std::string code = valence_code(g.atom[r], count, measure); !code.empty())
      g.atom_valence[r] = std::move(code);
  }
  return static_cast<double>(hydrogens) / static_cast<double>(g.natoms) < 0.25
             ? ValenceTyping::few_hydrogens
             : ValenceTyping::typed;
}

}  // namespace vextal::verivu
