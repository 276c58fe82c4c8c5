#pragma once
// The two deck roles of the multipurpose slider and the Convert commands that set them up:
// "Adjust significant digits" (the slider cuts the coordinates to a number of decimals) and
// "Adjust dihedral" (the slider turns the one Z-matrix dihedral flagged -1 for scanning).
// Both handlers answer false to the framework.

#include <cstdint>
#include <string_view>

#include "core/deck_cartesian_write.h"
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

/// The slider's dihedral role (Globals::Qdihedral), for a move to `value` degrees: atom
/// ntscan's dihedral takes it, the Z-matrix deck is written and read back with its Cartesian
/// coordinates rebuilt, the molecule is oriented on n123xyz when its first atom is set, redraw.
DeckOutcome slider_dihedral_role(Globals& g, MainWindowState& w, int64_t value);

/// The slider's significant-digits role, for a move to `value` (0..400 stands for 1..9
/// decimals: value / 50 + 1). On a cleaned deck the deck text saved by the last cleanup is read
/// again and every coordinate rounded to that many decimals: bond lengths, angles and
/// dihedrals of a Z-matrix deck alike, else x, y, z; the deck is written anew. `text` is the
/// text area's text (the Revert record).
DeckOutcome slider_digits_role(Globals& g, int64_t value, std::string_view text,
                               const CartesianWriteOptions& writer);

inline constexpr std::string_view kNotCleaned = "data must be cleaned first";

}  // namespace vextal::core
