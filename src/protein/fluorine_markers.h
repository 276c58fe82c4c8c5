#pragma once
// Fluorine atoms that mark positions of a protein (alpha carbons written as F by the
// extraction): moved as one block within the deck's atom lines and marked for optimisation.

#include <string_view>

#include "core/deck_lines.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::protein {

/// The symbol, trimmed, is "F" in any case ("Fe" and "F1" are not).
bool is_fluorine(std::string_view symbol);

/// "Move Fs to bottom": reads the deck, moves the fluorine atoms after all others with flags
/// 1 1 1 and every other atom 0 0 0. Without fluorine it refuses, nothing changed.
core::DeckToolResult fluorines_to_bottom(core::Globals& g, std::string_view text);
/// "Move Fs(CA's) to top": the fluorine atoms first, every flag 0 afterwards.
core::DeckToolResult fluorines_to_top(core::Globals& g, std::string_view text);

/// The Z-matrix marking: the fluorine atoms get internal flags 1 and all others 0, then atom 1
/// keeps none, atom 2 only its distance and atom 3 no dihedral (the first three atoms of a
/// Z-matrix have no such coordinates). Answers the number of fluorine atoms.
int64_t mark_zmatrix_fluorines(core::Globals& g);

}  // namespace vextal::protein
