#pragma once
// Commands that set or clear many selection flags at once: clearing, the rubber-band area, and
// the whole-set commands of the menus (all, opposite, by element or atomic-number range, the
// atoms flagged for optimisation). Hidden atoms are selected and deselected like the others.
// Each command leaves Globals::Qselected telling whether any atom is selected.

#include <cstdint>
#include <string>
#include <string_view>

#include "interact/selection_outcome.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// The deselect_atoms index that stands for every atom whatever its element.
inline constexpr int64_t kDeselectAllIndex = 322;

inline constexpr std::string_view kAtomicNumberRangeMessage =
    "n1 and n2 must be in range 1 to 102 and n2>=n1";

/// selectnone: every atom 1..natoms unselected (Qselected false). No redraw.
void selectnone(core::Globals& g);

/// selectbyarea: inverts the selection of every atom drawn inside the rectangle from
/// (w.xdown, w.ydown) to (x, y), canvas pixels, both edges included, corners in any order.
/// frame_scale is the number of picture pixels per canvas pixel of the drawing that left
/// igx/igy (4 after a high-resolution drawing). In residue mode the inset atoms drawn inside it
/// select their molecule atoms. Asks for the enabling pass; the caller redraws.
SelectionOutcome selectbyarea(core::Globals& g, const core::MainWindowState& w, int64_t x,
                              int64_t y, int64_t frame_scale = 1);

/// Atom i belongs to element z: its symbol names that element (Globals::atomic_number: "c" is
/// carbon, "Ca" is not, "D" is hydrogen).
bool is_element(const core::Globals& g, int64_t i, int64_t z);

/// "Select all atoms".
SelectionOutcome select_all_atoms(core::Globals& g);
/// "Select Opposite": every flag inverted.
SelectionOutcome select_opposite(core::Globals& g);

/// "Select ... atoms": index is an atomic number, or 0 for the range of atomic numbers typed in
/// n1 and n2 (valid when 1 <= n1 <= n2 <= 102; otherwise refused with
/// kAtomicNumberRangeMessage, no change and no redraw). Adds the atoms of the element(s). An
/// index outside the element table selects nothing.
SelectionOutcome select_atoms(core::Globals& g, int64_t index, std::string_view n1_text,
                              std::string_view n2_text);
/// "Deselect ... atoms": as select_atoms, removing; kDeselectAllIndex clears every atom.
SelectionOutcome deselect_atoms(core::Globals& g, int64_t index, std::string_view n1_text,
                                std::string_view n2_text);

/// "Select Optimized": exactly the atoms with one of their three flags at 1 (Cartesian flags
/// on a Cartesian deck, else the internal-coordinate flags).
SelectionOutcome select_optimized(core::Globals& g);

}  // namespace vextal::interact
