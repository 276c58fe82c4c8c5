#pragma once
// The three plane-atom fields of the residue selection window ("RET C7", "RET C11", "RET C15"):
// what checking the plane option does with them, the atoms chosen when they are left empty, and
// the lookup of the named atoms among the lines of a PDB text.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::protein {

using PlaneFields = std::array<std::string, 3>;

enum class PlaneCheck {
  refuse_two,  ///< exactly two fields hold text: the two-field message, the option unchecked
  look_up,     ///< three fields hold text: look them up (the invalid message when not all found)
  choose,      ///< none or one: choose the atoms, then look them up silently
};

/// By the fields holding any text at all (blanks count).
PlaneCheck plane_check(const PlaneFields& fields);

/// The automatic choice: the last ATOM or HETATM record of residue RET or LYR (any case) whose
/// atom name begins with C7, C11 or C15 names field 1, 2 or 3 ("RET C7"); a field no record
/// names keeps its text.
PlaneFields choose_plane_atoms(const std::vector<std::string_view>& lines, PlaneFields fields);

struct PlaneLookup {
  std::array<bool, 3> found{};
  std::array<double, 9> points{};  ///< x, y, z of field l at [3l..3l+2], where found
  bool all() const { return found[0] && found[1] && found[2]; }
};

/// The lookup: the residue name of field 1 serves all three fields (each field's second word
/// is its atom name); the last record of that residue carrying a field's atom gives its point,
/// so with two chromophores of one name the one nearer the end of the text wins.
/// With fewer than two words in field 1 the residue name is empty and the texts are atom names.
PlaneLookup resolve_plane_atoms(const std::vector<std::string_view>& lines,
                                const PlaneFields& fields);

inline constexpr std::string_view kTwoPlaneFields =
    "You need to enter three atom designations (e.g. 'LYR C7') before selection this option.  "
    "Alternatively, leave blank and they will be autoselected if possible.";
inline constexpr std::string_view kInvalidPlaneAtoms =
    "One of more of the atom assignments are invalid";

}  // namespace vextal::protein
