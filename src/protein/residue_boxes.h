#pragma once
// The residue boxes of the residue selection window read as residues: a box text is a
// three-character residue name and the number that follows it ("Asp85", "Ret0", "CL21327").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::protein {

struct ResidueEntry {
  std::string name;      ///< the first three characters, lower case
  int64_t number = 0;    ///< the leading number of the rest, truncated toward zero; 0 when none
  bool in_range = true;  ///< the number fits a 64-bit integer
  bool operator==(const ResidueEntry&) const = default;
};

/// One box text, trimmed: its first three characters and the leading number of the rest. The
/// caller applies its own length rule.
ResidueEntry residue_entry(std::string_view text);

struct ResidueBoxesVerdict {
  bool ok = false;
  std::string message;
  std::vector<ResidueEntry> entries;  ///< boxes 1 to 20 of four characters or more, in order
};

/// Done's reading of the boxes (texts of boxes 1.. at [0..]): refused while any of boxes 21 to
/// 25 holds text, or when a number does not fit; otherwise every box 1 to 20 whose trimmed text
/// has four characters or more gives an entry.
ResidueBoxesVerdict read_residue_boxes(const std::vector<std::string>& texts);

inline constexpr std::string_view kBoxesBeyondTwenty =
    "Only residue boxes 1 to 20 are handed to the extraction: move the residues of boxes 21 to "
    "25 into boxes 1 to 20, or clear them.";

}  // namespace vextal::protein
