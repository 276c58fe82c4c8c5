#pragma once
// Removing atoms from the molecule so that every remaining atom keeps all of its data.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/commands.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

inline constexpr std::string_view kDanglersNeedCartesian =
    "Please convert to Cartesian coordinates before selecting this option";

/// Drops the atoms flagged in `removed` (indexed 1..natoms), the others keeping their order and
/// every per-atom datum, the window's flags and forced marks included; the marks of the removed
/// atoms are cleared. Returns the number removed.
int64_t remove_atoms(core::Globals& g, core::MainWindowState& w, const std::vector<bool>& removed);

/// remove_danglers, index 0: deletes every hydrogen ("H", any case) whose nearest other atom is
/// farther than the bonding limit (squared distance above 1.4 Angstrom squared). Removing such
/// a hydrogen never brings another within or out of the limit, so one run removes them all.
/// A Z-matrix deck is refused unchanged. Otherwise the outcome asks for an undo copy, the
/// Cartesian deck and a redraw.
core::CommandOutcome remove_dangling_hydrogens(core::Globals& g, core::MainWindowState& w);

inline constexpr std::string_view kIdenticalNeedsCartesian =
    "Please do not select this menu item unless in XYZ coordinates.";
inline constexpr std::string_view kNoIdenticalAtoms =
    "There are no atoms within 0.0001 Angstroms of each other, so none were removed.";

/// Marks (indexed 1..natoms, sized natoms + 1) of the atoms lying on top of an atom with a lower
/// number: |dx| + |dy| + |dz| below 0.0001 Angstrom, strictly. Every atom is a reference, a marked
/// one too, so a chain of near neighbours is marked down to its first atom. Atoms with a
/// coordinate that is not finite lie on nothing.
std::vector<bool> mark_identical_atoms(const core::Globals& g);

/// Marks as mark_identical_atoms of the atoms whose squared distance (square Angstrom) to an atom
/// with a lower number is below `below_d2`, strictly.
std::vector<bool> mark_coincident_atoms(const core::Globals& g, double below_d2);

/// Both marks from one look at the atoms' neighbours, and the pairs behind the coincident ones.
struct NearAtoms {
  std::vector<bool> identical;   ///< mark_identical_atoms
  std::vector<bool> coincident;  ///< mark_coincident_atoms
  /// Every two atoms i < j below the squared distance of which each is the lowest-numbered
  /// atom at its exact place (at most `max_pairs` of them; pairs_complete says whether all).
  std::vector<std::pair<int64_t, int64_t>> pairs;
  bool pairs_complete = true;
};
NearAtoms near_atoms(const core::Globals& g, double below_d2, size_t max_pairs);

/// Drops the atoms mark_identical_atoms marks through remove_atoms, so every record goes with its
/// atom. Backbone carbonyl atoms stored at natoms_normal + 1..natoms_total stay right behind the
/// model: out of view (natoms = natoms_normal) they move down with it and both counts drop by
/// the number removed; in view (natoms = natoms_total) natoms_normal drops by the model atoms
/// removed. Shows nothing and takes no undo copy; returns the number removed.
int64_t remove_identical_atoms(core::Globals& g, core::MainWindowState& w);
/// The same with the marks of mark_identical_atoms (or near_atoms) already at hand.
int64_t remove_identical_atoms(core::Globals& g, core::MainWindowState& w,
                               std::vector<bool> identical);

/// remove_identical: remove_identical_atoms on a Cartesian deck, after which no atom stays
/// selected. A deck that is not Cartesian is refused unchanged. The message (the count removed,
/// or kNoIdenticalAtoms) is for after the deck is rewritten; the outcome asks for the undo copy
/// and the deck.
core::CommandOutcome remove_identical(core::Globals& g, core::MainWindowState& w);

/// replace_H_D: index 0 relabels the selected hydrogens (symbol "H" in any case, blanks around it
/// ignored) as "D"; any other index every "D" as "H". Nothing else changes.
void replace_H_D(core::Globals& g, int64_t index);
inline constexpr std::string_view kDummiesNeedCartesian =
    "Please convert to cartesian and adjust to desired orientation before adding dummy atoms";
inline constexpr std::string_view kDummiesNoRoom =
    "There is no room for three more atoms in this molecule";

/// add_remove_dummy_atoms, index 1: centres the molecule, finds a place for the frame
/// (0,0,0), (0.5,0,0), (0.5,0.5,0) more than 2 Angstrom from every atom (the origin first, then
/// random trials; after 10,000 failures above the molecule), moves it so the frame's first atom
/// is the origin, inserts the three "X" atoms as atoms 1-3 (every other atom keeping its data)
/// and centres again. Refused: not Cartesian, no room for three more atoms.
core::CommandOutcome add_dummy_atoms(core::Globals& g, core::MainWindowState& w);

/// dont_opt_dihedrals: every dihedral flag becomes 0 (fixed); when no bond length or angle flag
/// is 1, every length and angle flag that is 0 becomes 1 (reaction coordinates, -1, stay).
void dont_opt_dihedrals(core::Globals& g);

inline constexpr std::string_view kNoGaussianReplace = "This routine cannot run in Gaussian mode";

}  // namespace vextal::edit
