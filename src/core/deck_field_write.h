#pragma once
// What the two deck writers share: fields written straight onto the end of the deck text, so a
// deck of thousands of atoms is one growing text and no string per field.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/number_append.h"

namespace vextal::core::deck {

/// An optimisation flag as the value by the mask "#": the integer's digits. Flags beyond
/// what a double holds exactly go through the mask as the double they become.
inline void put_flag_digits(std::string& text, int64_t f) {
  constexpr int64_t kExact = int64_t{1} << 53;
  if (f > -kExact && f < kExact)
    base::append_integer(text, f);
  else
    base::format_to(text, static_cast<double>(f), "#");
}

/// The atom symbol, one blank in front of a one-letter symbol: the line's first column.
inline void put_symbol(std::string& text, std::string_view symbol) {
  if (symbol.size() < 2) text += ' ';
  text += symbol;
}

/// The atom line's tail after the numbers: the partial charge (with `charges`) and the label,
/// the symbol followed by the atom number.
inline void put_charge_and_label(std::string& text, bool charges, double charge,
                                 std::string_view symbol, int64_t i) {
  text += "     ";
  if (charges) {
    static const base::NumberFormat kCharge("+0.0000");
    kCharge.append(text, charge);
    text += "   ";
  }
  text += symbol;
  base::append_integer(text, i);
}

}  // namespace vextal::core::deck
