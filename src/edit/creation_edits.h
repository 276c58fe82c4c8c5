#pragma once
// The edits of creation mode: a press on an atom and a release add an atom of the palette's
// element at a standard bond length (towards the release, or where there is room after a
// click; never onto another atom and never moving the others), or replace, remove, select or
// undo; the drags that move atoms in the screen plane. Each maps canvas points back to Angstrom
// through the view coefficients of the last building-view frame and refuses when there is none.

#include <cstdint>
#include <string>
#include <vector>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

/// Status texts of the edits (element 1 of gtext).
inline constexpr const char* kUndoneText = "Your last operation has been undone";
inline constexpr const char* kNothingToUndoText = "Nothing to undo?";
inline constexpr const char* kFragmentText =
    "A fragment has been selected (remove by pressing clear selected buttoon)";
inline constexpr const char* kRemovedText = "The selected atoms have been removed";
inline constexpr const char* kNothingRemovedText = "No atom is selected; nothing was removed.";
inline constexpr const char* kNoViewText =
    "The canvas cannot be mapped to the molecule yet: nothing was changed.";

/// The atom nearest to canvas point (x, y) by squared pixel distance, the lowest number on a
/// tie, hidden atoms included; 0 without atoms. d2 receives the distance.
int64_t creation_anchor(const core::Globals& g, int64_t x, int64_t y, int64_t* d2 = nullptr);

struct CreateInput {
  std::string deck_text;   ///< the text area's text (a Z-matrix deck is read from it)
  std::string eol = "\n";  ///< the platform's line end for the removal
};

struct CreateOutcome {
  std::string status;        ///< the new creation status line; empty leaves it
  std::string message;       ///< a message box (capacity, geometry problems); empty for none
  bool write_deck = false;   ///< write the Cartesian deck from the arrays
  std::string removal_text;  ///< after a removal: the deck without the selected atom lines
  bool removed = false;      ///< removal_text is to be put in and read back
  int64_t fragment = 0;      ///< select the fragment of this atom
  bool enabling_pass = false;
};

/// The edit of w.icreation_option from (xdown, ydown) to (xup, yup) with w.atom_to_create.
CreateOutcome create_atom(core::Globals& g, core::MainWindowState& w, const CreateInput& in);

/// undo_last_creation: the snapshot back, whole. False when none is held.
bool undo_last_creation(core::Globals& g, core::MainWindowState& w);

/// move_the_atom: atom imoveatom to canvas point (px, py), z kept. False when the point cannot
/// be mapped or imoveatom names no atom.
bool move_the_atom(core::Globals& g, const core::MainWindowState& w, int64_t px, int64_t py);

/// move_many_atoms: the selected atoms from their start copy (xboard, yboard) by the travel
/// from (x0, y0) to (x1, y1), z kept. False when the points cannot be mapped.
bool move_many_atoms(core::Globals& g, const core::MainWindowState& w, int64_t x0, int64_t y0,
                     int64_t x1, int64_t y1);

/// After atoms were removed (kept[k] is the old number of new atom k, k = 1..n), the window's
/// hidden flags and forced bonds follow their atoms; the removed atoms' are cleared.
void renumber_window_flags(core::MainWindowState& w, const std::vector<int64_t>& kept);

}  // namespace vextal::edit
