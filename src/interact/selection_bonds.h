#pragma once
// Growing the selection along bonds. Each grower has its own bond rule:
// - one shell of neighbours: squared distance below 1.3 square Angstrom when either atom is a
//   hydrogen, else below 3.6;
// - a whole fragment: below 1.5 with a hydrogen, else below 3.6, grown to its closure;
// - a contiguous pi system: steps below 3.6 onto non-hydrogen pi atoms;
// - one side of a bond: the molecule's real bonds (forced bonds of the window, else the bond
//   decision MainWindowState::bond_analysis), grown to the closure.
// Hidden atoms take part like any other. A hydrogen is a symbol that trims to "H" or "h".

#include <cstdint>
#include <functional>
#include <string_view>

#include "interact/selection_outcome.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

inline constexpr std::string_view kNeighboursNeedSelection =
    "You must first select at least one atom before requesting nearest neighbors";

/// select_nearest_bonded ("Select Nearest Neighbors"): adds the atoms bonded to a selected atom
/// (one shell: atoms found now do not lead further). Refused with kNeighboursNeedSelection, no
/// redraw, when nothing is selected.
SelectionOutcome select_nearest_bonded(core::Globals& g);

/// The fragment growth: clears the selection first when clear_first, selects `atom` (1..natoms;
/// another number changes nothing) and grows every selected atom's fragment to its closure.
void grow_fragment(core::Globals& g, int64_t atom, bool clear_first);

/// select_piatoms(-1) of the window: leaves exactly the pi atoms selected, or refuses with its
/// own message and leaves the selection as it was.
using PiTyping = std::function<void(core::Globals&)>;

/// select_contig_pi_system: the picked atom (1..natoms; another number changes nothing) plus
/// every non-hydrogen pi atom reachable from it in steps below 1.897 Angstrom; everything else
/// unselected. With clear_first (label-fragment mode) the selection is cleared before the
/// typing, which matters when the typing refuses: the pi list is then the previous selection.
/// Draws nothing.
void select_contig_pi_system(core::Globals& g, int64_t atom, bool clear_first,
                             const PiTyping& pi_typing);

/// Replaces the selection by `anchor` (1..natoms; another number leaves nothing selected) and
/// everything bonded to it through chains of real bonds (core/bond_graph.h) that never
/// enter `blocked`.
void select_bond_side(core::Globals& g, const core::MainWindowState& w, int64_t anchor,
                      int64_t blocked);

}  // namespace vextal::interact
