#pragma once
// Taking every hydrogen away and building them again from the atoms' valence codes, and the
// check that every heavy atom carries a code the rebuilding can use.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry_zmatrix.h"
#include "edit/hydrogen_completion.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

inline constexpr std::string_view kDerectifyNeedsCartesian =
    "attempt to derectify in internals- not allowed";
inline constexpr std::string_view kVerifyValences =
    "please verify that all heavy atoms have been assigned the correct valence";
inline constexpr std::string_view kInvalidValence =
    "You must assign a valid valence to all heavy atoms.  First error at atom ";

/// A code the rebuilding accepts (blanks around it ignored, letter case too): "1", or one
/// beginning with "2B", "2L", "3P", "4T", "4P" or "1(".
bool valence_code_valid(std::string_view code);
/// The first atom (1..natoms) that is not "H" and whose code is not valid; 0 when none.
int64_t first_invalid_valence(const core::Globals& g);

struct DerectifyResult {
  bool refused = false;        ///< not a Cartesian deck: nothing changed
  std::string text;            ///< the deck without the hydrogens' lines
  std::string message;         ///< the refusal, or what the line tool said
  std::vector<int64_t> order;  ///< the old numbers of the atoms kept, in order
};

/// derectify_atoms on the deck `text` (read first): every "H" (any case; not "D", "He") is
/// selected and its line removed, the others keep their order and every per-atom datum. A
/// Z-matrix deck is refused before anything changes. Takes no undo snapshot.
DerectifyResult derectify_atoms(core::Globals& g, std::string_view text, bool creation_mode);

/// rectify_atoms_by_valence on the deck `text`: the hydrogens removed (a Z-matrix deck keeps
/// them), then built again by the valence rules, as complete_hydrogens does; a Cartesian deck
/// comes back with its valence column. Runs on a copy: a refusal leaves the molecule as it was.
/// On success the undo snapshot holds the molecule from before.
CompletionResult rectify_atoms_by_valence(core::Globals& g, core::MainWindowState& w,
                                          std::string_view text, bool creation_mode,
                                          const core::ZmatOptions& zmat);

}  // namespace vextal::edit
