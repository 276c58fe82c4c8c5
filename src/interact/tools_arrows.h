#pragma once
// The arrow keys of the n1 box and the menu items that give them their mode: "Allow arrow keys
// to move selected" (the arrows move or turn the selected atoms) and the three "Rotate ... using
// ... arrows" items (the arrows turn the whole molecule). The modes are nothing but the four
// check marks, which the menu bar shares between all windows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "interact/mouse_panel.h"
#include "interact/selection_move.h"
#include "interact/tools_deck.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

inline constexpr std::string_view kArrowKeysTitle = "Arrow Keys Pressed";
inline constexpr std::string_view kRotateHelp =
    "The entire molecule is rotated by pressing the arrow keys.  Rotation is in increments of 10 "
    "degrees or if shift key is pressed, 1 degree.  If the option and shift keys are both "
    "pressed, the increment is 0.1 degree.";
/// Elements of MainWindowState::Qwarning owned here.
inline constexpr int64_t kMoveHelpWarning = 2;
inline constexpr int64_t kRotateHelpWarning = 6;

/// The check marks of allow_arrow_keys and of rotate_using_arrows 1..3 (element 0 unused).
struct ArrowMarks {
  bool allow_arrow_keys = false;
  std::array<bool, 4> rotate{};
  bool rotating() const { return rotate[1] || rotate[2] || rotate[3]; }
};

/// What a mode item asks of the window: set the four check marks to `marks`; give n1_input the
/// focus; put XYZ_To_Text into the text area (rewrite_deck) and run the enabling pass; switch
/// select_button on and rotate_button off and apply `select_mode` (labels, then slider
/// positions); show the message. Neither item redraws; both answer false.
struct ArrowModeOutcome {
  ArrowMarks marks;
  bool focus_n1 = false;
  bool rewrite_deck = false;
  bool run_enabling_pass = false;
  std::optional<PanelOutcome> select_mode;
  std::string message;
};

/// _allow_arrow_keys_Action: turns the mark over; switching it on ends the rotation modes,
/// turns a Z-matrix molecule into a Cartesian one (no undo copy) and puts the canvas into its
/// Select mode.
ArrowModeOutcome allow_arrow_keys_Action(core::Globals& g, core::MainWindowState& w,
                                         const ArrowMarks& marks, bool cylinder_bonds_checked,
                                         const DeckTexts& deck);

/// _rotate_using_arrows_Action with item index 1, 2 or 3: turns that mark over and keeps the
/// items apart (1 and 3 exclude each other; 2 on brings 3 along, 2 off ends all three); any
/// rotation on ends atom moves. The first choice in a window shows kRotateHelp once. Another
/// index changes nothing.
ArrowModeOutcome rotate_using_arrows_Action(core::MainWindowState& w, const ArrowMarks& marks,
                                            int64_t index);

/// The whole key handler of the n1 box; `handled` true keeps the box from acting on the key.
/// While the level diagram is shown nothing happens. h = +1 right, -1 left; v = +1 up, -1 down;
/// h + v = 0 (no arrow, or right with down, left with up) does nothing. With a rotation mark on
/// the molecule turns by 10 degrees (1 with Shift or Option, 0.1 with both; negative when h or v
/// is negative): about z for h with item 1, about y for h with item 3, about x for v; then a
/// Cartesian deck is rewritten and the canvas redrawn (no undo copy). Otherwise, with
/// allow_arrow_keys on, the selected atoms move (the atom-move share of the handler). With
/// neither mode, the first arrow in a window explains how to switch atom moves on.
ArrowKeyOutcome n1_input_KeyDown(core::Globals& g, core::MainWindowState& w, const ArrowKeys& keys,
                                 const ArrowMarks& marks, const DeckTexts& deck);

/// The help shown by the first arrow key with no mode on.
std::string arrow_move_help();

/// n1_input_Open: the text "1".
std::string n1_input_Open();
/// n2_input_Open: the number of lines of the text area's text (split at its own line end), at
/// least 1.
std::string n2_input_Open(std::string_view text_area);

}  // namespace vextal::interact
