#pragma once
// The MOPAC output file as read back into the molecule: the keyword line, a title made of the
// final heat of formation, the dipole and the last gradient norm, the net atomic charges and the
// last geometry table (Cartesian, or the Z-matrix listing when the output never says
// "CARTESIAN").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::core {
struct Globals;
}

namespace vextal::jobs {

/// One atom of the geometry table that was read last.
struct OutputAtom {
  bool written = false;  ///< a row of the last table gave it
  std::string atom;      ///< symbol as printed, label in parentheses cut
  double x = 0, y = 0, z = 0;
  double r43 = 0, a432 = 0, t4321 = 0;  ///< Angstrom, degrees
  int64_t oppr43 = 0, oppa432 = 0, oppt4321 = 0;
  int64_t n3 = 0, n2 = 0, n1 = 0;
};

struct MopacOutput {
  /// The deck's keyword line; nullopt when no line qualified.
  std::optional<std::string> firstline;
  /// "hof = ... kcal/mol", ", dipole moment = ... D" pieces and " (grad=...)".
  std::string secondline;
  /// The geometry is Cartesian (the output said "CARTESIAN", or every line counts as such).
  bool Qxyz = false;
  /// A line asked for the window title to be made from the file's name.
  bool retitle = false;
  /// The highest atom number of the last table; 0 when no geometry was found.
  int64_t natoms = 0;
  /// Atoms 1..natoms (element 0 unused).
  std::vector<OutputAtom> atoms;
  /// A net-charge table was read; charges then holds atoms 1..natoms (0 for atoms no table
  /// listed, and for dummy atoms).
  bool charges_read = false;
  std::vector<double> charges;
  /// The last gradient norm; negative when none was read.
  double gradient = -322;
  /// Why nothing may be taken from the output ("" when it may): a row of the last geometry
  /// table or of the last charge table holds a number that is not finite (NaN, asterisks,
  /// 1e400), or the last table is cut short. The line is named.
  std::string refusal;
};

/// Reads a whole MOPAC output (refused as no text for NUL bytes or a UTF-16/32 mark). Title
/// pieces whose number is not finite are left out. With every_line_cartesian (the "XYZ" variant)
/// every line counts as Cartesian: only Cartesian tables are read and the title is made from the
/// file's name.
MopacOutput read_mopac_output(std::string_view text, bool every_line_cartesian = false);

/// The keyword score of a line: how many of the twenty keyword tests its blank-separated words
/// pass (0 to 20).
int64_t keyword_score(std::string_view line);

/// Puts a read output into the molecule: deck kind, title, keyword line, atoms and charges.
/// Every atom 1..natoms comes from the last table (a table with a gap is refused). The caller
/// has checked that natoms fits the molecule's arrays.
void apply_mopac_output(core::Globals& g, const MopacOutput& r);

}  // namespace vextal::jobs
