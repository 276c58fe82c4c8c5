#pragma once
// What the deck readers report. A reader either takes the whole deck into the molecule or
// changes nothing of it: one line of its atom block that does not read refuses the deck (only
// Qmaybearc may be set, to say the text looked like MOPAC output); the caller decides what to tell
// the user and may show `message`.

#include <cstdint>
#include <string>
#include <vector>

namespace vextal::core {

enum class DeckRefusal {
  none,
  zmatrix_deck,    ///< the Cartesian reader met an internal-coordinate deck
  archive,         ///< MOPAC archive or output text (Qmaybearc is set)
  no_atoms,        ///< no atom line
  overlong_lines,  ///< two or more lines with too many fields (Cartesian reader)
  too_many_atoms,  ///< more atom lines than the molecule holds
  bad_number,      ///< a coordinate or value too large to be a number
  bad_reference,   ///< a Z-matrix reference atom outside 1..(atom number - 1)
  bad_line,        ///< a line of the atom block that is no atom line of the reader's kind
};

struct DeckReadResult {
  bool ok = false;
  DeckRefusal refusal = DeckRefusal::none;
  /// Why the deck was refused, naming the line where there is one; empty on success.
  std::string message;
  /// The deck line (from 1) the refusal is about; 0 for none.
  int64_t line = 0;
  /// The number of atom lines the deck holds (also when there were too many).
  int64_t atom_lines = 0;
  /// The deck lines (from 1) read as atoms 1, 2, ...; filled by the Z-matrix reader when it
  /// takes the deck.
  std::vector<int64_t> atom_line_numbers;

  /// Charges were accepted: the window shows "charge" in statictexthof and charge_total in hof.
  bool show_charge_total = false;
  std::string charge_total;  ///< the total in the mask "+0.00000"

  /// Line 3 switched compare-structures mode on: the window checks high_resolution, gives
  /// ribbon_mode the caption kRibbonCaption and no check mark, and puts kCompareCaptions into
  /// StaticText13..StaticText16.
  bool compare_mode_on = false;
};

inline constexpr const char* kChargeCaption = "charge";
inline constexpr const char* kRibbonCaption = "Plot Protein Ribbons + Selected Residues";
inline constexpr const char* kCompareCaptions[4] = {
    "Gradient norm:", "Max Time (s):", "Charge=", "Other options:"};

}  // namespace vextal::core
