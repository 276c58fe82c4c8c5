#pragma once
// The deck's own settings loaded into the job panel when the deck cleanup reads a deck: the
// MOPAC keyword line, the fixed-column MNDO-CI keyword line, the Gaussian route and title, and
// the pi atoms an MNDO-CI deck names. Each loader sets the values of Globals at once and
// returns the panel changes for the window to make, in order (each selection of a popup runs
// that popup's change handler, so the order matters).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/deck_cleanup_outcome.h"

namespace vextal::core {

struct Globals;

/// 0-based offset of the first occurrence of `word` in `line` (case-blind) that stands as a
/// whole keyword: preceded by the line's start, a blank, a tab, "#", "/" or ",", and followed
/// by the line's end, one of those, "=" or "(". npos when there is none ("EF" is not found in
/// "XYZREF" nor "PM3 EF2").
size_t find_keyword(std::string_view line, std::string_view word);
inline bool has_keyword(std::string_view line, std::string_view word) {
  return find_keyword(line, word) != std::string_view::npos;
}
/// The number given to the first whole keyword `word` written with "=" ("GNORM=0.05", also
/// "GNORM = 0.05"): the leading number after the sign, 0 when none; nullopt when the keyword
/// is absent or has no "=".
std::optional<double> keyword_number(std::string_view line, std::string_view word);

/// The method MOPAC 22 runs a deck with when its keyword line names none.
inline constexpr std::string_view kMopacDefaultHamiltonian = "PM7";

/// The MOPAC keyword line: MethodMenu "MOPAC"; the Hamiltonian (PM3, AM1, MNDO, MNDOD or
/// MNDO-D; another one MOPAC knows, such as PM7, and the default kMopacDefaultHamiltonian
/// when the line names none, as an added row); the state (S0;
/// EXCITED gives S1, TRIPLET T1 with multiplicity 3, DOUBLET S0 with multiplicity 2, else
/// multiplicity 1), chosen afresh so the state's defaults replace the previous deck's fields;
/// the method (BFGS; EF; 1SCF wins); OptionMenu2 row 0; a GNORM= above 0 into EditField1, T=
/// into EditField2; CHARGE= into Globals::charge (0 when the line has none) and, when not 0,
/// into EditField3; every other keyword after NOINTER in EditField4, so the line rebuilt from
/// the panel keeps them.
std::vector<PanelChange> load_mopac_keywords(Globals& g, std::string_view keyword_line);

/// The MNDO-CI keyword line as the MNDO-CI line writer lays it out (columns counted from 1,
/// cut as far as the line reaches, a missing number read as 0) and the pi list of the title
/// line (columns 13 to 92). The charge selects OptionMenu2 row charge + 4 and becomes
/// Globals::charge: columns 78-79 in the older layout, the number after "CHARGE=" in the newer
/// one (with "X={"), whose columns 78-79 belong to the X group.
std::vector<PanelChange> load_verivu_keywords(Globals& g, std::string_view keyword_line,
                                              std::string_view title_line);

/// The Gaussian settings after a Gaussian deck was read: when the panel is not yet on Gaussian
/// (method_row below 2) MethodMenu "Gaussian", PBE1PBE, 6-31G(d) and "Opt", and a title of at
/// most two characters becomes "Gaussian calculation on " and the window's title; then "Test"
/// into EditField3 and "Polar" into EditField4 when the route line holds those keywords.
std::vector<PanelChange> load_gaussian_settings(Globals& g, int64_t method_row,
                                                std::string_view window_title);

/// Clears verivu_pi_atoms of atoms 1..natoms; then, when `line1` holds "verivu={" and `line2`
/// holds "pi={" exactly once, marks the atoms listed after it up to its "}" (comma-separated
/// numbers). Numbers outside 1..natoms mark nothing.
void mark_pi_atoms(Globals& g, std::string_view line1, std::string_view line2);

}  // namespace vextal::core
