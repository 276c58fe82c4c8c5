#pragma once
// Reading a Cartesian input deck into the molecule.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/deck_atom_line.h"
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

/// What of the molecule a Cartesian reading depends on: while it is unchanged, a reading made
/// earlier is the one Collect_Cartesian would make now.
struct CartesianReadingBasis {
  bool listresidue = false, show_valence = false, keepcharges = false;
  int64_t capacity = 0;
  bool operator==(const CartesianReadingBasis&) const = default;
};
CartesianReadingBasis cartesian_reading_basis(const Globals& g);

/// A Cartesian deck read without changing the molecule: whether Collect_Cartesian takes it or
/// refuses it, and what it would take. Holds views into the text it was read from.
struct CartesianReading {
  bool ok = false;
  DeckReadResult refusal;  ///< why the deck is refused, when it is
  bool archive = false;    ///< refused as MOPAC text: taking it sets only Qmaybearc
  CartesianReadingBasis basis;
  std::vector<std::string_view> lines;
  std::vector<deck::ReadAtom> atoms;
  std::vector<std::string> valence;  ///< per atom; used where has_valence is set
  std::vector<char> has_valence;
  bool keep = false, residue_mode = false;
};
CartesianReading read_cartesian(const Globals& g, std::string_view text);

/// Collect_Cartesian of a text already read: take_cartesian(g, read_cartesian(g, text), text)
/// is Collect_Cartesian(g, text), and so is any reading whose basis is g's.
DeckReadResult take_cartesian(Globals& g, CartesianReading&& reading, std::string_view text);

}  // namespace vextal::core
