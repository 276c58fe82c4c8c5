#pragma once
// The coordinate-kind commands of the Convert menu: Revert, "xyz --> internal",
// "internal --> xyz", "Update & CleanUp", "Generic xyz --> xyz" and "mirror image via
// dihedrals". Each handler of the window answers false to the framework on every path.

#include <functional>
#include <string_view>

#include "core/deck_cleanup.h"

namespace vextal::core {

struct Globals;
struct MainWindowState;
struct ZmatOptions;

/// Revert (both items): pushes an undo copy, puts the deck as loaded (Globals::originaltext)
/// back and runs the fresh-load cleanup on it; when no reader takes it, the reversion error
/// follows the cleanup's messages and the deck is marked neither kind nor clean. With nothing
/// recorded it only says so, changing nothing. `in.text` is not read.
DeckOutcome Revert(Globals& g, MainWindowState& w, CleanupInput in);

/// "xyz --> internal": reads the text as a Cartesian deck and builds a Z-matrix with new
/// reference atoms. A text the Cartesian reader refuses leaves the molecule as it was.
DeckOutcome Convertxyzin(Globals& g, MainWindowState& w, std::string_view text,
                         const ZmatOptions& options);

/// "internal --> xyz": undo copy and Revert record first, then, on a Z-matrix deck, reads the
/// text and rebuilds the Cartesian coordinates. A text the Z-matrix reader refuses is left as
/// it is, with the reader's reason.
DeckOutcome Convertinxyz(Globals& g, MainWindowState& w, std::string_view text,
                         const CartesianWriteOptions& writer);

/// "Update & CleanUp": the fresh-load cleanup, then the keyword line and a full redraw.
DeckOutcome Cleanup(Globals& g, MainWindowState& w, const CleanupInput& in);

/// "Generic xyz --> xyz": the generic label-and-XYZ reader (Collect_GenericXYZ); when it takes
/// the text, the Cartesian deck of the molecule. A refused text leaves the molecule as it was.
DeckOutcome genericxyz(Globals& g, std::string_view text,
                       const std::function<ReaderVerdict(Globals&, std::string_view)>& reader,
                       const CartesianWriteOptions& writer);

/// "mirror image via dihedrals": undo copy, the dihedrals of atoms 1 to 3 set to 0 and every
/// later one negated, the Z-matrix deck written and re-read by the cleanup (mode 1), redraw.
/// `in.text` and `in.mode` are not read.
DeckOutcome mirror_image(Globals& g, MainWindowState& w, CleanupInput in);

inline constexpr std::string_view kReversionError =
    "Reversion error - please cleanup text window or do arc conversion";
inline constexpr std::string_view kProteinModeOff =
    "We need to switch out of protein residue display mode";
inline constexpr std::string_view kProteinModeCaption = "Protein Mode (display residues n1-n2)";
inline constexpr std::string_view kAlreadyInternal = "Coordinates are already in internal format";
inline constexpr std::string_view kNotInternal =
    "Coordinates are either already in cartesian format or need to be cleaned";

}  // namespace vextal::core
