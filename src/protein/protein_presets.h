#pragma once
// Recommended helix and strand ranges and residue colour lists for four proteins, loaded into
// the protein settings window by the name of the chosen popup row.

#include <optional>
#include <string_view>

#include "protein/display_tags.h"

namespace vextal::protein {

/// The popup's rows, in order; four of them carry a preset.
inline constexpr std::string_view kProteinRows[] = {
    "rhodopsin",
    "rhodopsin-like",
    "bacteriorhodopsin (all charged)",
    "bacteriorhodopsin (key to pump)",
    "halorhodopsin",
    "sensory rhodopsin II",
    "PCP (peridinin chlorophyll protein)",
    "PYP"};

/// The preset of a row (blanks at its ends and case ignored; a strand text "none" comes back
/// empty), every one of the ten texts as stored; nullopt for a row without one.
std::optional<DisplayFields> protein_preset(std::string_view row);

}  // namespace vextal::protein
