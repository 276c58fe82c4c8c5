#pragma once
// Structure cleanup over the molecule: renumbering by connectivity, the standard-geometry
// rebuild and the clearing of the forced-bond tables. Pure functions; the window's adapters
// (edit/mainwindow_cleanup.h) carry out the returned outcome.

#include <cstdint>
#include <string_view>

#include "core/commands.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

inline constexpr std::string_view kRenumberNeedsCartesian =
    "don't call optimize numbers without first converting to cartesian";
inline constexpr std::string_view kRenumberBadStart =
    "please pick a realistic value for n1, which is the start of the optimization";

/// Forgets every forced single, double, no-bond and hydrogen-bond mark and every forced
/// number, over the whole tables (both orders of every pair, every atom the tables hold).
void clear_forced_tables(core::MainWindowState& w);
/// clear_forced_matrices: as clear_forced_tables, but an empty molecule (natoms 0 or less)
/// leaves the tables as they are. Does not redraw.
void clear_forced_matrices(const core::Globals& g, core::MainWindowState& w);

/// optimize_atom_numbers. The hydrogens ("H", any case) go behind the other atoms, each group in
/// its order, then the heavy atoms are renumbered as a greedy chain from the anchor: the next
/// one is the unplaced heavy atom of least score, its distance (Angstrom) to the atom placed
/// last plus 0.5 unless both are carbon; a best score above 1.8 also lets unplaced atoms near any
/// earlier placed atom (not the anchor) compete, unpenalised. Ties keep the lower number.
///
/// start_mode 2: the anchor is atom n1 - 1 (n1 from n1_text, truncated), atoms 1 .. n1 - 1 keep
/// their numbers; n1 must be 2..natoms. Any other mode anchors at atom 1.
/// Every per-atom datum moves with its atom (the window's flags and forced marks included).
/// Refusals (nothing changed, no snapshot): a deck that is not Cartesian, a bad n1.
/// Otherwise the one-level snapshot is taken first, the selection is cleared, and the outcome
/// asks for the end of renumber mode, the Cartesian deck and a redraw (no undo push: the menu
/// handler decides that).
core::CommandOutcome optimize_atom_numbers(core::Globals& g, core::MainWindowState& w,
                                           int64_t start_mode, std::string_view n1_text);

/// force_standard_geometry. A Z-matrix molecule is first converted to Cartesian; then the atoms
/// are renumbered from atom 1, the standard Z-matrix is built from the renumbered coordinates
/// (XYZ_to_standard_internal) and converted back. The deck's header and charges stay. The
/// snapshot holds the molecule as it was before, in its old numbering. creation_mode is the
/// window's Qcreation_mode. A Z-matrix that does not convert is refused unchanged.
core::CommandOutcome force_standard_geometry(core::Globals& g, core::MainWindowState& w,
                                             bool creation_mode);

}  // namespace vextal::edit
