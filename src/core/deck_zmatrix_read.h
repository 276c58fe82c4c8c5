#pragma once
// Reading a Z-matrix (internal coordinate) input deck into the molecule.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/deck_atom_line.h"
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

/// A Z-matrix deck read without changing the molecule: whether Collect_Internals takes it or
/// refuses it, and what it would take. Holds views into the text it was read from.
struct ZmatrixReading {
  bool ok = false;
  DeckReadResult refusal;       ///< why the deck is refused, when it is
  bool archive_marker = false;  ///< a MOPAC marker line was met: taking sets Qmaybearc
  std::vector<std::string_view> lines;
  std::string rtrn;
  std::vector<deck::ReadAtom> atoms;
  std::vector<std::array<int64_t, 4>> references;  ///< per atom: n3, n2, n1, its deck line
  int64_t ntscan = 0;
  std::string trailer;
  bool keep = false, residue_mode = false;
};
ZmatrixReading read_zmatrix(const Globals& g, std::string_view text);

/// Collect_Internals of a text already read: take_zmatrix(g, read_zmatrix(g, text)) is
/// Collect_Internals(g, text).
DeckReadResult take_zmatrix(Globals& g, ZmatrixReading&& reading);

}  // namespace vextal::core
