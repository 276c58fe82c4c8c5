#pragma once
// One normal mode of a protein from outside: the mode-vector file (one displacement per atom
// line), its residue amplitudes and axis colours, and the layout of the per-residue chart.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::fields {

inline constexpr const char* kProteinRotatedMessage =
    "Unfortunately you have already rotated the protein, which will make the mode vectors"
    " incorrect.  Please reload the protein and then load the vectors before doing anything "
    "else.";

/// What a mode-vector file holds. A mode line has seven fields (split at any run of blanks or
/// tabs), a first field that reads as a number of at least 1, and, when hydrogens are skipped,
/// an atom label (field 4) not starting with H or h; fields 5 to 7 are the displacement.
struct ProteinModeFile {
  std::vector<std::array<double, 3>> vectors;          ///< one per mode line, as written
  std::array<std::optional<std::string>, 6> headings;  ///< lines 1..6, in lower case
};

/// Reads at most maxatoms mode lines; any bytes are accepted.
ProteinModeFile read_protein_mode_file(std::string_view text, bool skip_hydrogens,
                                       int64_t maxatoms);

/// The count-mismatch message, or empty when the file has one vector per atom.
std::string protein_mode_mismatch(const core::Globals& g, const ProteinModeFile& f);

/// Stores an accepted file (one vector per atom): 50 times each vector in xmode, ymode, zmode;
/// per residue number (1..maxresidues; atoms of other numbers keep only their vector) the mean
/// vector length and the colour of the axis most of its atoms move along; the headings in
/// gtext; Qprotein_mode_data and the protein arrow settings 5, 1, 5.5, 1, 5, 16.
void apply_protein_modes(core::Globals& g, core::MainWindowState& w, const ProteinModeFile& f);

/// Reads text as a file of a protein of natoms atoms with residue numbers from the text itself;
/// for fuzzing: it must return for any bytes, and a mismatch must change nothing.
bool fuzz_protein_modes(std::string_view text);

/// The analysis chart on a picture of 4W x 4H (picture pixels).
struct ChartRow {
  char letter = 'A';
  int64_t first = 0, last = 0, lo = 0, hi = 0;
  int64_t baseline = 0;
  double margin = 0;  ///< xoff
};
struct ChartLayout {
  int64_t text_size = 0;
  int64_t nresidues = 0;  ///< the highest residue with an amplitude above 0; 0 for none
  double vmax = 0;
  int64_t widest = 0;  ///< M
  double per_residue = 0, row_unit = 0;
  std::vector<ChartRow> rows;
  /// Left edge of residue j's bar in row r.
  int64_t bar_x(const ChartRow& r, int64_t j) const;
};
/// nresidues_before is kept when no amplitude is above 0.
ChartLayout chart_layout(const std::vector<double>& amplitudes, int64_t nresidues_before,
                         int64_t width4, int64_t height4);

}  // namespace vextal::fields
