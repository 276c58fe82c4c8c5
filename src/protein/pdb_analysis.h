#pragma once
// A protein PDB file loaded for binding-site analysis: every line kept as a compact line (fixed
// columns reduced to fields between single blanks), the lines naming a retinal or a lysine NZ
// gathered for the automatic chromophore, and the listing the text area shows. No molecule is
// built; the file's text is kept beside the lines, so later commands read the records whole.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protein/analysis_atoms.h"

namespace vextal::protein {

/// The compact line of one PDB line (no line end): columns 1-6, 7-11, 13-16, 18-20, the chain
/// "A", columns 23-26, 30-38, 39-46, 47-54 and 56-67, joined by blanks, every run of blanks
/// made one. A line that begins (or ends) with a blank keeps one there; a blank last piece
/// leaves a trailing blank ("END" gives "END A ").
std::string compact_pdb_line(std::string_view line);
/// The same into a buffer the caller keeps.
void compact_pdb_line_into(std::string_view line, std::string& out);

/// The file's text as the load kept it: line k (1-based) without its line end; stray line
/// breaks (a CR inside a LF file, form feeds) are taken out.
struct AnalysisText {
  std::string text;
  std::vector<std::pair<size_t, size_t>> spans;  ///< offset and length of line k at [k - 1]

  int64_t count() const { return static_cast<int64_t>(spans.size()); }
  std::string_view line(int64_t k) const {
    const auto& s = spans[static_cast<size_t>(k - 1)];
    return std::string_view(text).substr(s.first, s.second);
  }
};

struct AnalysisLoad {
  bool ok = false;
  std::string message;             ///< a refusal to show as it stands
  std::string reason;              ///< a refusal without a message of its own ("not a text file")
  std::vector<std::string> lines;  ///< the compact line of line k at [k - 1]
  /// The lines holding " RET " and " NZ  LYS " (any case), as read, in file order.
  std::vector<std::string> ret_lines, lys_nz_lines;
  /// One of the first nine lines says "file with charges" (any case).
  bool Qpdb_charges = false;
  /// The count line, the instructions, the rule and every compact line, each line ending
  /// with `rtrn`.
  std::string listing;
  AnalysisText kept;
  /// The atom records of `kept` read by columns (charges with Qpdb_charges).
  std::vector<AnalysisAtom> atoms;
};

/// Loads a protein PDB text. Lines are split at CR or LF, whichever gives more lines (a final
/// line end adds no line). A text with fewer than two lines naming ATOM or HETATM is refused
/// with the PDB reader's message, a binary one with its reason. Yields now and then.
AnalysisLoad load_analysis_pdb(std::string text, std::string_view rtrn);

inline constexpr std::string_view kAnalysisRule =
    "-----------------------------------------------------------------------";

}  // namespace vextal::protein
