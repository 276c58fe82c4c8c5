#pragma once
// The dihedral analysis of the marked MNDO-CI pi system: every chain of four bonded pi atoms
// numbered i < l < m < n, with its dihedral, sin^2(phi) and bond class by alternation, the sums
// of sin^2 over single and double central bonds, their ratio, and the bond lengths met.

#include <functional>
#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::verivu {

inline constexpr const char* kNoPiSystemMessage =
    "You must assign the verivu pi system before you call this module";
inline constexpr const char* kFewPiAtomsMessage =
    "This routine requires at least four pi atoms to function";

struct DihedralReport {
  std::string refusal;  ///< set when refused: the report is then empty
  std::string text;     ///< every line ended by Globals::rtrn, the last one included
};

/// The report so far, after the header and after each entry (not after the summary: the
/// returned text is the whole report).
using DihedralProgress = std::function<void(const std::string& so_far)>;

/// The analysis on the pi atoms (verivu_pi_atoms) of `g`. Bonds are pairs nearer than 1.7
/// Angstrom, bond angles must be below 160 degrees. `title` names the molecule in the header;
/// `show_bond_lengths` adds the second header line and each entry's central bond length.
/// Refused with kNoPiSystemMessage (no atom, none marked) or kFewPiAtomsMessage (1 to 3).
DihedralReport dihedral_analysis(const core::Globals& g, bool show_bond_lengths,
                                 std::string_view title, const DihedralProgress& progress = {});

/// The name proposed for the saved report: every ".xyz", then every ".in" removed from the
/// title (letter case ignored, anywhere in it), then ".pia" appended.
std::string pi_report_file_name(std::string_view title);

}  // namespace vextal::verivu
