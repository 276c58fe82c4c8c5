#pragma once
// Renumbering by click: each click gives the clicked (and so selected) atom the number in the
// n1 field by exchanging it with the atom that held that number, then advances n1.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interact/selection_outcome.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

inline constexpr std::string_view kRenumberRangeMessage =
    "n1 must be set to a number greater than 0 but not larger than the number of atoms.  This "
    "option will be cleared.";
inline constexpr std::string_view kRenumberOneAtomMessage =
    "Renumbering requires that only one atom be selected. We will now clear all selected atoms so "
    "please try again";
inline constexpr std::string_view kRenumberCartesianMessage =
    "Please convert to Cartesian coordinates before selecting this option";

struct RenumberOutcome : SelectionOutcome {
  std::optional<std::string> n1_field;  ///< the new text of the n1 field
};

/// Exchanges every per-atom datum of atoms i and j (1..natoms; otherwise nothing happens):
/// symbol, coordinates and flags, charges and their copies, residue and valence labels,
/// force-field data, pi and ONIOM flags, mode vectors, and the window's hidden, dipole and
/// forced-bond flags and vibration vectors. The internal coordinates are not carried: they hold
/// atom numbers and are rebuilt from the Cartesian ones by any conversion.
void swap_atom_records(core::Globals& g, core::MainWindowState& w, int64_t i, int64_t j);

/// After a line tool reordered or removed atoms (order: the old numbers of the new atoms 1, 2,
/// ...; old_natoms the count before), the window's per-atom marks follow their atoms: hidden,
/// local-selection and dipole flags, forced numbers, vibration vectors and the forced pair
/// tables. Marks of removed atoms go; slots past the new count are cleared.
void carry_window_marks(core::MainWindowState& w, const std::vector<int64_t>& order,
                        int64_t old_natoms);

/// renumberselected. Refusals, in this order: n1 outside 1..natoms (kRenumberRangeMessage,
/// renumber mode ends); a Z-matrix deck (kRenumberCartesianMessage, renumber mode ends); no atom
/// selected (a beep); several selected (kRenumberOneAtomMessage, selection cleared). Otherwise
/// the selected atom and atom n1 exchange records, the selection is cleared, n1 + 1 goes into
/// the field, and the deck is rewritten after an undo copy and redrawn.
RenumberOutcome renumberselected(core::Globals& g, core::MainWindowState& w,
                                 std::string_view n1_text);

}  // namespace vextal::interact
