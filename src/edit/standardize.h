#pragma once
// Standardize: a Z-matrix deck rewritten in one fixed column layout with its bond lengths
// rounded to 0.01 Angstrom and its angles and dihedrals to 10 degrees.

#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::edit {

struct StandardizeResult {
  bool refused = false;
  std::string message;  ///< the Z-matrix reader's reason when refused
  std::string text;     ///< the new deck (the input when refused)
};

/// Reads `text` as a Z-matrix deck (on a copy: a text that does not read is refused and the
/// molecule is untouched), rounds lengths, angles and dihedrals (halves away from zero), and
/// writes each line the reader took as an atom anew where it stood, labelled with its symbol and
/// number; fields after the reference atoms (charges, labels) are dropped. Every other line and
/// every line end stays byte for byte. The molecule then takes the rounded Z-matrix and its
/// Cartesian coordinates; a new deck that would not read again is refused with the reader's
/// message, and nothing changes.
StandardizeResult Standardize(core::Globals& g, std::string_view text);

/// One atom line of the layout (columns: symbol 1-2, length 3-17, angle 21-35, dihedral 39-53,
/// reference atoms 60-73, label from 80).
std::string standard_atom_line(const core::Globals& g, int64_t i);

}  // namespace vextal::edit
