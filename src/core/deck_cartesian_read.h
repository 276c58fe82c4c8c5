#pragma once
// Reading a Cartesian input deck into the molecule.

#include <string_view>

#include "core/deck_read.h"

namespace vextal::core {

struct Globals;

/// Collect_Cartesian: reads a Cartesian deck (every form XYZ_To_Text writes, and plain MOPAC
/// decks). Lines 1-3 are the header; from line 4 on, a line of 7 to 10 fields is an atom:
/// symbol, x, flag, y, flag, z, flag (Angstrom; flags truncated toward zero), then an optional
/// charge, the label and a valence code (read while Qshow_valence) or residue name (in residue
/// mode). The atom block runs from line 4 to the first blank line after an atom, and every
/// line of it (but prose above the first atom) must read as an atom line: a line of too few
/// fields, a coordinate that is not wholly a number (a comma is no decimal point), not finite
/// or beyond 1e5 Angstrom refuses the deck, naming the line and the field. After the block,
/// shorter lines and lines of ten fields whose ninth is a number (a Z-matrix atom line) are
/// passed over; one line of 11 or more fields is tolerated anywhere.
///
/// On success the molecule holds the deck's atoms, header lines, end of line and charges. A
/// refused text (Z-matrix deck, MOPAC archive or output, no atom line, a bad atom line, two
/// over-long lines, more atoms than the capacity) leaves the molecule exactly as it was;
/// archive text only sets Qmaybearc.
DeckReadResult Collect_Cartesian(Globals& g, std::string_view text);

}  // namespace vextal::core
