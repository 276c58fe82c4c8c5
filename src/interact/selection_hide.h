#pragma once
// Hiding and showing atoms in one window (MainWindowState::Qhide, one flag per atom number). A
// hidden atom stays in the molecule and the deck; the ball-and-stick drawings, the pick and the
// hover leave it out. w.Qhidden is kept equal to "some atom is hidden", which is when "Show All
// Atoms" is enabled.

#include <cstdint>

#include "interact/selection_outcome.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// "Hide selected atoms" (index 0) and "Hide unselected atoms" (any other index): hides the
/// selected (or unselected) atoms, never shows one, and leaves nothing selected. Clears
/// Qdrawselected, ends renumber mode, asks for the enabling pass and a redraw.
SelectionOutcome hide_selected_Action(core::Globals& g, core::MainWindowState& w, int64_t index);

struct ShowAllOutcome : SelectionOutcome {
  bool uncheck_hide_nonpolar_hydrogens = true;  ///< and hide_all_hydrogens with it
};

/// "Show All Atoms": every hidden flag of the window cleared (also past natoms, so none turns up
/// when atoms are added later), Qdrawselected false; the selection stays. Asks for a redraw and
/// the enabling pass.
ShowAllOutcome show_all_Action(const core::Globals& g, core::MainWindowState& w);

/// hide_dangling_hydrogens: in ascending order, each visible hydrogen (symbol "H" in either
/// case) with a hidden atom closer than 1.2 Angstrom becomes hidden; one hidden earlier in the
/// pass counts for later ones. Changes only flags (and Qhidden); draws nothing.
void hide_dangling_hydrogens(const core::Globals& g, core::MainWindowState& w);

}  // namespace vextal::interact
