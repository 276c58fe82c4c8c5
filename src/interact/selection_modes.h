#pragma once
// The canvas click modes of a main window (flags of MainWindowState): select-by-mouse
// (Qselectbymouse; false is rotate mode), fragment click mode (Qselectfragment) with its
// residue-labelling variant (Qlabelfragment), and show-internals mode (Qshowinternals). A mode
// shows itself by the marker Globals::chksym written in front of its menu item's caption.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "interact/selection_bonds.h"
#include "interact/selection_outcome.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

inline constexpr std::string_view kSelectByMouseCaption = "Select by mouse click";
inline constexpr std::string_view kSelectFragmentCaption = "Select fragment via mouse click";
inline constexpr std::string_view kLabelFragmentCaption = "label amino acid fragment";
inline constexpr std::string_view kShowInternalsTitle = "press reset button to return to normal";
inline constexpr std::string_view kShowInternalsHint1 =
    "To get internal coordinates click on 2-4 atoms in desired order.";
inline constexpr std::string_view kShowInternalsHint2 =
    "A fifth selection clears, or press reset to cancel.";

/// New captions for the mode items; an empty optional leaves the caption as it is.
struct ClickModeOutcome : SelectionOutcome {
  std::optional<std::string> selectbymouse_caption;
  std::optional<std::string> fragment_caption[2];  ///< select_fragment items 0 and 1
};

/// The pure share of ending renumber mode: Qselectbymouse false. The window also removes the
/// check mark of renumber_n1_via_mouse and sets its caption to kRenumberCaption.
void end_renumber_mode(core::MainWindowState& w);

/// The pure share of entering select-by-mouse mode: Qselectbymouse true, the marked caption for
/// selectbymouse and the Select button.
ClickModeOutcome enter_select_by_mouse(const core::Globals& g, core::MainWindowState& w);

/// "Select by mouse": leaves the mode (unmarked caption, Rotate button, end of renumber mode)
/// when Qselectbymouse is set, else enters it. The selection is untouched.
ClickModeOutcome Selectbymouse_Action(const core::Globals& g, core::MainWindowState& w);

/// "Select Fragment via Mouse Click" (index 0) and "Label Fragment as Protein Residue" (index
/// 1): turns fragment click mode off when Qselectfragment is set, else on; index 1 also turns
/// the labelling variant on, and either index, starting or ending the mode, otherwise leaves
/// labelling off with item 1's plain caption. Another index is taken as 0.
ClickModeOutcome select_fragment_Action(const core::Globals& g, core::MainWindowState& w,
                                        int64_t index);

/// "Select Pi Atoms" and "Auto Select Pi Atoms" (the index is not consulted): ends renumber
/// mode, runs the pi typing (select_piatoms(0), which may refuse and show its own message), then
/// enters select-by-mouse mode. Draws nothing.
ClickModeOutcome select_pi_atoms_Action(core::Globals& g, core::MainWindowState& w,
                                        const PiTyping& pi_typing);

/// What entering show-internals mode asks of the window besides the outcome's steps: remove the
/// check mark of high_resolution, and give the window the title kShowInternalsTitle.
struct ShowInternalsOutcome : SelectionOutcome {
  bool uncheck_high_resolution = true;
  std::string title{kShowInternalsTitle};
};

/// "Show Internals via Mouse Click": clears the selection, sets Qshowinternals and
/// Qselectbymouse, keeps the window's current title in savewindowname and the deck text in
/// savecoords (both as they are on entry), empties the canvas messages, centres the molecule
/// (arrays only; the deck keeps its text) and writes the two instruction lines. Asks for the
/// Select button and a redraw.
ShowInternalsOutcome mouse_click_show_internals_Action(core::Globals& g, core::MainWindowState& w,
                                                       std::string_view window_title,
                                                       std::string_view deck_text);

}  // namespace vextal::interact
