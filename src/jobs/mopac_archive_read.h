#pragma once
// MOPAC archive text made into an input deck: one entry of an archive file (the single one, or
// the one the n1 field names), and the archive text standing in the text area.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::jobs {

inline constexpr std::string_view kNoGeometryInFile = "No geometry was found in this file";

struct ArchiveRead {
  /// Messages to show, in order (refusal, geometry count, n1 out of range, no geometry).
  std::vector<std::string> messages;
  /// Nothing is to be loaded: bytes that are no text, another program's output, several
  /// geometries under index 0, or no geometry block.
  bool refused = false;
  /// 0 an archive; 1 Gaussian, 2 MOPAC, 3 MNDO-CI output.
  int kind = 0;
  /// Entries ("HEAT OF FORMATION ... =" lines) from line 4 on.
  int64_t geometries = 0;
  /// The entry loaded.
  int64_t target = 0;
  /// The deck: keyword line, title with ", hof = " and the dipole, atom lines with their
  /// labels cut, each line followed by eol.
  std::string deck;
};

/// Reads an archive. index 0 takes the only entry (several give the count message); index 1
/// the entry whose number n1_text begins with, out-of-range numbers moved to the nearest.
ArchiveRead read_mopac_archive(std::string_view text, int64_t index, std::string_view n1_text,
                               std::string_view eol);

/// The archive text's geometry block, from its keyword line to the end of the text, every line
/// followed by eol, the title given ", hof = " and the last heat of formation. The text is
/// split at eol. nullopt when no block starts after line 5.
std::optional<std::string> convert_arc_text(std::string_view text, std::string_view eol);

}  // namespace vextal::jobs
