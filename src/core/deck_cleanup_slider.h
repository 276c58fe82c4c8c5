#pragma once
// The Convert commands that give the multipurpose slider its two deck roles: "Adjust
// significant digits" (the slider cuts the coordinates to a number of decimals) and "Adjust
// dihedral" (the slider turns the one Z-matrix dihedral flagged -1 for scanning). The roles
// themselves are the slider's own (interact/tools_slider.h). Both handlers answer false.

#include <cstdint>
#include <string_view>

#include "core/deck_cleanup_outcome.h"

namespace vextal::core {

struct Globals;
struct MainWindowState;

/// _Adjustsignificantdigits_Action: leaves the dihedral role and puts the slider at the top of
/// the digits scale (maximum and value 400, "9" shown). Qbelay is not held, so moving the
/// value to 400 runs the slider's change handler.
DeckOutcome Adjustsignificantdigits(Globals& g);

/// _Adjustdihedral_Action: ends the renumber mode; goes on only when the n fields (leading
/// numbers, truncated) are positive, distinct and n3 <= natoms, else says so. Then, with an
/// undo copy and the slider's maximum 360, reads the text as a Z-matrix; when an atom's
/// dihedral carries flag -1 (Globals::ntscan) the slider shows it on 0..360 (a negative
/// dihedral is written back plus 360) and the dihedral role is on.
DeckOutcome Adjustdihedral(Globals& g, MainWindowState& w, std::string_view text,
                           std::string_view n1_text, std::string_view n2_text,
                           std::string_view n3_text);

inline constexpr std::string_view kNotCleaned = "data must be cleaned first";

}  // namespace vextal::core
