#pragma once
// What the two deck readers share once they have split an atom line: the strict reading of a
// coordinate field, the message that refuses a line, and taking a read deck into the molecule
// (header lines, charge keeping, the atom count).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/array.h"
#include "core/deck_read.h"

namespace vextal::core {

struct Globals;

namespace deck {

/// The largest coordinate a deck may hold, Angstrom (or degrees for Z-matrix angles). Beyond
/// it a molecule cannot be drawn or converted.
inline constexpr double kLargestCoordinate = 1e5;

/// A coordinate field read strictly: the whole field is one number (optional sign, digits
/// with at most one decimal point, optional exponent), finite and within kLargestCoordinate.
/// A comma is no decimal point. An empty field (left by a run of more than 32 blanks) reads
/// as 0. Returns empty when the field reads (value set), else what is wrong with it.
std::string read_coordinate(std::string_view field, double& value);

/// Fields 2 to 7 of an atom line: three coordinates (Cartesian x, y, z or bond length, angle,
/// dihedral), each followed by its optimisation flag (truncated toward zero).
struct AtomNumbers {
  double value[3] = {};
  int64_t flag[3] = {};
};
/// Reads fields 2 to 7 of a line of seven or more fields, the coordinates strictly
/// (read_coordinate). Returns the refusal naming line `line` and the field, or nullopt.
std::optional<DeckReadResult> read_atom_numbers(const std::vector<std::string_view>& fields,
                                                size_t line, std::string_view text,
                                                AtomNumbers& out);

/// No field after the first starts like a number: a line of prose (the directions page, a
/// note typed above the atoms), not an atom line gone wrong.
bool is_prose(const std::vector<std::string_view>& fields);

/// A refusal naming the line (from 1), the line as typed and what is wrong:
/// "line 7: 'C -1.39 70 1 ...' is not an atom line: 8 fields where a Cartesian line has 7".
DeckReadResult refuse_line(DeckRefusal why, size_t line, std::string_view text,
                           std::string_view what);

/// A refusal that names no line.
DeckReadResult refuse(DeckRefusal why, std::string message, int64_t line = 0);

/// What both readers keep of one atom line until the whole deck has read.
struct ReadAtom {
  std::string symbol;
  AtomNumbers numbers;
  bool has_charge = false;  ///< the line had a column after the coordinates (and references)
  double charge = 0;
  bool has_residue = false;
  std::string residue;
};

/// Once every atom line has read: the end of line, the three header lines, the residue mode,
/// charge keeping (an atom without a charge column counts with the charge it had) and the
/// result to return. Atoms are 1..atoms.size().
DeckReadResult accept_deck(Globals& g, const std::vector<std::string_view>& lines,
                           std::string_view rtrn, const std::vector<ReadAtom>& atoms, bool keep,
                           bool residue_mode);

/// The molecule's arrays a reader fills from AtomNumbers: three coordinates, three flags.
struct AtomArrays {
  base::Array<double>* value[3];
  base::Array<int64_t>* flag[3];
};

/// Stores atom i = 1.. of `atoms`: its symbol, its numbers into `arrays`, n4 = i, and its
/// charge and residue where the line had them; then natoms, the van der Waals radii, and
/// Qoppatom (all three flags above 0). Call after accept_deck.
void store_atoms(Globals& g, std::vector<ReadAtom>& atoms, const AtomArrays& arrays);

}  // namespace deck
}  // namespace vextal::core
