#pragma once
// The Gaussian input deck of the molecule (Cartesian form): route line, title, charge and
// multiplicity, one line per atom, and the ModRedundant lines; its two-layer ONIOM form; and
// the reader that turns such a deck back into the molecule.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/deck_cleanup.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::jobs {

/// Slots of Globals::gaussian_redundants: 1..500.
inline constexpr int64_t kRedundantSlots = 500;

/// The title a deck gets when it has none: Gaussian reads the next line as the title otherwise.
inline constexpr std::string_view kUntitledDeck = "Untitled";
inline constexpr std::string_view kNoChargeLine =
    "Could not find the charge and multiplicity line?  Will set charge to zero and "
    "multiplicity to 1";
inline constexpr std::string_view kOniomChargeWarning =
    "Warning- The total system charge does not equal the sum of the high (=n1) plus low (=n2) "
    "charge.";

/// A Cartesian coordinate (Angstrom) in the decks' 17-column field: `lead` blanks, the value
/// with eight decimals, right-aligned.
std::string gaussian_coordinate(double v, std::string_view lead);

/// Atom i's line of the Cartesian deck (symbol, x, y, z), without its line end.
std::string gaussian_atom_line(const core::Globals& g, int64_t i);
/// The charge and multiplicity line as the deck writer spaces it, without its line end.
std::string gaussian_charge_line(const core::Globals& g);

/// XYZ_To_Gaussian: the deck of the molecule and the deck state, every line ended by
/// Globals::rtrn. A multiplicity of 0 is stored as 1. While the route names ONIOM and
/// Globals::Qoniom is set, the ONIOM deck is written instead. `oniom_warning` (may be null)
/// is given the layer-charge warning when the ONIOM form is written and the layers' charges
/// do not add up to the total.
std::string XYZ_To_Gaussian(core::Globals& g, std::string* oniom_warning = nullptr);

/// XYZ_To_Oniom: the two-layer ONIOM deck. The charge line holds the total charge and
/// multiplicity, then the model system at the high and at the low level, both with the
/// stored high-layer charge (Globals::oniom_high_charge). A low-layer atom within 2.6 square
/// Angstrom of a high-layer atom gets the link mark H; an atom past the layer table is low.
std::string XYZ_To_Oniom(core::Globals& g, std::string* warning = nullptr);

/// Collect_Gaussian_XYZ: reads a Gaussian input deck (Cartesian atoms) into the molecule and
/// the deck state. ok is false, with natoms 0, when no atom line was read (fewer than three
/// for a text that lacks the usual route/title/charge layout). The message is the note on a
/// missing charge line, or why the deck was refused.
core::ReaderVerdict Collect_Gaussian_XYZ(core::Globals& g, std::string_view text);

/// The reader on a fresh molecule: true when it takes the text. For fuzzing.
bool read_gaussian_input(std::string_view text);

/// The lines of `text` split at `eol`: a text without one is one line, and a final `eol` gives
/// an empty last line.
std::vector<std::string> split_at(std::string_view text, std::string_view eol);

/// The route names a ModRedundant job ("ModRed", "AddRed", any case; Gaussian takes the
/// abbreviations).
bool route_has_modredundant(std::string_view route);

}  // namespace vextal::jobs
