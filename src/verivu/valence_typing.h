#pragma once
// Valence typing of the pi-system tools: each atom's code from its seven nearest atoms, its
// bonded count and its bond angles. Two commands use it: the pi-atom selection, which also writes
// the charged codes, flags the charged groups and selects the pi atoms, and the valence
// assignment, which writes the neutral codes only (hydrogens included).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::verivu {

/// One entry of an atom's neighbour list; an empty entry is (99999, "", 0).
struct NeighbourEntry {
  double d = 99999;  ///< Angstrom
  std::string symbol;
  int64_t atom = 0;
};
/// The seven nearest other atoms, nearest first.
using NeighbourList = std::array<NeighbourEntry, 7>;

/// How the neighbour lists are found: through a grid of cells (what the commands use), or by
/// scanning every atom (kept as the reference the grid must equal).
enum class NeighbourSearch { grid, scan };

/// Neighbour lists of the atoms 1..natoms of one molecule. Every entry that can count as bonded
/// (below 2.1 Angstrom) is the same by either search, in the same order: an atom enters by
/// replacing entry 7 when strictly nearer, followed by one exchange pass, atoms visited in
/// increasing number. Entries from 2.1 Angstrom on are left empty by the grid.
class NeighbourLists {
 public:
  NeighbourLists(const core::Globals& g, NeighbourSearch how);
  ~NeighbourLists();
  NeighbourLists(const NeighbourLists&) = delete;
  NeighbourLists& operator=(const NeighbourLists&) = delete;

  /// The list of atom r (1..natoms).
  NeighbourList of(int64_t r) const;

 private:
  struct Grid;
  const core::Globals& m_g;
  std::unique_ptr<Grid> m_grid;  // null for the scan
};

/// Whether a neighbour list entry counts as a bond: a hydrogen below 1.4, a sulfur below 2.1,
/// any other atom below 1.9 Angstrom (the neighbour's symbol only; empty entries never count).
bool counts_as_bonded(const NeighbourEntry& e);

/// The code of one atom, and what the pi-atom selection makes of it.
struct AtomTyping {
  std::string code;  ///< empty for a bonded count of 0 or 5: the atom keeps its code
  bool selected = false;
  bool qimine = false, Qcarboxylate = false, Qammonium = false, Qperchlorate = false;
};

/// Types atom r from its list. `charged` selects the pi-atom selection's rules (charged codes,
/// group flags); without it the neutral code of the valence assignment.
AtomTyping type_atom(const core::Globals& g, int64_t r, const NeighbourList& list, bool charged);

/// What a typing command asks the window to do: the messages to show in order (a warning
/// before the typing, or the refusal), and whether the typing ran.
struct TypingOutcome {
  std::vector<std::string> messages;
  bool typed = false;
};

inline constexpr const char* kNoHydrogensMessage =
    "This system has no hydrogens-  please rectify before running this routine.";
inline constexpr const char* kFewHydrogensMessage =
    "It would appear that this model has not been fully rectified.  Please check and rerun this "
    "routine if necessary.";
inline constexpr const char* kPiNeedsCartesian =
    "don't call pi atom assignment without first converting to cartesian";
inline constexpr const char* kValenceNeedsCartesian =
    "don't call this routine without first converting to cartesian";

/// The pi-atom selection on `g`: clears the window's four group flags (qimine, Qcarboxylate,
/// Qammonium, Qperchlorate of `w`) first, refuses a molecule of two or more carbons without
/// hydrogens or a deck that is not Cartesian, else sets Qxyz (Qint off), types every
/// non-hydrogen atom with the charged rules, sets the flags of the groups met and replaces the
/// selection by the pi atoms. Shows nothing and writes no deck: the window does that.
TypingOutcome select_piatoms(core::Globals& g, core::MainWindowState& w,
                             NeighbourSearch how = NeighbourSearch::grid);

/// The valence assignment on `g`: refuses a molecule without hydrogens (an empty one included),
/// warns when fewer than a quarter of the atoms are hydrogens, refuses a deck that is not
/// Cartesian (after the warning), else sets Qxyz (Qint off) and types every atom with the
/// neutral rules. Selection and group flags are untouched; shows nothing and writes no deck.
TypingOutcome assign_atom_valencies(core::Globals& g, NeighbourSearch how = NeighbourSearch::grid);

/// Types atoms 1..natoms with the neutral rules, whatever the deck kind and census (the checks
/// are the callers').
void type_neutral(core::Globals& g, NeighbourSearch how = NeighbourSearch::grid);

/// Clears the four group flags of the pi-atom selection; they belong to the molecule typed.
void clear_group_flags(core::MainWindowState& w);

}  // namespace vextal::verivu
