#pragma once
// Reading a Z-matrix (internal coordinate) input deck into the molecule.

#include <string_view>

#include "core/deck_read.h"

namespace vextal::core {

struct Globals;

/// Collect_Internals: reads a Z-matrix deck as Internal_To_Text writes it, and the short forms
/// of its first atom lines (line 4 without references, line 5 with the bond partner only, line
/// 6 without the dihedral atom). Fields: symbol, bond length (Angstrom), flag, angle, flag,
/// dihedral (degrees), flag, references n3 n2 n1, then an optional charge, the label and the
/// residue name in residue mode. The atoms end at the first line from line 6 on that is
/// shorter than 10 characters; every later line of three or more fields is kept, cleaned, in
/// Globals::trailer. Sets Globals::ntscan to the last atom whose dihedral flag is -1.
///
/// Decks of one atom or more are read; every line from line 4 to the trailer (but a blank line
/// 4 or 5, and prose above the first atom) must read as an atom line of its form, with
/// lengths and angles wholly numbers (no decimal comma), finite and within 1e5; every
/// reference an atom uses must be an earlier atom (1..j-1 for atom j), written as a whole
/// number. A refused text (no atom line, a bad atom line or reference, more atoms than the
/// capacity) leaves the molecule exactly as it was, and its message names the line. MOPAC archive or output markers set Qmaybearc and the reading goes on. It
/// computes no Cartesian coordinates (internal_to_xyz does).
DeckReadResult Collect_Internals(Globals& g, std::string_view text);

}  // namespace vextal::core
