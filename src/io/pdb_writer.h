#pragma once
// The molecule as PDB text, for the save-as dialog's conversion: eight remark lines carrying the
// deck's first three lines, one ATOM line per atom and "END", every line followed by eol.
//
// ATOM lines keep the layout chemists' tools expect: serial in columns 8-11, the symbol
// right-aligned in 13-14 with a per-symbol count (case ignored) in 15-16, blanks there from the
// hundredth atom of a symbol on, and coordinates written "+#0.000" right-aligned in 32-38, 40-46
// and 48-54 (a three-digit positive value drops its plus sign). A value that needs more room
// takes the blank column in front of its field too (31, 39, 47), without a plus sign; a
// symbol of three or more characters fills columns 13-16 (its first four, no count).

#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::io {

struct PdbText {
  std::string text;     ///< empty when refused
  std::string refusal;  ///< why a coordinate cannot be written, naming the atom; empty if none
};

/// The lowest and highest coordinates (Angstrom, after rounding to thousandths) an ATOM line
/// can hold.
inline constexpr double kPdbLowest = -999.999;
inline constexpr double kPdbHighest = 9999.999;

/// Atoms 1..g.natoms. Refused, with no text, when a coordinate lies outside
/// kPdbLowest..kPdbHighest.
PdbText create_pdb_format(const core::Globals& g, std::string_view eol);

}  // namespace vextal::io
