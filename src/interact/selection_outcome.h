#pragma once
// What a selection command computed in pure code asks of its window. Besides the steps of
// core::CommandOutcome (undo copy, end of renumber mode, message, Cartesian deck, redraw) a
// selection command may ask for a beep, the Z-matrix deck, a radio-button switch and the menu
// enabling pass. The window carries them out in this order: undo copy, end of renumber mode,
// message or beep, deck text, radio buttons, enabling pass, redraw.

#include <string_view>

#include "core/commands.h"

namespace vextal::interact {

/// The caption renumber_n1_via_mouse gets whenever renumber mode ends.
inline constexpr std::string_view kRenumberCaption =
    "Renumber atoms starting at n1 via mouse click";

/// Which of the Rotate/Select radio buttons the command switches on. Switching one on runs its
/// click handler, as a click does.
enum class RadioChoice {
  unchanged,
  rotate,                  ///< rotate_button on
  select,                  ///< select_button on
  select_off_then_rotate,  ///< select_button off, then rotate_button on
};

/// end_renumber_mode: the command has already set Qselectbymouse as it wants it; the window
/// removes the check mark of renumber_n1_via_mouse and gives it kRenumberCaption, and leaves
/// Qselectbymouse alone.
struct SelectionOutcome : core::CommandOutcome {
  bool beep = false;
  /// Text area = Internal_To_Text() (a Z-matrix deck); rewrite_deck asks for XYZ_To_Text().
  bool rewrite_zmatrix_deck = false;
  RadioChoice radio = RadioChoice::unchanged;
  /// Run the menu enabling pass now, so selection-dependent items follow at once.
  bool run_enabling_pass = false;
};

}  // namespace vextal::interact
