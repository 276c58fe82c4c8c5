/*
 * Maps a bonded count and an angle to a code string, and wraps the neutral typing in a hydrogen
 * count that decides which outcome the caller gets.
 */
#include "verivu/valence_codes.h"

#include "base/text.h"
#include "core/globals.h"

namespace vextal::verivu {

namespace {

bool is(const std::string& symbol, const char* element) {
  return base::equals_nocase(symbol, element);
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
      // The angle limits are strict: a carbon at 175 degrees gives "2P(sp1)", one at exactly 170
      // gives "2B".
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
  type_neutral(g);
  // The codes are already written here. Two hydrogens in eight atoms make exactly 0.25 and count
  // as typed; one in eight makes 0.125 and gives few_hydrogens.
  return static_cast<double>(hydrogens) / static_cast<double>(g.natoms) < 0.25
             ? ValenceTyping::few_hydrogens
             : ValenceTyping::typed;
}

}  // namespace vextal::verivu
