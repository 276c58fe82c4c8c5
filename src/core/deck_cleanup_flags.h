#pragma once
// The optimisation-flag commands of the Convert menu (every atom, the hydrogens, the selected
// atoms or an atom range freed or fixed) and the two positioning options of the Z-matrix
// builder (in sequence, locally planar) of the Draw/Define menu.

#include <string_view>

#include "core/deck_cartesian_write.h"
#include "core/deck_cleanup_outcome.h"

namespace vextal::core {

struct Globals;
struct MainWindowState;

enum class FlagCommand {
  OptNone,            ///< "Opt None": every atom fixed
  Convertall1,        ///< "Opt All": every atom free
  ConvertOptH,        ///< "Opt (H)": hydrogens free
  Optimize_selected,  ///< "Opt Selected"
  ConvertOptn1n2,     ///< "Opt (n1-n2)"
  dont_opt_selected,  ///< "Don't Opt Selected"
  dont_opt_n1_n2,     ///< "Don't Opt (n1-n2)"
};

/// One flag command. The chosen atoms get flag 1 (free) or 0 (fixed) in all three coordinates
/// of the deck kind (bond, angle, dihedral while Qint; else x, y, z); then the coordinates the
/// first atoms do not have are fixed (Z-matrix: atom 1 all, atom 2 angle and dihedral, atom 3
/// dihedral; Cartesian: atom 1 all, and but for "Opt All" atom 2 y and z, atom 3 z). The
/// range of the n1-n2 commands is the fields' leading numbers truncated toward zero, clipped
/// to 1..natoms; n1 above n2 chooses none. Every command pushes an undo copy first and writes
/// the deck anew from the arrays (so the undo copy keeps any text typed since the last read).
/// `text` is the text area's text (the Revert record some commands store).
DeckOutcome optimisation_flags(Globals& g, MainWindowState& w, FlagCommand command,
                               std::string_view text, std::string_view n1_text,
                               std::string_view n2_text, const CartesianWriteOptions& writer);

enum class PositioningOption { sequential, planar };

inline constexpr std::string_view kSequentialCaption = "Force n1-n2 to be positioned in sequence";
inline constexpr std::string_view kPlanarCaption = "Force n1-n2 to be locally planar";

/// _force_sequential_Action / _force_planar_Action: ends the renumber mode and switches the
/// option; switched on, its caption gets the bullet `chksym` in front and the message says what
/// it does; switched off, the plain caption. The handler answers false.
DeckOutcome force_positioning(MainWindowState& w, PositioningOption option,
                              std::string_view chksym);

}  // namespace vextal::core
