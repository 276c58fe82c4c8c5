#pragma once
// Document defaults: a main window back in its no-document state before a molecule is put in.
// The view is neither zoomed nor panned, the job panel is on MOPAC, the display toggles are at
// their defaults, the deck carries no flags, and the text area shows the directions page.
// Atoms, undo stores, molecule slots, the title and the canvas picture are left to the caller.

#include <string>
#include <string_view>

#include "app/lifecycle_edits.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::app {

/// Whether a reset also writes what every window shares: the molecule's deck state in Globals
/// and the check marks and captions of the one menu bar.
enum class SharedState {
  Reset,  ///< a document is about to be loaded, or the first window opens
  Keep,   ///< a further window opens (File > New): the other windows' molecule, Revert text
          ///< and menu settings stay as they are
};

/// The page shown while a window holds no document: four paragraphs split by one empty line,
/// every line end `eol`, none after the last paragraph.
std::string directions_page(std::string_view eol);

/// reset_defaults. Writes the window's defaults into `w`; with SharedState::Reset also
/// Globals.originaltext (= `current_text`, the text area's text before the reset), the deck
/// flags Qxyz, Qint, Qcharges, Qshowdipole, grid lines on, edge 40, xyscale 0.8, n123xyz 0,
/// rtrn = `platform_eol`, and the element tables. Returns, in order, the control and menu edits:
/// exclusions button hidden, monitor timer off, job panel labels and emptied fields, Rotate
/// chosen, popups MethodMenu, HamiltonianMenu (repainted) and SystemMenu at row 0, the
/// directions page in TextField (with the window's rtrn when shared state is kept).
/// Once applied, the window clears TextHasChanged: the page is no change of the user's.
WindowEdits reset_defaults(core::Globals& g, core::MainWindowState& w,
                           std::string_view current_text, std::string_view platform_eol,
                           SharedState shared = SharedState::Reset);

}  // namespace vextal::app
